#include "model/enlace/ruido.h"
#include "model/numeros/erros.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Reference values from the same formulas in double precision.
struct CasoRuido {
    const char *nome;
    Receptor receptor;
    long double perdaLinha; // dB, cable and connectors
    double temperaturaSistema;
    double ruido;
};

class RuidoNaEntradaTabela : public testing::TestWithParam<CasoRuido> {};

TEST_P(RuidoNaEntradaTabela, TemperaturaERuido)
{
    const CasoRuido &c = GetParam();
    const RuidoNaEntrada r = ruidoNaEntrada(c.receptor, c.perdaLinha);
    EXPECT_NEAR(static_cast<double>(r.temperaturaSistema), c.temperaturaSistema, 1e-9);
    EXPECT_NEAR(static_cast<double>(r.ruido), c.ruido, 1e-9);
}

const CasoRuido CasosDeRuido[] = {
    {"padrao", {}, 0, 459.61902581372294, -138.17307477711205},
    {"receptor_sem_ruido", {2400, 0, 290}, 0, 290.0, -140.17307477711202},
    // The lossy line adds its own 290 K share and hides a cold sky.
    {"antena_fria_atras_de_1_5_dB", {500, 1, 50}, 1.5L, 195.18138116811542, -148.70508326097746},
    {"antena_quente_atras_de_3_dB", {2700, 6, 1000}, 3, 1510.3537304805054, -132.4947428056842},
};
INSTANTIATE_TEST_SUITE_P(Tabela, RuidoNaEntradaTabela, testing::ValuesIn(CasosDeRuido),
                         [](const testing::TestParamInfo<CasoRuido> &caso) { return std::string(caso.param.nome); });

TEST(RuidoNaEntradaErros, LargurasEFigurasQueOModeloNaoAguenta)
{
    EXPECT_THROW(ruidoNaEntrada({0, 2, 290}, 0), EZeroDivide);
    EXPECT_THROW(ruidoNaEntrada({2400, 1e6L, 290}, 0), EOverflow);
}

} // namespace
