#include "model/acompanhamento/sintonia.h"

#include "model/elementos/tle.h"
#include "model/passagens/busca_de_passagens.h"
#include "model/passagens/orcamento_passagem.h"
#include "tests/model/apoio.h"
#include "tests/model/orbitas.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

// The radio's frequencies through a pass: the Doppler shift of each instant,
// the user's dial taken from a read-back and followed, kept in the band, and
// a linear transponder's uplink landing on the spot listened to.

namespace {

constexpr long double C = 299792.458L; // km/s

// f·(1 − ṙ/c), rounded to the Hz: what the radio must be set to.
std::int64_t ouvidoEm(long double hertz, double taxa)
{
    return std::llround(hertz * (1 - static_cast<long double>(taxa) / C));
}

// The satellite frequency heard at `radio` Hz.
long double doRadio(long double radio, double taxa)
{
    return radio * C / (C - static_cast<long double>(taxa));
}

// The uplink to send so that the satellite hears `hertz`: its own motion
// shifts what it hears by the same factor.
std::int64_t enviadoEm(long double hertz, double taxa)
{
    return std::llround(hertz * C / (C - static_cast<long double>(taxa)));
}

// FM on 145.8 MHz heard in 15 kHz.
const FaixaDeSintonia Fm = faixaEm(145'800'000, 15'000);

TEST(Sintonia, NoPrimeiroCicloNaoHaDial)
{
    SintoniaDoAcompanhamento s(Fm, std::nullopt);
    // Whatever the radio was left on before the pass is not the user's dial.
    s.leDial(144'000'000);
    EXPECT_EQ(s.descidaNoSatelite(), 145'800'000);
    const FrequenciasDoRadio f = s.frequencias(-6.5);
    EXPECT_EQ(f.descida, ouvidoEm(145'800'000, -6.5));
    EXPECT_FALSE(f.subida);
}

struct CasoDeLeitura {
    std::int64_t desvio; // Hz, read back less set
    bool ehDial;
    const char *nome;
};

class LeituraDoDial : public testing::TestWithParam<CasoDeLeitura> {};

// A read-back within the radio's tuning step of what was set is not the
// dial; beyond it, the satellite frequency it stands for is followed.
TEST_P(LeituraDoDial, ForaDaToleranciaEhODial)
{
    const CasoDeLeitura &caso = GetParam();
    SintoniaDoAcompanhamento s(Fm, std::nullopt);
    const std::int64_t definida = s.frequencias(-5.2).descida;
    const std::int64_t lida = definida + caso.desvio;
    s.leDial(lida);
    if (caso.ehDial) {
        EXPECT_NEAR(static_cast<double>(s.descidaNoSatelite()), static_cast<double>(doRadio(lida, -5.2)), 1e-6);
        // Set where the user left it, moved only by the Doppler shift's
        // change since.
        EXPECT_EQ(s.frequencias(-5.1).descida, ouvidoEm(doRadio(lida, -5.2), -5.1));
    } else {
        EXPECT_EQ(s.descidaNoSatelite(), 145'800'000);
        EXPECT_EQ(s.frequencias(-5.1).descida, ouvidoEm(145'800'000, -5.1));
    }
}

const CasoDeLeitura CasosDeLeitura[] = {
    {0, false, "igual"},
    {ToleranciaDoDial, false, "na_tolerancia_acima"},
    {-ToleranciaDoDial, false, "na_tolerancia_abaixo"},
    {ToleranciaDoDial + 1, true, "logo_acima"},
    {-ToleranciaDoDial - 1, true, "logo_abaixo"},
    {2'500, true, "meio_canal"},
    {-5'000, true, "cinco_kHz_abaixo"},
};

INSTANTIATE_TEST_SUITE_P(Tabela, LeituraDoDial, testing::ValuesIn(CasosDeLeitura),
                         [](const testing::TestParamInfo<CasoDeLeitura> &caso) { return caso.param.nome; });

// Once moved, the spot the user chose is followed through the Doppler
// shifts of the later instants, and a later read-back that is what was set
// leaves it where it is.
TEST(Sintonia, DialSeguidoNasTaxasSeguintes)
{
    SintoniaDoAcompanhamento s(Fm, std::nullopt);
    s.frequencias(-5.9);
    const std::int64_t lida = ouvidoEm(145'800'000, -5.9) + 3'000;
    s.leDial(lida);
    const long double escolhida = doRadio(lida, -5.9);
    for (const double taxa : {-5.9, -4.0, -1.0, 0.0, 2.5, 6.8}) {
        const FrequenciasDoRadio f = s.frequencias(taxa);
        EXPECT_EQ(f.descida, ouvidoEm(escolhida, taxa)) << taxa;
        s.leDial(f.descida + ToleranciaDoDial);
        EXPECT_NEAR(static_cast<double>(s.descidaNoSatelite()), static_cast<double>(escolhida), 1e-6) << taxa;
    }
}

// The dial read one cycle later, at another range rate, is still the spot
// the user chose: 3 kHz above what was set near TCA at 437 MHz, where the
// rate changes by 1.3 km/s in a 10 s cycle, and not 3 kHz less the Doppler
// drift of the cycle (about 1.9 kHz there).
TEST(Sintonia, DialSemODesvioDoCiclo)
{
    const FaixaDeSintonia faixa = faixaEm(437'000'000, 15'000);
    SintoniaDoAcompanhamento s(faixa, std::nullopt);
    const std::int64_t definida = s.frequencias(-0.65).descida;
    s.leDial(definida + 3'000);
    EXPECT_NEAR(static_cast<double>(s.descidaNoSatelite()), static_cast<double>(doRadio(definida + 3'000, -0.65)),
                1e-6);
    EXPECT_EQ(s.frequencias(0.65).descida, ouvidoEm(doRadio(definida + 3'000, -0.65), 0.65));
}

// A dial turned off the band is followed from the band's edge: the radio is
// never sent a frequency outside the downlink's band.
TEST(Sintonia, DialPresoAFaixa)
{
    for (const auto &[desvio, borda] : {std::pair{50'000, Fm.alta}, std::pair{-50'000, Fm.baixa}}) {
        SintoniaDoAcompanhamento s(Fm, std::nullopt);
        s.frequencias(3.0);
        s.leDial(ouvidoEm(145'800'000, 3.0) + desvio);
        EXPECT_EQ(s.descidaNoSatelite(), borda) << desvio;
        EXPECT_EQ(s.frequencias(3.1).descida, ouvidoEm(borda, 3.1)) << desvio;
    }
}

// The last frequencies did not reach the radio: what it reads says nothing
// of the dial.
TEST(Sintonia, EsquecidaNaoLeDial)
{
    SintoniaDoAcompanhamento s(Fm, std::nullopt);
    s.frequencias(-2.0);
    s.esquece();
    s.leDial(145'000'000);
    EXPECT_EQ(s.descidaNoSatelite(), 145'800'000);
}

// Mode V/U (J), as tests/cli/transmissores.json has it: 145.9–146.0 MHz up,
// 435.8–435.9 MHz down.
Transmissor transponder(bool invertido)
{
    Transmissor t;
    t.tipo = TipoDeTransmissor::Transponder;
    t.subidaBaixa = 145'900'000;
    t.subidaAlta = 146'000'000;
    t.descidaBaixa = 435'800'000;
    t.descidaAlta = 435'900'000;
    t.invertido = invertido;
    t.modo = "USB";
    return t;
}

TEST(Sintonia, FaixaESubidaDoTransmissor)
{
    const FaixaDeSintonia passante = faixaDe(transponder(true), 2'400);
    EXPECT_EQ(passante.baixa, 435'800'000);
    EXPECT_EQ(passante.alta, 435'900'000);
    EXPECT_EQ(passante.centro, 435'850'000);
    Transmissor fm;
    fm.descidaBaixa = 145'800'000;
    const FaixaDeSintonia unica = faixaDe(fm, 15'000);
    EXPECT_EQ(unica.baixa, 145'792'500);
    EXPECT_EQ(unica.alta, 145'807'500);
    EXPECT_EQ(unica.centro, 145'800'000);

    EXPECT_FALSE(subidaDe(fm));
    Transmissor semSubida = transponder(false);
    semSubida.subidaAlta.reset();
    EXPECT_FALSE(subidaDe(semSubida));
    Transmissor descidaUnica = transponder(false);
    descidaUnica.descidaAlta.reset();
    EXPECT_FALSE(subidaDe(descidaUnica));
    Transmissor transceptor = transponder(false);
    transceptor.tipo = TipoDeTransmissor::Transceptor;
    EXPECT_FALSE(subidaDe(transceptor));
    ASSERT_TRUE(subidaDe(transponder(true)));
    EXPECT_TRUE(subidaDe(transponder(true))->invertida);
}

struct CasoDeSubida {
    bool invertido;
    std::int64_t acimaDaBaixa; // Hz above the downlink's bottom the user listens
    long double subida;        // Hz at the satellite
    const char *nome;
};

class SubidaDoTransponderLinear : public testing::TestWithParam<CasoDeSubida> {};

// The uplink lands on the spot listened to: an inverting transponder takes
// the top of its uplink to the bottom of its downlink. It is sent corrected
// for the Doppler shift the satellite hears: lower while it approaches.
TEST_P(SubidaDoTransponderLinear, CaiNoPontoOuvido)
{
    const CasoDeSubida &caso = GetParam();
    const Transmissor t = transponder(caso.invertido);
    SintoniaDoAcompanhamento s(faixaDe(t, 2'400), subidaDe(t));
    s.frequencias(-4.0);
    const long double descida = 435'800'000 + static_cast<long double>(caso.acimaDaBaixa);
    s.leDial(ouvidoEm(descida, -4.0));
    ASSERT_TRUE(s.subidaNoSatelite());
    EXPECT_NEAR(static_cast<double>(*s.subidaNoSatelite()), static_cast<double>(caso.subida), 1.0);
    for (const double taxa : {-4.0, 0.0, 4.0}) {
        const FrequenciasDoRadio f = s.frequencias(taxa);
        ASSERT_TRUE(f.subida);
        EXPECT_NEAR(static_cast<double>(*f.subida), static_cast<double>(enviadoEm(caso.subida, taxa)), 1.0) << taxa;
    }
    EXPECT_LT(*s.frequencias(-4.0).subida, *s.frequencias(4.0).subida);
}

const CasoDeSubida CasosDeSubida[] = {
    {true, 50'000, 145'950'000, "invertido_no_centro"},     {true, 10'000, 145'990'000, "invertido_perto_da_base"},
    {true, 90'000, 145'910'000, "invertido_perto_do_topo"}, {false, 50'000, 145'950'000, "direto_no_centro"},
    {false, 10'000, 145'910'000, "direto_perto_da_base"},   {false, 90'000, 145'990'000, "direto_perto_do_topo"},
};

INSTANTIATE_TEST_SUITE_P(Tabela, SubidaDoTransponderLinear, testing::ValuesIn(CasosDeSubida),
                         [](const testing::TestParamInfo<CasoDeSubida> &caso) { return caso.param.nome; });

// Before the user touches the dial the transponder is tuned at its middle.
TEST(Sintonia, TransponderComecaNoCentro)
{
    const Transmissor t = transponder(true);
    SintoniaDoAcompanhamento s(faixaDe(t, 2'400), subidaDe(t));
    const FrequenciasDoRadio f = s.frequencias(0);
    EXPECT_EQ(f.descida, 435'850'000);
    EXPECT_EQ(f.subida, 145'950'000);
}

// The radio is tuned to the Hz where the passes' budget says the downlink
// is heard at that instant, whatever the frequency.
TEST(Sintonia, ConcordaComOOrcamentoAoHertz)
{
    using namespace orbitas;
    const Sgp4 satelite(leElementosSgp4(Estacao400.linha1, Estacao400.linha2));
    const Observador observador(SaoPaulo);
    const Instante inicio = leInstante("2024-04-09T12:00:00Z");
    const ResultadoPassagens r = passagens(satelite, observador, inicio, inicio + std::chrono::hours(12));
    ASSERT_FALSE(r.passagens.empty());
    const Passagem &p = r.passagens.front();
    for (const long double hertz : {145'800'000.0L, 436'795'000.0L, 435'850'000.5L, 10'489'550'000.0L, 137'500.0L}) {
        const OrcamentoDaPassagem orcamento(apoio::enlaceComEirp(0), Receptor{}, EscalaS::VHF, hertz);
        for (Instante t = p.aos.instante; t <= p.los.instante; t += std::chrono::milliseconds(7300)) {
            const Visada v = observador.visada(satelite, t).visada;
            SintoniaDoAcompanhamento s(faixaEm(hertz, 2'400), std::nullopt);
            EXPECT_EQ(s.frequencias(v.taxaDistancia).descida, std::llround(orcamento.ponto(t, v).frequencia * 1e6L))
                << static_cast<double>(hertz) << " " << escreveInstante(t);
            EXPECT_EQ(std::llround(naEstacao(hertz, v.taxaDistancia)), ouvidoEm(hertz, v.taxaDistancia));
        }
    }
}

} // namespace
