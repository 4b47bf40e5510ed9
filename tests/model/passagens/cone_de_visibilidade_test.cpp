#include "model/passagens/cone_de_visibilidade.h"

#include "model/elementos/tle.h"
#include "model/passagens/busca_de_passagens.h"
#include "tests/model/orbitas.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <random>
#include <string>
#include <vector>

// The cone's bounds are what keeps the pass search from stepping over a
// pass: at every instant within the time it gives before and after a state,
// the satellite is on the same side of the minimum, and the angle outside
// the cone has the sign the elevation says. Checked at instants spread over
// three days and at instants near each crossing, where the bounds are
// tightest and the elevation's last bits matter, over a table of orbits,
// stations and minima.

namespace {

using namespace orbitas;
using std::chrono::milliseconds;

struct CasoDoCone {
    const char *nome;
    Satelite satelite;
    Estacao estacao;
    double elevacaoMinima;
};

class ConeDeVisibilidadeTest : public testing::TestWithParam<CasoDoCone> {};

TEST_P(ConeDeVisibilidadeTest, DoMesmoLadoPeloTempoQueDa)
{
    const CasoDoCone &c = GetParam();
    const Sgp4 sgp4(leElementosSgp4(c.satelite.linha1, c.satelite.linha2));
    const Observador observador(c.estacao);
    const ConeDeVisibilidade cone(observador, c.elevacaoMinima);
    const Instante inicio = leInstante("2024-04-09T12:00:00Z");
    const Instante fim = inicio + std::chrono::hours(72);
    std::mt19937 sorteio(27);
    std::vector<Instante> instantes;
    for (int i = 0; i < 200; ++i)
        instantes.push_back(
            inicio + milliseconds(std::uniform_int_distribution<long long>(0, (fim - inicio).count())(sorteio)));
    for (const Passagem &p : passagens(sgp4, observador, inicio, fim, c.elevacaoMinima).passagens)
        for (const Instante cruzamento : {p.aos.instante, p.los.instante})
            for (const long long ms : {-10000, -1000, -10, -1, 0, 1, 10, 1000, 10000})
                instantes.push_back(cruzamento + milliseconds(ms));
    for (const Instante t : instantes) {
        const ResultadoSgp4 estado = sgp4.propaga(sgp4.minutosDesdeAEpoca(t));
        ASSERT_FALSE(estado.erro);
        const VisadaComTaxa visada = observador.visada(estado.estado, t);
        const LadoDoCone lado = cone.lado(estado.estado, visada);
        const bool acima = visada.visada.elevacao > c.elevacaoMinima;
        if (std::fabs(visada.visada.elevacao - c.elevacaoMinima) > 1e-6) {
            EXPECT_EQ(lado.fora < 0, acima) << escreveInstante(t);
        }
        for (const double fracao : {1e-4, 1e-2, 0.1, 0.3, 0.5, 0.7, 0.9, 0.99, 0.9999, 1.0}) {
            for (const milliseconds tempo : {-lado.antes, lado.depois}) {
                const Instante u = t + milliseconds(std::llround(static_cast<double>(tempo.count()) * fracao));
                const ResultadoVisada ali = observador.visada(sgp4, u);
                ASSERT_FALSE(ali.erro);
                EXPECT_EQ(ali.visada.elevacao > c.elevacaoMinima, acima)
                    << escreveInstante(u) << ", dado o lado em " << escreveInstante(t);
            }
        }
    }
}

const CasoDoCone CasosDoCone[] = {
    {"baixa_sao_paulo", Estacao400, SaoPaulo, 0},
    {"baixa_helsinque_20", Estacao400, Helsinque, 20},
    {"sincrona_polo", Sincrono800, {89.9, 0, 0}, 0},
    {"eliptica_sao_paulo_5", Eliptica1300, SaoPaulo, 5},
    {"molniya_helsinque", Molniya, Helsinque, 0},
    {"molniya_toquio_30", Molniya, {35, 139, 0}, 30},
    {"transferencia_equador", Transferencia, {0, 0, 0}, 0},
    {"geoestacionario_sao_paulo_no_topo", Geoestacionario, SaoPaulo, 62.2},
    {"geoestacionario_alto", Geoestacionario, {-70, 10, 3000}, 0},
};
INSTANTIATE_TEST_SUITE_P(Tabela, ConeDeVisibilidadeTest, testing::ValuesIn(CasosDoCone),
                         [](const testing::TestParamInfo<CasoDoCone> &caso) { return std::string(caso.param.nome); });

// Decaying, within a day of its fall: the bounds still hold.
TEST(ConeDeVisibilidade, OrbitaQueDecai)
{
    const Sgp4 sgp4(leElementosSgp4(Decaindo.linha1, Decaindo.linha2));
    const Observador observador(SaoPaulo);
    const ConeDeVisibilidade cone(observador, 0);
    const Instante inicio = leInstante("2024-04-13T12:00:00Z");
    for (Instante t = inicio; t < inicio + std::chrono::hours(24); t += std::chrono::minutes(7)) {
        const ResultadoSgp4 estado = sgp4.propaga(sgp4.minutosDesdeAEpoca(t));
        ASSERT_FALSE(estado.erro);
        const VisadaComTaxa visada = observador.visada(estado.estado, t);
        const LadoDoCone lado = cone.lado(estado.estado, visada);
        const bool acima = visada.visada.elevacao > 0;
        for (const double fracao : {0.25, 0.5, 0.75, 1.0})
            for (const milliseconds tempo : {-lado.antes, lado.depois}) {
                const Instante u = t + milliseconds(std::llround(static_cast<double>(tempo.count()) * fracao));
                EXPECT_EQ(observador.visada(sgp4, u).visada.elevacao > 0, acima) << escreveInstante(u);
            }
    }
}

} // namespace
