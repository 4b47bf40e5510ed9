#include "model/acompanhamento/apontamento.h"

#include "model/elementos/conjuntos_tle.h"
#include "model/orbita/vetor3.h"
#include "tests/model/orbitas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

// Where the rotator is sent through a pass: the AOS azimuth before it, the
// satellite during it, LOS after it, a new position only past the
// threshold, and a pass through the zenith from the far side.

namespace {

using std::chrono::minutes;

const Instante Aos = leInstante("2024-04-10T05:01:54Z");

// A pass rising in the north-west, crossing north, highest at `elevacao`.
Passagem passagem(double elevacao)
{
    return {{Aos, 336, 0}, {Aos + minutes(7), 64, elevacao}, {Aos + minutes(14), 151.5, 0}, false};
}

// tests/cli/amateur.txt: the sets the command's suites follow.
std::string amadoresDoTeste()
{
    std::ifstream arquivo(AMADORES);
    std::stringstream texto;
    texto << arquivo.rdbuf();
    return texto.str();
}

Visada em(double azimute, double elevacao)
{
    return {azimute, elevacao, 1200, -3};
}

void esperaPosicao(const std::optional<PosicaoDoRotor> &p, double azimute, double elevacao)
{
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->azimute, azimute);
    EXPECT_DOUBLE_EQ(p->elevacao, elevacao);
}

TEST(Apontamento, DiferencaDeAzimuteAtravessaONorte)
{
    EXPECT_DOUBLE_EQ(diferencaDeAzimute(359, 1), 2);
    EXPECT_DOUBLE_EQ(diferencaDeAzimute(1, 359), 2);
    EXPECT_DOUBLE_EQ(diferencaDeAzimute(0, 360), 0);
    EXPECT_DOUBLE_EQ(diferencaDeAzimute(10, 190), 180);
    EXPECT_DOUBLE_EQ(diferencaDeAzimute(90, 271), 179);
    EXPECT_DOUBLE_EQ(diferencaDeAzimute(350, 20), 30);
}

// Waiting at the AOS azimuth on the horizon before AOS, whatever the
// satellite below it; on it during the pass, never below the horizon; at
// the LOS azimuth after.
TEST(Apontamento, AntesDuranteEDepois)
{
    const ApontamentoDoRotor rotor(passagem(40), {});
    EXPECT_FALSE(rotor.virado());
    const PosicaoDoRotor antes = rotor.alvo(Aos - minutes(3), em(300, -12));
    EXPECT_DOUBLE_EQ(antes.azimute, 336);
    EXPECT_DOUBLE_EQ(antes.elevacao, 0);
    const PosicaoDoRotor durante = rotor.alvo(Aos + minutes(3), em(20.5, 31.2));
    EXPECT_DOUBLE_EQ(durante.azimute, 20.5);
    EXPECT_DOUBLE_EQ(durante.elevacao, 31.2);
    EXPECT_DOUBLE_EQ(rotor.alvo(Aos, em(336.1, -0.01)).elevacao, 0);
    const PosicaoDoRotor depois = rotor.alvo(Aos + minutes(15), em(160, -4));
    EXPECT_DOUBLE_EQ(depois.azimute, 151.5);
    EXPECT_DOUBLE_EQ(depois.elevacao, 0);
}

struct CasoDoLimiar {
    PosicaoDoRotor seguinte; // the satellite's, after (337, 10) was sent
    bool enviada;
    const char *nome;
};

class LimiarDoRotor : public testing::TestWithParam<CasoDoLimiar> {};

// A new position once either angle moved past the threshold (5°) from the
// last one sent; the azimuth measured the short way, across north.
TEST_P(LimiarDoRotor, SoAlemDoLimiar)
{
    const CasoDoLimiar &caso = GetParam();
    ApontamentoDoRotor rotor(passagem(40), {});
    const Instante t = Aos + minutes(1);
    esperaPosicao(rotor.aEnviar(t, em(357, 10)), 357, 10);
    const std::optional<PosicaoDoRotor> p = rotor.aEnviar(t, em(caso.seguinte.azimute, caso.seguinte.elevacao));
    EXPECT_EQ(p.has_value(), caso.enviada);
    if (caso.enviada)
        esperaPosicao(p, caso.seguinte.azimute, caso.seguinte.elevacao);
}

const CasoDoLimiar CasosDoLimiar[] = {
    {{357, 10}, false, "parado"},
    {{1, 10}, false, "quatro_graus_pelo_norte"},
    {{2, 10}, false, "cinco_graus_pelo_norte"},
    {{2.5, 10}, true, "cinco_e_meio_pelo_norte"},
    {{351.5, 10}, true, "cinco_e_meio_para_tras"},
    {{357, 15}, false, "cinco_graus_acima"},
    {{357, 15.5}, true, "cinco_e_meio_acima"},
    {{357, 4.5}, true, "cinco_e_meio_abaixo"},
    {{0, 14}, false, "os_dois_perto"},
    {{177, 10}, true, "do_outro_lado"},
};

INSTANTIATE_TEST_SUITE_P(Tabela, LimiarDoRotor, testing::ValuesIn(CasosDoLimiar),
                         [](const testing::TestParamInfo<CasoDoLimiar> &caso) { return caso.param.nome; });

// The threshold counts from the last position sent, not the last one seen,
// so a slow drift is sent once it adds up; a position the rotator did not
// get is sent again at once.
TEST(Apontamento, LimiarContaDaUltimaEnviada)
{
    ApontamentoDoRotor rotor(passagem(40), {2, false});
    const Instante t = Aos + minutes(2);
    esperaPosicao(rotor.aEnviar(t, em(10, 20)), 10, 20);
    EXPECT_FALSE(rotor.aEnviar(t, em(11, 20)));
    EXPECT_FALSE(rotor.aEnviar(t, em(12, 20)));
    esperaPosicao(rotor.aEnviar(t, em(12.5, 20)), 12.5, 20);
    rotor.esquece();
    esperaPosicao(rotor.aEnviar(t, em(12.6, 20)), 12.6, 20);
    // Before AOS the target stays put, wherever the satellite is below the
    // horizon: sent once.
    ApontamentoDoRotor esperando(passagem(40), {});
    esperaPosicao(esperando.aEnviar(Aos - minutes(9), em(250, -30)), 336, 0);
    EXPECT_FALSE(esperando.aEnviar(Aos - minutes(1), em(320, -4)));
}

struct CasoDaVirada {
    double elevacaoMaxima;
    bool alemDoZenite;
    bool sempreVisivel;
    bool virado;
    const char *nome;
};

class Virada : public testing::TestWithParam<CasoDaVirada> {};

// A pass at or above ElevacaoDaVirada is followed over the zenith when the
// rotator takes elevations to 180°: on the side the satellite rose it is
// followed as it is, past it from the far side (elevation 180 − el, azimuth
// + 180), so the rotator keeps its azimuth about the AOS one.
TEST_P(Virada, SoPassagensAltasComORotorQueVira)
{
    const CasoDaVirada &caso = GetParam();
    Passagem p = passagem(caso.elevacaoMaxima);
    p.sempreVisivel = caso.sempreVisivel;
    const ApontamentoDoRotor rotor(p, {5, caso.alemDoZenite});
    EXPECT_EQ(rotor.virado(), caso.virado);
    const PosicaoDoRotor antes = rotor.alvo(Aos - minutes(1), em(330, -5));
    EXPECT_DOUBLE_EQ(antes.azimute, 336);
    EXPECT_DOUBLE_EQ(antes.elevacao, 0);
    const PosicaoDoRotor subindo = rotor.alvo(Aos + minutes(5), em(10, 60));
    EXPECT_DOUBLE_EQ(subindo.azimute, 10);
    EXPECT_DOUBLE_EQ(subindo.elevacao, 60);
    const PosicaoDoRotor descendo = rotor.alvo(Aos + minutes(9), em(140, 60));
    const PosicaoDoRotor depois = rotor.alvo(Aos + minutes(20), em(150, -20));
    if (caso.virado) {
        EXPECT_DOUBLE_EQ(descendo.azimute, 320);
        EXPECT_DOUBLE_EQ(descendo.elevacao, 120);
        EXPECT_DOUBLE_EQ(depois.azimute, 331.5);
        EXPECT_DOUBLE_EQ(depois.elevacao, 180);
    } else {
        EXPECT_DOUBLE_EQ(descendo.azimute, 140);
        EXPECT_DOUBLE_EQ(descendo.elevacao, 60);
        EXPECT_DOUBLE_EQ(depois.azimute, 151.5);
        EXPECT_DOUBLE_EQ(depois.elevacao, 0);
    }
}

const CasoDaVirada CasosDaVirada[] = {
    {ElevacaoDaVirada, true, false, true, "na_elevacao_da_virada"},
    {89.9, true, false, true, "pelo_zenite"},
    {ElevacaoDaVirada - 0.1, true, false, false, "abaixo_da_virada"},
    {89.9, false, false, false, "rotor_ate_90"},
    {89.9, true, true, false, "sempre_visivel"},
};

INSTANTIATE_TEST_SUITE_P(Tabela, Virada, testing::ValuesIn(CasosDaVirada),
                         [](const testing::TestParamInfo<CasoDaVirada> &caso) { return caso.param.nome; });

// The direction on the sky the rotator points to.
Vetor3 direcao(double azimute, double elevacao)
{
    constexpr double Grau = 3.14159265358979323846 / 180;
    return {std::cos(elevacao * Grau) * std::sin(azimute * Grau), std::cos(elevacao * Grau) * std::cos(azimute * Grau),
            std::sin(elevacao * Grau)};
}

double anguloEntre(const Vetor3 &a, const Vetor3 &b)
{
    return std::acos(std::clamp(produtoEscalar(a, b), -1.0, 1.0)) * 180 / 3.14159265358979323846;
}

// A rotator turning `grausPorSegundo` about each axis, the short way in
// azimuth, standing where `rotor` sends it first and then sent its
// positions second by second through the pass: the largest angle between
// where it points and the satellite.
double maiorErro(ApontamentoDoRotor rotor, const Sgp4 &satelite, const Observador &observador, const Passagem &p,
                 double grausPorSegundo)
{
    const auto ate = [grausPorSegundo](double diferenca) {
        return std::clamp(diferenca, -grausPorSegundo, grausPorSegundo);
    };
    std::optional<PosicaoDoRotor> aponta;
    PosicaoDoRotor alvo{};
    double maior = 0;
    for (Instante t = p.aos.instante; t <= p.los.instante; t += std::chrono::seconds(1)) {
        const Visada v = observador.visada(satelite, t).visada;
        if (const std::optional<PosicaoDoRotor> enviada = rotor.aEnviar(t, v))
            alvo = *enviada;
        if (!aponta)
            aponta = alvo;
        aponta->azimute =
            std::fmod(aponta->azimute + ate(std::remainder(alvo.azimute - aponta->azimute, 360.0)) + 360, 360.0);
        aponta->elevacao += ate(alvo.elevacao - aponta->elevacao);
        maior = std::max(
            maior,
            anguloEntre(direcao(aponta->azimute, aponta->elevacao), direcao(v.azimute, std::max(0.0, v.elevacao))));
    }
    return maior;
}

// The passes through the zenith of a week of tests/cli/amateur.txt over São
// Paulo (88.8° and 86.1°), second by second. Turned over, the rotator
// always points at the satellite, keeps within a quarter turn of the AOS
// azimuth and ends the pass about it; a slow one (1.5°/s) is never 10° off.
// Followed as they are, the azimuth swings through about 180° near TCA and
// the slow rotator lags behind it.
TEST(Apontamento, PassagemPeloZeniteSemMeiaVolta)
{
    using namespace orbitas;
    const auto conjuntos = leConjuntos(amadoresDoTeste());
    const Observador observador(SaoPaulo);
    for (const auto &[nome, aos] :
         {std::pair{"LINEAR-1400-1", "2024-04-10T23:20:00Z"}, std::pair{"ELIPTICO-1", "2024-04-09T18:10:00Z"}}) {
        const std::string procurado = nome;
        const auto conjunto = std::find_if(conjuntos.begin(), conjuntos.end(),
                                           [&procurado](const ConjuntoLido &c) { return c.nome == procurado; });
        ASSERT_NE(conjunto, conjuntos.end());
        const Sgp4 &satelite = *conjunto->sgp4;
        const Instante inicio = leInstante(aos);
        const Passagem p = passagens(satelite, observador, inicio, inicio + std::chrono::hours(1)).passagens.at(0);
        ASSERT_GE(p.tca.elevacao, ElevacaoDaVirada) << nome;
        const ApontamentoDoRotor virado(p, {5, true});
        const ApontamentoDoRotor direto(p, {5, false});
        ASSERT_TRUE(virado.virado());
        double maiorDesvio = 0;
        for (Instante t = p.aos.instante; t <= p.los.instante; t += std::chrono::seconds(1)) {
            const Visada v = observador.visada(satelite, t).visada;
            const PosicaoDoRotor a = virado.alvo(t, v);
            EXPECT_LT(anguloEntre(direcao(a.azimute, a.elevacao), direcao(v.azimute, std::max(0.0, v.elevacao))), 1e-4)
                << nome << " " << escreveInstante(t);
            EXPECT_GE(a.elevacao, 0);
            EXPECT_LE(a.elevacao, 180);
            maiorDesvio = std::max(maiorDesvio, diferencaDeAzimute(a.azimute, p.aos.azimute));
        }
        EXPECT_LE(maiorDesvio, 90.01) << nome;
        const Visada fim = observador.visada(satelite, p.los.instante).visada;
        EXPECT_LT(diferencaDeAzimute(virado.alvo(p.los.instante, fim).azimute, p.aos.azimute), 25) << nome;
        EXPECT_GT(diferencaDeAzimute(direto.alvo(p.los.instante, fim).azimute, p.aos.azimute), 155) << nome;
        EXPECT_LT(maiorErro(virado, satelite, observador, p, 1.5), 10) << nome;
        EXPECT_GT(maiorErro(direto, satelite, observador, p, 1.5), 12) << nome;
    }
}

// A pass a little lower (82.5°) is followed as it is, even with the rotator
// that turns over: turning at 3°/s it keeps within 10° of the satellite,
// where turned over it would be left behind by the half turn at TCA.
TEST(Apontamento, PassagemAltaAbaixoDaViradaSegueDireto)
{
    using namespace orbitas;
    const auto conjuntos = leConjuntos(amadoresDoTeste());
    const auto conjunto =
        std::find_if(conjuntos.begin(), conjuntos.end(), [](const ConjuntoLido &c) { return c.nome == "FM-LEO-1"; });
    ASSERT_NE(conjunto, conjuntos.end());
    const Observador observador(SaoPaulo);
    const Instante inicio = leInstante("2024-04-10T05:00:00Z");
    const Passagem p = passagens(*conjunto->sgp4, observador, inicio, inicio + std::chrono::hours(1)).passagens.at(0);
    ASSERT_GT(p.tca.elevacao, 82);
    const ApontamentoDoRotor rotor(p, {5, true});
    EXPECT_FALSE(rotor.virado());
    EXPECT_LT(maiorErro(rotor, *conjunto->sgp4, observador, p, 3), 10);
}

} // namespace
