// Following a pass from the passes window with Hamlib's dummy radio and
// rotator, started by the suite on free ports of 127.0.0.1: the radio's
// frequency read back with rigctl at each cycle of the window's clock, the
// status line, the measured line and column, the summary and the CSV after
// LOS, a dial turned by the user, a port that refuses; and the " Rádio e
// rotor" dialog, its refusals in the model's words and its values kept.
#include "model/acompanhamento/acompanhamento.h"
#include "model/acompanhamento/endereco_do_daemon.h"
#include "model/numeros/precisoes.h"
#include "model/orbita/estacao.h"
#include "model/passagens/orcamento_passagem.h"
#include "model/passagens/textos_das_passagens.h"
#include "tests/radio/daemon_hamlib.h"
#include "tests/ui/apoio.h"
#include "ui/comum/chaves_das_configuracoes.h"
#include "ui/graficos/grafico_tempo_passagem.h"
#include "ui/passagens/janela_passagens.h"
#include "ui/passagens/lista_passagens.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <cmath>
#include <memory>
#include <optional>

namespace {

using namespace std::chrono_literals;

const QString Amadores = QStringLiteral(AMADORES);
const QString Locator = QStringLiteral("GG66rm");
constexpr long double VelocidadeDaLuz = 299792.458L; // km/s

std::int64_t frequenciaDoRadio(const DaemonHamlib &radio)
{
    return radio.cliente({QStringLiteral("f")}).value(0).toLongLong();
}

bool temOHamlib()
{
    return !QStandardPaths::findExecutable(QStringLiteral("rigctld")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("rotctld")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("rigctl")).isEmpty();
}

JanelaDasPassagens *janelaDasPassagens()
{
    for (QWidget *janela : QApplication::topLevelWidgets())
        if (auto *passagens = qobject_cast<JanelaDasPassagens *>(janela))
            return passagens;
    return nullptr;
}

// The passes window over GG66rm with the fixture's sets, its clock `agora`.
JanelaDasPassagens *abreComAmadores(ProgramaDeTeste &s, const Instante &agora)
{
    s.contexto().agora = [&agora] { return agora; };
    QTest::keyClick(s.principal(), Qt::Key_N, Qt::ControlModifier);
    JanelaDasPassagens *janela = janelaDasPassagens();
    if (!janela || !esperaAtiva(janela))
        qFatal("the passes window does not open");
    auto *locator = controle<QLineEdit>(janela, QStringLiteral("locator"));
    digita(locator, Locator);
    QTest::keyClick(locator, Qt::Key_Return);
    janela->abreArquivo(Amadores);
    esperaAsPassagens(janela);
    return janela;
}

const ListaDePassagens &modeloDaLista(const JanelaDasPassagens *janela)
{
    const auto *ordenada =
        qobject_cast<const QSortFilterProxyModel *>(controle<QTableView>(janela, QStringLiteral("passagens"))->model());
    return dynamic_cast<const ListaDePassagens &>(*ordenada->sourceModel());
}

// The list's row of the pass selected.
int linhaSelecionada(const JanelaDasPassagens *janela)
{
    const auto *lista = controle<QTableView>(janela, QStringLiteral("passagens"));
    const auto *ordenada = qobject_cast<const QSortFilterProxyModel *>(lista->model());
    return ordenada->mapToSource(lista->currentIndex()).row();
}

QString situacao(const JanelaDasPassagens *janela)
{
    return controle<QStatusBar>(janela, QStringLiteral("situacao"))->currentMessage();
}

void guardaAjustes(const QString &radio, bool usaRadio, const QString &rotor, bool usaRotor)
{
    QSettings configuracoes;
    configuracoes.setValue(Chaves::EnderecoDoRigctld, radio);
    configuracoes.setValue(Chaves::UsarRigctld, usaRadio);
    configuracoes.setValue(Chaves::EnderecoDoRotctld, rotor);
    configuracoes.setValue(Chaves::UsarRotctld, usaRotor);
    // The longest cycle: the follower's own timer seldom comes between the
    // cycles the case calls.
    configuracoes.setValue(Chaves::CicloDoAcompanhamento, QStringLiteral("10"));
}

// A cycle of the follower at `instante` of the window's clock `agora`: asked
// until one done at that instant comes back, the follower's own timer
// having perhaps one under way.
Medicao cicloEm(Acompanhador &acompanhador, Instante &agora, Instante instante)
{
    agora = instante;
    std::optional<Medicao> feito;
    const QMetaObject::Connection conexao = QObject::connect(&acompanhador, &Acompanhador::cicloFeito, &acompanhador,
                                                             [&](const Medicao &medicao, const QStringList &) {
                                                                 if (medicao.ciclo.instante == instante)
                                                                     feito = medicao;
                                                             });
    const bool veio = QTest::qWaitFor(
        [&] {
            if (!feito)
                acompanhador.executaCiclo();
            return feito.has_value();
        },
        10000);
    QObject::disconnect(conexao);
    if (!veio)
        qFatal("no cycle at the instant asked for");
    return *feito;
}

// f·(1 − ṙ/c): the satellite frequency `hertz` as the station hears it at
// `instante`.
long double ouvidaEm(long double hertz, const SateliteDaAgenda &satelite, Instante instante)
{
    const Observador observador(estacaoDoLocator(Locator.toStdString()));
    const double taxa = observador.visada(*satelite.sgp4, instante).visada.taxaDistancia;
    return hertz * (1 - static_cast<long double>(taxa) / VelocidadeDaLuz);
}

GraficoTempoDaPassagem &graficoTempo(const JanelaDasPassagens *janela)
{
    return *controle<GraficoTempoDaPassagem>(janela, QStringLiteral("graficoTempo"));
}

QLineSeries *serieMedida(const GraficoTempoDaPassagem &grafico)
{
    for (QAbstractSeries *serie : grafico.chart()->series())
        if (serie->name().startsWith(QStringLiteral("Medido")))
            return qobject_cast<QLineSeries *>(serie);
    qFatal("no measured series");
}

QStringList cabecalho(const QTableWidget &tabela)
{
    QStringList titulos;
    for (int c = 0; c < tabela.columnCount(); ++c)
        titulos << tabela.horizontalHeaderItem(c)->text();
    return titulos;
}

// The " Rádio e rotor" dialog, opened from its button.
QDialog *abreDialogo(JanelaDasPassagens *janela)
{
    QTest::mouseClick(controle(janela, QStringLiteral("radioERotor")), Qt::LeftButton);
    auto *dialogo = janela->findChild<QDialog *>(QStringLiteral("DialogoAcompanhamento"));
    if (!dialogo || !dialogo->isVisible())
        qFatal("the radio and rotator dialog does not open");
    return dialogo;
}

void clicaOk(QDialog *dialogo)
{
    QTest::mouseClick(controle<QDialogButtonBox>(dialogo, QStringLiteral("botoes"))->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
}

} // namespace

class TestaAcompanhamento : public QObject {
    Q_OBJECT

private slots:
    void init();

    void acompanhaAPassagemComORadioEORotor();
    void portaRecusadaDitaNaSituacao();
    void semCiclosDizPorQue_data();
    void semCiclosDizPorQue();
    void dialogoRecusaComAsPalavrasDoModelo_data();
    void dialogoRecusaComAsPalavrasDoModelo();
    void ajustesLembrados();
    void ajusteGuardadoInvalidoVoltaAoUsual();
};

void TestaAcompanhamento::init()
{
    limpaConfiguracoes();
}

// The first pass followed from a minute after its AOS past its LOS: at each
// cycle the dummy radio reads f·(1 − ṙ/c) of the main window's frequency
// within 1 Hz and the status line says it, with the rotator; the plot's
// measured line and the step table's column fill; a dial turned by 500 Hz
// is kept and followed; after LOS the summary is said, and the track saved
// from the save dialog is one row a cycle with the window's decimal comma.
void TestaAcompanhamento::acompanhaAPassagemComORadioEORotor()
{
    if (!temOHamlib()) {
        QTest::qSkip("rigctld, rotctld or rigctl not installed (libhamlib-utils)", __FILE__, __LINE__);
        return;
    }
    DaemonHamlib radio(QStringLiteral("rigctld"));
    DaemonHamlib rotor(QStringLiteral("rotctld"));
    QVERIFY2(radio.inicia() && rotor.inicia(), qPrintable(radio.erro() + rotor.erro()));
    guardaAjustes(radio.endereco(), true, rotor.endereco(), true);
    Instante agora = leInstante("2024-04-09T12:00:00Z");
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreComAmadores(s, agora);
    const int primeira = linhaSelecionada(janela);
    QVERIFY(primeira >= 0);
    const Passagem aSeguir = modeloDaLista(janela).geometria(primeira).passagem;
    // The list from a minute into the pass: it is the one under way.
    agora = aSeguir.aos.instante + 60s;
    QTest::keyClick(janela, Qt::Key_F5);
    esperaAsPassagens(janela);
    const int linha = linhaSelecionada(janela);
    const ListaDePassagens &lista = modeloDaLista(janela);
    // Found again from another start, its instants move by milliseconds.
    QVERIFY(std::chrono::abs(lista.geometria(linha).passagem.tca.instante - aSeguir.tca.instante) < 1s);
    const SateliteDaAgenda satelite = lista.satelite(linha);
    const QString nome = lista.nomeDoSatelite(linha);

    auto *acompanhar = controle<QPushButton>(janela, QStringLiteral("acompanhar"));
    auto *salvar = controle<QPushButton>(janela, QStringLiteral("salvarMedicao"));
    QCOMPARE(acompanhar->text(), QStringLiteral("Acompanhar"));
    QVERIFY(!salvar->isEnabled());
    QTest::mouseClick(acompanhar, Qt::LeftButton);
    QCOMPARE(acompanhar->text(), QStringLiteral("Parar"));
    Acompanhador *acompanhador = janela->acompanhamento().acompanhador();
    QVERIFY(acompanhador);
    // The first cycle waits for both daemons to be reached.
    QTRY_VERIFY(!acompanhador->acompanhamento().medicoes().empty());

    // No downlink known: the main window's frequency is listened to.
    const long double descida = hertzDoDigitado(s.dados().frequencia);
    const auto textoDoRadio = [](std::int64_t hertz) {
        return QString::fromStdString(textoComUnidade(Grandeza::Sintonia, static_cast<long double>(hertz) / 1e6L, ','));
    };
    // The rotator's last position sent, in this cycle or before.
    const auto rotorEnviado = [acompanhador]() -> std::optional<PosicaoDoRotor> {
        const std::vector<Medicao> &medicoes = acompanhador->acompanhamento().medicoes();
        for (auto m = medicoes.rbegin(); m != medicoes.rend(); ++m)
            if (m->ciclo.rotor)
                return m->ciclo.rotor;
        return std::nullopt;
    };
    const auto confere = [&](const Medicao &medicao, long double noSatelite) {
        const std::int64_t lida = frequenciaDoRadio(radio);
        QVERIFY2(std::fabs(static_cast<long double>(lida) - ouvidaEm(noSatelite, satelite, medicao.ciclo.instante))
                     <= 1,
                 qPrintable(QString::number(lida)));
        const std::optional<PosicaoDoRotor> posicao = rotorEnviado();
        QVERIFY(posicao);
        QCOMPARE(situacao(janela),
                 QStringLiteral("Acompanhando %1: rádio em %2, rotor %3/%4")
                     .arg(nome, textoDoRadio(lida), QString::fromStdString(textoDoAzimute(posicao->azimute)),
                          QString::fromStdString(textoDosGraus(posicao->elevacao))));
    };
    for (const auto depois : {60s, 90s, 150s}) {
        const Medicao medicao = cicloEm(*acompanhador, agora, aSeguir.aos.instante + depois);
        confere(medicao, descida);
        if (QTest::currentTestFailed())
            return;
    }

    // The user turns the dial 500 Hz up: the radio stays there, and later
    // follows the same spot of the satellite's band.
    const Instante dial = aSeguir.aos.instante + 150s;
    const std::int64_t girado = frequenciaDoRadio(radio) + 500;
    radio.cliente({QStringLiteral("F"), QString::number(girado)});
    cicloEm(*acompanhador, agora, dial);
    QVERIFY(std::llabs(frequenciaDoRadio(radio) - girado) <= 1);
    const long double noDial = static_cast<long double>(girado) / ouvidaEm(1, satelite, dial);
    confere(cicloEm(*acompanhador, agora, aSeguir.aos.instante + 200s), noDial);
    if (QTest::currentTestFailed())
        return;

    // The pass shown draws what was measured, named by the S-meter scale,
    // and its steps gain the measured column.
    QLineSeries *medida = serieMedida(graficoTempo(janela));
    QVERIFY(medida->count() >= 4);
    QCOMPARE(medida->name(), QStringLiteral("Medido (S 9 = -73 dBm)"));
    QVERIFY(graficoTempo(janela).chart()->legend()->markers(medida).front()->isVisible());
    controle<QTabWidget>(janela, QStringLiteral("abas"))->setCurrentIndex(1);
    auto *passos = controle<QTableWidget>(janela, QStringLiteral("passos"));
    QCOMPARE(cabecalho(*passos).constLast(), QStringLiteral("Medido (dBm)"));
    int medidas = 0;
    for (int l = 0; l < passos->rowCount(); ++l)
        medidas += !passos->item(l, passos->columnCount() - 1)->text().isEmpty();
    QVERIFY(medidas >= 1 && medidas < passos->rowCount());

    // After LOS: the summary, the button back, the track to save.
    cicloEm(*acompanhador, agora, aSeguir.los.instante + 5s);
    QVERIFY2(situacao(janela).startsWith(QStringLiteral("Acompanhamento de %1 encerrado: medido ").arg(nome)),
             qPrintable(situacao(janela)));
    QVERIFY(situacao(janela).endsWith(QStringLiteral(" do previsto, em média.")));
    QCOMPARE(acompanhar->text(), QStringLiteral("Acompanhar"));
    QVERIFY(salvar->isEnabled());
    const std::size_t ciclos = acompanhador->acompanhamento().medicoes().size();
    QTemporaryDir pasta;
    bool salvo = false;
    QTimer::singleShot(0, janela, [&] {
        auto *dialogo = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialogo)
            return;
        QCOMPARE(dialogo->objectName(), QStringLiteral("dialogoSalvarMedicao"));
        dialogo->setDirectory(pasta.path());
        auto *arquivo = controle<QLineEdit>(dialogo, QStringLiteral("fileNameEdit"));
        arquivo->clear();
        QTest::keyClicks(arquivo, QStringLiteral("iss"));
        QTest::keyClick(arquivo, Qt::Key_Return);
        salvo = true;
    });
    QTest::mouseClick(salvar, Qt::LeftButton);
    QVERIFY(salvo);
    QFile csv(pasta.filePath(QStringLiteral("iss.csv")));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(linhas.size(), static_cast<qsizetype>(ciclos) + 1);
    QCOMPARE(linhas.first(), QStringLiteral("instante;azimute;elevacao;frequencia_hz;previsto_dbm;medido_dbm"));
    QVERIFY2(linhas.at(1).section(QLatin1Char(';'), 1, 1).contains(QLatin1Char(',')), qPrintable(linhas.at(1)));
    QVERIFY(s.erros.isEmpty());
}

// Nothing listens on the radio's port: the status line says so in
// Portuguese with the next attempt, the window still answers a click, and
// "Parar" ends it with nothing measured.
void TestaAcompanhamento::portaRecusadaDitaNaSituacao()
{
    const QString endereco = QStringLiteral("127.0.0.1:%1").arg(portaLivre());
    guardaAjustes(endereco, true, QStringLiteral("localhost:4533"), false);
    Instante agora = leInstante("2024-04-09T12:00:00Z");
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreComAmadores(s, agora);
    const Passagem aSeguir = modeloDaLista(janela).geometria(linhaSelecionada(janela)).passagem;
    agora = aSeguir.aos.instante + 60s;
    QTest::keyClick(janela, Qt::Key_F5);
    esperaAsPassagens(janela);
    const QString nome = modeloDaLista(janela).nomeDoSatelite(linhaSelecionada(janela));
    QTest::mouseClick(controle(janela, QStringLiteral("acompanhar")), Qt::LeftButton);
    const QString esperada = QStringLiteral("Acompanhando %1; rigctld em %2: a conexão foi recusada (o daemon está "
                                            "rodando nessa porta?); nova tentativa em 5 s")
                                 .arg(nome, endereco);
    QTRY_COMPARE(situacao(janela), esperada);
    QVERIFY(janela->acompanhamento().emAndamento());

    // The window answers: another tab is shown at once.
    auto *abas = controle<QTabWidget>(janela, QStringLiteral("abas"));
    QTest::keyClick(janela, Qt::Key_B, Qt::AltModifier);
    QCOMPARE(abas->currentIndex(), 1);
    QTest::mouseClick(controle(janela, QStringLiteral("acompanhar")), Qt::LeftButton);
    QCOMPARE(situacao(janela),
             QStringLiteral("Acompanhamento de %1 parado: nenhum nível medido na passagem.").arg(nome));
    QVERIFY(!janela->acompanhamento().emAndamento());
    QVERIFY(s.erros.isEmpty());
}

void TestaAcompanhamento::semCiclosDizPorQue_data()
{
    QTest::addColumn<bool>("usaRadio");
    QTest::addColumn<int>("minutosDaAos"); // the clock, from the selected pass's AOS
    QTest::addColumn<QString>("esperada"); // %1 the satellite, %2 the radio's address, %3 the start
    QTest::addColumn<bool>("emAndamento");
    QTest::newRow("before the start: it waits, the radio reached already")
        << true << -30
        << QStringLiteral("%1: o acompanhamento começa às %3, 2 min antes da AOS; rigctld em %2: a conexão foi "
                          "recusada (o daemon está rodando nessa porta?); nova tentativa em 5 s")
        << true;
    QTest::newRow("after LOS") << true << 60 << QStringLiteral("A passagem de %1 já terminou.") << false;
    QTest::newRow("neither device used") << false << 1
                                         << QStringLiteral(
                                                "Nem o rádio nem o rotor estão em uso: escolha-os em “Rádio e rotor…”.")
                                         << false;
}

// A pass not yet due is waited for, its devices reached at once; one over,
// or nothing to drive, is only said. No cycle runs.
void TestaAcompanhamento::semCiclosDizPorQue()
{
    QFETCH(bool, usaRadio);
    QFETCH(int, minutosDaAos);
    QFETCH(QString, esperada);
    QFETCH(bool, emAndamento);
    const QString endereco = QStringLiteral("127.0.0.1:%1").arg(portaLivre());
    guardaAjustes(endereco, usaRadio, QStringLiteral("localhost:4533"), false);
    Instante agora = leInstante("2024-04-09T12:00:00Z");
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreComAmadores(s, agora);
    // The next pass, not the one under way: its AOS is ahead of the start.
    const int linha = modeloDaLista(janela).proxima();
    auto *lista = controle<QTableView>(janela, QStringLiteral("passagens"));
    const auto *ordenada = qobject_cast<const QSortFilterProxyModel *>(lista->model());
    lista->setCurrentIndex(ordenada->mapFromSource(modeloDaLista(janela).index(linha, ListaDePassagens::Satelite)));
    const Passagem passagem = modeloDaLista(janela).geometria(linha).passagem;
    const QString nome = modeloDaLista(janela).nomeDoSatelite(linha);
    agora = (minutosDaAos < 0 ? passagem.aos.instante : passagem.los.instante) + std::chrono::minutes(minutosDaAos);
    QTest::mouseClick(controle(janela, QStringLiteral("acompanhar")), Qt::LeftButton);
    const QString inicio = QString::fromStdString(textoDaHora(passagem.aos.instante - 2min));
    QTRY_COMPARE(situacao(janela), esperada.arg(nome, endereco, inicio));
    QCOMPARE(janela->acompanhamento().emAndamento(), emAndamento);
    const Acompanhador *acompanhador = janela->acompanhamento().acompanhador();
    QVERIFY(!acompanhador || acompanhador->acompanhamento().medicoes().empty());
    QVERIFY(s.erros.isEmpty());
}

void TestaAcompanhamento::dialogoRecusaComAsPalavrasDoModelo_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("motivo");
    const auto doEndereco = [](const char *texto) {
        return QString::fromStdString(std::get<std::string>(leEnderecoDoDaemon(texto, PortaDoRigctld)));
    };
    QTest::newRow("port beyond 65535") << QStringLiteral("radio") << QStringLiteral("localhost:99999")
                                       << QStringLiteral("Endereço do rigctld: ") + doEndereco("localhost:99999");
    QTest::newRow("rotator's host with a space")
        << QStringLiteral("rotor") << QStringLiteral("meu rotor:4533")
        << QStringLiteral("Endereço do rotctld: ") + doEndereco("meu rotor:4533");
    QTest::newRow("cycle of 0,1 s") << QStringLiteral("ciclo") << QStringLiteral("0,1")
                                    << QString::fromStdString(leCiclo(0.1L).erro);
    QTest::newRow("cycle left empty") << QStringLiteral("ciclo") << QString()
                                      << QString::fromStdString(leCiclo(-1).erro);
    QTest::newRow("step of 50°") << QStringLiteral("passoDoRotor") << QStringLiteral("50")
                                 << QString::fromStdString(*recusaDoLimiarDoRotor(50));
}

// OK with a field the model refuses keeps the dialog open, the model's
// reason under the fields and that field focused; the settings stay.
void TestaAcompanhamento::dialogoRecusaComAsPalavrasDoModelo()
{
    QFETCH(QString, campo);
    QFETCH(QString, digitado);
    QFETCH(QString, motivo);
    Instante agora = leInstante("2024-04-09T12:00:00Z");
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreComAmadores(s, agora);
    QDialog *dialogo = abreDialogo(janela);
    // Both used, so that either address is read.
    controle<QCheckBox>(dialogo, QStringLiteral("usarRotor"))->setChecked(true);
    auto *editado = controle<QLineEdit>(dialogo, campo);
    digita(editado, digitado);
    clicaOk(dialogo);
    QVERIFY(dialogo->isVisible());
    QCOMPARE(texto(dialogo, QStringLiteral("motivo")), motivo);
    QVERIFY(controle<QLabel>(dialogo, QStringLiteral("motivo"))->isVisibleTo(dialogo));
    QCOMPARE(dialogo->focusWidget(), editado);
    dialogo->reject();
    QCOMPARE(janela->acompanhamento().ajustes().radio.porta, PortaDoRigctld);
    QCOMPARE(janela->acompanhamento().ajustes().ciclo, CicloPadrao);
    QVERIFY(!QSettings().contains(Chaves::EnderecoDoRigctld));
}

// What OK took is what the dialog shows in a program started again, and
// what the window follows with.
void TestaAcompanhamento::ajustesLembrados()
{
    Instante agora = leInstante("2024-04-09T12:00:00Z");
    {
        ProgramaDeTeste s;
        QDialog *dialogo = abreDialogo(abreComAmadores(s, agora));
        QCOMPARE(texto(dialogo, QStringLiteral("radio")), QStringLiteral("localhost:4532"));
        QCOMPARE(texto(dialogo, QStringLiteral("rotor")), QStringLiteral("localhost:4533"));
        QCOMPARE(texto(dialogo, QStringLiteral("ciclo")), QStringLiteral("1"));
        QCOMPARE(texto(dialogo, QStringLiteral("passoDoRotor")), QStringLiteral("5"));
        // Each field by its caption, the unit said after it.
        QCOMPARE(controle(dialogo, QStringLiteral("radio"))->accessibleName(), QStringLiteral("Endereço do rigctld"));
        QCOMPARE(controle(dialogo, QStringLiteral("ciclo"))->accessibleName(), QStringLiteral("Ciclo, s"));
        QCOMPARE(controle(dialogo, QStringLiteral("passoDoRotor"))->accessibleName(),
                 QStringLiteral("Passo do rotor, °"));
        QVERIFY(controle<QCheckBox>(dialogo, QStringLiteral("usarRadio"))->isChecked());
        QVERIFY(!controle<QCheckBox>(dialogo, QStringLiteral("usarRotor"))->isChecked());
        QVERIFY(!controle<QLineEdit>(dialogo, QStringLiteral("rotor"))->isEnabled());
        QTest::mouseClick(controle<QCheckBox>(dialogo, QStringLiteral("usarRotor")), Qt::LeftButton);
        QVERIFY(controle<QLineEdit>(dialogo, QStringLiteral("rotor"))->isEnabled());
        digita(controle<QLineEdit>(dialogo, QStringLiteral("radio")), QStringLiteral("radio.local"));
        digita(controle<QLineEdit>(dialogo, QStringLiteral("rotor")), QStringLiteral("[::1]:4600"));
        digita(controle<QLineEdit>(dialogo, QStringLiteral("ciclo")), QStringLiteral("0,5"));
        digita(controle<QLineEdit>(dialogo, QStringLiteral("passoDoRotor")), QStringLiteral("2,5"));
        controle<QCheckBox>(dialogo, QStringLiteral("alemDoZenite"))->setChecked(true);
        clicaOk(dialogo);
        QVERIFY(!dialogo->isVisible());
    }
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreComAmadores(s, agora);
    const AjustesDoAcompanhamento &ajustes = janela->acompanhamento().ajustes();
    QCOMPARE(QString::fromStdString(textoDoEndereco(ajustes.radio)), QStringLiteral("radio.local:4532"));
    QCOMPARE(QString::fromStdString(textoDoEndereco(ajustes.rotor)), QStringLiteral("[::1]:4600"));
    QVERIFY(ajustes.usaRadio && ajustes.usaRotor);
    QCOMPARE(ajustes.ciclo, 500ms);
    QCOMPARE(ajustes.opcoesDoRotor.limiar, 2.5);
    QVERIFY(ajustes.opcoesDoRotor.alemDoZenite);
    QDialog *dialogo = abreDialogo(janela);
    QCOMPARE(texto(dialogo, QStringLiteral("radio")), QStringLiteral("radio.local:4532"));
    QCOMPARE(texto(dialogo, QStringLiteral("ciclo")), QStringLiteral("0,5"));
    QCOMPARE(texto(dialogo, QStringLiteral("passoDoRotor")), QStringLiteral("2,5"));
    QVERIFY(controle<QCheckBox>(dialogo, QStringLiteral("alemDoZenite"))->isChecked());
    QVERIFY(s.erros.isEmpty());
}

// A kept address, cycle or step the model refuses is reported on standard
// error and the usual one is taken; the others kept are used.
void TestaAcompanhamento::ajusteGuardadoInvalidoVoltaAoUsual()
{
    {
        QSettings configuracoes;
        configuracoes.setValue(Chaves::EnderecoDoRigctld, QStringLiteral("radio:0"));
        configuracoes.setValue(Chaves::UsarRigctld, QStringLiteral("talvez"));
        configuracoes.setValue(Chaves::EnderecoDoRotctld, QStringLiteral("rotor.local:4600"));
        configuracoes.setValue(Chaves::CicloDoAcompanhamento, QStringLiteral("60"));
        configuracoes.setValue(Chaves::PassoDoRotor, QStringLiteral("0.25"));
    }
    for (const QLatin1StringView chave :
         {Chaves::EnderecoDoRigctld, Chaves::UsarRigctld, Chaves::CicloDoAcompanhamento, Chaves::PassoDoRotor})
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("valor inválido de %1 ").arg(chave)));
    Instante agora = leInstante("2024-04-09T12:00:00Z");
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreComAmadores(s, agora);
    const AjustesDoAcompanhamento &ajustes = janela->acompanhamento().ajustes();
    const AjustesDoAcompanhamento usuais;
    QCOMPARE(QString::fromStdString(textoDoEndereco(ajustes.radio)), QStringLiteral("localhost:4532"));
    QCOMPARE(ajustes.usaRadio, usuais.usaRadio);
    QCOMPARE(QString::fromStdString(textoDoEndereco(ajustes.rotor)), QStringLiteral("rotor.local:4600"));
    QCOMPARE(ajustes.ciclo, usuais.ciclo);
    QCOMPARE(ajustes.opcoesDoRotor.limiar, usuais.opcoesDoRotor.limiar);
    QVERIFY(s.erros.isEmpty());
}

int main(int argc, char *argv[])
{
    return executaSuite<TestaAcompanhamento>(argc, argv);
}

#include "tst_acompanhamento.moc"
