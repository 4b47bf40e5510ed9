#include "radio/acompanhador.h"

#include "tests/model/apoio.h"
#include "tests/radio/apoio.h"
#include "tests/radio/daemon_hamlib.h"
#include "tests/radio/servidor_falso.h"

#include "model/elementos/tle.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>

// A pass followed with Hamlib's dummy radio and rotator on the test's own
// clock, stepped through the pass: what the dummies were told is read back
// through Hamlib's own clients. The only real waits are for a daemon's
// answer and for the dummy rotor's short moves.

namespace {

using apoio::PassagemDoTeste;
using std::chrono::seconds;

const QString Local = QStringLiteral("127.0.0.1");

// A pass followed on a clock of the test's, with the devices given (either
// may be missing) and the radio listening to `transmissor`.
class Seguidor {
public:
    Seguidor(const PassagemDoTeste &p, const Transmissor &transmissor, int largura, RadioHamlib *radio,
             RotorHamlib *rotor, OpcoesDoRotor opcoes = {})
        : acompanhador_(acompanhamento(p, transmissor, largura, opcoes),
                        {modoDoRadio(transmissor.modo, subidaDe(transmissor).has_value()), largura, EscalaS::VHF},
                        radio, rotor, [this] { return relogio_; })
    {
        QObject::connect(&acompanhador_, &Acompanhador::cicloFeito, [this](const Medicao &m, const QStringList &e) {
            medicao_ = m;
            erros_ = e;
            ++feitos_;
        });
        QObject::connect(&acompanhador_, &Acompanhador::terminou, [this] { terminou_ = true; });
    }

    // The cycle at `instante`, waited for.
    bool cicloEm(Instante instante)
    {
        relogio_ = instante;
        const int antes = feitos_;
        acompanhador_.executaCiclo();
        return apoio::esperaQue([&] { return feitos_ > antes; });
    }

    Acompanhador &acompanhador() { return acompanhador_; }
    const Medicao &medicao() const { return *medicao_; }
    const QStringList &erros() const { return erros_; }
    std::string textoDosErros() const { return erros_.join(QStringLiteral(" | ")).toStdString(); }
    bool terminou() const { return terminou_; }

private:
    static Acompanhamento acompanhamento(const PassagemDoTeste &p, const Transmissor &t, int largura,
                                         OpcoesDoRotor opcoes)
    {
        const FaixaDeSintonia faixa = faixaDe(t, largura);
        const OrcamentoDaPassagem orcamento(apoio::enlaceComEirp(0), Receptor{static_cast<long double>(largura)},
                                            EscalaS::VHF, faixa.centro);
        return {p.satelite, p.observador, p.passagem, orcamento, SintoniaDoAcompanhamento(faixa, subidaDe(t)), opcoes};
    }

    Instante relogio_{};
    Acompanhador acompanhador_;
    std::optional<Medicao> medicao_;
    QStringList erros_;
    int feitos_ = 0;
    bool terminou_ = false;
};

// Hz read within `tolerancia` of those expected.
testing::AssertionResult perto(std::int64_t lido, std::int64_t esperado, std::int64_t tolerancia)
{
    if (std::llabs(lido - esperado) <= tolerancia)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << lido << " Hz, não " << esperado << " ± " << tolerancia;
}

// The dummy radio's frequency, as rigctl reads it.
std::int64_t frequenciaDo(const DaemonHamlib &rig)
{
    return rig.cliente({QStringLiteral("f")}).value(0).toLongLong();
}

// The dummy radio and rotor on their own ports, each with its client.
class ComDaemons : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(rig.inicia()) << rig.erro().toStdString();
        ASSERT_TRUE(rot.inicia()) << rot.erro().toStdString();
        radio.conexao().conecta(Local, rig.porta());
        rotor.conexao().conecta(Local, rot.porta());
        ASSERT_TRUE(apoio::esperaQue([&] { return radio.conexao().conectada() && rotor.conexao().conectada(); }));
    }

    DaemonHamlib rig{QStringLiteral("rigctld")};
    DaemonHamlib rot{QStringLiteral("rotctld")};
    RadioHamlib radio{apoio::Curtos};
    RotorHamlib rotor{apoio::Curtos};
};

// Through a whole pass, every 20 s: the dummy radio is where f·(1 − ṙ/c) of
// that instant says, in the downlink's mode and bandwidth, and its level is
// read; the follow ends after LOS.
TEST_F(ComDaemons, SintonizaODopplerDeCadaInstante)
{
    const PassagemDoTeste p("FM-LEO-1", "2024-04-09T14:30:00Z");
    const Transmissor t = apoio::transmissor("GMSK 9k6 telemetry");
    Seguidor s(p, t, 15'000, &radio, &rotor);
    int ciclos = 0;
    for (Instante i = p.passagem.aos.instante - seconds(20); i <= p.passagem.los.instante + seconds(20);
         i += seconds(20), ++ciclos) {
        ASSERT_TRUE(s.cicloEm(i)) << escreveInstante(i);
        EXPECT_TRUE(s.erros().isEmpty()) << s.textoDosErros();
        EXPECT_TRUE(perto(frequenciaDo(rig), p.ouvidoEm(437'250'000, i), 1)) << escreveInstante(i);
        EXPECT_EQ(s.medicao().ciclo.radio.descida, frequenciaDo(rig));
        EXPECT_TRUE(s.medicao().medido) << escreveInstante(i);
        EXPECT_EQ(s.terminou(), i > p.passagem.los.instante);
    }
    EXPECT_GT(ciclos, 30);
    EXPECT_TRUE(s.acompanhador().algumAparelhoRespondeu());
    EXPECT_EQ(rig.cliente({QStringLiteral("m")}), (QStringList{QStringLiteral("FM"), QStringLiteral("15000")}));
}

// The user turns the dial between two cycles: the next ones keep the spot
// they chose and follow its Doppler shift, instead of tuning back.
TEST_F(ComDaemons, DialMudadoEhMantido)
{
    const PassagemDoTeste p("FM-LEO-1", "2024-04-09T14:30:00Z");
    Seguidor s(p, apoio::transmissor("GMSK 9k6 telemetry"), 15'000, &radio, nullptr);
    const Instante tca = p.passagem.tca.instante;
    ASSERT_TRUE(s.cicloEm(tca - seconds(60)));
    ASSERT_TRUE(s.cicloEm(tca - seconds(50)));
    const std::int64_t dial = frequenciaDo(rig) + 2'500;
    rig.cliente({QStringLiteral("F"), QString::number(dial)});
    ASSERT_EQ(frequenciaDo(rig), dial);

    // The dial is read at the rate its frequency was set for, 10 s before:
    // the 2.5 kHz turned, and not the Doppler drift of those 10 s.
    const long double escolhida = dial / (1 - static_cast<long double>(p.taxa(tca - seconds(50))) / 299792.458L);
    EXPECT_NEAR(static_cast<double>(escolhida - 437'250'000), 2'500, 10);
    for (Instante i = tca - seconds(40); i <= tca + seconds(90); i += seconds(10)) {
        ASSERT_TRUE(s.cicloEm(i));
        EXPECT_TRUE(s.erros().isEmpty()) << s.textoDosErros();
        EXPECT_TRUE(perto(frequenciaDo(rig), p.ouvidoEm(escolhida, i), 1)) << escreveInstante(i);
    }
}

// A linear transponder: the downlink on VFO A, the uplink that lands on the
// same spot of the passband on VFO B with split on; turning the dial up
// moves the uplink of an inverting transponder down.
TEST_F(ComDaemons, SubidaDoTransponderNoVfoB)
{
    const PassagemDoTeste p("LINEAR-1400-1", "2024-04-10T23:00:00Z");
    Seguidor s(p, apoio::transmissor("Mode V/U (J) Linear"), 2'400, &radio, nullptr);
    // rigctl 4.5.4 answers "i" through the network with VFO A's frequency:
    // VFO B is asked of the daemon itself.
    const auto vfoB = [&] { return rig.direto("i").toLongLong(); };
    Instante ultimo = p.passagem.aos.instante;
    for (Instante i = p.passagem.aos.instante; i <= p.passagem.tca.instante; i += seconds(60)) {
        ASSERT_TRUE(s.cicloEm(i));
        EXPECT_TRUE(s.erros().isEmpty()) << s.textoDosErros();
        EXPECT_TRUE(perto(frequenciaDo(rig), p.ouvidoEm(435'850'000, i), 1)) << escreveInstante(i);
        EXPECT_TRUE(perto(vfoB(), p.enviadoEm(145'950'000, i), 1)) << escreveInstante(i);
        ultimo = i;
    }
    EXPECT_EQ(rig.cliente({QStringLiteral("s")}), (QStringList{QStringLiteral("1"), QStringLiteral("VFOB")}));
    EXPECT_EQ(rig.cliente({QStringLiteral("m")}), (QStringList{QStringLiteral("USB"), QStringLiteral("2400")}));

    rig.cliente({QStringLiteral("F"), QString::number(frequenciaDo(rig) + 10'000)});
    const Instante visto = p.passagem.tca.instante + seconds(30);
    // The dial is read at the rate its frequency was set for.
    const long double escolhida = frequenciaDo(rig) / (1 - static_cast<long double>(p.taxa(ultimo)) / 299792.458L);
    ASSERT_TRUE(s.cicloEm(visto));
    EXPECT_TRUE(perto(vfoB(), p.enviadoEm(145'950'000 - (escolhida - 435'850'000), visto), 1));
    EXPECT_LT(vfoB(), p.enviadoEm(145'950'000, visto) - 9'000);
}

// The rotator is sent each position as the satellite moves past the
// threshold, every one taken; it waits at the AOS azimuth, which the dummy
// reaches in a couple of seconds from where it starts.
TEST_F(ComDaemons, RotorRecebeCadaPosicao)
{
    const PassagemDoTeste p("SSO-CUBE-1", "2024-04-10T09:00:00Z");
    ASSERT_LT(p.passagem.aos.azimute, 20);
    Seguidor s(p, apoio::transmissor("BPSK 1k2 telemetry"), 2'400, nullptr, &rotor);
    ASSERT_TRUE(s.cicloEm(p.passagem.aos.instante - seconds(30)));
    EXPECT_TRUE(s.erros().isEmpty()) << s.textoDosErros();
    ASSERT_TRUE(s.medicao().ciclo.rotor);
    const double aos = p.passagem.aos.azimute;
    EXPECT_TRUE(apoio::esperaQue([&] {
        const QStringList posicao = rot.cliente({QStringLiteral("p")});
        return std::abs(posicao.value(0).toDouble() - aos) < 0.1 && posicao.value(1).toDouble() == 0;
    })) << aos;

    int enviadas = 0;
    for (Instante i = p.passagem.aos.instante; i <= p.passagem.los.instante; i += seconds(10)) {
        ASSERT_TRUE(s.cicloEm(i));
        EXPECT_TRUE(s.erros().isEmpty()) << s.textoDosErros();
        enviadas += s.medicao().ciclo.rotor.has_value();
    }
    EXPECT_GT(enviadas, 10);
}

// A daemon that dies mid-pass: the cycles say so and carry on; started
// again, it is reconnected and the radio is tuned as before, the dummy's
// fresh frequency not taken for the user's dial.
TEST_F(ComDaemons, DaemonMortoEReconectado)
{
    const PassagemDoTeste p("FM-LEO-1", "2024-04-09T14:30:00Z");
    Seguidor s(p, apoio::transmissor("GMSK 9k6 telemetry"), 15'000, &radio, nullptr);
    QSignalSpy caiu(&radio.conexao(), &ConexaoHamlib::caiu);
    const Instante aos = p.passagem.aos.instante;
    ASSERT_TRUE(s.cicloEm(aos + seconds(60)));
    ASSERT_TRUE(s.cicloEm(aos + seconds(70)));
    EXPECT_TRUE(s.erros().isEmpty()) << s.textoDosErros();

    rig.mata();
    const QString nome = QStringLiteral("rigctld em 127.0.0.1:%1").arg(rig.porta());
    ASSERT_TRUE(s.cicloEm(aos + seconds(80)));
    ASSERT_FALSE(s.erros().isEmpty());
    EXPECT_TRUE(s.erros().front().startsWith(nome)) << s.textoDosErros();
    ASSERT_TRUE(apoio::esperaQue([&] { return caiu.count() > 0; }));
    EXPECT_EQ(caiu.front().front().toString(),
              nome + QStringLiteral(": o daemon fechou a conexão; nova tentativa em 0,1 s"));
    // Until it comes back, the cycles say the last attempt was refused.
    ASSERT_TRUE(apoio::esperaQue([&] { return caiu.count() > 1; }));
    ASSERT_TRUE(s.cicloEm(aos + seconds(90)));
    EXPECT_EQ(s.erros(),
              QStringList{nome
                          + QStringLiteral(": sem conexão: a conexão foi recusada (o daemon está "
                                           "rodando nessa porta?)")});

    ASSERT_TRUE(rig.inicia()) << rig.erro().toStdString();
    ASSERT_TRUE(apoio::esperaQue([&] { return radio.conexao().conectada(); }));
    for (Instante i = aos + seconds(100); i <= aos + seconds(130); i += seconds(10)) {
        ASSERT_TRUE(s.cicloEm(i));
        EXPECT_TRUE(s.erros().isEmpty()) << s.textoDosErros();
        EXPECT_TRUE(perto(frequenciaDo(rig), p.ouvidoEm(437'250'000, i), 1)) << escreveInstante(i);
    }
}

struct CasoDaVirada {
    const char *elevacaoMaxima; // the dummy rotor's max_el
    bool aceita;
};

class Virada : public testing::TestWithParam<CasoDaVirada> {};

// A pass through the zenith followed over it: past the zenith the rotator
// is sent elevations beyond 90°, which a rotator that stops at 90° refuses
// with a message that says why, and one that goes to 180° takes.
TEST_P(Virada, AlemDe90Graus)
{
    DaemonHamlib rot(QStringLiteral("rotctld"),
                     {QStringLiteral("-C"), QStringLiteral("max_el=%1").arg(GetParam().elevacaoMaxima)});
    ASSERT_TRUE(rot.inicia()) << rot.erro().toStdString();
    RotorHamlib rotor(apoio::Curtos);
    rotor.conexao().conecta(Local, rot.porta());
    ASSERT_TRUE(apoio::esperaQue([&] { return rotor.conexao().conectada(); }));
    const PassagemDoTeste p("ELIPTICO-1", "2024-04-09T17:50:00Z");
    ASSERT_GE(p.passagem.tca.elevacao, ElevacaoDaVirada);
    Seguidor s(p, apoio::transmissor("GMSK 9k6 telemetry"), 15'000, nullptr, &rotor, {5, true});

    ASSERT_TRUE(s.cicloEm(p.passagem.tca.instante - seconds(60)));
    EXPECT_TRUE(s.erros().isEmpty()) << s.textoDosErros();
    ASSERT_TRUE(s.cicloEm(p.passagem.tca.instante + seconds(90)));
    ASSERT_TRUE(s.medicao().ciclo.rotor);
    const PosicaoDoRotor alem = *s.medicao().ciclo.rotor;
    ASSERT_GT(alem.elevacao, 90);
    if (GetParam().aceita) {
        EXPECT_TRUE(s.erros().isEmpty()) << s.textoDosErros();
        return;
    }
    EXPECT_EQ(s.erros(),
              QStringList{QStringLiteral("rotctld em 127.0.0.1:%1 recusou «P %2 %3»: parâmetro inválido "
                                         "(RPRT -1); além de 90° de elevação, só um rotor que vá a 180°")
                              .arg(rot.porta())
                              .arg(alem.azimute, 0, 'f', 1)
                              .arg(alem.elevacao, 0, 'f', 1)});
    // Refused, it is sent again at the next cycle.
    ASSERT_TRUE(s.cicloEm(p.passagem.tca.instante + seconds(91)));
    EXPECT_TRUE(s.medicao().ciclo.rotor);
}

INSTANTIATE_TEST_SUITE_P(Rotor, Virada, testing::Values(CasoDaVirada{"90", false}, CasoDaVirada{"180", true}),
                         [](const testing::TestParamInfo<CasoDaVirada> &caso) {
                             return std::string("ate_") + caso.param.elevacaoMaxima;
                         });

struct CasoDeServidor {
    QByteArray resposta;  // to every command; empty: none ever
    const char *mensagem; // after "rigctld em 127.0.0.1:PORTA"
    const char *nome;
};

class ServidorQueFalha : public testing::TestWithParam<CasoDeServidor> {};

// What no daemon should answer, or no answer at all: the cycle is over
// within the time-out with a message that says what came.
TEST_P(ServidorQueFalha, CicloDizPorque)
{
    const CasoDeServidor &caso = GetParam();
    ServidorFalso servidor(sempre(caso.resposta));
    RadioHamlib radio(apoio::Curtos);
    radio.conexao().conecta(Local, servidor.porta());
    ASSERT_TRUE(apoio::esperaQue([&] { return radio.conexao().conectada(); }));
    const PassagemDoTeste p("FM-LEO-1", "2024-04-09T14:30:00Z");
    Seguidor s(p, apoio::transmissor("GMSK 9k6 telemetry"), 15'000, &radio, nullptr);
    ASSERT_TRUE(s.cicloEm(p.passagem.tca.instante));
    EXPECT_EQ(s.erros().value(0).toStdString(),
              QStringLiteral("rigctld em 127.0.0.1:%1").arg(servidor.porta()).toStdString() + caso.mensagem);
    EXPECT_FALSE(s.medicao().medido);
}

const CasoDeServidor CasosDeServidor[] = {
    {"isto não é o Hamlib\n", ": a resposta não é do protocolo do Hamlib: «isto não é o Hamlib»", "lixo"},
    {"RPRT -11\n", " recusou «f»: função indisponível neste aparelho (RPRT -11)", "erro_do_hamlib"},
    {"get_freq:\nFrequency: muitos\nRPRT 0\n", " respondeu «muitos» onde se esperava um número", "nao_numero"},
    {"", ": não respondeu em 0,3 s", "mudo"},
};

INSTANTIATE_TEST_SUITE_P(Tabela, ServidorQueFalha, testing::ValuesIn(CasosDeServidor),
                         [](const testing::TestParamInfo<CasoDeServidor> &caso) { return caso.param.nome; });

// A port nothing listens on: each cycle says the connection was refused.
TEST(PortaRecusada, CicloDizPorque)
{
    const quint16 porta = portaLivre();
    RadioHamlib radio(apoio::Curtos);
    QSignalSpy caiu(&radio.conexao(), &ConexaoHamlib::caiu);
    radio.conexao().conecta(Local, porta);
    ASSERT_TRUE(apoio::esperaQue([&] { return caiu.count() > 0; }));
    const PassagemDoTeste p("FM-LEO-1", "2024-04-09T14:30:00Z");
    Seguidor s(p, apoio::transmissor("GMSK 9k6 telemetry"), 15'000, &radio, nullptr);
    ASSERT_TRUE(s.cicloEm(p.passagem.tca.instante));
    EXPECT_EQ(s.erros(),
              QStringList{QStringLiteral("rigctld em 127.0.0.1:%1: sem conexão: a conexão foi recusada (o "
                                         "daemon está rodando nessa porta?)")
                              .arg(porta)});
    EXPECT_FALSE(s.acompanhador().algumAparelhoRespondeu());
}

// A radio without split (a receiver behind its own rigctl server) refuses
// the uplink every cycle: the dial is still the user's.
TEST(RadioSemSplit, DialAindaMantido)
{
    std::int64_t frequencia = 145'000'000;
    ServidorFalso servidor([&](const QByteArray &comando) -> QByteArray {
        const QByteArray argumentos = comando.mid(3);
        if (comando.startsWith("+F "))
            frequencia = argumentos.toLongLong();
        if (comando.startsWith("+F "))
            return "set_freq: " + argumentos + "\nRPRT 0\n";
        if (comando == "+f")
            return "get_freq:\nFrequency: " + QByteArray::number(static_cast<qlonglong>(frequencia)) + "\nRPRT 0\n";
        if (comando.startsWith("+M "))
            return "set_mode: " + argumentos + "\nRPRT 0\n";
        if (comando.startsWith("+l "))
            return "get_level: STRENGTH\n-20\nRPRT 0\n";
        return "RPRT -11\n";
    });
    RadioHamlib radio(apoio::Curtos);
    radio.conexao().conecta(Local, servidor.porta());
    ASSERT_TRUE(apoio::esperaQue([&] { return radio.conexao().conectada(); }));
    const PassagemDoTeste p("LINEAR-1400-1", "2024-04-10T23:00:00Z");
    Seguidor s(p, apoio::transmissor("Mode V/U (J) Linear"), 2'400, &radio, nullptr);
    const Instante tca = p.passagem.tca.instante;
    ASSERT_TRUE(s.cicloEm(tca));
    ASSERT_TRUE(s.cicloEm(tca + seconds(1)));
    EXPECT_TRUE(s.erros().join(QLatin1Char(' ')).contains(QStringLiteral("recusou «I ")));
    const std::int64_t dial = frequencia + 7'000;
    frequencia = dial;
    // Kept, moved only by the Doppler shift of a second or two at TCA.
    ASSERT_TRUE(s.cicloEm(tca + seconds(2)));
    EXPECT_TRUE(perto(frequencia, dial, 300)) << frequencia - dial;
    ASSERT_TRUE(s.cicloEm(tca + seconds(3)));
    EXPECT_TRUE(perto(frequencia, dial, 600)) << frequencia - dial;
}

// A follower gone while a device has not answered: the late answer finds
// nothing to call.
TEST(AcompanhadorDesfeito, RespostaTardiaIgnorada)
{
    ServidorFalso mudo(sempre({}));
    RadioHamlib radio(apoio::Curtos);
    QSignalSpy caiu(&radio.conexao(), &ConexaoHamlib::caiu);
    radio.conexao().conecta(Local, mudo.porta());
    ASSERT_TRUE(apoio::esperaQue([&] { return radio.conexao().conectada(); }));
    const PassagemDoTeste p("FM-LEO-1", "2024-04-09T14:30:00Z");
    {
        Seguidor s(p, apoio::transmissor("GMSK 9k6 telemetry"), 15'000, &radio, nullptr);
        s.acompanhador().executaCiclo();
    }
    ASSERT_TRUE(apoio::esperaQue([&] { return caiu.count() > 0; }));
}

// Started on its timer, a cycle comes at once and then at each interval
// until the clock passes LOS.
TEST(AcompanhadorNoTemporizador, CiclosAteOLos)
{
    const PassagemDoTeste p("FM-LEO-1", "2024-04-09T14:30:00Z");
    const Transmissor t = apoio::transmissor("GMSK 9k6 telemetry");
    const FaixaDeSintonia faixa = faixaDe(t, 15'000);
    const OrcamentoDaPassagem orcamento(apoio::enlaceComEirp(0), Receptor{15'000}, EscalaS::VHF, faixa.centro);
    int chamadas = 0;
    const Instante instantes[] = {p.passagem.aos.instante, p.passagem.tca.instante,
                                  p.passagem.los.instante + seconds(1)};
    Acompanhador a({p.satelite, p.observador, p.passagem, orcamento, SintoniaDoAcompanhamento(faixa, {}), {}},
                   {QStringLiteral("FM"), 15'000, EscalaS::VHF}, nullptr, nullptr,
                   [&] { return instantes[std::min(chamadas++, 2)]; });
    bool terminou = false;
    QObject::connect(&a, &Acompanhador::terminou, [&] { terminou = true; });
    a.inicia(CicloMinimo);
    EXPECT_EQ(a.acompanhamento().medicoes().size(), 1u);
    ASSERT_TRUE(apoio::esperaQue([&] { return terminou; }));
    EXPECT_EQ(a.acompanhamento().medicoes().size(), 3u);
    EXPECT_EQ(chamadas, 3);
    EXPECT_FALSE(a.algumAparelhoRespondeu());
}

// A satellite that cannot be propagated to the cycle's instant (the SGP4
// verification set's 28872, below the surface 55 minutes after its epoch):
// the follow fails with the propagator's message and stops.
TEST(AcompanhadorSemOrbita, Falha)
{
    const Sgp4 decai(leElementosSgp4("1 28872U 05037B   05333.02012661  .25992681  00000-0  24476-3 0  1534",
                                     "2 28872  96.4736 157.9986 0303955 244.0492 110.6523 16.46015938 10708"));
    const Instante epoca = leInstante("2005-11-29T00:30:00Z");
    const Passagem passagem{{epoca, 10, 0}, {epoca + seconds(300), 100, 40}, {epoca + seconds(600), 190, 0}, false};
    const OrcamentoDaPassagem orcamento(apoio::enlaceComEirp(0), Receptor{}, EscalaS::VHF, 145'800'000.0L);
    const Observador observador(orbitas::SaoPaulo);
    Acompanhador a(
        {decai, observador, passagem, orcamento, SintoniaDoAcompanhamento(faixaEm(145'800'000, 2'400), {}), {}},
        {QStringLiteral("FM"), 2'400, EscalaS::VHF}, nullptr, nullptr,
        [&] { return epoca + std::chrono::minutes(60); });
    QSignalSpy falhou(&a, &Acompanhador::falhou);
    a.inicia(CicloPadrao);
    ASSERT_EQ(falhou.count(), 1);
    EXPECT_EQ(falhou.front().front().toString().toStdString(), mensagemDoErro(ErroSgp4::Decaiu));
    EXPECT_TRUE(a.acompanhamento().medicoes().empty());
}

} // namespace
