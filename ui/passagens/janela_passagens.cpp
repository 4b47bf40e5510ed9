#include "ui/passagens/janela_passagens.h"

#include "model/numeros/erros.h"
#include "model/passagens/calendario.h"
#include "model/passagens/textos_das_passagens.h"
#include "ui/comum/acessibilidade.h"
#include "ui/comum/campos.h"
#include "ui/comum/configuracoes.h"
#include "ui/comum/contexto.h"
#include "ui/comum/dialogos.h"
#include "ui/comum/escolha_de_arquivo.h"
#include "ui/comum/estilo.h"
#include "ui/comum/exposicao.h"
#include "ui/comum/relatando.h"
#include "ui/comum/tabela_de_textos.h"
#include "ui/graficos/legenda_da_imagem.h"
#include "ui/passagens/colunas_das_passagens.h"
#include "ui/passagens/elementos_das_passagens.h"
#include "ui/passagens/estacao_das_passagens.h"
#include "ui/passagens/lista_passagens.h"
#include "ui/principal/dialogo_tle.h"
#include "ui/receptor/ajustes_receptor.h"
#include "ui/receptor/receptor_compartilhado.h"
#include "ui_janela_passagens.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <array>
#include <limits>

namespace {

const QString ChaveModo = QStringLiteral("passagens/modo");
const QString ChaveCn0 = QStringLiteral("passagens/cn0");
const QString ChaveHoras = QStringLiteral("passagens/horas");
const QString ModoOutro = QStringLiteral("outro");

constexpr std::array<int, 5> Horas = {6, 12, 24, 48, 72};
constexpr int HorasPadrao = 24;

// The start moves on after this, so that the list always reaches the span
// ahead.
constexpr auto IdadeMaximaDoInicio = std::chrono::minutes(15);

// The second the clock shows: the countdown then agrees with the AOS as the
// list writes it.
std::chrono::seconds segundoDe(Instante instante)
{
    return std::chrono::floor<std::chrono::seconds>(instante.time_since_epoch());
}

} // namespace

JanelaDasPassagens::JanelaDasPassagens(ContextoDoEnlace &contexto, ReceptorCompartilhado &receptor)
    : contexto_(contexto), receptor_(receptor), ui(std::make_unique<Ui::JanelaDasPassagens>())
{
    ui->setupUi(this);
    preparaJanelaAuxiliarRedimensionavel(*this);
    // Kept open through an evening: a window of its own in the task bar,
    // which can be minimised.
    setWindowFlags(Qt::Window);
    montaControles();
    nomeiaParaLeitoresDeTela();
    temporizaDicas(*this);
    conecta();
    criaAtalhos();
    // The first run has no station: the locator is what to type first.
    if (!estacao_->estacao())
        ui->locator->setFocus();
}

// A field losing the focus as the window goes would report an edit to a
// window half destroyed. Only the window's and the station's own
// connections go: others, such as the accessibility cache's watch for the
// field's end, must stay.
JanelaDasPassagens::~JanelaDasPassagens()
{
    for (QLineEdit *campo : {ui->locator, ui->latitude, ui->longitude, ui->altitude, ui->cn0, ui->elevacaoMinima}) {
        disconnect(campo, nullptr, this, nullptr);
        disconnect(campo, nullptr, estacao_, nullptr);
    }
}

void JanelaDasPassagens::montaControles()
{
    estacao_ = new EstacaoDasPassagens(
        {*ui->locator, *ui->latitude, *ui->longitude, *ui->altitude, *ui->mensagemEstacao}, contexto_);
    elementos_ = new ElementosDasPassagens(*ui->satelites, *ui->idadeElementos, *ui->mensagemElementos, contexto_);
    lista_ = new ListaDePassagens(this);
    ordenada_ = new QSortFilterProxyModel(this);
    ordenada_->setSourceModel(lista_);
    ordenada_->setSortRole(Qt::UserRole);
    ui->passagens->setModel(ordenada_);
    ui->passagens->sortByColumn(ListaDePassagens::Aos, Qt::AscendingOrder);
    // Fitted by the window (colunas_das_passagens.h), not by the header.
    QHeaderView &colunas = *ui->passagens->horizontalHeader();
    colunas.setSectionResizeMode(QHeaderView::Fixed);
    colunas.setStretchLastSection(true);
    ui->passagens->verticalHeader()->hide();
    ui->passagens->verticalHeader()->setDefaultSectionSize(ui->passagens->fontMetrics().height() + 6);
    preparaTabelaDeTextos(*ui->passos, listaDeTextos(cabecalhoDosPassos()));
    for (QLineEdit *campo : {ui->latitude, ui->longitude, ui->altitude, ui->cn0, ui->elevacaoMinima})
        filtraTeclasNumericas(*campo);
    // A long message stays in the item's hint rather than widening the list.
    ui->satelites->setTextElideMode(Qt::ElideRight);
    ui->satelites->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->satelites->setMaximumHeight(ui->satelites->fontMetrics().height() * 8);
    ui->divisor->setStretchFactor(0, 1);
    ui->divisor->setStretchFactor(1, 1);
    montaModos();
    QSettings configuracoes;
    for (const int horas : Horas)
        ui->horas->addItem(QStringLiteral("%1 h").arg(horas), horas);
    const int horas = configuracoes.value(ChaveHoras, HorasPadrao).toInt();
    ui->horas->setCurrentIndex(std::max(0, ui->horas->findData(horas)));
    ui->elevacaoMinima->setText(
        textoDoAjuste(receptor_.ajustes()[CampoDoReceptor::ElevacaoMinima], contexto_.separador));
    ui->falha->hide();
    mostraReceptor();
    relogio_ = new QTimer(this);
    relogio_->setInterval(1000);
    soEnquantoExposta(*this, {relogio_});
}

// The built-in modes with their thresholds, then "Outro" with the C/N0
// typed. The mode is kept by its key, so a renamed mode is still found.
void JanelaDasPassagens::montaModos()
{
    const char separador = contexto_.separador;
    for (const ModoDeOperacao &modo : ModosDeOperacao)
        ui->modo->addItem(QStringLiteral("%1 (%2 dB-Hz)")
                              .arg(QString::fromUtf8(modo.nome.data(), static_cast<qsizetype>(modo.nome.size())),
                                   textoFixo(modo.limiar, 18, 1, separador)),
                          QString::fromUtf8(modo.chave.data(), static_cast<qsizetype>(modo.chave.size())));
    ui->modo->addItem(QStringLiteral("Outro"), ModoOutro);
    QSettings configuracoes;
    const int modo = ui->modo->findData(configuracoes.value(ChaveModo, QStringLiteral("ssb")).toString());
    ui->modo->setCurrentIndex(modo < 0 ? 1 : modo);
    bool ok = false;
    const double cn0 = textoDeNumero(configuracoes.value(ChaveCn0)).value_or(QString()).toDouble(&ok);
    if (ok && limiarDeCopiaDe0a100(cn0).aceito())
        cn0Digitada_ = cn0;
    mostraModo();
}

// Each control by its caption, the unit in brackets said after it:
// "Latitude (°):" becomes "Latitude, °".
void JanelaDasPassagens::nomeiaParaLeitoresDeTela()
{
    static const QRegularExpression legendaComUnidade(QStringLiteral("^(.*\\S)\\s*\\((.+)\\)$"));
    const std::pair<QLabel *, QWidget *> legendas[] = {{ui->rotuloLocator, ui->locator},
                                                       {ui->rotuloLatitude, ui->latitude},
                                                       {ui->rotuloLongitude, ui->longitude},
                                                       {ui->rotuloAltitude, ui->altitude},
                                                       {ui->rotuloSatelites, ui->satelites},
                                                       {ui->rotuloModo, ui->modo},
                                                       {ui->rotuloCn0, ui->cn0},
                                                       {ui->rotuloElevacaoMinima, ui->elevacaoMinima},
                                                       {ui->rotuloHoras, ui->horas},
                                                       {ui->rotuloPassagens, ui->passagens}};
    for (const auto &[legenda, controle] : legendas) {
        const QString nome = nomeDaLegenda(QString(legenda->text()).remove(QLatin1Char('&')));
        const QRegularExpressionMatch unidade = legendaComUnidade.match(nome);
        if (unidade.hasMatch())
            nomeiaPelaLegenda(*controle, unidade.captured(1), unidade.captured(2));
        else
            nomeiaPelaLegenda(*controle, nome);
    }
    // A list takes no description from its hint by itself.
    descrevePelaLegenda(*ui->satelites, ui->satelites->toolTip());
    nomeiaPelaLegenda(*ui->passos, QStringLiteral("Tabela de passos"));
    descrevePelaLegenda(*ui->contagem, QStringLiteral("Próxima passagem"));
}

void JanelaDasPassagens::conecta()
{
    connect(estacao_, &EstacaoDasPassagens::mudou, this, relatando(this, &JanelaDasPassagens::recalculaGeometria));
    connect(elementos_, &ElementosDasPassagens::conjuntosMudaram, this,
            relatando(this, &JanelaDasPassagens::recalculaGeometria));
    connect(elementos_, &ElementosDasPassagens::inclusaoMudou, this, relatando(this, &JanelaDasPassagens::mostraLista));
    connect(&receptor_, &ReceptorCompartilhado::mudou, this, relatando(this, &JanelaDasPassagens::receptorMudou));
    connect(ui->modo, &QComboBox::activated, this, relatando(this, &JanelaDasPassagens::modoEscolhido));
    connect(ui->cn0, &QLineEdit::editingFinished, this, relatando(this, &JanelaDasPassagens::cn0Editada));
    connect(ui->elevacaoMinima, &QLineEdit::editingFinished, this,
            relatando(this, &JanelaDasPassagens::elevacaoEditada));
    connect(ui->horas, &QComboBox::activated, this, relatando(this, &JanelaDasPassagens::horasEscolhidas));
    connect(ui->passagens->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            relatando(this, &JanelaDasPassagens::mostraSelecionada));
    connect(ui->abas, &QTabWidget::currentChanged, this, relatando(this, &JanelaDasPassagens::mostraPassos));
    connect(relogio_, &QTimer::timeout, this, relatando(this, &JanelaDasPassagens::tiqueDoRelogio));
    connect(ui->abrir, &QPushButton::clicked, this, relatando(this, &JanelaDasPassagens::abreArquivoEscolhido));
    connect(ui->colar, &QPushButton::clicked, this, relatando(this, &JanelaDasPassagens::abreDialogoTle));
    connect(ui->copiar, &QPushButton::clicked, this, relatando(this, &JanelaDasPassagens::copiaTabela));
    connect(ui->salvar, &QPushButton::clicked, this, relatando(this, &JanelaDasPassagens::salvaImagemEscolhida));
    connect(ui->exportar, &QPushButton::clicked, this,
            relatando(this, &JanelaDasPassagens::exportaCalendarioEscolhido));
    connect(ui->atualizar, &QPushButton::clicked, this, relatando(this, &JanelaDasPassagens::recalculaGeometria));
}

// Shortcuts of their own: a button's shortcut would take its mnemonic's place.
void JanelaDasPassagens::criaAtalhos()
{
    const std::pair<QKeySequence, void (JanelaDasPassagens::*)()> atalhos[] = {
        {QKeySequence::Copy, &JanelaDasPassagens::copiaTabela},
        {QKeySequence(Qt::CTRL | Qt::Key_O), &JanelaDasPassagens::abreArquivoEscolhido},
        {QKeySequence(Qt::CTRL | Qt::Key_T), &JanelaDasPassagens::abreDialogoTle},
        {QKeySequence(Qt::Key_F5), &JanelaDasPassagens::recalculaGeometria},
    };
    for (const auto &[tecla, acao] : atalhos)
        connect(new QShortcut(tecla, this), &QShortcut::activated, this, relatando(this, acao));
}

void JanelaDasPassagens::showEvent(QShowEvent *evento)
{
    // Hidden, it followed nothing; an old start has left passes behind.
    if (!agenda_ || contexto_.agora() - agenda_->inicio() > IdadeMaximaDoInicio)
        executaRelatando([this] { recalculaGeometria(); });
    else
        executaRelatando([this] { reavalia(); });
    QWidget::showEvent(evento);
}

void JanelaDasPassagens::agendaAtualizacao()
{
    if (!isVisible() || atualizacaoAgendada_)
        return;
    atualizacaoAgendada_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            atualizacaoAgendada_ = false;
            executaRelatando([this] { reavalia(); });
        },
        Qt::QueuedConnection);
}

void JanelaDasPassagens::abreArquivo(const QString &arquivo)
{
    elementos_->abreArquivo(arquivo);
}

void JanelaDasPassagens::colaConjunto(const ConjuntoLido &conjunto)
{
    elementos_->cola(conjunto);
}

// Hidden, the window only forgets the passes: they are found when it is
// shown, from then on.
void JanelaDasPassagens::recalculaGeometria()
{
    lista_->limpa();
    agenda_.reset();
    const Instante inicio = contexto_.agora();
    const auto &estacao = estacao_->estacao();
    if (isVisible() && estacao && !elementos_->conjuntos().empty())
        agenda_ = std::make_unique<AgendaDePassagens>(
            elementos_->conjuntos(), *estacao, inicio, inicio + std::chrono::hours(ui->horas->currentData().toInt()),
            static_cast<double>(receptor_.ajustes()[CampoDoReceptor::ElevacaoMinima]));
    if (agenda_)
        elementos_->mostraSituacao(*agenda_);
    julga();
    mostraLista();
}

// The same passes judged again: the list keeps its rows and changes only
// their verdicts, unless the judging failed now or failed before.
void JanelaDasPassagens::reavalia()
{
    julga();
    if (!agenda_ || !lista_->atualizaCopias(*agenda_, avaliadas_, elementos_->incluidos())) {
        mostraLista();
        return;
    }
    if (lista_->defineAgora(contexto_.agora()))
        ajustaColunas(*ui->passagens, *lista_, contexto_.separador);
    else
        ajustaColunasDoVeredito(*ui->passagens, *lista_, contexto_.separador);
    mostraSelecionada();
    mostraContagem();
}

// The main window has reported its own error already: the window only says
// what it could not compute.
void JanelaDasPassagens::julga()
{
    avaliadas_.clear();
    orcamento_.reset();
    std::optional<std::string> falha;
    if (agenda_) {
        const AjustesDoReceptor &ajustes = receptor_.ajustes();
        tentaGuardandoErro(falha, [&] {
            orcamento_.emplace(contexto_.dados, receptorDosAjustes(ajustes).receptor,
                               static_cast<EscalaS>(ajustes.escala));
            avaliadas_ = agenda_->avalia(*orcamento_, limiar());
        });
    }
    mostraFalha(falha);
}

// The selected pass stays selected; with none, the first one under way, or
// the next.
void JanelaDasPassagens::mostraLista()
{
    std::optional<std::pair<std::size_t, std::size_t>> escolhida;
    if (const int linha = linhaSelecionada(); linha >= 0)
        escolhida = std::pair(lista_->passagem(linha).satelite, lista_->passagem(linha).passagem);
    if (agenda_)
        lista_->mostra(*agenda_, avaliadas_, elementos_->incluidos(), contexto_.separador, contexto_.agora());
    else
        lista_->limpa();
    ajustaColunas(*ui->passagens, *lista_, contexto_.separador);
    int selecionar = lista_->emCurso() >= 0 ? lista_->emCurso() : lista_->proxima();
    for (int l = 0; escolhida && l < lista_->rowCount(); ++l) {
        if (std::pair(lista_->passagem(l).satelite, lista_->passagem(l).passagem) == *escolhida)
            selecionar = l;
    }
    if (selecionar >= 0)
        ui->passagens->setCurrentIndex(ordenada_->mapFromSource(lista_->index(selecionar, ListaDePassagens::Satelite)));
    mostraSelecionada();
    mostraContagem();
}

int JanelaDasPassagens::linhaSelecionada() const
{
    const QModelIndex atual = ui->passagens->currentIndex();
    return atual.isValid() ? ordenada_->mapToSource(atual).row() : -1;
}

void JanelaDasPassagens::mostraSelecionada()
{
    const int linha = linhaSelecionada();
    percurso_.clear();
    if (linha >= 0 && orcamento_) {
        std::optional<std::string> falha;
        if (!tentaGuardandoErro(falha, [&] { percurso_ = agenda_->percurso(lista_->passagem(linha), *orcamento_); }))
            mostraFalha(falha);
    }
    const std::optional<IntervaloDeCopia> intervalo =
        linha >= 0 ? lista_->passagem(linha).copia.intervalo : std::nullopt;
    const long double ruido = orcamento_ ? orcamento_->ruido().ruido : 0;
    ui->graficoTempo->mostra(percurso_, intervalo, ruido);
    ui->ceu->mostra(percurso_, intervalo);
    const Instante instante = contexto_.agora();
    ui->graficoTempo->defineAgora(instante);
    ui->ceu->defineAgora(instante);
    mostraPassos();
}

// The step table is filled only in view: when its tab is chosen, and while
// it is, at each change.
void JanelaDasPassagens::mostraPassos()
{
    if (ui->abas->currentWidget() != ui->abaPassos)
        return;
    QList<QStringList> linhas;
    for (const PontoDoOrcamento &ponto : percurso_)
        linhas << listaDeTextos(celulasDoPasso(ponto, contexto_.separador));
    preencheTabelaDeTextos(*ui->passos, linhas);
}

void JanelaDasPassagens::mostraContagem()
{
    QString texto;
    if (!estacao_->estacao())
        texto = QStringLiteral("Digite o locator da estação (ou a latitude e a longitude) e tecle Enter.");
    else if (elementos_->conjuntos().empty())
        texto = QStringLiteral("Abra um arquivo de elementos (Ctrl+O) ou cole um conjunto (Ctrl+T).");
    else if (const int proxima = lista_->proxima(); proxima >= 0)
        texto =
            QStringLiteral("próxima: %1 em %2")
                .arg(lista_->nomeDoSatelite(proxima),
                     QString::fromStdString(textoDaContagem(segundoDe(lista_->geometria(proxima).passagem.aos.instante)
                                                            - segundoDe(contexto_.agora()))));
    else
        texto = QStringLiteral("nenhuma passagem a seguir nas próximas %1 h").arg(ui->horas->currentData().toInt());
    ui->contagem->setText(texto);
}

void JanelaDasPassagens::tiqueDoRelogio()
{
    const Instante instante = contexto_.agora();
    if (agenda_ && instante - agenda_->inicio() > IdadeMaximaDoInicio) {
        recalculaGeometria();
        return;
    }
    if (lista_->defineAgora(instante))
        ajustaColunas(*ui->passagens, *lista_, contexto_.separador);
    ui->graficoTempo->defineAgora(instante);
    ui->ceu->defineAgora(instante);
    mostraContagem();
}

void JanelaDasPassagens::mostraFalha(const std::optional<std::string> &falha)
{
    if (falha)
        ui->falha->setText(
            QStringLiteral("Cálculo incompleto (%1): nenhuma passagem avaliada.").arg(QString::fromStdString(*falha)));
    ui->falha->setVisible(falha.has_value());
}

void JanelaDasPassagens::mostraReceptor()
{
    const AjustesDoReceptor &ajustes = receptor_.ajustes();
    const EstacaoReceptora receptor = receptorDosAjustes(ajustes);
    const char separador = contexto_.separador;
    ui->receptor->setText(
        QStringLiteral("Receptor: %1 Hz, figura de ruído %2 dB, antena a %3 K (Ctrl+P na janela principal muda)")
            .arg(textoDoAjuste(receptor.receptor.larguraBanda, separador),
                 textoDoAjuste(receptor.receptor.figuraRuido, separador),
                 textoDoAjuste(receptor.receptor.temperaturaAntena, separador)));
}

// The C/N0 field shows the mode's threshold, and takes one typed for "Outro".
void JanelaDasPassagens::mostraModo()
{
    const bool outro = ui->modo->currentData().toString() == ModoOutro;
    ui->cn0->setEnabled(outro);
    ui->cn0->setText(outro ? textoDoAjuste(limiar(), contexto_.separador)
                           : textoFixo(limiar(), 18, 1, contexto_.separador));
}

void JanelaDasPassagens::modoEscolhido()
{
    mostraModo();
    contexto_.avisosDasConfiguracoes.grava(
        [this](QSettings &configuracoes) { configuracoes.setValue(ChaveModo, ui->modo->currentData()); });
    if (isVisible())
        reavalia();
}

long double JanelaDasPassagens::limiar() const
{
    const std::optional<ModoDeOperacao> modo = modoDeOperacao(ui->modo->currentData().toString().toStdString());
    return modo ? modo->limiar : cn0Digitada_;
}

// A C/N0 refused keeps the previous one, restored before the warning.
void JanelaDasPassagens::cn0Editada()
{
    if (!ui->cn0->isEnabled())
        return;
    std::optional<long double> numero;
    try {
        numero = numeroDoTexto(ui->cn0->text(), contexto_.separador, Destino::Estendido);
    } catch (const EConvertError &) {
    }
    const Veredito veredito = limiarDeCopiaDe0a100(numero.value_or(std::numeric_limits<long double>::quiet_NaN()));
    if (!veredito.aceito()) {
        ui->cn0->setText(textoDoAjuste(cn0Digitada_, contexto_.separador));
        mostraAviso(QString::fromUtf8(veredito.motivo));
        return;
    }
    if (veredito.valor == cn0Digitada_)
        return;
    cn0Digitada_ = veredito.valor;
    contexto_.avisosDasConfiguracoes.grava(
        [this](QSettings &configuracoes) { configuracoes.setValue(ChaveCn0, textoDoAjuste(cn0Digitada_, '.')); });
    reavalia();
}

// The minimum elevation is the shared receiver's: the other window follows.
void JanelaDasPassagens::elevacaoEditada()
{
    AjustesDoReceptor ajustes = receptor_.ajustes();
    long double &aceita = ajustes[CampoDoReceptor::ElevacaoMinima];
    const std::optional<long double> valor =
        valorDoCampo(CampoDoReceptor::ElevacaoMinima, ui->elevacaoMinima->text(), contexto_.separador);
    if (!valor) {
        ui->elevacaoMinima->setText(textoDoAjuste(aceita, contexto_.separador));
        mostraAviso(avisoDoCampo(CampoDoReceptor::ElevacaoMinima));
        return;
    }
    aceita = *valor;
    receptor_.define(ajustes);
}

void JanelaDasPassagens::receptorMudou()
{
    const long double elevacao = receptor_.ajustes()[CampoDoReceptor::ElevacaoMinima];
    if (valorDoCampo(CampoDoReceptor::ElevacaoMinima, ui->elevacaoMinima->text(), contexto_.separador) != elevacao)
        ui->elevacaoMinima->setText(textoDoAjuste(elevacao, contexto_.separador));
    mostraReceptor();
    if (agenda_ && agenda_->elevacaoMinima() != static_cast<double>(elevacao))
        recalculaGeometria();
    else if (isVisible())
        reavalia();
}

void JanelaDasPassagens::horasEscolhidas()
{
    contexto_.avisosDasConfiguracoes.grava(
        [this](QSettings &configuracoes) { configuracoes.setValue(ChaveHoras, ui->horas->currentData()); });
    recalculaGeometria();
}

void JanelaDasPassagens::abreArquivoEscolhido()
{
    const QString pasta = elementos_->arquivo().isEmpty() ? QDir::homePath() : elementos_->arquivo();
    QFileDialog dialogo(this, QStringLiteral("Abrir elementos"), pasta,
                        QStringLiteral("Elementos orbitais (*.tle *.txt);;Todos os arquivos (*)"));
    dialogo.setObjectName(QStringLiteral("dialogoAbrirElementos"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    if (dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty())
        abreArquivo(dialogo.selectedFiles().constFirst());
}

void JanelaDasPassagens::abreDialogoTle()
{
    if (!dialogoTle_) {
        dialogoTle_ = new DialogoTle(this);
        connect(dialogoTle_, &DialogoTle::accepted, this, [this] { colaConjunto(dialogoTle_->conjunto()); });
    }
    dialogoTle_->abre();
}

QString JanelaDasPassagens::textoParaCopiar() const
{
    QList<QStringList> linhas;
    if (ui->passos->hasFocus()) {
        for (const PontoDoOrcamento &ponto : percurso_)
            linhas << listaDeTextos(celulasDoPasso(ponto, contexto_.separador));
        return textoTabulado(listaDeTextos(cabecalhoDosPassos()), linhas);
    }
    QStringList cabecalho;
    for (int c = 0; c < ordenada_->columnCount(); ++c)
        cabecalho << ordenada_->headerData(c, Qt::Horizontal).toString();
    for (int l = 0; l < ordenada_->rowCount(); ++l) {
        QStringList celulas;
        for (int c = 0; c < ordenada_->columnCount(); ++c)
            celulas << ordenada_->index(l, c).data().toString();
        linhas << celulas;
    }
    return textoTabulado(cabecalho, linhas);
}

void JanelaDasPassagens::copiaTabela()
{
    QGuiApplication::clipboard()->setText(textoParaCopiar());
}

std::optional<QString> JanelaDasPassagens::exportaCalendario(const QString &arquivo) const
{
    std::vector<PassagemDoCalendario> copiaveis;
    for (int l = 0; l < lista_->rowCount(); ++l) {
        const PassagemDaAgenda &p = lista_->passagem(l);
        if (p.copia.intervalo)
            copiaveis.push_back({lista_->nomeDoSatelite(l).toStdString(), lista_->geometria(l).passagem, p.copia});
    }
    const auto falhou = [&arquivo](const QString &causa) {
        return QStringLiteral("Não foi possível exportar o calendário em %1: %2.")
            .arg(QDir::toNativeSeparators(arquivo), causa);
    };
    if (copiaveis.empty())
        return falhou(QStringLiteral("nenhuma passagem da lista é copiável"));
    const std::string texto = calendario(eventosDasPassagens(copiaveis, contexto_.separador), contexto_.agora());
    QSaveFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly) || saida.write(texto.data(), static_cast<qint64>(texto.size())) < 0
        || !saida.commit())
        return falhou(saida.errorString());
    return std::nullopt;
}

void JanelaDasPassagens::exportaCalendarioEscolhido()
{
    salvaEmArquivoEscolhido(this,
                            {QStringLiteral("Exportar iCalendar"), QStringLiteral("dialogoExportarCalendario"),
                             QStringLiteral("Calendário iCalendar (*.ics)"), QStringLiteral("ics"),
                             QStringLiteral("passagens.ics")},
                            [this](const QString &arquivo) { return exportaCalendario(arquivo); });
}

std::optional<QString> JanelaDasPassagens::salvaImagem(const QString &arquivo) const
{
    const auto falhou = [&arquivo](const QString &causa) {
        return QStringLiteral("Não foi possível salvar a imagem em %1: %2.")
            .arg(QDir::toNativeSeparators(arquivo), causa);
    };
    const int linha = linhaSelecionada();
    if (linha < 0)
        return falhou(QStringLiteral("nenhuma passagem escolhida na lista"));
    const PassagemDaAgenda &p = lista_->passagem(linha);
    const Passagem &passagem = lista_->geometria(linha).passagem;
    const QString assunto =
        QStringLiteral("%1, passagem de %2 às %3, elevação máxima %4, cópia %5 (%6)")
            .arg(lista_->nomeDoSatelite(linha), QString::fromStdString(textoDaData(passagem.aos.instante)),
                 QString::fromStdString(textoDaHora(passagem.aos.instante)),
                 QString::fromStdString(textoDosGraus(passagem.tca.elevacao)),
                 QString::fromStdString(copiaDaJanela(p.copia)), ui->modo->currentText());
    const AssuntoDaImagem legenda{assunto, contexto_.dados.frequencia, receptor_.ajustes(), contexto_.agora(),
                                  contexto_.separador};
    const auto causa = gravaPng(imagemComLegenda({ui->graficoTempo, ui->ceu}, legendaDaImagem(legenda)), arquivo);
    if (causa)
        return falhou(*causa);
    return std::nullopt;
}

void JanelaDasPassagens::salvaImagemEscolhida()
{
    salvaEmArquivoEscolhido(this, pedidoDeImagemPng(), [this](const QString &arquivo) { return salvaImagem(arquivo); });
}
