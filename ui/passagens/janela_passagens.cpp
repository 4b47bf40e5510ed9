#include "ui/passagens/janela_passagens.h"

#include "model/acompanhamento/passagem_acompanhada.h"
#include "model/numeros/erros.h"
#include "model/passagens/textos_das_passagens.h"
#include "radio/radio_do_acompanhamento.h"
#include "ui/acompanhamento/dialogo_acompanhamento.h"
#include "ui/comum/acessibilidade.h"
#include "ui/comum/contexto.h"
#include "ui/comum/estilo.h"
#include "ui/comum/exposicao.h"
#include "ui/comum/na_tela.h"
#include "ui/comum/relatando.h"
#include "ui/passagens/atualizacao_dos_elementos.h"
#include "ui/passagens/calculo_da_agenda.h"
#include "ui/passagens/colunas_das_passagens.h"
#include "ui/passagens/dialogo_bandas.h"
#include "ui/passagens/dialogo_fontes.h"
#include "ui/passagens/dialogo_radio.h"
#include "ui/passagens/elementos_das_passagens.h"
#include "ui/passagens/estacao_das_passagens.h"
#include "ui/passagens/exportacao_das_passagens.h"
#include "ui/passagens/fontes_de_elementos.h"
#include "ui/passagens/inicio_da_lista.h"
#include "ui/passagens/lista_passagens.h"
#include "ui/passagens/modo_das_passagens.h"
#include "ui/passagens/passagem_escolhida.h"
#include "ui/passagens/procura_de_satelites.h"
#include "ui/passagens/radios_das_passagens.h"
#include "ui/passagens/receptor_das_passagens.h"
#include "ui/principal/dialogo_tle.h"
#include "ui/receptor/ajustes_receptor.h"
#include "ui/receptor/receptor_compartilhado.h"
#include "ui_janela_passagens.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QProgressBar>
#include <QRegularExpression>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTimer>

namespace {

// A start that follows the clock moves on after this, so that the list
// always reaches the span ahead.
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
    montaLista();
    montaPartes();
    dispoe();
    montaRelogio();
    nomeiaParaLeitoresDeTela();
    temporizaDicas(*this);
    conecta();
    criaAtalhos();
    // The first run has no station: the locator is what to type first.
    if (!estacao_->estacao())
        ui->locator->setFocus();
}

JanelaDasPassagens::~JanelaDasPassagens() = default;

void JanelaDasPassagens::montaLista()
{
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
}

void JanelaDasPassagens::montaPartes()
{
    estacao_ = std::make_unique<EstacaoDasPassagens>(
        EstacaoDasPassagens::Campos{*ui->locator, *ui->latitude, *ui->longitude, *ui->altitude, *ui->mensagemEstacao},
        contexto_);
    fontes_ = std::make_unique<FontesDeElementos>(contexto_);
    elementos_ = std::make_unique<ElementosDasPassagens>(*ui->satelites, *ui->idadeElementos, *ui->mensagemElementos,
                                                         fontes_->leDoCache(), contexto_);
    procura_ = std::make_unique<ProcuraDeSatelites>(
        ProcuraDeSatelites::Campos{*ui->procura, *ui->todos, *ui->nenhum, *ui->satelites}, *elementos_);
    montaAtualizacao();
    montaCalculo();
    modo_ = std::make_unique<ModoDasPassagens>(ModoDasPassagens::Campos{*ui->modo, *ui->cn0, *ui->horas}, contexto_);
    inicio_ = std::make_unique<InicioDaLista>(InicioDaLista::Campos{*ui->inicio, *ui->agora}, contexto_);
    radios_ = std::make_unique<RadiosDasPassagens>(RadiosDasPassagens::Campos{*ui->eirpPresumida, *ui->escutaLinear},
                                                   contexto_);
    receptorNaJanela_ = std::make_unique<ReceptorDasPassagens>(
        ReceptorDasPassagens::Campos{*ui->receptor, *ui->elevacaoMinima}, receptor_, contexto_);
    escolhida_ = std::make_unique<PassagemEscolhida>(
        PassagemEscolhida::Campos{*ui->graficoTempo, *ui->ceu, *ui->abas, *ui->passos}, contexto_);
    exportacao_ = std::make_unique<ExportacaoDasPassagens>(
        *this, ExportacaoDasPassagens::Botoes{*ui->copiar, *ui->exportar, *ui->salvar},
        ExportacaoDasPassagens::Origens{*ordenada_, *lista_, *escolhida_, *modo_, receptor_}, contexto_);
    acompanhamento_ = std::make_unique<AcompanhamentoDasPassagens>(
        *this, AcompanhamentoDasPassagens::Campos{*ui->acompanhar, *ui->salvarMedicao, *ui->situacao}, contexto_);
}

// The progress of an update and its "Cancelar" live in the status line.
void JanelaDasPassagens::montaAtualizacao()
{
    auto *progresso = new QProgressBar(this);
    progresso->setObjectName(QStringLiteral("progresso"));
    progresso->setMaximumWidth(progresso->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 30);
    nomeiaPelaLegenda(*progresso, QStringLiteral("Progresso da atualização dos elementos"));
    auto *cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("cancelar"));
    atualizacao_ = std::make_unique<AtualizacaoDosElementos>(
        AtualizacaoDosElementos::Campos{*ui->atualizarElementos, *ui->fontes, *ui->situacao, *progresso, *cancelar},
        *fontes_, contexto_);
}

// The passes found off the window's thread, their progress in the status
// line.
void JanelaDasPassagens::montaCalculo()
{
    calculo_ = new CalculoDaAgenda(linhasDaMaquina(), CalculoDaAgenda::IntervaloDoCrescimento, this);
    calculo_->setObjectName(QStringLiteral("calculo"));
    calculando_ = new QProgressBar(this);
    calculando_->setObjectName(QStringLiteral("calculoDasPassagens"));
    calculando_->setFormat(QStringLiteral("Calculando passagens… %p%"));
    calculando_->setMaximumWidth(calculando_->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 30);
    nomeiaPelaLegenda(*calculando_, QStringLiteral("Progresso do cálculo das passagens"));
    ui->situacao->addPermanentWidget(calculando_);
    calculando_->hide();
}

void JanelaDasPassagens::dispoe()
{
    // A long message stays in the item's hint rather than widening the list.
    ui->satelites->setTextElideMode(Qt::ElideRight);
    ui->satelites->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->satelites->setMaximumHeight(ui->satelites->fontMetrics().height() * 8);
    ui->divisor->setStretchFactor(0, 1);
    ui->divisor->setStretchFactor(1, 1);
    ui->falha->hide();
}

// The countdown's clock ticks each second while the window can be seen.
void JanelaDasPassagens::montaRelogio()
{
    relogio_ = new QTimer(this);
    relogio_->setInterval(1000);
    soEnquantoExposta(*this, {relogio_});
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
                                                       {ui->rotuloInicio, ui->inicio},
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
    nomeiaPelaLegenda(*ui->procura, QStringLiteral("Procurar satélites"));
    nomeiaPelaLegenda(*ui->passos, QStringLiteral("Tabela de passos"));
    descrevePelaLegenda(*ui->contagem, QStringLiteral("Próxima passagem"));
}

void JanelaDasPassagens::conecta()
{
    connect(estacao_.get(), &EstacaoDasPassagens::mudou, this,
            relatando(this, &JanelaDasPassagens::recalculaGeometria));
    connect(calculo_, &CalculoDaAgenda::progrediu, this, &JanelaDasPassagens::mostraProgressoDoCalculo);
    connect(calculo_, &CalculoDaAgenda::cresceu, this, relatando(this, &JanelaDasPassagens::geometriaCresceu));
    connect(calculo_, &CalculoDaAgenda::terminou, this, relatando(this, &JanelaDasPassagens::geometriaCalculada));
    connect(elementos_.get(), &ElementosDasPassagens::conjuntosMudaram, this,
            relatando(this, &JanelaDasPassagens::recalculaGeometria));
    connect(elementos_.get(), &ElementosDasPassagens::inclusaoMudou, this,
            relatando(this, &JanelaDasPassagens::mostraLista));
    connect(modo_.get(), &ModoDasPassagens::limiarMudou, this, relatando(this, &JanelaDasPassagens::limiarMudou));
    connect(radios_.get(), &RadiosDasPassagens::mudou, this, relatando(this, &JanelaDasPassagens::radiosMudaram));
    connect(elementos_.get(), &ElementosDasPassagens::transmissoresMudaram, this,
            relatando(this, &JanelaDasPassagens::radiosMudaram));
    connect(modo_.get(), &ModoDasPassagens::horasMudaram, this,
            relatando(this, &JanelaDasPassagens::recalculaGeometria));
    connect(inicio_.get(), &InicioDaLista::mudou, this, relatando(this, &JanelaDasPassagens::recalculaGeometria));
    connect(receptorNaJanela_.get(), &ReceptorDasPassagens::mudou, this,
            relatando(this, &JanelaDasPassagens::receptorMudou));
    connect(ui->passagens->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            relatando(this, &JanelaDasPassagens::mostraSelecionada));
    connect(relogio_, &QTimer::timeout, this, relatando(this, &JanelaDasPassagens::tiqueDoRelogio));
    connect(ui->abrir, &QPushButton::clicked, this, relatando(this, &JanelaDasPassagens::abreArquivoEscolhido));
    connect(ui->colar, &QPushButton::clicked, this, relatando(this, &JanelaDasPassagens::abreDialogoTle));
    connect(ui->fontes, &QPushButton::clicked, this, relatando(this, &JanelaDasPassagens::abreDialogoFontes));
    connect(ui->satelites, &QListWidget::itemActivated, this, relatando(this, &JanelaDasPassagens::abreDialogoRadio));
    connect(ui->bandas, &QPushButton::clicked, this, relatando(this, &JanelaDasPassagens::abreDialogoBandas));
    connect(atualizacao_.get(), &AtualizacaoDosElementos::terminou, this,
            [this](const QList<ResultadoDaFonte> &resultados) {
                executaRelatando([&] { elementosAtualizados(resultados); });
            });
    connect(ui->atualizar, &QPushButton::clicked, this, relatando(this, &JanelaDasPassagens::recalculaGeometria));
    connect(ui->radioERotor, &QPushButton::clicked, this,
            relatando(this, &JanelaDasPassagens::abreDialogoAcompanhamento));
    connect(ui->acompanhar, &QPushButton::clicked, this, relatando(this, &JanelaDasPassagens::acompanhaOuPara));
    connect(acompanhamento_.get(), &AcompanhamentoDasPassagens::medicaoMudou, this,
            relatando(this, &JanelaDasPassagens::mostraMedicao));
}

// Shortcuts of their own: a button's shortcut would take its mnemonic's place.
void JanelaDasPassagens::criaAtalhos()
{
    const std::pair<QKeySequence, void (JanelaDasPassagens::*)()> atalhos[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_O), &JanelaDasPassagens::abreArquivoEscolhido},
        {QKeySequence(Qt::CTRL | Qt::Key_T), &JanelaDasPassagens::abreDialogoTle},
        {QKeySequence(Qt::Key_F5), &JanelaDasPassagens::recalculaGeometria},
    };
    for (const auto &[tecla, acao] : atalhos)
        connect(new QShortcut(tecla, this), &QShortcut::activated, this, relatando(this, acao));
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this), &QShortcut::activated, procura_.get(),
            &ProcuraDeSatelites::foca);
}

void JanelaDasPassagens::showEvent(QShowEvent *evento)
{
    if (!std::exchange(jaMostrada_, true))
        executaRelatando([this] { atualizacao_->atualizaSeDesatualizadas(); });
    // Hidden, it followed nothing; an old start has left passes behind.
    inicio_->mostraRelogio();
    if (!temGeometria() || inicioEnvelheceu())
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
// shown, from then on. They are found off the window's thread, from a copy
// of the sets, and listed as they come (geometriaCresceu).
void JanelaDasPassagens::recalculaGeometria()
{
    esqueceGeometria();
    const Instante inicio = inicio_->instante();
    const auto &estacao = estacao_->estacao();
    const std::vector<ConjuntoLido> &conjuntos = elementos_->conjuntos();
    if (isVisible() && estacao && !conjuntos.empty()) {
        calculo_->calcula({conjuntos, *estacao, inicio, inicio + std::chrono::hours(modo_->horas()),
                           static_cast<double>(receptor_.ajustes()[CampoDoReceptor::ElevacaoMinima])});
        mostraProgressoDoCalculo(0, conjuntos.size());
    }
    calculando_->setVisible(calculo_->emCurso() != nullptr);
    julga();
    mostraLista();
}

void JanelaDasPassagens::mostraProgressoDoCalculo(std::size_t feitos, std::size_t total)
{
    calculando_->setRange(0, static_cast<int>(total));
    calculando_->setValue(static_cast<int>(feitos));
}

void JanelaDasPassagens::esqueceGeometria()
{
    lista_->limpa();
    agenda_ = nullptr;
    radiosDaAgenda_.reset();
    visadasDaEscolhida_.reset();
    calculo_->cancela();
}

// The agenda has more satellites: their radios are worked out at the next
// judging. The passes it had stay as they were.
void JanelaDasPassagens::geometriaCresceu()
{
    agenda_ = calculo_->agenda();
    radiosDaAgenda_.reset();
    elementos_->mostraSituacao(*agenda_);
    julga();
    mostraLista();
}

// A run that failed leaves no half list.
void JanelaDasPassagens::geometriaCalculada()
{
    calculando_->hide();
    if (const std::exception_ptr falha = calculo_->falha()) {
        esqueceGeometria();
        julga();
        mostraLista();
        std::rethrow_exception(falha);
    }
    geometriaCresceu();
}

// The passes are shown or being found.
bool JanelaDasPassagens::temGeometria() const
{
    return agenda_ || calculo_->emCurso();
}

// Of the passes shown or being found (temGeometria).
bool JanelaDasPassagens::inicioEnvelheceu() const
{
    const Instante inicio = agenda_ ? agenda_->inicio() : calculo_->emCurso()->inicio;
    return inicio_->segueORelogio() && contexto_.agora() - inicio > IdadeMaximaDoInicio;
}

// The minimum elevation the passes shown, or being found, end at.
std::optional<double> JanelaDasPassagens::elevacaoDaGeometria() const
{
    if (agenda_)
        return agenda_->elevacaoMinima();
    if (const CalculoDaAgenda::Pedido *pedido = calculo_->emCurso())
        return pedido->elevacaoMinima;
    return std::nullopt;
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
    alargaColunas(*ui->passagens, *lista_, lista_->defineAgora(inicio_->instante()));
    ajustaColunasDoVeredito(*ui->passagens, *lista_, contexto_.separador);
    mostraSelecionada();
    mostraContagem();
}

// The main window has reported its own error already: the window only says
// what it could not compute.
void JanelaDasPassagens::julga()
{
    avaliadas_.clear();
    julgamentos_.clear();
    std::optional<std::string> falha;
    if (agenda_) {
        const AjustesDoReceptor &ajustes = receptor_.ajustes();
        const RadioDaEstacao estacao{contexto_.dados,
                                     receptorDosAjustes(ajustes).receptor,
                                     static_cast<EscalaS>(ajustes.escala),
                                     radios_->bandas(),
                                     modo_->limiar(),
                                     modo_->limiarDigitado()};
        if (!radiosDaAgenda_)
            montaRadios();
        tentaGuardandoErro(falha, [&] {
            std::vector<JulgamentoDoSatelite> julgamentos;
            julgamentos.reserve(radiosDaAgenda_->size());
            for (const RadioDoSatelite &radio : *radiosDaAgenda_)
                julgamentos.push_back(julgamentoDo(radio, estacao));
            avaliadas_ = agenda_->avalia(julgamentos);
            julgamentos_ = std::move(julgamentos);
        });
    }
    mostraFalha(falha);
}

// Each satellite's radio goes through all the transmitters known: worked
// out once for what it depends on, not at every judging.
void JanelaDasPassagens::montaRadios()
{
    radiosDaAgenda_ =
        std::make_shared<const std::vector<RadioDoSatelite>>(radios_->radiosDe(*agenda_, elementos_->transmissores()));
    lista_->defineRadios(radiosDaAgenda_);
}

// The selected pass stays selected; with none, the first one under way, or
// the next, once all the passes are found: a set still to come may have a
// sooner one.
void JanelaDasPassagens::mostraLista()
{
    std::optional<std::pair<std::size_t, std::size_t>> escolhida;
    if (const int linha = linhaSelecionada(); linha >= 0)
        escolhida = std::pair(lista_->passagem(linha).satelite, lista_->passagem(linha).passagem);
    if (agenda_)
        lista_->mostra(*agenda_, avaliadas_, elementos_->incluidos(), contexto_.separador, inicio_->instante());
    else
        lista_->limpa();
    ajustaColunas(*ui->passagens, *lista_, contexto_.separador);
    int selecionar = -1;
    if (!calculo_->emCurso())
        selecionar = lista_->emCurso() >= 0 ? lista_->emCurso() : lista_->proxima();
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

// A track that cannot be worked out leaves the plots empty and says why.
void JanelaDasPassagens::mostraSelecionada()
{
    const int linha = linhaSelecionada();
    std::vector<PontoDoOrcamento> percurso;
    const JulgamentoDoSatelite *julgamento = nullptr;
    if (linha >= 0 && !julgamentos_.empty()) {
        const PassagemDaAgenda &passagem = lista_->passagem(linha);
        julgamento = &julgamentos_[passagem.satelite];
        std::optional<std::string> falha;
        if (!tentaGuardandoErro(falha,
                                [&] { percurso = orcamentoDasVisadas(visadasDe(passagem), julgamento->orcamento); }))
            mostraFalha(falha);
    }
    const std::optional<IntervaloDeCopia> copia = linha >= 0 ? lista_->passagem(linha).copia.intervalo : std::nullopt;
    escolhida_->mostra(linha, std::move(percurso), copia, julgamento ? julgamento->orcamento.ruido().ruido : 0,
                       inicio_->instante());
    mostraMedicao();
}

// Propagated once while the pass stays selected.
const std::vector<AmostraDaVisada> &JanelaDasPassagens::visadasDe(const PassagemDaAgenda &passagem)
{
    if (!visadasDaEscolhida_ || visadasDaEscolhida_->satelite != passagem.satelite
        || visadasDaEscolhida_->passagem != passagem.passagem)
        visadasDaEscolhida_ =
            VisadasDaEscolhida{passagem.satelite, passagem.passagem, agenda_->visadasDoPercurso(passagem)};
    return visadasDaEscolhida_->visadas;
}

// What the radio measured, beside the pass shown when it is the one
// followed.
void JanelaDasPassagens::mostraMedicao()
{
    const int linha = escolhida_->linha();
    const std::vector<Medicao> *medicoes = linha >= 0 && linha < lista_->rowCount()
        ? acompanhamento_->medicoesDa(lista_->satelite(linha).catalogo, lista_->geometria(linha).passagem)
        : nullptr;
    escolhida_->mostraMedicao(medicoes, acompanhamento_->escala());
}

void JanelaDasPassagens::mostraContagem()
{
    QString texto;
    if (!estacao_->estacao())
        texto = QStringLiteral("Digite o locator da estação (ou a latitude e a longitude) e tecle Enter.");
    else if (elementos_->conjuntos().empty())
        texto = QStringLiteral(
            "Abra um arquivo de elementos (Ctrl+O), cole um conjunto (Ctrl+T) ou atualize os elementos (Alt+U).");
    else if (elementos_->nenhumMarcado())
        texto = QStringLiteral("Nenhum satélite marcado: marque os que quer acompanhar.");
    else if (calculo_->emCurso())
        texto = QStringLiteral("Calculando passagens…");
    else if (const int proxima = lista_->proxima(); proxima >= 0)
        texto =
            QStringLiteral("próxima: %1 em %2")
                .arg(lista_->nomeDoSatelite(proxima),
                     QString::fromStdString(textoDaContagem(segundoDe(lista_->geometria(proxima).passagem.aos.instante)
                                                            - segundoDe(inicio_->instante()))));
    else
        texto = QStringLiteral("nenhuma passagem a seguir nas próximas %1 h").arg(modo_->horas());
    ui->contagem->setText(texto);
}

// A start chosen stands still.
void JanelaDasPassagens::tiqueDoRelogio()
{
    if (!inicio_->segueORelogio())
        return;
    inicio_->mostraRelogio();
    if (temGeometria() && inicioEnvelheceu()) {
        recalculaGeometria();
        return;
    }
    const Instante instante = contexto_.agora();
    alargaColunas(*ui->passagens, *lista_, lista_->defineAgora(instante));
    escolhida_->defineAgora(instante);
    mostraContagem();
}

void JanelaDasPassagens::mostraFalha(const std::optional<std::string> &falha)
{
    if (falha)
        ui->falha->setText(
            QStringLiteral("Cálculo incompleto (%1): nenhuma passagem avaliada.").arg(QString::fromStdString(*falha)));
    ui->falha->setVisible(falha.has_value());
}

void JanelaDasPassagens::limiarMudou()
{
    if (isVisible())
        reavalia();
}

// A downlink or an EIRP chosen may widen the downlink column: the list is
// shown again.
void JanelaDasPassagens::radiosMudaram()
{
    radiosDaAgenda_.reset();
    if (!isVisible())
        return;
    julga();
    mostraLista();
}

// Only a new minimum elevation moves the passes' ends.
void JanelaDasPassagens::receptorMudou()
{
    const long double elevacao = receptor_.ajustes()[CampoDoReceptor::ElevacaoMinima];
    if (const std::optional<double> atual = elevacaoDaGeometria(); atual && *atual != static_cast<double>(elevacao))
        recalculaGeometria();
    else if (isVisible())
        reavalia();
}

void JanelaDasPassagens::abreArquivoEscolhido()
{
    const QString pasta = elementos_->arquivo().isEmpty() ? QDir::homePath() : elementos_->arquivo();
    QFileDialog dialogo(
        this, QStringLiteral("Abrir elementos"), pasta,
        QStringLiteral("Elementos orbitais (*.tle *.txt *.csv *.json *.xml *.kvn);;Todos os arquivos (*)"));
    dialogo.setObjectName(QStringLiteral("dialogoAbrirElementos"));
    abreNaTela(dialogo);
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

void JanelaDasPassagens::abreDialogoFontes()
{
    if (!dialogoFontes_) {
        dialogoFontes_ = new DialogoFontes(this);
        connect(dialogoFontes_, &DialogoFontes::accepted, this, relatando(this, &JanelaDasPassagens::fontesEscolhidas));
    }
    dialogoFontes_->abre(fontes_->urls(), fontes_->atualizaAoAbrir());
}

// A source added is fetched at once; the others keep their 2-hour rule.
void JanelaDasPassagens::fontesEscolhidas()
{
    fontes_->defineAtualizaAoAbrir(dialogoFontes_->atualizaAoAbrir());
    if (dialogoFontes_->urls() == fontes_->urls())
        return;
    fontes_->defineUrls(dialogoFontes_->urls());
    std::vector<ConjuntosDaFonte> guardadas = fontes_->leDoCache();
    const bool novas =
        std::any_of(guardadas.begin(), guardadas.end(), [](const ConjuntosDaFonte &fonte) { return !fonte.guardada; });
    elementos_->defineFontes(std::move(guardadas));
    if (novas)
        atualizacao_->atualiza();
}

// The sets change only where a new body was taken; a source refused keeps
// its sets and says why.
void JanelaDasPassagens::elementosAtualizados(const QList<ResultadoDaFonte> &resultados)
{
    QStringList recusas;
    bool novos = false;
    for (const ResultadoDaFonte &resultado : resultados) {
        novos = novos || resultado.desfecho == DesfechoDaFonte::Atualizada;
        if (resultado.desfecho == DesfechoDaFonte::Recusada)
            recusas << resultado.mensagem;
    }
    if (novos)
        elementos_->defineFontes(fontes_->leDoCache());
    else
        elementos_->mostraFontes(fontes_->leDoCache());
    elementos_->mostraRecusas(recusas);
}

// The satellite activated in the list (double click, Enter): its downlinks
// to choose from and its EIRP to type. A set that does not read has none.
void JanelaDasPassagens::abreDialogoRadio()
{
    const ConjuntoLido *selecionado = conjuntoSelecionado();
    if (!selecionado)
        return;
    const ConjuntoLido &conjunto = *selecionado;
    if (!dialogoRadio_) {
        dialogoRadio_ = new DialogoRadio(this);
        connect(dialogoRadio_, &DialogoRadio::accepted, this, relatando(this, &JanelaDasPassagens::radioEscolhido));
    }
    sateliteDoDialogo_ = conjunto.orbita->catalogo;
    const EscolhaDoSatelite &escolha = radios_->escolha(sateliteDoDialogo_);
    dialogoRadio_->abre(QString::fromStdString(nomeDoConjunto(conjunto)), sateliteDoDialogo_,
                        radioDoSatelite(sateliteDoDialogo_, elementos_->transmissores(), escolha, radios_->padroes()),
                        escolha, radios_->padroes(), contexto_.separador);
}

void JanelaDasPassagens::abreDialogoBandas()
{
    if (!dialogoBandas_) {
        dialogoBandas_ = new DialogoBandas(this);
        connect(dialogoBandas_, &DialogoBandas::accepted, this, relatando(this, &JanelaDasPassagens::bandasEscolhidas));
    }
    dialogoBandas_->abre(radios_->bandas(), contexto_.separador);
}

void JanelaDasPassagens::abreDialogoAcompanhamento()
{
    if (!dialogoAcompanhamento_) {
        dialogoAcompanhamento_ = new DialogoAcompanhamento(this);
        connect(dialogoAcompanhamento_, &DialogoAcompanhamento::accepted, this, [this] {
            executaRelatando([this] { acompanhamento_->defineAjustes(dialogoAcompanhamento_->ajustes()); });
        });
    }
    dialogoAcompanhamento_->abre(acompanhamento_->ajustes(), contexto_.separador);
}

void JanelaDasPassagens::acompanhaOuPara()
{
    if (acompanhamento_->emAndamento()) {
        acompanhamento_->para();
        return;
    }
    if (const std::optional<AcompanhamentoDasPassagens::Pedido> pedido = pedidoDeAcompanhamento())
        acompanhamento_->acompanha(*pedido);
    else
        ui->situacao->showMessage(
            QStringLiteral("Nenhuma passagem a acompanhar: escolha uma na lista ou um satélite com passagens."));
}

// The pass selected, or with none the next one of the satellite selected,
// with the radio the list judges it by; none when there is neither.
std::optional<AcompanhamentoDasPassagens::Pedido> JanelaDasPassagens::pedidoDeAcompanhamento() const
{
    if (!agenda_ || julgamentos_.empty())
        return std::nullopt;
    const int linha = linhaSelecionada();
    const int indice = linha >= 0 ? static_cast<int>(lista_->passagem(linha).satelite) : sateliteAAcompanhar();
    if (indice < 0)
        return std::nullopt;
    const auto s = static_cast<std::size_t>(indice);
    const SateliteDaAgenda &satelite = agenda_->satelites()[s];
    const GeometriaDaPassagem *geometria =
        linha >= 0 ? &lista_->geometria(linha) : passagemAAcompanhar(satelite.passagens, contexto_.agora());
    if (!geometria || !satelite.sgp4)
        return std::nullopt;
    const AjustesDoReceptor &ajustes = receptor_.ajustes();
    return AcompanhamentoDasPassagens::Pedido{
        QString::fromStdString(satelite.nome),
        satelite.catalogo,
        *satelite.sgp4,
        agenda_->observador(),
        geometria->passagem,
        julgamentos_[s].orcamento,
        radioDoAcompanhamento((*radiosDaAgenda_)[s], contexto_.dados.frequencia, modo_->texto().toStdString(),
                              receptorDosAjustes(ajustes).receptor.larguraBanda, static_cast<EscalaS>(ajustes.escala))};
}

// The set selected in the satellites' list; nullptr for none, or for a set
// that does not read.
const ConjuntoLido *JanelaDasPassagens::conjuntoSelecionado() const
{
    const int linha = ui->satelites->currentRow();
    if (linha < 0 || static_cast<std::size_t>(linha) >= elementos_->conjuntos().size())
        return nullptr;
    const ConjuntoLido &conjunto = elementos_->conjuntos()[static_cast<std::size_t>(linha)];
    return conjunto.orbita ? &conjunto : nullptr;
}

// The agenda's satellite of the set selected in the satellites' list; -1
// for none.
int JanelaDasPassagens::sateliteAAcompanhar() const
{
    const ConjuntoLido *conjunto = conjuntoSelecionado();
    if (!conjunto)
        return -1;
    const std::vector<SateliteDaAgenda> &satelites = agenda_->satelites();
    const auto achado = std::find_if(satelites.begin(), satelites.end(), [&](const SateliteDaAgenda &s) {
        return s.catalogo == conjunto->orbita->catalogo;
    });
    return achado == satelites.end() ? -1 : static_cast<int>(achado - satelites.begin());
}

void JanelaDasPassagens::radioEscolhido()
{
    radios_->escolhe(sateliteDoDialogo_, dialogoRadio_->escolha());
}

void JanelaDasPassagens::bandasEscolhidas()
{
    radios_->defineBandas(dialogoBandas_->bandas());
}
