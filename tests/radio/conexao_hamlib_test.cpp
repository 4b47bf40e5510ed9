/*
 * Drives the Hamlib radio and rotor clients against a scripted server or a port with no listener,
 * checking the error given to a command's callback together with the connection's signals and
 * state. Callbacks store their error in an optional, so a test can tell a callback that ran from
 * one still pending. Signals and callbacks arrive while esperaQue runs the event loop, so checks
 * placed right after a wait see the state as that wait left it.
 */
#include "radio/aparelhos_hamlib.h"

#include "tests/radio/apoio.h"
#include "tests/radio/daemon_hamlib.h"
#include "tests/radio/servidor_falso.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

// One connection to a daemon: a daemon that speaks garbage or says nothing
// is left and taken up again, the status says why and when the next attempt
// comes, and a Hamlib refusal keeps the connection.

namespace {

const QString Local = QStringLiteral("127.0.0.1");

// An empty resposta stands for a server that never answers. The motivo is matched in both the
// callback's error and the caiu text, and nome becomes the test's suffix, so it must be unique and
// keep to letters, digits and underscores.
struct CasoDeQueda {
    QByteArray resposta;
    const char *motivo;
    const char *nome;
};

class Queda : public testing::TestWithParam<CasoDeQueda> {};

TEST_P(Queda, DizPorqueEConectaDeNovo)
{
    ServidorFalso servidor(sempre(GetParam().resposta));
    RadioHamlib radio(apoio::Curtos);
    // Both spies are attached before conecta, so the first connection is counted too.
    QSignalSpy caiu(&radio.conexao(), &ConexaoHamlib::caiu);
    QSignalSpy conectou(&radio.conexao(), &ConexaoHamlib::conectou);
    radio.conexao().conecta(Local, servidor.porta());
    ASSERT_TRUE(apoio::esperaQue([&] { return conectou.count() == 1; }));
    std::optional<QString> erro;
    radio.leFrequencia([&](const std::optional<std::int64_t> &hz, const QString &e) {
        EXPECT_FALSE(hz);
        erro = e;
    });
    ASSERT_TRUE(apoio::esperaQue([&] { return erro.has_value(); }));
    const QString nome = QStringLiteral("rigctld em 127.0.0.1:%1: ").arg(servidor.porta());
    EXPECT_EQ(*erro, nome + QString::fromUtf8(GetParam().motivo));
    ASSERT_EQ(caiu.count(), 1);
    // The signal carries the callback's text plus the wait: Curtos retries after 100 ms, hence 0,1
    // s.
    EXPECT_EQ(caiu.front().front().toString(),
              nome + QString::fromUtf8(GetParam().motivo) + QStringLiteral("; nova tentativa em 0,1 s"));
    EXPECT_FALSE(radio.conexao().conectada());
    // The test makes no second call to conecta: the count reaches 2 only if the client reconnects
    // by itself.
    ASSERT_TRUE(apoio::esperaQue([&] { return conectou.count() == 2; }));
    EXPECT_EQ(servidor.conexoes(), 2);
}

INSTANTIATE_TEST_SUITE_P(Tabela, Queda,
                         testing::Values(CasoDeQueda{"???\n", "a resposta não é do protocolo do Hamlib: «???»", "lixo"},
                                         CasoDeQueda{"", "não respondeu em 0,3 s", "mudo"}),
                         [](const testing::TestParamInfo<CasoDeQueda> &caso) { return caso.param.nome; });

// Hamlib said no to a command: the daemon is fine and stays connected.
TEST(ConexaoHamlib, RecusaDoHamlibMantemAConexao)
{
    // Unlike garbage, this reply ends in a RPRT line, so its negative code is read as a refusal of
    // the command.
    ServidorFalso servidor(sempre("set_freq: 1\nRPRT -9\n"));
    RadioHamlib radio(apoio::Curtos);
    QSignalSpy caiu(&radio.conexao(), &ConexaoHamlib::caiu);
    radio.conexao().conecta(Local, servidor.porta());
    ASSERT_TRUE(apoio::esperaQue([&] { return radio.conexao().conectada(); }));
    std::optional<QString> erro;
    radio.defineFrequencia(1, [&](const QString &e) { erro = e; });
    ASSERT_TRUE(apoio::esperaQue([&] { return erro.has_value(); }));
    EXPECT_EQ(*erro,
              QStringLiteral("rigctld em 127.0.0.1:%1 recusou «F 1»: o aparelho recusou o comando (RPRT -9)")
                  .arg(servidor.porta()));
    EXPECT_TRUE(radio.conexao().conectada());
    EXPECT_EQ(caiu.count(), 0);
}

// Nothing listens: refused, and tried again at each interval.
TEST(ConexaoHamlib, PortaRecusadaTentaDeNovo)
{
    const quint16 porta = portaLivre();
    RotorHamlib rotor(apoio::Curtos);
    QSignalSpy caiu(&rotor.conexao(), &ConexaoHamlib::caiu);
    rotor.conexao().conecta(Local, porta);
    ASSERT_TRUE(apoio::esperaQue([&] { return caiu.count() >= 2; }));
    EXPECT_EQ(caiu.front().front().toString(),
              QStringLiteral("rotctld em 127.0.0.1:%1: a conexão foi recusada (o daemon está rodando nessa porta?); "
                             "nova tentativa em 0,1 s")
                  .arg(porta));
    std::optional<QString> erro;
    rotor.definePosicao({10, 10}, [&](const QString &e) { erro = e; });
    // There is no wait here: without a connection, the callback must run before definePosicao
    // returns.
    ASSERT_TRUE(erro);
    EXPECT_TRUE(erro->startsWith(QStringLiteral("rotctld em 127.0.0.1:%1: sem conexão").arg(porta)));
}

} // namespace
