#include "model/acompanhamento/passagem_acompanhada.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

// The pass a satellite's follower takes: the one under way, else the next;
// and its cycles two minutes before its AOS.

namespace {

using namespace std::chrono_literals;

const Instante Inicio = leInstante("2024-04-09T12:00:00Z");

GeometriaDaPassagem passagemDe(std::chrono::minutes aos, std::chrono::minutes los)
{
    GeometriaDaPassagem g;
    g.passagem.aos.instante = Inicio + aos;
    g.passagem.tca.instante = Inicio + (aos + los) / 2;
    g.passagem.los.instante = Inicio + los;
    return g;
}

struct CasoDaEscolha {
    const char *nome;
    std::chrono::minutes agora;
    int esperada; // in the passes; -1 for none
};

class PassagemAAcompanhar : public testing::TestWithParam<CasoDaEscolha> {};

TEST_P(PassagemAAcompanhar, AEmCursoOuAProxima)
{
    const CasoDaEscolha &c = GetParam();
    const std::vector<GeometriaDaPassagem> passagens = {passagemDe(10min, 20min), passagemDe(30min, 40min)};
    const GeometriaDaPassagem *escolhida = passagemAAcompanhar(passagens, Inicio + c.agora);
    EXPECT_EQ(escolhida, c.esperada < 0 ? nullptr : &passagens[static_cast<std::size_t>(c.esperada)]);
}

const CasoDaEscolha CasosDaEscolha[] = {
    {"antes_da_primeira", 5min, 0}, {"na_primeira", 15min, 0},      {"no_seu_los", 20min, 1},
    {"entre_as_duas", 25min, 1},    {"depois_de_todas", 45min, -1},
};

INSTANTIATE_TEST_SUITE_P(Acompanhamento, PassagemAAcompanhar, testing::ValuesIn(CasosDaEscolha),
                         [](const testing::TestParamInfo<CasoDaEscolha> &caso) {
                             return std::string(caso.param.nome);
                         });

TEST(InicioDoAcompanhamento, DoisMinutosAntesDaAos)
{
    EXPECT_EQ(inicioDoAcompanhamento(passagemDe(10min, 20min).passagem), Inicio + 8min);
}

TEST(PassagemAAcompanhar, NenhumaPassagem)
{
    EXPECT_EQ(passagemAAcompanhar({}, Inicio), nullptr);
}

} // namespace
