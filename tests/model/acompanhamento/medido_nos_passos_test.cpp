#include "model/acompanhamento/medido_nos_passos.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

// The readings of a followed pass beside its steps: each step shows the
// reading nearest to it, none farther than half the way to the step beside
// it, and no reading shows at two steps.

namespace {

const Instante Aos = leInstante("2024-04-09T12:00:00Z");

Instante em(double segundos)
{
    return Aos + std::chrono::milliseconds(static_cast<long long>(segundos * 1000));
}

// A reading of `dbm` at `segundos` after AOS; none for a cycle the radio
// gave no level in.
struct Leitura {
    double segundos;
    std::optional<long double> dbm;
};

struct CasoDosPassos {
    const char *nome;
    std::vector<double> passos; // seconds after AOS
    std::vector<Leitura> leituras;
    std::vector<std::optional<long double>> esperado;
};

class MedidoNosPassos : public testing::TestWithParam<CasoDosPassos> {};

TEST_P(MedidoNosPassos, CadaPassoComALeituraMaisProxima)
{
    const CasoDosPassos &c = GetParam();
    std::vector<Instante> passos;
    for (double s : c.passos)
        passos.push_back(em(s));
    std::vector<Medicao> medicoes;
    for (const Leitura &l : c.leituras) {
        Medicao m;
        m.ciclo.instante = em(l.segundos);
        m.medido = l.dbm;
        medicoes.push_back(m);
    }
    EXPECT_EQ(medidoNosPassos(passos, medicoes), c.esperado);
}

const CasoDosPassos CasosDosPassos[] = {
    {"sem_passos", {}, {{0, -100}}, {}},
    {"sem_leituras", {0, 10, 20}, {}, {std::nullopt, std::nullopt, std::nullopt}},
    {"a_mais_proxima", {0, 10, 20}, {{1, -101}, {4, -104}, {9, -109}, {12, -112}}, {-101, -109, std::nullopt}},
    {"sem_nivel_nao_conta", {0, 10}, {{1, std::nullopt}, {3, -103}}, {-103, std::nullopt}},
    {"a_meio_caminho_fica_no_primeiro", {0, 10}, {{5, -105}}, {-105, std::nullopt}},
    {"alem_da_metade_ao_vizinho", {0, 10, 20}, {{26, -126}, {-6, -94}}, {std::nullopt, std::nullopt, std::nullopt}},
    {"antes_do_primeiro_e_depois_do_ultimo", {0, 10, 20}, {{-3, -97}, {24, -124}}, {-97, std::nullopt, -124}},
    {"passos_desiguais", {0, 10, 12}, {{7, -107}, {11.5, -111}}, {std::nullopt, -107, -111}},
    {"um_passo_so_no_seu_instante", {10}, {{9, -109}, {10, -110}}, {-110}},
};

INSTANTIATE_TEST_SUITE_P(Acompanhamento, MedidoNosPassos, testing::ValuesIn(CasosDosPassos),
                         [](const testing::TestParamInfo<CasoDosPassos> &caso) {
                             return std::string(caso.param.nome);
                         });

} // namespace
