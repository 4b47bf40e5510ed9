// downlink-calc --follow against Hamlib's own daemons with their dummy radio
// and rotator, on a rehearsal clock (--start, --speed) so that a pass goes
// by in about a second: each cycle's line, what the dummy was left on, the
// exit statuses, and SIGTERM.
#include "model/elementos/conjuntos_tle.h"
#include "model/orbita/estacao.h"
#include "model/orbita/referenciais.h"
#include "model/orbita/tempo.h"
#include "tests/cli/apoio.h"
#include "tests/radio/daemon_hamlib.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <csignal>

namespace {

const QString Conjuntos = QStringLiteral(AMADORES);
const char *const Locator = "GG66rm";
// ESTACAO-1 rises at 15:53:32.666; the rotator is sent there 2 minutes
// before, so the rehearsal starts just ahead of that.
const char *const Satelite = "ESTACAO-1";
const char *const Inicio = "2024-04-09T15:51:30Z";

QStringList pedido(const QStringList &extras)
{
    return QStringList{"--follow", "--satellite", Satelite,  "--tle", Conjuntos, "--locator", Locator,
                       "--start",  Inicio,        "--speed", "600",   "--cycle", "0.2"}
    + extras;
}

// The command, killed if it outlives `limite` ms (a run that hangs fails,
// it does not hold the suite).
Saida executaAte(const QStringList &argumentos, int limite = 30'000)
{
    QProcess processo;
    processo.start(QStringLiteral(DOWNLINK_CALC), argumentos);
    processo.closeWriteChannel();
    if (!processo.waitForFinished(limite))
        processo.kill();
    processo.waitForFinished();
    return saidaDe(processo);
}

QList<QJsonObject> objetos(const Saida &saida)
{
    QList<QJsonObject> lista;
    for (const QByteArray &linha : saida.bytes.split('\n'))
        if (!linha.isEmpty())
            lista << QJsonDocument::fromJson(linha).object();
    return lista;
}

// The range rate of ESTACAO-1 over the station at `instante`, km/s.
double taxaEm(Instante instante)
{
    QFile arquivo(Conjuntos);
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
    for (const ConjuntoLido &c : leConjuntos(arquivo.readAll().toStdString()))
        if (c.nome == Satelite)
            return Observador(estacaoDoLocator(Locator)).visada(*c.sgp4, instante).visada.taxaDistancia;
    ADD_FAILURE() << "no " << Satelite;
    return 0;
}

class Acompanhar : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(rig.inicia()) << rig.erro().toStdString();
        ASSERT_TRUE(rotor.inicia()) << rotor.erro().toStdString();
    }

    DaemonHamlib rig{QStringLiteral("rigctld")};
    DaemonHamlib rotor{QStringLiteral("rotctld")};
};

// A line a cycle from before AOS to past LOS, each with the downlink moved
// by the Doppler shift of its own instant, to the hertz, and the dummy left
// on the last one; the rotator told where to go, the summary at the end.
TEST_F(Acompanhar, CadaCicloNoDopplerDoInstante)
{
    const Saida saida = executaAte(pedido({"--rig", rig.endereco(), "--rotator", rotor.endereco(), "--json"}));
    ASSERT_EQ(saida.status, 0) << saida.erro.toStdString();
    EXPECT_TRUE(saida.erro.isEmpty()) << saida.erro.toStdString();
    const QList<QJsonObject> linhas = objetos(saida);
    ASSERT_GE(linhas.size(), 5);
    const QJsonObject passagem = linhas.front()["passagem"].toObject();
    EXPECT_EQ(passagem["satelite"].toString(), QString::fromLatin1(Satelite));
    const long double descida = passagem["descida"].toDouble();
    const Instante los = leInstante(passagem["los"].toString().toStdString());
    ASSERT_TRUE(linhas.back().contains("resumo"));

    qint64 ultima = 0;
    bool rotorMovido = false;
    for (qsizetype i = 1; i + 1 < linhas.size(); ++i) {
        const QJsonObject ciclo = linhas[i]["ciclo"].toObject();
        ASSERT_FALSE(ciclo.isEmpty()) << i;
        const Instante instante = leInstante(ciclo["instante"].toString().toStdString());
        const long double esperada = descida * (1 - static_cast<long double>(taxaEm(instante)) / 299792.458L);
        ultima = ciclo["descida"].toInteger();
        EXPECT_LE(std::fabs(static_cast<double>(ultima - esperada)), 1.0) << ciclo["instante"].toString().toStdString();
        EXPECT_TRUE(ciclo["erros"].toArray().isEmpty());
        EXPECT_FALSE(ciclo["medido"].isNull());
        rotorMovido = rotorMovido || ciclo["rotor"].isObject();
    }
    EXPECT_GT(leInstante(linhas[linhas.size() - 2]["ciclo"]["instante"].toString().toStdString()), los);
    EXPECT_TRUE(rotorMovido);
    EXPECT_EQ(rig.cliente({"f"}).value(0).toLongLong(), ultima);
    EXPECT_GT(linhas.back()["resumo"]["leituras"].toInt(), 0);
}

// The text form: the pass, a line a cycle with what was set and read, the
// margin measured after LOS.
TEST_F(Acompanhar, LinhasDeTexto)
{
    const Saida saida = executaAte(pedido({"--rig", rig.endereco(), "--separator", ","}));
    ASSERT_EQ(saida.status, 0) << saida.erro.toStdString();
    const QStringList linhas = saida.saida.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(linhas.size(), 4);
    EXPECT_TRUE(linhas.front().startsWith(QStringLiteral("acompanhando ESTACAO-1: AOS 2024-04-09T15:53:32")))
        << linhas.front().toStdString();
    const QRegularExpression ciclo(
        QStringLiteral("^2024-04-09T\\S+Z  az \\d+,\\d°  el -?\\d+,\\d°  descida \\d+ Hz(  previsto -\\d+,\\d dBm)?"
                       "  medido -?\\d+,\\d dBm$"));
    for (qsizetype i = 1; i + 1 < linhas.size(); ++i)
        EXPECT_TRUE(ciclo.match(linhas[i]).hasMatch()) << linhas[i].toStdString();
    EXPECT_TRUE(linhas.back().startsWith(QStringLiteral("medido "))) << linhas.back().toStdString();
}

// No daemon answered in the whole pass: said once, and exit status 1.
TEST(AcompanharSemDaemon, PortaRecusadaSaiCom1)
{
    const QString porta = QString::number(portaLivre());
    const Saida saida = executaAte(pedido({"--rig", QStringLiteral("127.0.0.1:") + porta}));
    EXPECT_EQ(saida.status, 1);
    EXPECT_TRUE(saida.erro.contains(QStringLiteral("rigctld em 127.0.0.1:") + porta
                                    + QStringLiteral(": a conexão foi recusada")))
        << saida.erro.toStdString();
    EXPECT_TRUE(saida.erro.contains(QStringLiteral("nova tentativa em 5 s"))) << saida.erro.toStdString();
}

struct CasoRecusado {
    const char *nome;
    QStringList argumentos;
    const char *mensagem;
};

class AcompanharRecusa : public testing::TestWithParam<CasoRecusado> {};

// A bad option: exit status 2 and the message, before any device is asked.
TEST_P(AcompanharRecusa, SaiCom2)
{
    const CasoRecusado &caso = GetParam();
    const Saida saida = executaAte(caso.argumentos);
    EXPECT_EQ(saida.status, 2);
    EXPECT_TRUE(saida.erro.contains(QString::fromUtf8(caso.mensagem))) << saida.erro.toStdString();
    EXPECT_TRUE(saida.saida.isEmpty()) << saida.saida.toStdString();
}

const CasoRecusado CasosRecusados[] = {
    {"ciclo_curto", pedido({"--rig", "localhost", "--cycle", "0.1"}), "--cycle: o ciclo fica de 0,2 a 10 s"},
    {"porta_grande", pedido({"--rig", "localhost:99999"}),
     "--rig: o endereço deve ser HOST ou HOST:PORTA, a porta de 1 a 65535"},
    {"passo_do_rotor", pedido({"--rotator", "localhost", "--rotator-step", "90"}),
     "--rotator-step: o passo do rotor fica de 0,5° a 45°"},
    {"sem_aparelho", pedido({}), "--follow pede --rig, --rotator ou os dois"},
    {"satelite_desconhecido", pedido({"--rig", "localhost", "--satellite", "NENHUM"}),
     "--satellite: nenhum conjunto do arquivo tem o nome ou o número 'NENHUM'"},
    {"velocidade_sem_inicio",
     {"--follow", "--satellite", Satelite, "--tle", Conjuntos, "--locator", Locator, "--rig", "localhost", "--speed",
      "10"},
     "--speed só vale com --start"},
    {"rig_sem_follow",
     {"--passes", "--tle", Conjuntos, "--locator", Locator, "--rig", "localhost"},
     "--rig só vale com --follow"},
    {"com_passes", pedido({"--rig", "localhost", "--passes"}), "--follow e --passes não vão juntos"},
};

INSTANTIATE_TEST_SUITE_P(Tabela, AcompanharRecusa, testing::ValuesIn(CasosRecusados),
                         [](const testing::TestParamInfo<CasoRecusado> &caso) { return std::string(caso.param.nome); });

// SIGTERM while waiting for a pass: the summary said, the radio left alone,
// and the status of a stopped run.
TEST_F(Acompanhar, SigtermParaLimpo)
{
    QProcess processo;
    processo.start(QStringLiteral(DOWNLINK_CALC),
                   {"--follow", "--satellite", Satelite, "--tle", Conjuntos, "--locator", Locator, "--start",
                    "2024-04-09T12:00:00Z", "--rig", rig.endereco()});
    ASSERT_TRUE(processo.waitForStarted());
    ASSERT_TRUE(processo.waitForReadyRead(10'000));
    const QByteArray antes = rig.cliente({"f"}).value(0).toUtf8();
    ::kill(static_cast<pid_t>(processo.processId()), SIGTERM);
    ASSERT_TRUE(processo.waitForFinished(10'000));
    EXPECT_EQ(processo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(processo.exitCode(), 128 + SIGTERM);
    const QString saida = QString::fromUtf8(processo.readAllStandardOutput());
    EXPECT_TRUE(saida.startsWith(QStringLiteral("acompanhando ESTACAO-1"))) << saida.toStdString();
    EXPECT_TRUE(saida.endsWith(QStringLiteral("nenhum nível medido na passagem\n"))) << saida.toStdString();
    EXPECT_EQ(rig.cliente({"f"}).value(0).toUtf8(), antes);
}

// --follow in a batch line is refused with the line's error, as any option
// the batch cannot take.
TEST(AcompanharNoLote, LinhaRecusada)
{
    const Saida saida = executa({"--batch"}, QStringLiteral("C"),
                                R"({"follow": true, "satellite": "X", "rig": "localhost"})"
                                "\n");
    EXPECT_EQ(saida.status, 2);
    EXPECT_TRUE(saida.saida.contains(QStringLiteral("--follow não vale numa linha do lote")))
        << saida.saida.toStdString();
}

} // namespace
