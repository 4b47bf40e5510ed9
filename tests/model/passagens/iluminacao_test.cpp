#include "model/passagens/iluminacao.h"

#include "model/elementos/tle.h"
#include "model/orbita/sol.h"
#include "tests/model/orbitas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>
#include <string>
#include <vector>

// The edges of the shadow against an independent computation, made once by
// a small script: the satellite from python3-sgp4 2.15 (Debian), the Sun from
// python3-erfa's epv00 with its aberration, turned to TEME by skyfield 1.45's
// frame; the same umbra (a cone from the Sun's and the Earth's radii),
// scanned every second and bisected to 0.1 ms. Beside each edge, where
// skyfield's own is_sunlit (given that Sun) puts it: it takes the Sun's
// centre, so its edges lie inside the penumbra.

namespace {

using namespace orbitas;
using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;

constexpr double UnidadeAstronomica = 149597870.7; // km

// The Sun 1 au away along a direction of no axis, and a direction across it.
const Vetor3 DirecaoDoSol = {2.0 / 3, 2.0 / 3, 1.0 / 3};
const Vetor3 Transversal = {2.0 / 3, -1.0 / 3, -2.0 / 3};

Vetor3 vezes(double k, const Vetor3 &v)
{
    return {k * v.x, k * v.y, k * v.z};
}

// The point `atras` km behind the Earth's centre along the shadow's axis and
// `doEixo` km off it.
Vetor3 ponto(double atras, double doEixo)
{
    const Vetor3 longo = vezes(-atras, DirecaoDoSol);
    const Vetor3 largo = vezes(doEixo, Transversal);
    return {longo.x + largo.x, longo.y + largo.y, longo.z + largo.z};
}

struct CasoDaSombra {
    const char *nome;
    double atras;  // km
    double doEixo; // km
    bool iluminado;
};

class Sombra : public testing::TestWithParam<CasoDaSombra> {};

TEST_P(Sombra, IluminadoOuNao)
{
    const CasoDaSombra &c = GetParam();
    EXPECT_EQ(iluminado(ponto(c.atras, c.doEixo), vezes(UnidadeAstronomica, DirecaoDoSol)), c.iluminado);
}

// With the Sun at 1 au the umbra's radius is 6378.205 km in the plane of the
// Earth's centre and narrows by 4.608 km per 1000 km: 6368.99 km 2000 km
// behind, 6183.92 km at the geostationary distance, none past 1 384 198 km.
const CasoDaSombra CasosDaSombra[] = {
    {"do_lado_do_sol", -6778, 0, true},
    {"atras_da_terra", 6778, 0, false},
    {"no_terminador", 0, 6778, true},
    {"baixa_na_umbra", 2000, 6367, false},
    {"baixa_na_penumbra", 2000, 6371, true},
    {"geoestacionaria_na_umbra", 42164, 6150, false},
    {"geoestacionaria_na_penumbra", 42164, 6250, true},
    {"antes_do_vertice_da_umbra", 1300000, 0, false},
    {"alem_do_vertice_da_umbra", 1500000, 0, true},
};
INSTANTIATE_TEST_SUITE_P(Tabela, Sombra, testing::ValuesIn(CasosDaSombra),
                         [](const testing::TestParamInfo<CasoDaSombra> &caso) { return std::string(caso.param.nome); });

Sgp4 sgp4(const Satelite &satelite)
{
    return Sgp4(leElementosSgp4(satelite.linha1, satelite.linha2));
}

// An end of a lit stretch: the reference's edge of the umbra and skyfield's
// edge, or (no skyfield edge) an end of the interval, which is kept exactly.
struct Ponta {
    const char *umbra;
    const char *centroDoSol = nullptr;
};

struct TrechoEsperado {
    Ponta de;
    Ponta ate;
};

// How far an edge may lie from the reference's: the Sun, good to 0.01
// degree, moves the shadow by as much, and an edge by the time the satellite
// takes to go 0.01 degree round the Earth: 0.15 s in a low orbit, 2.4 s in a
// geostationary one.
constexpr milliseconds NaOrbitaBaixa{200};
constexpr milliseconds NaGeoestacionaria{2500};
// The penumbra counts as lit: the stretch runs past skyfield's at each end by
// half the penumbra, some 6 s in a low orbit.
constexpr seconds ParteDaPenumbra{3};

void confere(Instante obtido, const Ponta &ponta, bool inicio, milliseconds tolerancia, const std::string &qual)
{
    const Instante umbra = leInstante(ponta.umbra);
    if (!ponta.centroDoSol) {
        EXPECT_EQ(obtido, umbra) << qual;
        return;
    }
    EXPECT_LE(std::chrono::abs(obtido - umbra), tolerancia) << qual << ": " << escreveInstante(obtido);
    const Instante centro = leInstante(ponta.centroDoSol);
    EXPECT_GT(inicio ? centro - obtido : obtido - centro, ParteDaPenumbra) << qual << ": " << escreveInstante(obtido);
}

void confere(const std::vector<TrechoIluminado> &obtidos, const std::vector<TrechoEsperado> &esperados,
             milliseconds tolerancia)
{
    ASSERT_EQ(obtidos.size(), esperados.size());
    for (std::size_t i = 0; i < obtidos.size(); ++i) {
        confere(obtidos[i].de, esperados[i].de, true, tolerancia, "início do trecho " + std::to_string(i));
        confere(obtidos[i].ate, esperados[i].ate, false, tolerancia, "fim do trecho " + std::to_string(i));
    }
}

struct CasoDosTrechos {
    const char *nome;
    Satelite satelite;
    const char *de;
    const char *ate;
    std::vector<TrechoEsperado> trechos;
    milliseconds tolerancia;
};

class TrechosComoAReferencia : public testing::TestWithParam<CasoDosTrechos> {};

TEST_P(TrechosComoAReferencia, Pontas)
{
    const CasoDosTrechos &c = GetParam();
    confere(trechosIluminados(sgp4(c.satelite), leInstante(c.de), leInstante(c.ate)), c.trechos, c.tolerancia);
}

// Two eclipses of the ISS (SGP4's low-orbit branch) and one of a
// geostationary satellite near the end of the spring eclipse season (the
// deep-space branch), where a cylinder would give 26 minutes of shadow
// against the umbra's 20.
const CasoDosTrechos CasosDosTrechos[] = {
    {"ISS",
     Iss,
     "2008-09-20T12:00:00Z",
     "2008-09-20T15:00:00Z",
     {{{"2008-09-20T12:00:00Z"}, {"2008-09-20T12:16:43.873Z", "2008-09-20T12:16:37.402Z"}},
      {{"2008-09-20T12:47:51.758Z", "2008-09-20T12:47:58.238Z"},
       {"2008-09-20T13:48:21.913Z", "2008-09-20T13:48:15.471Z"}},
      {{"2008-09-20T14:19:33.115Z", "2008-09-20T14:19:39.565Z"}, {"2008-09-20T15:00:00Z"}}},
     NaOrbitaBaixa},
    {"geoestacionario",
     Geoestacionario,
     "2024-04-09T12:00:00Z",
     "2024-04-10T12:00:00Z",
     {{{"2024-04-09T12:00:00Z"}, {"2024-04-10T03:11:25.432Z", "2024-04-10T03:08:13.945Z"}},
      {{"2024-04-10T03:31:14.547Z", "2024-04-10T03:34:26.034Z"}, {"2024-04-10T12:00:00Z"}}},
     NaGeoestacionaria},
    {"ISS_toda_na_sombra", Iss, "2008-09-20T12:20:00Z", "2008-09-20T12:40:00Z", {}, NaOrbitaBaixa},
    {"ISS_toda_no_sol",
     Iss,
     "2008-09-20T13:00:00Z",
     "2008-09-20T13:30:00Z",
     {{{"2008-09-20T13:00:00Z"}, {"2008-09-20T13:30:00Z"}}},
     NaOrbitaBaixa},
    {"ISS_num_instante",
     Iss,
     "2008-09-20T12:00:00Z",
     "2008-09-20T12:00:00Z",
     {{{"2008-09-20T12:00:00Z"}, {"2008-09-20T12:00:00Z"}}},
     NaOrbitaBaixa},
};
INSTANTIATE_TEST_SUITE_P(Tabela, TrechosComoAReferencia, testing::ValuesIn(CasosDosTrechos),
                         [](const testing::TestParamInfo<CasoDosTrechos> &caso) {
                             return std::string(caso.param.nome);
                         });

struct CasoDaPassagem {
    const char *nome;
    Estacao estacao;
    const char *busca; // the pass is the first from here
    bool aos, tca, los;
    Ponta borda; // the one edge of the shadow within the pass
};

class IluminacaoDaPassagemDaIss : public testing::TestWithParam<CasoDaPassagem> {};

TEST_P(IluminacaoDaPassagemDaIss, PontosETrechos)
{
    const CasoDaPassagem &c = GetParam();
    const Sgp4 iss = sgp4(Iss);
    const Instante busca = leInstante(c.busca);
    const ResultadoPassagens r = passagens(iss, Observador(c.estacao), busca, busca + minutes(20));
    ASSERT_FALSE(r.erro);
    ASSERT_FALSE(r.passagens.empty());
    const Passagem &p = r.passagens.front();
    const IluminacaoDaPassagem iluminacao = iluminacaoDaPassagem(iss, p);
    EXPECT_EQ(iluminacao.aos, c.aos);
    EXPECT_EQ(iluminacao.tca, c.tca);
    EXPECT_EQ(iluminacao.los, c.los);
    const std::string aos = escreveInstante(p.aos.instante);
    const std::string los = escreveInstante(p.los.instante);
    confere(iluminacao.trechos,
            {c.aos ? TrechoEsperado{{aos.c_str()}, c.borda} : TrechoEsperado{c.borda, {los.c_str()}}}, NaOrbitaBaixa);
}

// A pass over São Paulo that comes out of the shadow before TCA and one over
// Helsinki that goes into it before TCA.
const CasoDaPassagem CasosDaPassagem[] = {
    {"SaoPaulo_saindo_da_sombra",
     SaoPaulo,
     "2008-09-21T07:00:00Z",
     false,
     true,
     true,
     {"2008-09-21T07:08:04.619Z", "2008-09-21T07:08:10.758Z"}},
    {"Helsinque_entrando_na_sombra",
     Helsinque,
     "2008-09-20T18:15:00Z",
     true,
     false,
     false,
     {"2008-09-20T18:23:15.717Z", "2008-09-20T18:23:09.361Z"}},
};
INSTANTIATE_TEST_SUITE_P(Tabela, IluminacaoDaPassagemDaIss, testing::ValuesIn(CasosDaPassagem),
                         [](const testing::TestParamInfo<CasoDaPassagem> &caso) {
                             return std::string(caso.param.nome);
                         });

// The stretches as they were found by propagating every 30 s, each change
// of light narrowed by bisection to 10 ms: the samples far from the edge of
// the shadow and the midpoints whose light an instant already propagated
// makes sure are no longer propagated, and every stretch stays the same to
// the millisecond. Over two days of low, eccentric and geostationary orbits,
// near an equinox (the geostationary one's eclipses), at each end of an
// eclipse season (its short eclipses, the shadow's edge crossed at a slant)
// and near a solstice.
std::vector<TrechoIluminado> trechosACada30s(const Sgp4 &satelite, Instante de, Instante ate)
{
    const auto luz = [&](Instante t) {
        const ResultadoSgp4 r = satelite.propaga(satelite.minutosDesdeAEpoca(t));
        return iluminado(r.estado.posicao, posicaoDoSol(t));
    };
    const auto mudanca = [&](Instante antes, Instante depois, bool luzAntes) {
        while (depois - antes > milliseconds(10)) {
            const Instante meio = antes + (depois - antes) / 2;
            (luz(meio) == luzAntes ? antes : depois) = meio;
        }
        return std::pair{antes, depois};
    };
    std::vector<TrechoIluminado> trechos;
    bool luzAntes = luz(de);
    if (luzAntes)
        trechos.push_back({de, de});
    for (Instante antes = de; antes < ate;) {
        const Instante depois = std::min(antes + seconds(30), ate);
        const bool luzDepois = luz(depois);
        if (luzDepois && !luzAntes)
            trechos.push_back({mudanca(antes, depois, luzAntes).second, depois});
        else if (luzDepois)
            trechos.back().ate = depois;
        else if (luzAntes)
            trechos.back().ate = mudanca(antes, depois, luzAntes).first;
        antes = depois;
        luzAntes = luzDepois;
    }
    return trechos;
}

struct CasoACada30s {
    const char *nome;
    Satelite satelite;
    const char *de;
};

class TrechosComoACada30s : public testing::TestWithParam<CasoACada30s> {};

TEST_P(TrechosComoACada30s, IguaisAoMilissegundo)
{
    const Sgp4 satelite = sgp4(GetParam().satelite);
    const Instante de = leInstante(GetParam().de);
    const Instante ate = de + std::chrono::hours(48);
    const std::vector<TrechoIluminado> esperados = trechosACada30s(satelite, de, ate);
    const std::vector<TrechoIluminado> obtidos = trechosIluminados(satelite, de, ate);
    ASSERT_EQ(obtidos.size(), esperados.size());
    for (std::size_t i = 0; i < obtidos.size(); ++i) {
        EXPECT_EQ(escreveInstante(obtidos[i].de), escreveInstante(esperados[i].de)) << "trecho " << i;
        EXPECT_EQ(escreveInstante(obtidos[i].ate), escreveInstante(esperados[i].ate)) << "trecho " << i;
    }
}

const CasoACada30s CasosACada30s[] = {
    {"baixa_equinocio", Estacao400, "2024-03-20T00:00:00Z"},
    {"sincrona_solsticio", Sincrono800, "2024-06-21T00:00:00Z"},
    {"eliptica", Eliptica1300, "2024-04-09T12:00:00Z"},
    {"molniya", Molniya, "2024-04-09T12:00:00Z"},
    {"transferencia", Transferencia, "2024-09-22T06:00:00Z"},
    {"baixa_fim_da_estacao", Estacao400, "2024-04-11T07:00:00Z"},
    {"eliptica_solsticio", Eliptica1300, "2024-12-21T00:00:00Z"},
    {"molniya_solsticio", Molniya, "2024-06-21T00:00:00Z"},
    {"geoestacionario_equinocio", Geoestacionario, "2024-03-20T00:00:00Z"},
    {"geoestacionario_fim_da_estacao", Geoestacionario, "2024-04-09T12:00:00Z"},
    {"geoestacionario_inicio_da_estacao", Geoestacionario, "2024-03-01T00:00:00Z"},
    {"geoestacionario_solsticio", Geoestacionario, "2024-06-21T00:00:00Z"},
};
INSTANTIATE_TEST_SUITE_P(Tabela, TrechosComoACada30s, testing::ValuesIn(CasosACada30s),
                         [](const testing::TestParamInfo<CasoACada30s> &caso) { return std::string(caso.param.nome); });

// The verification set's 28872 falls below the surface 55 minutes after its
// epoch.
TEST(TrechosIluminados, ErroDePropagacao)
{
    const Sgp4 decai(leElementosSgp4("1 28872U 05037B   05333.02012661  .25992681  00000-0  24476-3 0  1534",
                                     "2 28872  96.4736 157.9986 0303955 244.0492 110.6523 16.46015938 10708"));
    const Instante inicio = leInstante("2005-11-29T00:30:00Z");
    try {
        trechosIluminados(decai, inicio, inicio + minutes(90));
        FAIL() << "sem erro";
    } catch (const ErroDePropagacao &erro) {
        EXPECT_EQ(erro.erro(), ErroSgp4::Decaiu);
    }
}

TEST(TrechosIluminados, FimAntesDoInicio)
{
    const Instante inicio = leInstante("2008-09-20T12:00:00Z");
    EXPECT_THROW(trechosIluminados(sgp4(Iss), inicio, inicio - milliseconds(1)), std::invalid_argument);
}

// Instants as minutes from a fixed one.
Instante minuto(int m)
{
    return leInstante("2024-04-09T12:00:00Z") + minutes(m);
}

struct CasoDaParte {
    const char *nome;
    int de, ate;
    std::vector<std::pair<int, int>> trechos;
    std::optional<std::pair<int, int>> parte;
};

class MaiorParteIluminada : public testing::TestWithParam<CasoDaParte> {};

TEST_P(MaiorParteIluminada, Parte)
{
    const CasoDaParte &c = GetParam();
    std::vector<TrechoIluminado> trechos;
    for (const auto &[de, ate] : c.trechos)
        trechos.push_back({minuto(de), minuto(ate)});
    const std::optional<TrechoIluminado> parte = maiorParteIluminada(minuto(c.de), minuto(c.ate), trechos);
    ASSERT_EQ(parte.has_value(), c.parte.has_value());
    if (parte) {
        EXPECT_EQ(parte->de, minuto(c.parte->first));
        EXPECT_EQ(parte->ate, minuto(c.parte->second));
    }
}

const CasoDaParte CasosDaParte[] = {
    {"dentro_de_um_trecho", 10, 20, {{0, 30}}, {{10, 20}}},
    {"cortado_no_fim", 10, 40, {{0, 30}}, {{10, 30}}},
    {"cortado_no_inicio", 10, 40, {{20, 60}}, {{20, 40}}},
    {"o_mais_longo", 0, 100, {{5, 15}, {30, 60}, {80, 120}}, {{30, 60}}},
    {"o_primeiro_de_iguais", 0, 100, {{10, 20}, {50, 60}}, {{10, 20}}},
    {"entre_dois_trechos", 40, 50, {{0, 30}, {60, 90}}, std::nullopt},
    {"so_encosta", 30, 40, {{0, 30}}, {{30, 30}}},
    {"sem_trechos", 0, 10, {}, std::nullopt},
};
INSTANTIATE_TEST_SUITE_P(Tabela, MaiorParteIluminada, testing::ValuesIn(CasosDaParte),
                         [](const testing::TestParamInfo<CasoDaParte> &caso) { return std::string(caso.param.nome); });

} // namespace
