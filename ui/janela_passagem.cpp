/*
 * Shows a satellite pass in a window of its own: receiver settings on top, then a plot and a table
 * for each of two heights. atualiza is the single path from data to screen: it reads the shared
 * link data, the preset and the settings, calculates the pass, then fills plot, tables and status
 * lines, even when part of the calculation failed. Changes from outside reach it through
 * agendaAtualizacao, queued and merged, or when the window is shown; changes made here go through
 * ajustesMudaram, which also stores the settings and reports the error. A height's number serves
 * as index for summaries, tables and tabs alike.
 */
#include "janela_passagem.h"

#include "campos.h"
#include "contexto.h"
#include "dialogos.h"
#include "estilo.h"
#include "grafico_passagem.h"

#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace {

const QSize TamanhoInicial(620, 640);
constexpr int LarguraDoResumo = 520; // px, room for the longest figures

enum Altura { Apogeu, Perigeu };
// Pointers to members, indexed by Altura, let one loop read either half of a row as
// linha.*Alturas[altura]; the order must follow the enum.
constexpr CondicaoNaElevacao LinhaDoPerfil::*Alturas[] = {&LinhaDoPerfil::apogeu, &LinhaDoPerfil::perigeu};

struct CampoNaTela {
    CampoDoReceptor campo;
    const char *nome;
    const char *legenda;
    const char *dica;
};

// The rows have to stand in the order of CampoDoReceptor's values, since montaControles looks up a
// label by using the field as index.
const CampoNaTela CamposNaTela[NumeroDeCamposDoReceptor] = {
    {CampoDoReceptor::Largura, "largura", "&Largura de banda (Hz):", "Largura do filtro do receptor, para \"Outra\""},
    {CampoDoReceptor::FiguraDeRuido, "figuraRuido", "&Figura de ruído (dB):", "Figura de ruído do receptor"},
    {CampoDoReceptor::TemperaturaDaAntena, "temperaturaAntena",
     "&Temperatura da antena (K):", "Temperatura de ruído da antena: 290 K com o céu quente da Terra à vista"},
    {CampoDoReceptor::ElevacaoMinima, "elevacaoMinima",
     "Elevação mí&nima (°):", "Elevação abaixo da qual a estação não vê o satélite (obstáculos)"},
};

QString alturaEmKm(float km, char separador)
{
    return textoFixo(km, 8, 0, separador);
}

// The epoch's calendar date: the day of the year counts from 1.
QString dataDaEpoca(const ElementosOrbitais &e)
{
    // Day 32.7 floors to 32 and adds 31 days to 1 January, giving 1 February; the fraction, the
    // time of day, is dropped.
    return QDate(e.anoEpoca, 1, 1).addDays(static_cast<qint64>(std::floor(e.diaEpoca)) - 1).toString(Qt::ISODate);
}

QTableWidget *novaTabela(const QString &nome)
{
    QStringList cabecalho = cabecalhoDaTabela();
    // The unit under its quantity, so that narrow columns show both.
    cabecalho.replaceInStrings(QStringLiteral(" ("), QStringLiteral("\n("));
    auto *tabela = new QTableWidget(0, static_cast<int>(cabecalho.size()));
    tabela->setObjectName(nome);
    tabela->setHorizontalHeaderLabels(cabecalho);
    tabela->verticalHeader()->hide();
    tabela->verticalHeader()->setDefaultSectionSize(tabela->fontMetrics().height() + 6);
    tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    return tabela;
}

void preenche(QTableWidget &tabela, const QList<QStringList> &linhas)
{
    tabela.setRowCount(static_cast<int>(linhas.size()));
    for (int l = 0; l < tabela.rowCount(); ++l) {
        for (int c = 0; c < tabela.columnCount(); ++c) {
            QTableWidgetItem *celula = tabela.item(l, c);
            // An empty cell gets its item once, and later updates change only the text. The table
            // owns the items.
            if (!celula) {
                celula = new QTableWidgetItem;
                celula->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                tabela.setItem(l, c, celula);
            }
            // Each row needs at least as many texts as the table has columns, or this index runs
            // past its end.
            celula->setText(linhas[l][c]);
        }
    }
}

} // namespace

JanelaDaPassagem::JanelaDaPassagem(ContextoDoEnlace &contexto, std::function<int()> presetDaLista)
    : contexto_(contexto), presetDaLista_(std::move(presetDaLista)), ajustes_(leAjustesDoReceptor(contexto.separador))
{
    setObjectName(QStringLiteral("JanelaDaPassagem"));
    setWindowTitle(QStringLiteral(" Sinal ao longo da passagem"));
    preparaJanelaAuxiliarRedimensionavel(*this);
    // The controls have to exist before conecta, which dereferences them; connecting last also
    // keeps the tab change caused by addTab from reaching mostraTabelaDaAba.
    montaControles();
    temporizaDicas(*this);
    conecta();
    resize(TamanhoInicial);
}

// A field losing the focus as the window goes would report an edit to a
// window already half destroyed.
JanelaDaPassagem::~JanelaDaPassagem()
{
    // Naming this as receiver also cuts the editingFinished lambda, which was connected with this
    // as its context. The fields themselves live on until QWidget's destructor deletes its
    // children.
    for (QLineEdit *edicao : campos_)
        disconnect(edicao, nullptr, this, nullptr);
}

void JanelaDaPassagem::montaControles()
{
    auto *receptor = new QGroupBox(QStringLiteral("Receptor"));
    auto *grade = new QGridLayout(receptor);
    // Each logical column takes two of the grid: column 1 puts its label in 2 and its control in
    // 3. The buddy makes the label's & letter move the focus to the control.
    const auto poe = [grade](int linha, int coluna, const QString &legenda, QWidget *controle) {
        auto *rotulo = new QLabel(legenda);
        rotulo->setBuddy(controle);
        grade->addWidget(rotulo, linha, 2 * coluna);
        grade->addWidget(controle, linha, 2 * coluna + 1);
    };
    modo_ = new QComboBox;
    modo_->setObjectName(QStringLiteral("modo"));
    // Items go in the order of the list, so the combo box's index can be stored as ajustes_.modo
    // and used to index that list again.
    for (const ModoDeRecepcao &modo : modosDeRecepcao(contexto_.separador))
        modo_->addItem(modo.nome);
    modo_->setCurrentIndex(ajustes_.modo);
    escala_ = new QComboBox;
    escala_->setObjectName(QStringLiteral("escala"));
    escala_->addItems(nomesDasEscalas());
    escala_->setCurrentIndex(ajustes_.escala);
    for (const CampoNaTela &c : CamposNaTela) {
        auto *edicao = new QLineEdit(ajustes_.textos[static_cast<std::size_t>(c.campo)]);
        edicao->setObjectName(QLatin1String(c.nome));
        edicao->setToolTip(QString::fromUtf8(c.dica));
        filtraTeclasNumericas(*edicao);
        campos_[static_cast<std::size_t>(c.campo)] = edicao;
    }
    // Two columns: the mode beside its bandwidth, the noise figure beside
    // the antenna temperature, the scale beside the mask.
    const auto legenda = [](CampoDoReceptor campo) {
        return QString::fromUtf8(CamposNaTela[static_cast<std::size_t>(campo)].legenda);
    };
    poe(0, 0, QStringLiteral("&Modo:"), modo_);
    poe(0, 1, legenda(CampoDoReceptor::Largura), &campo(CampoDoReceptor::Largura));
    poe(1, 0, legenda(CampoDoReceptor::FiguraDeRuido), &campo(CampoDoReceptor::FiguraDeRuido));
    poe(1, 1, legenda(CampoDoReceptor::TemperaturaDaAntena), &campo(CampoDoReceptor::TemperaturaDaAntena));
    poe(2, 0, QStringLiteral("&Escala do S meter:"), escala_);
    poe(2, 1, legenda(CampoDoReceptor::ElevacaoMinima), &campo(CampoDoReceptor::ElevacaoMinima));
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(3, 1);
    // Needs both the stored mode and the bandwidth field, and replaces the text given above when
    // the mode has a bandwidth of its own.
    mostraLargura();

    situacaoTle_ = new QLabel;
    situacaoTle_->setObjectName(QStringLiteral("situacaoTle"));
    situacaoTle_->hide();
    falha_ = new QLabel;
    falha_->setObjectName(QStringLiteral("falha"));
    falha_->setWordWrap(true);
    falha_->hide();
    grafico_ = new GraficoDaPassagem;
    grafico_->setObjectName(QStringLiteral("grafico"));

    abas_ = new QTabWidget;
    abas_->setObjectName(QStringLiteral("abas"));
    const QString nomes[] = {QStringLiteral("Apogeu"), QStringLiteral("Perigeu")};
    // Apogee first, so that a tab's index is also the index of its table.
    for (int altura : {Apogeu, Perigeu}) {
        auto *pagina = new QWidget;
        auto *coluna = new QVBoxLayout(pagina);
        resumos_[altura] = new QLabel;
        resumos_[altura]->setObjectName(QStringLiteral("resumo") + nomes[altura]);
        // A fixed size: a new text then lays nothing out again.
        resumos_[altura]->setFixedSize(LarguraDoResumo, resumos_[altura]->fontMetrics().height());
        tabelasNaTela_[altura] = novaTabela(QStringLiteral("tabela") + nomes[altura]);
        coluna->addWidget(resumos_[altura]);
        coluna->addWidget(tabelasNaTela_[altura]);
        abas_->addTab(pagina, nomes[altura]);
    }

    auto *copiar = new QPushButton(QStringLiteral("&Copiar tabela"));
    copiar->setObjectName(QStringLiteral("copiar"));
    copiar->setToolTip(
        QStringLiteral("As tabelas do apogeu e do perigeu, separadas por tabulações, para uma planilha"));
    auto *salvar = new QPushButton(QStringLiteral("&Salvar imagem…"));
    salvar->setObjectName(QStringLiteral("salvar"));
    connect(copiar, &QPushButton::clicked, this, &JanelaDaPassagem::copiaTabela);
    connect(salvar, &QPushButton::clicked, this, &JanelaDaPassagem::salvaImagemEscolhida);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(copiar);
    botoes->addWidget(salvar);

    // With the layout set on this, each widget added becomes a child of the window, which deletes
    // it.
    auto *janela = new QVBoxLayout(this);
    janela->addWidget(receptor);
    janela->addWidget(situacaoTle_);
    janela->addWidget(falha_);
    janela->addWidget(grafico_, 3);
    janela->addWidget(abas_, 2);
    janela->addLayout(botoes);
}

void JanelaDaPassagem::conecta()
{
    // activated comes from the user's choice alone, so setting an index in code stores nothing and
    // starts no calculation.
    connect(modo_, &QComboBox::activated, this, &JanelaDaPassagem::modoEscolhido);
    connect(escala_, &QComboBox::activated, this, &JanelaDaPassagem::escalaEscolhida);
    connect(abas_, &QTabWidget::currentChanged, this, &JanelaDaPassagem::mostraTabelaDaAba);
    for (const CampoNaTela &c : CamposNaTela) {
        QLineEdit *edicao = &campo(c.campo);
        connect(edicao, &QLineEdit::editingFinished, this, [this, qual = c.campo] { campoEditado(qual); });
        // Ctrl+C copies the tables unless there is text selected to copy.
        observaEventos(*edicao, [edicao](QEvent &evento) {
            // A line edit would accept the override for Ctrl+C and take the key itself. Left
            // ignored, the key goes on to the QShortcut below; with text selected, false leaves
            // the field to its own copying.
            if (evento.type() != QEvent::ShortcutOverride || edicao->hasSelectedText()
                || !static_cast<QKeyEvent &>(evento).matches(QKeySequence::Copy))
                return false;
            evento.ignore();
            return true;
        });
    }
    auto *copia = new QShortcut(QKeySequence::Copy, this);
    connect(copia, &QShortcut::activated, this, &JanelaDaPassagem::copiaTabela);
}

QLineEdit &JanelaDaPassagem::campo(CampoDoReceptor qual) const
{
    return *campos_[static_cast<std::size_t>(qual)];
}

void JanelaDaPassagem::mostraElementos(const ElementosOrbitais &elementos)
{
    // Kept even while the window is hidden: agendaAtualizacao does nothing then, and the update in
    // showEvent uses the elements later.
    elementos_ = elementos;
    agendaAtualizacao();
}

QString JanelaDaPassagem::textoDaTabela() const
{
    // Taken from tabelas_ and not from the widgets, because the table out of view may still hold
    // an older calculation.
    return textoParaCopiar(tabelas_);
}

bool JanelaDaPassagem::salvaImagem(const QString &arquivo) const
{
    // Only the plot is drawn, without caption or tables; false means the file could not be
    // written.
    return grafico_->grab().save(arquivo, "PNG");
}

void JanelaDaPassagem::showEvent(QShowEvent *evento)
{
    // Hidden, it followed nothing.
    atualizaDaPrincipal();
    QWidget::showEvent(evento);
}

// A change in the main window may run several calculations in a row (a
// preset writes four fields): the window follows once, after the last.
void JanelaDaPassagem::agendaAtualizacao()
{
    // Of four calls in a row the first sets the flag and queues the update, and the other three
    // return here.
    if (!isVisible() || atualizacaoAgendada_)
        return;
    atualizacaoAgendada_ = true;
    // Queued, the call waits for the event loop, so it runs after the code that is now changing
    // the data has returned.
    QMetaObject::invokeMethod(this, &JanelaDaPassagem::atualizaDaPrincipal, Qt::QueuedConnection);
}

// The main window has reported its own error already: this one only says,
// in the window, what could not be computed.
void JanelaDaPassagem::atualizaDaPrincipal()
{
    // Cleared before calculating, so that a change arriving meanwhile can queue another update.
    atualizacaoAgendada_ = false;
    atualiza();
}

// A receiver setting was changed here: it is kept, and an error of the
// window's own computation goes to the error report.
void JanelaDaPassagem::ajustesMudaram()
{
    // Handed over for keeping before the calculation, so a failure there does not hold it back.
    guardaAjustesDoReceptor(ajustes_, contexto_.separador);
    if (const auto falha = atualiza())
        mostraErro(QString::fromStdString(*falha));
}

std::optional<std::string> JanelaDaPassagem::atualiza()
{
    const char separador = contexto_.separador;
    const ReceptorDaPassagem receptor = receptorDosAjustes(ajustes_, separador);
    // Reads the preset and the link data afresh each time, as either may have changed since. A
    // failure does not stop the drawing: passagem carries what was obtained along with it.
    const PassagemCalculada passagem = calculaPassagem(contexto_.dados, presetDaLista_(), receptor, separador);
    mostraGrafico(passagem, receptor);
    mostraTabelas(passagem);
    mostraSituacao(passagem.falha);
    return passagem.falha;
}

void JanelaDaPassagem::mostraGrafico(const PassagemCalculada &passagem, const ReceptorDaPassagem &receptor)
{
    const char separador = contexto_.separador;
    GraficoDaPassagem::Curvas curvas;
    curvas.nomeApogeu = QStringLiteral("No apogeu, %1 km").arg(alturaEmKm(contexto_.dados.apogeu, separador));
    curvas.nomePerigeu = QStringLiteral("No perigeu, %1 km").arg(alturaEmKm(contexto_.dados.perigeu, separador));
    for (const LinhaDoPerfil &linha : passagem.curva) {
        const double elevacao = static_cast<double>(linha.elevacao);
        curvas.apogeu.append({elevacao, linha.apogeu.sinal});
        curvas.perigeu.append({elevacao, linha.perigeu.sinal});
    }
    if (passagem.ruido)
        curvas.ruido = passagem.ruido->ruido;
    curvas.elevacaoMinima = receptor.elevacaoMinima;
    curvas.escala = receptor.escala;
    grafico_->mostra(curvas);
}

void JanelaDaPassagem::mostraTabelas(const PassagemCalculada &passagem)
{
    const char separador = contexto_.separador;
    const QString titulos[] = {
        QStringLiteral("Satélite no apogeu, %1 km").arg(alturaEmKm(contexto_.dados.apogeu, separador)),
        QStringLiteral("Satélite no perigeu, %1 km").arg(alturaEmKm(contexto_.dados.perigeu, separador))};
    // Turns a missing result into an empty optional of the bare number, so the cells and the
    // summary can tell "no noise" from a value.
    const std::optional<long double> ruido = passagem.ruido ? std::optional(passagem.ruido->ruido) : std::nullopt;
    tabelas_.clear();
    for (int altura : {Apogeu, Perigeu}) {
        TabelaDaAltura tabela{titulos[altura], {}};
        for (const LinhaDoPerfil &linha : passagem.tabela)
            tabela.linhas.append(celulasDaLinha(linha.elevacao, linha.*Alturas[altura], ruido.has_value(), separador));
        resumos_[altura]->setText(QStringLiteral("Doppler máximo: %1 Hz      Ruído do receptor: %2 dBm")
                                      .arg(textoOuTraco(dopplerMaximo(passagem.tabela, Alturas[altura]), 0, separador),
                                           textoOuTraco(ruido, 2, separador)));
        tabelas_.append(tabela);
    }
    // Refills the table in view at once, since no tab change will do it.
    mostraTabelaDaAba();
}

// Only the table in view is filled; the other one when its tab is chosen.
void JanelaDaPassagem::mostraTabelaDaAba()
{
    const int altura = abas_->currentIndex();
    // The index is -1 without tabs, and tabelas_ is empty until the first calculation; either way
    // there is nothing to fill.
    if (altura >= 0 && altura < tabelas_.size())
        preenche(*tabelasNaTela_[altura], tabelas_[altura].linhas);
}

void JanelaDaPassagem::mostraSituacao(const std::optional<std::string> &falha)
{
    const TDadosEnlace &dados = contexto_.dados;
    // The elements' heights are narrowed to float before comparing, since 800.1 as a double
    // differs from 800.1 as a float. Once either height in dados is another number, the comparison
    // fails and the line is hidden.
    const bool alturasDoTle = elementos_ && dados.apogeu == static_cast<float>(elementos_->apogeu)
        && dados.perigeu == static_cast<float>(elementos_->perigeu);
    if (alturasDoTle) {
        situacaoTle_->setText(QStringLiteral("%1 — época %2 — apogeu %3 km, perigeu %4 km")
                                  .arg(QString::fromStdString(elementos_->nome), dataDaEpoca(*elementos_),
                                       alturaEmKm(dados.apogeu, contexto_.separador),
                                       alturaEmKm(dados.perigeu, contexto_.separador)));
    }
    situacaoTle_->setVisible(alturasDoTle);
    if (falha)
        falha_->setText(QStringLiteral("Cálculo incompleto (%1): mostra-se o que pôde ser calculado.")
                            .arg(QString::fromStdString(*falha)));
    falha_->setVisible(falha.has_value());
}

// A text refused keeps the previous one in the field, restored before the
// warning so that the focus leaving for the warning finds nothing to do.
void JanelaDaPassagem::campoEditado(CampoDoReceptor qual)
{
    QLineEdit &edicao = campo(qual);
    // A reference, so the assignment at the end changes the setting itself before ajustesMudaram
    // stores it.
    QString &aceito = ajustes_.textos[static_cast<std::size_t>(qual)];
    // editingFinished also comes when the focus leaves an unchanged field. A disabled field shows
    // the mode's bandwidth, which must not overwrite the typed one.
    if (!edicao.isEnabled() || edicao.text() == aceito)
        return;
    if (!valorDoCampo(qual, edicao.text(), contexto_.separador)) {
        edicao.setText(aceito);
        mostraAviso(avisoDoCampo(qual));
        return;
    }
    aceito = edicao.text();
    ajustesMudaram();
}

void JanelaDaPassagem::modoEscolhido()
{
    // The mode is set first because mostraLargura decides by it whether the field can be edited.
    ajustes_.modo = modo_->currentIndex();
    mostraLargura();
    ajustesMudaram();
}

void JanelaDaPassagem::escalaEscolhida()
{
    ajustes_.escala = escala_->currentIndex();
    ajustesMudaram();
}

// The bandwidth is typed for "Outra" only; the other modes show theirs.
void JanelaDaPassagem::mostraLargura()
{
    QLineEdit &largura = campo(CampoDoReceptor::Largura);
    const bool digitada = ajustes_.modo == ModoOutra;
    largura.setEnabled(digitada);
    // The typed bandwidth stays in ajustes_.textos while another mode is chosen and comes back
    // with "Outra". setText emits no editingFinished, so no recalculation starts here.
    largura.setText(
        digitada ? ajustes_.textos[static_cast<std::size_t>(CampoDoReceptor::Largura)]
                 : textoFixo(modosDeRecepcao(contexto_.separador)[ajustes_.modo].largura, 18, 0, contexto_.separador));
}

void JanelaDaPassagem::copiaTabela()
{
    QGuiApplication::clipboard()->setText(textoDaTabela());
}

void JanelaDaPassagem::salvaImagemEscolhida()
{
    QString arquivo = QFileDialog::getSaveFileName(this, QStringLiteral("Salvar imagem"),
                                                   QDir::home().filePath(QStringLiteral("passagem.png")),
                                                   QStringLiteral("Imagem PNG (*.png)"));
    // The dialog returns an empty name when cancelled.
    if (arquivo.isEmpty())
        return;
    if (!arquivo.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        arquivo += QLatin1String(".png");
    if (!salvaImagem(arquivo))
        mostraAvisoSelecionavel(QStringLiteral("Não foi possível salvar a imagem em %1.").arg(arquivo));
}
