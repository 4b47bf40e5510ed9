#include "model/passagens/geometria_passagem.h"

#include "model/elementos/tle.h"
#include "tests/model/orbitas.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>

// The kept geometry of the passes: its samples are the propagated look
// angles, and between them the range and elevation stay within a few metres
// and a twentieth of a degree of the propagated ones, well inside the margin
// the copy verdict leaves (copia.cpp). A near-Earth orbit keeps a sample
// every 10 s, the step of the tracks; a deep-space one as few as its look
// angles allow.

namespace {

using namespace orbitas;
using std::chrono::milliseconds;

const Instante Inicio = leInstante("2024-04-09T12:00:00Z");

struct CasoGeometria {
    const char *nome;
    Satelite satelite;
    Estacao estacao;
    int horas;
    double erroDaDistancia; // km
    double erroDaElevacao;  // degrees
    double amostrasPorHora; // of pass, at most
};

class GeometriaEntreAmostras : public testing::TestWithParam<CasoGeometria> {};

// Every 1.7 s of every pass, off the samples' own instants.
TEST_P(GeometriaEntreAmostras, SegueAPropagacao)
{
    const CasoGeometria &caso = GetParam();
    const Sgp4 satelite(leElementosSgp4(caso.satelite.linha1, caso.satelite.linha2));
    const Observador observador(caso.estacao);
    const GeometriaDoSatelite geometria =
        geometriaDoSatelite(satelite, observador, Inicio, Inicio + std::chrono::hours(caso.horas), 0);
    ASSERT_FALSE(geometria.erro);
    ASSERT_FALSE(geometria.passagens.empty());
    const bool pertoDaTerra = 2 * 3.14159265358979323846 / satelite.elementos().movimentoMedio < 225;
    double piorDistancia = 0;
    double piorElevacao = 0;
    double horas = 0;
    std::size_t amostras = 0;
    for (const GeometriaDaPassagem &g : geometria.passagens) {
        EXPECT_EQ(g.passo, pertoDaTerra ? std::optional<milliseconds>(PassoDaGeometria) : std::nullopt);
        horas +=
            std::chrono::duration<double, std::ratio<3600>>(g.passagem.los.instante - g.passagem.aos.instante).count();
        amostras += g.amostras.size();
        ASSERT_EQ(g.amostras.front().instante, g.passagem.aos.instante);
        ASSERT_EQ(g.amostras.back().instante, g.passagem.los.instante);
        EXPECT_EQ(g.amostras[g.indiceDoTca()].instante, g.passagem.tca.instante);
        for (Instante t = g.passagem.aos.instante; t <= g.passagem.los.instante; t += milliseconds(1700)) {
            const Visada v = observador.visada(satelite, t).visada;
            piorDistancia = std::max(piorDistancia, std::fabs(g.distancia(t) - v.distancia));
            piorElevacao = std::max(piorElevacao, std::fabs(g.elevacao(t) - v.elevacao));
        }
    }
    EXPECT_LT(piorDistancia, caso.erroDaDistancia);
    EXPECT_LT(piorElevacao, caso.erroDaElevacao);
    EXPECT_LE(static_cast<double>(amostras) / horas, caso.amostrasPorHora);
}

const CasoGeometria CasosGeometria[] = {
    {"baixa_sao_paulo", Estacao400, SaoPaulo, 24, 0.005, 0.05, 400},
    {"sincrona_helsinque", Sincrono800, Helsinque, 24, 0.005, 0.05, 400},
    {"molniya_helsinque", Molniya, Helsinque, 48, 0.005, 0.05, 40},
    {"molniya_sao_paulo", Molniya, SaoPaulo, 48, 0.005, 0.05, 150},
    {"geoestacionario_sao_paulo", Geoestacionario, SaoPaulo, 72, 0.005, 0.05, 2},
    {"transferencia_equador", Transferencia, {0, 0, 0}, 72, 0.005, 0.05, 70},
};
INSTANTIATE_TEST_SUITE_P(Tabela, GeometriaEntreAmostras, testing::ValuesIn(CasosGeometria),
                         [](const testing::TestParamInfo<CasoGeometria> &caso) { return caso.param.nome; });

} // namespace
