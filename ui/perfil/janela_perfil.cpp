#include "ui/perfil/janela_perfil.h"

#include "model/numeros/precisoes.h"
#include "ui/comum/aceleracoes.h"
#include "ui/comum/acessibilidade.h"
#include "ui/comum/campos.h"
#include "ui/comum/contexto.h"
#include "ui/comum/dialogos.h"
#include "ui/comum/escolha_de_arquivo.h"
#include "ui/comum/estilo.h"
#include "ui/comum/tabela_de_textos.h"
#include "ui/graficos/grafico_perfil.h"
#include "ui/graficos/legenda_da_imagem.h"
#include "ui/receptor/receptor_compartilhado.h"
#include "ui_janela_perfil.h"

#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>

#include <cmath>
#include <utility>

namespace {

constexpr int LarguraDoResumo = 520; // px, room for the longest figures

// Degrees. The curves bend gently: 46 points draw them as smooth as 91, at
// half the work on every change of the main window.
constexpr long double PassoDaCurva = 2;
enum Perfil { Curva, Tabela };

constexpr AlturaDoPerfil Alturas[] = {AlturaDoPerfil::Apogeu, AlturaDoPerfil::Perigeu};

QString alturaEmKm(float km, char separador)
{
    return QString::fromStdString(textoDe(Grandeza::Altura, km, separador));
}

// The epoch's calendar date: the day of the year counts from 1.
QString dataDaEpoca(const ElementosOrbitais &e)
{
    return QDate(e.anoEpoca, 1, 1).addDays(static_cast<qint64>(std::floor(e.diaEpoca)) - 1).toString(Qt::ISODate);
}

// The table asks for room for all its rows, which the window's default size
// gives. Row numbers tell nothing: each row is named by its elevation, which
// its first cell shows.
void preparaTabela(QTableWidget &tabela, int linhas)
{
    preparaTabelaDeTextos(tabela, cabecalhoDaTabela());
    tabela.setRowCount(linhas);
    tabela.setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
}

void preenche(QTableWidget &tabela, const QList<QStringList> &linhas)
{
    QStringList nomes;
    for (const QStringList &linha : linhas)
        nomes << nomeDaLinha(linha);
    preencheTabelaDeTextos(tabela, linhas, nomes);
}

} // namespace

JanelaDoPerfil::JanelaDoPerfil(ContextoDoEnlace &contexto, ReceptorCompartilhado &receptor,
                               std::function<int()> presetDaLista, std::function<QString()> nomeDaLista)
    : contexto_(contexto), receptor_(receptor), presetDaLista_(std::move(presetDaLista)),
      nomeDaLista_(std::move(nomeDaLista)), ui(std::make_unique<Ui::JanelaDoPerfil>())
{
    ui->setupUi(this);
    preparaJanelaAuxiliarRedimensionavel(*this);
    montaControles();
    temporizaDicas(*this);
    conecta();
}

// A field losing the focus as the window goes would report an edit to a
// window already half destroyed.
JanelaDoPerfil::~JanelaDoPerfil()
{
    for (QLineEdit *edicao : campos_)
        disconnect(edicao, nullptr, this, nullptr);
}

// What the layout cannot say: the receiver's choices and settings, and the
// sizes that follow the program's face.
void JanelaDoPerfil::montaControles()
{
    modo_ = ui->modo;
    escala_ = ui->escala;
    campos_ = {ui->largura, ui->figuraRuido, ui->temperaturaAntena, ui->elevacaoMinima};
    situacaoTle_ = ui->situacaoTle;
    falha_ = ui->falha;
    grafico_ = ui->grafico;
    abas_ = ui->abas;
    resumos_ = {ui->resumoApogeu, ui->resumoPerigeu};
    tabelasNaTela_ = {ui->tabelaApogeu, ui->tabelaPerigeu};

    const AjustesDoReceptor &ajustes = receptor_.ajustes();
    for (const ModoDeRecepcao &modo : modosDeRecepcao(contexto_.separador))
        modo_->addItem(modo.nome);
    modo_->setCurrentIndex(ajustes.modo);
    escala_->addItems(nomesDasEscalas());
    escala_->setCurrentIndex(ajustes.escala);
    for (std::size_t qual = 0; qual < campos_.size(); ++qual) {
        campos_[qual]->setText(textoDoAjuste(ajustes.valores[qual], contexto_.separador));
        filtraTeclasNumericas(*campos_[qual]);
        pintaOProprioFundo(*campos_[qual]);
    }
    mostraLargura();
    for (std::size_t altura = 0; altura < resumos_.size(); ++altura) {
        // A fixed size: a new text then lays nothing out again.
        resumos_[altura]->setFixedSize(LarguraDoResumo, resumos_[altura]->fontMetrics().height());
        preparaTabela(*tabelasNaTela_[altura], static_cast<int>(elevacoesDaTabela(0).size()));
    }
    nomeiaParaLeitoresDeTela();
    resize(size().expandedTo(sizeHint()));
    connect(ui->copiar, &QPushButton::clicked, this, &JanelaDoPerfil::copiaTabela);
    connect(ui->salvar, &QPushButton::clicked, this, &JanelaDoPerfil::salvaImagemEscolhida);
}

void JanelaDoPerfil::nomeiaParaLeitoresDeTela()
{
    nomeiaPelaLegenda(*grafico_, QStringLiteral("Gráfico do sinal ao longo da passagem"));
    descrevePelaLegenda(*grafico_,
                        QStringLiteral("Sinal recebido (dBm) pela elevação (°), no apogeu e no perigeu, com o "
                                       "ruído do receptor e a escala do S meter"));
    for (int altura = 0; altura < abas_->count(); ++altura)
        nomeiaPelaLegenda(*tabelasNaTela_[static_cast<std::size_t>(altura)],
                          QStringLiteral("Tabela do %1").arg(abas_->tabText(altura).toLower()));
}

void JanelaDoPerfil::conecta()
{
    connect(modo_, &QComboBox::activated, this, &JanelaDoPerfil::modoEscolhido);
    connect(escala_, &QComboBox::activated, this, &JanelaDoPerfil::escalaEscolhida);
    connect(abas_, &QTabWidget::currentChanged, this, &JanelaDoPerfil::mostraTabelaDaAba);
    connect(&receptor_, &ReceptorCompartilhado::mudou, this, &JanelaDoPerfil::receptorMudou);
    for (std::size_t i = 0; i < campos_.size(); ++i) {
        QLineEdit *edicao = campos_[i];
        const auto qual = static_cast<CampoDoReceptor>(i);
        connect(edicao, &QLineEdit::editingFinished, this, [this, qual] { campoEditado(qual); });
    }
    // Ctrl+C copies the tables unless a field has text selected to copy.
    auto *copia = new QShortcut(QKeySequence::Copy, this);
    connect(copia, &QShortcut::activated, this, &JanelaDoPerfil::copiaTabela);
}

QLineEdit &JanelaDoPerfil::campo(CampoDoReceptor qual) const
{
    return *campos_[static_cast<std::size_t>(qual)];
}

void JanelaDoPerfil::mostraElementos(const ElementosOrbitais &elementos)
{
    elementos_ = elementos;
    agendaAtualizacao();
}

QString JanelaDoPerfil::textoDaTabela() const
{
    return textoParaCopiar({tabelaDaAltura(AlturaDoPerfil::Apogeu), tabelaDaAltura(AlturaDoPerfil::Perigeu)});
}

std::optional<QString> JanelaDoPerfil::salvaImagem(const QString &arquivo) const
{
    const AssuntoDaImagem assunto{nomeDaLista_(), contexto_.dados.frequencia, receptor_.ajustes(), contexto_.agora(),
                                  contexto_.separador};
    const auto causa = gravaPng(imagemComLegenda(*grafico_, legendaDaImagem(assunto)), arquivo);
    if (!causa)
        return std::nullopt;
    return QStringLiteral("Não foi possível salvar a imagem em %1: %2.").arg(QDir::toNativeSeparators(arquivo), *causa);
}

void JanelaDoPerfil::showEvent(QShowEvent *evento)
{
    // Hidden, it followed nothing.
    atualizaDaPrincipal();
    QWidget::showEvent(evento);
}

// A change in the main window may run several calculations in a row (a
// preset writes four fields): the window follows once, after the last.
void JanelaDoPerfil::agendaAtualizacao()
{
    if (!isVisible() || atualizacaoAgendada_)
        return;
    atualizacaoAgendada_ = true;
    QMetaObject::invokeMethod(this, &JanelaDoPerfil::atualizaDaPrincipal, Qt::QueuedConnection);
}

// The main window has reported its own error already: this one only says,
// in the window, what could not be computed.
void JanelaDoPerfil::atualizaDaPrincipal()
{
    atualizacaoAgendada_ = false;
    atualiza();
}

// A receiver setting was changed here: the shared receiver keeps it and
// this window follows it as the others do; then an error of the window's own
// computation goes to the error report.
void JanelaDoPerfil::defineAjustes(const AjustesDoReceptor &novos)
{
    receptor_.define(novos);
    if (perfil_.falha)
        mostraErro(QString::fromStdString(*perfil_.falha));
}

// The receiver changed, here or in another window: the controls show it
// without their handlers, so no warning interrupts, and a shown window
// computes again; a hidden one does when it is shown.
void JanelaDoPerfil::receptorMudou()
{
    const AjustesDoReceptor &ajustes = receptor_.ajustes();
    modo_->setCurrentIndex(ajustes.modo);
    escala_->setCurrentIndex(ajustes.escala);
    mostraLargura();
    for (const CampoDoReceptor qual :
         {CampoDoReceptor::FiguraDeRuido, CampoDoReceptor::TemperaturaDaAntena, CampoDoReceptor::ElevacaoMinima})
        mostraValor(qual);
    if (isVisible())
        atualiza();
}

// The table's texts are made only when shown: the rows in view, or both
// tables when copied.
std::optional<std::string> JanelaDoPerfil::atualiza()
{
    const EstacaoReceptora receptor = receptorDosAjustes(receptor_.ajustes());
    perfil_ = calculaPerfil(contexto_.dados, presetDaLista_(), receptor,
                            {elevacoesDoPerfil(PassoDaCurva), elevacoesDaTabela(receptor.elevacaoMinima)});
    mostraGrafico(perfil_.perfis[Curva], receptor);
    mostraResumos();
    mostraTabelaDaAba();
    mostraSituacao(perfil_.falha);
    return perfil_.falha;
}

void JanelaDoPerfil::mostraGrafico(const std::vector<LinhaDoPerfil> &curva, const EstacaoReceptora &receptor)
{
    const char separador = contexto_.separador;
    GraficoDoPerfil::Curvas curvas;
    curvas.nomeApogeu = QStringLiteral("No apogeu, %1 km").arg(alturaEmKm(contexto_.dados.apogeu, separador));
    curvas.nomePerigeu = QStringLiteral("No perigeu, %1 km").arg(alturaEmKm(contexto_.dados.perigeu, separador));
    for (const LinhaDoPerfil &linha : curva) {
        const double elevacao = static_cast<double>(linha.elevacao);
        curvas.apogeu.append({elevacao, linha.apogeu.sinal});
        curvas.perigeu.append({elevacao, linha.perigeu.sinal});
    }
    if (perfil_.ruido)
        curvas.ruido = perfil_.ruido->ruido;
    curvas.elevacaoMinima = receptor.elevacaoMinima;
    curvas.escala = static_cast<EscalaS>(receptor_.ajustes().escala);
    grafico_->mostra(curvas);
}

void JanelaDoPerfil::mostraResumos()
{
    const char separador = contexto_.separador;
    titulos_ = {QStringLiteral("Satélite no apogeu, %1 km").arg(alturaEmKm(contexto_.dados.apogeu, separador)),
                QStringLiteral("Satélite no perigeu, %1 km").arg(alturaEmKm(contexto_.dados.perigeu, separador))};
    const std::optional<long double> ruido = perfil_.ruido ? std::optional(perfil_.ruido->ruido) : std::nullopt;
    const QString textoDoRuido = QString::fromStdString(textoOuTraco(Grandeza::Ruido, ruido, separador));
    const DopplerMaximo &doppler = perfil_.dopplerMaximo;
    const std::optional<long double> dopplers[] = {doppler.apogeu, doppler.perigeu};
    for (std::size_t altura = 0; altura < resumos_.size(); ++altura)
        resumos_[altura]->setText(
            QStringLiteral("Doppler máximo: %1 Hz      Ruído do receptor: %2 dBm")
                .arg(QString::fromStdString(textoOuTraco(Grandeza::Doppler, dopplers[altura], separador)),
                     textoDoRuido));
}

TabelaDaAltura JanelaDoPerfil::tabelaDaAltura(AlturaDoPerfil altura) const
{
    const EscalaS escala = static_cast<EscalaS>(receptor_.ajustes().escala);
    TabelaDaAltura tabela{titulos_[static_cast<std::size_t>(altura)], {}};
    if (perfil_.perfis.empty())
        return tabela;
    for (const LinhaDoPerfil &linha : perfil_.perfis[Tabela])
        tabela.linhas.append(celulasDaLinha(linha, altura, escala, contexto_.separador));
    return tabela;
}

// Only the table in view is filled; the other one when its tab is chosen.
void JanelaDoPerfil::mostraTabelaDaAba()
{
    const int altura = abas_->currentIndex();
    if (altura >= 0 && !perfil_.perfis.empty())
        preenche(*tabelasNaTela_[static_cast<std::size_t>(altura)], tabelaDaAltura(Alturas[altura]).linhas);
}

void JanelaDoPerfil::mostraSituacao(const std::optional<std::string> &falha)
{
    const TDadosEnlace &dados = contexto_.dados;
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
    const QString avisos = contexto_.avisosDasConfiguracoes.resumo();
    ui->avisoConfiguracoes->setText(avisos);
    ui->avisoConfiguracoes->setVisible(!avisos.isEmpty());
}

// A text refused keeps the previous one in the field, restored before the
// warning so that the focus leaving for the warning finds nothing to do.
void JanelaDoPerfil::campoEditado(CampoDoReceptor qual)
{
    QLineEdit &edicao = campo(qual);
    if (!edicao.isEnabled())
        return;
    const AjustesDoReceptor &ajustes = receptor_.ajustes();
    const long double aceito = ajustes[qual];
    const std::optional<long double> valor = valorDoCampo(qual, edicao.text(), contexto_.separador);
    if (!valor) {
        edicao.setText(textoDoAjuste(aceito, contexto_.separador));
        mostraAviso(avisoDoCampo(qual));
        return;
    }
    if (*valor == aceito)
        return;
    if (const char *recusa = semTemperaturaDoSistema(ajustes, qual, *valor)) {
        edicao.setText(textoDoAjuste(aceito, contexto_.separador));
        mostraAviso(QString::fromUtf8(recusa));
        return;
    }
    AjustesDoReceptor novos = ajustes;
    novos[qual] = *valor;
    defineAjustes(novos);
}

void JanelaDoPerfil::modoEscolhido()
{
    AjustesDoReceptor novos = receptor_.ajustes();
    novos.modo = modo_->currentIndex();
    defineAjustes(novos);
}

void JanelaDoPerfil::escalaEscolhida()
{
    AjustesDoReceptor novos = receptor_.ajustes();
    novos.escala = escala_->currentIndex();
    defineAjustes(novos);
}

// The bandwidth is typed for "Outra" only; the other modes show theirs. A
// typed bandwidth still typed is left as the other fields are.
void JanelaDoPerfil::mostraLargura()
{
    const AjustesDoReceptor &ajustes = receptor_.ajustes();
    QLineEdit &largura = campo(CampoDoReceptor::Largura);
    const bool digitada = ajustes.modo == ModoOutra;
    if (digitada && largura.isEnabled()) {
        mostraValor(CampoDoReceptor::Largura);
        return;
    }
    largura.setEnabled(digitada);
    largura.setText(
        digitada ? textoDoAjuste(ajustes[CampoDoReceptor::Largura], contexto_.separador)
                 : textoFixo(modosDeRecepcao(contexto_.separador)[ajustes.modo].largura, 18, 0, contexto_.separador));
}

// The field shows the setting's value unless its text reads as that value
// already, as typed ("0,80" stays), or reads as nothing yet: the user is
// typing it, and the end of the edit judges it.
void JanelaDoPerfil::mostraValor(CampoDoReceptor qual)
{
    QLineEdit &edicao = campo(qual);
    const long double valor = receptor_.ajustes()[qual];
    const std::optional<long double> mostrado = valorDoCampo(qual, edicao.text(), contexto_.separador);
    if (mostrado && *mostrado != valor)
        edicao.setText(textoDoAjuste(valor, contexto_.separador));
}

void JanelaDoPerfil::copiaTabela()
{
    QGuiApplication::clipboard()->setText(textoDaTabela());
}

void JanelaDoPerfil::salvaImagemEscolhida()
{
    salvaEmArquivoEscolhido(this, pedidoDeImagemPng(), [this](const QString &arquivo) { return salvaImagem(arquivo); });
}
