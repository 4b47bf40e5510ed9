#include "model/passagens/busca_de_passagens.h"

#include "model/elementos/tle.h"
#include "tests/model/apoio.h"
#include "tests/model/orbitas.h"
#include "tests/model/passagens/busca_por_amostras.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

// Passes against python3-skyfield 1.45 (Debian), computed once by a small
// script: find_events with a timescale whose UT1 is UTC (delta_t = 69.184 s,
// as the model takes one for the other), each event then narrowed on
// skyfield's own altaz, by bisection for the rise and set and golden-section
// search for the highest point, to 1 ms. find_events alone lies within
// 0.66 s of those instants. From 2024-04-09T12:00:00Z for 24 hours (48 for
// the Molniya orbit).

namespace {

using namespace orbitas;

struct Ponto {
    const char *instante;
    double azimute;
    double elevacao;
};

struct PassagemEsperada {
    Ponto aos;
    Ponto tca;
    Ponto los;
};

struct CasoPassagens {
    const char *nome;
    Satelite satelite;
    Estacao estacao;
    int horas;
    double elevacaoMinima;
    std::vector<PassagemEsperada> passagens;
};

// A geostationary satellite's highest point is flat (its elevation moves by
// some 1e-8 degree in ten seconds): there the instant is not compared,
// only where it looks.
void confere(const PontoDaPassagem &obtido, const Ponto &esperado, const char *qual, std::size_t n,
             bool comInstante = true)
{
    const double segundos = std::chrono::duration<double>(obtido.instante - leInstante(esperado.instante)).count();
    EXPECT_TRUE(!comInstante || std::fabs(segundos) <= 1.0)
        << qual << " da passagem " << n << ": " << escreveInstante(obtido.instante) << " em vez de "
        << esperado.instante;
    // Azimuths compared around the circle.
    const double azimute = std::remainder(obtido.azimute - esperado.azimute, 360.0);
    EXPECT_LE(std::fabs(azimute), 0.05) << qual << " da passagem " << n << ": azimute " << obtido.azimute;
}

class PassagensComoOSkyfield : public testing::TestWithParam<CasoPassagens> {};

TEST_P(PassagensComoOSkyfield, AosTcaLosNenhumaAMaisOuAMenos)
{
    const CasoPassagens &c = GetParam();
    const Sgp4 sgp4(leElementosSgp4(c.satelite.linha1, c.satelite.linha2));
    const Instante inicio = leInstante("2024-04-09T12:00:00Z");
    const ResultadoPassagens r =
        passagens(sgp4, Observador(c.estacao), inicio, inicio + std::chrono::hours(c.horas), c.elevacaoMinima);
    ASSERT_FALSE(r.erro);
    // Passes that barely rise above the minimum may be found or not.
    std::vector<Passagem> nitidas;
    for (const Passagem &p : r.passagens)
        if (p.tca.elevacao >= c.elevacaoMinima + 0.1)
            nitidas.push_back(p);
    ASSERT_EQ(nitidas.size(), c.passagens.size());
    for (std::size_t n = 0; n < nitidas.size(); ++n) {
        const Passagem &p = nitidas[n];
        const PassagemEsperada &e = c.passagens[n];
        confere(p.aos, e.aos, "AOS", n);
        confere(p.tca, e.tca, "TCA", n, !p.sempreVisivel);
        confere(p.los, e.los, "LOS", n);
        EXPECT_NEAR(p.tca.elevacao, e.tca.elevacao, 0.01) << "passagem " << n;
        EXPECT_EQ(p.sempreVisivel, c.satelite.linha1 == Geoestacionario.linha1) << "passagem " << n;
    }
}

const CasoPassagens CasosDePassagens[] = {
    {"Estacao400_SaoPaulo_0",
     Estacao400,
     SaoPaulo,
     24,
     0,
     {
         {{"2024-04-09T15:53:33.769Z", 338.3142, 0.0000},
          {"2024-04-09T15:58:46.992Z", 53.2982, 31.5902},
          {"2024-04-09T16:04:04.837Z", 127.8494, 0.0000}},
         {{"2024-04-09T17:30:50.827Z", 281.9597, 0.0000},
          {"2024-04-09T17:35:33.822Z", 221.6891, 13.8470},
          {"2024-04-09T17:40:20.142Z", 161.4582, 0.0000}},
         {{"2024-04-10T00:06:54.302Z", 190.5644, 0.0000},
          {"2024-04-10T00:11:02.045Z", 141.6567, 7.9656},
          {"2024-04-10T00:15:07.590Z", 92.7077, 0.0000}},
         {{"2024-04-10T01:42:34.372Z", 223.5468, 0.0000},
          {"2024-04-10T01:48:04.050Z", 309.0234, 68.1824},
          {"2024-04-10T01:53:28.409Z", 34.8035, 0.0000}},
         {{"2024-04-10T03:22:27.209Z", 281.4194, 0.0000},
          {"2024-04-10T03:24:13.766Z", 300.7922, 1.1057},
          {"2024-04-10T03:26:00.103Z", 320.2453, 0.0000}},
     }},
    {"Estacao400_Helsinque_0",
     Estacao400,
     Helsinque,
     24,
     0,
     {
         {{"2024-04-10T00:37:02.777Z", 165.6069, 0.0000},
          {"2024-04-10T00:39:36.887Z", 136.8171, 2.5572},
          {"2024-04-10T00:42:11.146Z", 108.0879, 0.0000}},
         {{"2024-04-10T02:10:36.331Z", 212.1375, 0.0000},
          {"2024-04-10T02:15:05.044Z", 155.9189, 12.1068},
          {"2024-04-10T02:19:34.241Z", 99.7990, 0.0000}},
         {{"2024-04-10T03:46:02.747Z", 240.9550, 0.0000},
          {"2024-04-10T03:50:57.581Z", 175.7520, 19.0296},
          {"2024-04-10T03:55:52.516Z", 110.5669, 0.0000}},
         {{"2024-04-10T05:22:09.112Z", 257.3156, 0.0000},
          {"2024-04-10T05:26:54.744Z", 195.7414, 15.8514},
          {"2024-04-10T05:31:39.924Z", 134.0934, 0.0000}},
         {{"2024-04-10T06:58:51.358Z", 259.1184, 0.0000},
          {"2024-04-10T07:02:35.255Z", 215.1952, 6.5316},
          {"2024-04-10T07:06:18.759Z", 171.1652, 0.0000}},
     }},
    {"Sincrono800_SaoPaulo_0",
     Sincrono800,
     SaoPaulo,
     24,
     0,
     {
         {{"2024-04-09T20:15:38.916Z", 113.3458, 0.0000},
          {"2024-04-09T20:18:50.231Z", 87.7683, 2.3816},
          {"2024-04-09T20:21:59.874Z", 62.2326, 0.0000}},
         {{"2024-04-09T21:51:17.149Z", 164.7661, 0.0000},
          {"2024-04-09T21:58:56.405Z", 78.0318, 70.9838},
          {"2024-04-09T22:06:27.322Z", 351.7986, 0.0000}},
         {{"2024-04-09T23:32:33.959Z", 201.6484, 0.0000},
          {"2024-04-09T23:37:53.205Z", 246.7211, 8.9236},
          {"2024-04-09T23:43:11.207Z", 292.2237, 0.0000}},
         {{"2024-04-10T09:00:58.761Z", 30.0206, 0.0000},
          {"2024-04-10T09:08:18.320Z", 106.2421, 41.6503},
          {"2024-04-10T09:15:43.635Z", 181.7915, 0.0000}},
         {{"2024-04-10T10:41:40.937Z", 333.4582, 0.0000},
          {"2024-04-10T10:47:58.328Z", 276.0925, 15.2945},
          {"2024-04-10T10:54:21.933Z", 218.5368, 0.0000}},
     }},
    {"Sincrono800_Helsinque_10",
     Sincrono800,
     Helsinque,
     24,
     10,
     {
         {{"2024-04-09T13:56:43.093Z", 88.5523, 10.0000},
          {"2024-04-09T14:00:27.488Z", 42.6475, 20.3527},
          {"2024-04-09T14:04:12.272Z", 356.8189, 10.0000}},
         {{"2024-04-09T15:34:10.254Z", 144.4596, 10.0000},
          {"2024-04-09T15:39:19.452Z", 64.8043, 63.3050},
          {"2024-04-09T15:44:30.175Z", 345.2983, 10.0000}},
         {{"2024-04-09T17:14:40.467Z", 202.5856, 10.0000},
          {"2024-04-09T17:19:21.436Z", 266.3597, 32.6654},
          {"2024-04-09T17:24:04.096Z", 330.2171, 10.0000}},
         {{"2024-04-10T03:39:55.133Z", 57.9405, 10.0000},
          {"2024-04-10T03:41:38.689Z", 77.3973, 11.4707},
          {"2024-04-10T03:43:22.044Z", 96.8433, 10.0000}},
         {{"2024-04-10T05:17:33.698Z", 24.7493, 10.0000},
          {"2024-04-10T05:22:38.558Z", 99.5403, 48.0014},
          {"2024-04-10T05:27:41.930Z", 174.2146, 10.0000}},
         {{"2024-04-10T06:57:22.906Z", 11.5563, 10.0000},
          {"2024-04-10T07:02:20.475Z", 301.0893, 44.5295},
          {"2024-04-10T07:07:17.237Z", 230.4899, 10.0000}},
         {{"2024-04-10T08:37:52.013Z", 359.5117, 10.0000},
          {"2024-04-10T08:40:55.402Z", 323.5863, 15.9033},
          {"2024-04-10T08:43:58.723Z", 287.6225, 10.0000}},
     }},
    {"Molniya_SaoPaulo_0",
     Molniya,
     SaoPaulo,
     48,
     0,
     {
         {{"2024-04-10T00:04:00.052Z", 271.9558, 0.0000},
          {"2024-04-10T00:24:22.584Z", 300.1095, 5.0212},
          {"2024-04-10T01:15:20.845Z", 323.1267, 0.0000}},
         {{"2024-04-10T09:51:00.273Z", 325.4786, 0.0000},
          {"2024-04-10T11:19:56.396Z", 246.7235, 33.2551},
          {"2024-04-10T11:32:17.035Z", 167.0767, 0.0000}},
         {{"2024-04-10T23:59:41.852Z", 272.0056, 0.0000},
          {"2024-04-11T00:20:03.343Z", 300.1056, 5.0024},
          {"2024-04-11T01:10:53.762Z", 323.0875, 0.0000}},
         {{"2024-04-11T09:46:44.538Z", 325.4545, 0.0000},
          {"2024-04-11T11:15:36.712Z", 246.7203, 33.2240},
          {"2024-04-11T11:27:57.387Z", 167.0884, 0.0000}},
     }},
    {"Molniya_Helsinque_0",
     Molniya,
     Helsinque,
     48,
     0,
     {
         {{"2024-04-09T12:22:19.106Z", 116.1557, 0.0000},
          {"2024-04-09T17:07:52.752Z", 58.3519, 57.2405},
          {"2024-04-09T22:51:14.955Z", 103.9507, 0.0000}},
         {{"2024-04-10T01:00:56.980Z", 310.8235, 0.0000},
          {"2024-04-10T05:47:22.994Z", 327.2350, 34.9993},
          {"2024-04-10T10:14:49.545Z", 308.3854, 0.0000}},
         {{"2024-04-10T12:17:58.377Z", 116.1845, 0.0000},
          {"2024-04-10T17:03:28.626Z", 58.3572, 57.2490},
          {"2024-04-10T22:46:55.232Z", 103.9721, 0.0000}},
         {{"2024-04-11T00:56:38.006Z", 310.8440, 0.0000},
          {"2024-04-11T05:43:02.544Z", 327.2448, 34.9957},
          {"2024-04-11T10:10:28.569Z", 308.4038, 0.0000}},
     }},
    {"Estacao400_SaoPaulo_1",
     Estacao400,
     SaoPaulo,
     24,
     1,
     {
         {{"2024-04-09T15:53:49.977Z", 339.1385, 1.0000},
          {"2024-04-09T15:58:46.992Z", 53.2982, 31.5902},
          {"2024-04-09T16:03:48.362Z", 127.0602, 1.0000}},
         {{"2024-04-09T17:31:09.549Z", 280.0680, 1.0000},
          {"2024-04-09T17:35:33.822Z", 221.6891, 13.8470},
          {"2024-04-09T17:40:01.098Z", 163.3533, 1.0000}},
         {{"2024-04-10T00:07:16.899Z", 187.6663, 1.0000},
          {"2024-04-10T00:11:02.045Z", 141.6567, 7.9656},
          {"2024-04-10T00:14:45.315Z", 95.6067, 1.0000}},
         {{"2024-04-10T01:42:50.284Z", 223.7194, 1.0000},
          {"2024-04-10T01:48:04.050Z", 309.0234, 68.1824},
          {"2024-04-10T01:53:12.779Z", 34.6050, 1.0000}},
         {{"2024-04-10T03:23:41.644Z", 294.7489, 1.0000},
          {"2024-04-10T03:24:13.766Z", 300.7922, 1.1057},
          {"2024-04-10T03:24:45.866Z", 306.8430, 1.0000}},
     }},
    {"Geoestacionario_SaoPaulo_0",
     Geoestacionario,
     SaoPaulo,
     24,
     0,
     {
         {{"2024-04-09T12:00:00.000Z", 351.5488, 62.1415},
          {"2024-04-10T00:38:50.593Z", 351.5613, 62.2490},
          {"2024-04-10T12:00:00.000Z", 351.5328, 62.1423}},
     }},
    {"Geoestacionario_Helsinque_0", Geoestacionario, Helsinque, 24, 0, {}},
};
INSTANTIATE_TEST_SUITE_P(Tabela, PassagensComoOSkyfield, testing::ValuesIn(CasosDePassagens),
                         [](const testing::TestParamInfo<CasoPassagens> &caso) {
                             return apoio::nomeDoCaso(caso.param.nome);
                         });

// A pass under way at the start was cut there: its AOS the start, its
// azimuth the one then, its highest point the rest's. It is found whole,
// as from before it rose, and under way at the start; from an instant
// before its AOS it is not.
struct CasoEmCurso {
    const char *nome;
    Satelite satelite;
    Estacao estacao;
    double elevacaoMinima;
    const char *inicio;
    PassagemEsperada passagem; // from the table above
    bool emCurso;
};

class PassagemEmCursoNoInicio : public testing::TestWithParam<CasoEmCurso> {};

TEST_P(PassagemEmCursoNoInicio, EraCortadaNoInicio)
{
    const CasoEmCurso &c = GetParam();
    const Sgp4 sgp4(leElementosSgp4(c.satelite.linha1, c.satelite.linha2));
    const Instante inicio = leInstante(c.inicio);
    const ResultadoPassagens r =
        passagens(sgp4, Observador(c.estacao), inicio, inicio + std::chrono::hours(6), c.elevacaoMinima);
    ASSERT_FALSE(r.erro);
    ASSERT_FALSE(r.passagens.empty());
    const Passagem &p = r.passagens.front();
    confere(p.aos, c.passagem.aos, "AOS", 0);
    confere(p.tca, c.passagem.tca, "TCA", 0);
    confere(p.los, c.passagem.los, "LOS", 0);
    EXPECT_NEAR(p.tca.elevacao, c.passagem.tca.elevacao, 0.01);
    EXPECT_EQ(emCurso(p, inicio), c.emCurso);
    EXPECT_FALSE(p.sempreVisivel);
}

const PassagemEsperada Estacao400SaoPaulo = {{"2024-04-09T15:53:33.769Z", 338.3142, 0.0000},
                                             {"2024-04-09T15:58:46.992Z", 53.2982, 31.5902},
                                             {"2024-04-09T16:04:04.837Z", 127.8494, 0.0000}};
const PassagemEsperada Sincrono800Helsinque10 = {{"2024-04-09T15:34:10.254Z", 144.4596, 10.0000},
                                                 {"2024-04-09T15:39:19.452Z", 64.8043, 63.3050},
                                                 {"2024-04-09T15:44:30.175Z", 345.2983, 10.0000}};
const PassagemEsperada MolniyaHelsinque = {{"2024-04-10T01:00:56.980Z", 310.8235, 0.0000},
                                           {"2024-04-10T05:47:22.994Z", 327.2350, 34.9993},
                                           {"2024-04-10T10:14:49.545Z", 308.3854, 0.0000}};

const CasoEmCurso CasosEmCurso[] = {
    {"logo_depois_do_aos", Estacao400, SaoPaulo, 0, "2024-04-09T15:53:40Z", Estacao400SaoPaulo, true},
    {"antes_do_tca", Estacao400, SaoPaulo, 0, "2024-04-09T15:58:00Z", Estacao400SaoPaulo, true},
    {"depois_do_tca", Estacao400, SaoPaulo, 0, "2024-04-09T16:01:00Z", Estacao400SaoPaulo, true},
    {"logo_antes_do_los", Estacao400, SaoPaulo, 0, "2024-04-09T16:04:00Z", Estacao400SaoPaulo, true},
    {"antes_do_aos", Estacao400, SaoPaulo, 0, "2024-04-09T15:53:00Z", Estacao400SaoPaulo, false},
    {"acima_de_10_graus", Sincrono800, Helsinque, 10, "2024-04-09T15:42:00Z", Sincrono800Helsinque10, true},
    {"molniya_horas_depois_do_aos", Molniya, Helsinque, 0, "2024-04-10T08:00:00Z", MolniyaHelsinque, true},
};
INSTANTIATE_TEST_SUITE_P(Tabela, PassagemEmCursoNoInicio, testing::ValuesIn(CasosEmCurso),
                         [](const testing::TestParamInfo<CasoEmCurso> &caso) { return std::string(caso.param.nome); });

// A geostationary satellite above the minimum for the whole revolution
// before the start stays cut there, always visible and under way.
TEST(Passagens, SempreVisivelCortadaNoInicio)
{
    const Sgp4 sgp4(leElementosSgp4(Geoestacionario.linha1, Geoestacionario.linha2));
    const Instante inicio = leInstante("2024-04-09T12:00:00Z");
    const ResultadoPassagens r = passagens(sgp4, Observador(SaoPaulo), inicio, inicio + std::chrono::hours(1));
    ASSERT_EQ(r.passagens.size(), 1u);
    EXPECT_EQ(r.passagens[0].aos.instante, inicio);
    EXPECT_TRUE(r.passagens[0].sempreVisivel);
    EXPECT_TRUE(emCurso(r.passagens[0], inicio));
}

// The search with long steps against the one that sampled the whole
// interval every thirtieth of a turn (busca_por_amostras.h) and against a
// scan every second, over a table of orbits and stations: a pass under way
// at the start, a geostationary satellite always up and one whose top
// crosses the minimum every day, the Molniya set from Helsinki in December
// 2026, where it sets for 1 h 43 min and 1 h 52 min between passes, and a
// Molniya pass dipping under the minimum for 57 s, between two of the
// samples the instants are narrowed from.

using std::chrono::milliseconds;

struct CasoDaBusca {
    const char *nome;
    Satelite satelite;
    Estacao estacao;
    const char *inicio;
    int horas;
    double elevacaoMinima;
    // The dip falls between two samples of the lattice: the crossings about
    // it are narrowed from the stretch's ends, not from the samples, and
    // agree with the sampled search to 10 ms only.
    bool mergulhoEntreAmostras = false;
};

const Estacao Polo = {89.5, 30, 0};
const Estacao Golfo = {20, -90, 0};

const CasoDaBusca CasosDaBusca[] = {
    {"baixa_sao_paulo", Estacao400, SaoPaulo, "2024-04-09T12:00:00Z", 24, 0},
    {"baixa_helsinque_10", Estacao400, Helsinque, "2024-04-09T12:00:00Z", 24, 10},
    {"baixa_em_curso", Estacao400, SaoPaulo, "2024-04-09T15:58:00Z", 24, 0},
    {"sincrona_helsinque", Sincrono800, Helsinque, "2024-04-09T12:00:00Z", 24, 0},
    {"sincrona_polo_30", Sincrono800, Polo, "2024-04-10T03:17:41.123Z", 24, 30},
    {"eliptica_sao_paulo", Eliptica1300, SaoPaulo, "2024-04-09T12:00:00Z", 24, 0},
    {"eliptica_helsinque_5", Eliptica1300, Helsinque, "2024-04-09T12:00:00Z", 24, 5},
    {"molniya_sao_paulo", Molniya, SaoPaulo, "2024-04-09T12:00:00Z", 48, 0},
    {"molniya_helsinque", Molniya, Helsinque, "2024-04-09T12:00:00Z", 48, 0},
    {"molniya_helsinque_dezembro_2026", Molniya, Helsinque, "2026-12-16T12:00:00Z", 48, 0},
    {"molniya_mergulho_curto", Molniya, Golfo, "2024-04-10T00:00:00Z", 12, 41.03967, true},
    {"geoestacionario_sao_paulo", Geoestacionario, SaoPaulo, "2024-04-09T12:00:00Z", 24, 0},
    {"geoestacionario_no_topo", Geoestacionario, SaoPaulo, "2024-04-09T12:00:00Z", 48, 62.2},
    {"geoestacionario_helsinque", Geoestacionario, Helsinque, "2024-04-09T12:00:00Z", 24, 0},
    {"decaindo_sao_paulo", Decaindo, SaoPaulo, "2024-04-09T12:00:00Z", 48, 0},
};

class BuscaDePassagens : public testing::TestWithParam<CasoDaBusca> {
protected:
    void SetUp() override
    {
        const CasoDaBusca &c = GetParam();
        sgp4.emplace(leElementosSgp4(c.satelite.linha1, c.satelite.linha2));
        observador.emplace(c.estacao);
        inicio = leInstante(c.inicio);
        fim = inicio + std::chrono::hours(c.horas);
    }

    double elevacao(Instante t) const { return observador->visada(*sgp4, t).visada.elevacao; }
    bool acima(Instante t) const { return elevacao(t) > GetParam().elevacaoMinima; }

    // The first millisecond above the minimum (or below it, `sobe` false)
    // between `antes` and `depois`, a second apart on either side.
    Instante cruzamento(Instante antes, Instante depois, bool sobe) const
    {
        while (depois - antes > milliseconds(1)) {
            const Instante meio = antes + (depois - antes) / 2;
            (acima(meio) == sobe ? depois : antes) = meio;
        }
        return depois;
    }

    // The highest point within a second of `t`, by golden-section search to
    // a few milliseconds.
    Instante topo(Instante t) const
    {
        Instante a = t - std::chrono::seconds(1);
        Instante b = t + std::chrono::seconds(1);
        while (b - a > milliseconds(3)) {
            const Instante c = a + (b - a) * 382 / 1000;
            const Instante d = a + (b - a) * 618 / 1000;
            if (elevacao(c) > elevacao(d))
                b = d;
            else
                a = c;
        }
        return a + (b - a) / 2;
    }

    std::optional<Sgp4> sgp4;
    std::optional<Observador> observador;
    Instante inicio;
    Instante fim;
};

void confereInstante(Instante obtido, Instante esperado, milliseconds folga, const char *qual, std::size_t n)
{
    EXPECT_LE(std::chrono::abs(obtido - esperado), folga)
        << qual << " da passagem " << n << ": " << escreveInstante(obtido) << " em vez de "
        << escreveInstante(esperado);
}

// Every pass as the sampled search found it, to the millisecond, with the
// propagations per day of each reported.
TEST_P(BuscaDePassagens, ComoABuscaPorAmostras)
{
    const CasoDaBusca &c = GetParam();
    const ResultadoPassagens r = passagens(*sgp4, *observador, inicio, fim, c.elevacaoMinima);
    const ResultadoPassagens antes = passagensPorAmostras(*sgp4, *observador, inicio, fim, c.elevacaoMinima);
    ASSERT_FALSE(r.erro);
    ASSERT_FALSE(antes.erro);
    ASSERT_EQ(r.passagens.size(), antes.passagens.size());
    const milliseconds folga(c.mergulhoEntreAmostras ? 10 : 0);
    for (std::size_t n = 0; n < r.passagens.size(); ++n) {
        const Passagem &p = r.passagens[n];
        const Passagem &e = antes.passagens[n];
        confereInstante(p.aos.instante, e.aos.instante, folga, "AOS", n);
        confereInstante(p.tca.instante, e.tca.instante, milliseconds(0), "TCA", n);
        confereInstante(p.los.instante, e.los.instante, folga, "LOS", n);
        EXPECT_EQ(p.tca.elevacao, e.tca.elevacao) << "passagem " << n;
        EXPECT_EQ(p.sempreVisivel, e.sempreVisivel) << "passagem " << n;
    }
    const double dias = c.horas / 24.0;
    const double porDia = static_cast<double>(r.propagacoes) / dias;
    const double porDiaAntes = static_cast<double>(antes.propagacoes) / dias;
    RecordProperty("propagacoes_por_dia", std::to_string(std::lround(porDia)));
    RecordProperty("propagacoes_por_dia_por_amostras", std::to_string(std::lround(porDiaAntes)));
    std::cout << "[ propagações ] " << c.nome << ": " << std::lround(porDia) << " por dia (por amostras "
              << std::lround(porDiaAntes) << ")\n";
}

// A scan every second sees each stretch above the minimum as one pass, none
// missed and none joined to the next: its crossings within 10 ms of the
// scan's, narrowed to the millisecond, and its highest point as high as the
// scan's: the elevation's last bits (the Earth's rotation angle comes from a
// Julian date in a double) leave a low pass's top flat over some 50 ms, so
// its instant is compared with the sampled search's above. A pass under way
// at the start or at the end runs past it, as high as the scan saw it.
TEST_P(BuscaDePassagens, CadaTrechoDaVarreduraUmaPassagem)
{
    const CasoDaBusca &c = GetParam();
    const ResultadoPassagens r = passagens(*sgp4, *observador, inicio, fim, c.elevacaoMinima);
    ASSERT_FALSE(r.erro);
    const std::chrono::seconds passo(1);
    std::size_t n = 0;
    bool estava = false;
    Instante subiu = inicio;
    Instante maisAlto = inicio;
    double topoDaVarredura = -90;
    for (Instante t = inicio; t <= fim; t += passo) {
        const double e = elevacao(t);
        const bool esta = e > c.elevacaoMinima;
        if (esta && !estava) {
            subiu = t;
            topoDaVarredura = -90;
        }
        if (esta && e > topoDaVarredura) {
            topoDaVarredura = e;
            maisAlto = t;
        }
        if (estava && (!esta || t == fim)) {
            ASSERT_LT(n, r.passagens.size()) << "trecho de " << escreveInstante(subiu) << " sem passagem";
            const Passagem &p = r.passagens[n];
            if (subiu == inicio)
                EXPECT_LE(p.aos.instante, inicio);
            else
                confereInstante(p.aos.instante, cruzamento(subiu - passo, subiu, true), milliseconds(10), "AOS", n);
            if (esta)
                EXPECT_EQ(p.los.instante, fim);
            else
                confereInstante(p.los.instante, cruzamento(t - passo, t, false), milliseconds(10), "LOS", n);
            if (subiu == inicio || esta)
                EXPECT_GT(p.tca.elevacao, topoDaVarredura - 0.01) << "TCA da passagem " << n;
            else
                EXPECT_NEAR(p.tca.elevacao, std::max(topoDaVarredura, elevacao(topo(maisAlto))), 1e-5)
                    << "TCA da passagem " << n;
            ++n;
        }
        estava = esta;
    }
    EXPECT_EQ(n, r.passagens.size());
}

INSTANTIATE_TEST_SUITE_P(Tabela, BuscaDePassagens, testing::ValuesIn(CasosDaBusca),
                         [](const testing::TestParamInfo<CasoDaBusca> &caso) { return std::string(caso.param.nome); });

// A satellite that decays within the interval (the verification set's
// 28872, below the surface 55 minutes after its epoch) gives its error and
// no passes.
TEST(Passagens, ErroDePropagacao)
{
    const Sgp4 sgp4(leElementosSgp4("1 28872U 05037B   05333.02012661  .25992681  00000-0  24476-3 0  1534",
                                    "2 28872  96.4736 157.9986 0303955 244.0492 110.6523 16.46015938 10708"));
    const Instante inicio = leInstante("2005-11-29T00:00:00Z");
    const ResultadoPassagens r = passagens(sgp4, Observador(SaoPaulo), inicio, inicio + std::chrono::hours(24));
    EXPECT_EQ(r.erro, ErroSgp4::Decaiu);
    EXPECT_TRUE(r.passagens.empty());
}

} // namespace
