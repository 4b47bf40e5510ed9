#include "model/enlace/recalculo_eirp.h"
#include "model/numeros/erros.h"
#include "tests/model/apoio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

struct CasoEirp {
    const char *potenciaPA; // W
    float ganhoAntenaSat;   // dBi
    float perdaAcoplamento; // dB
    float novaEirp;         // dBm, as stored
    const char *texto;
};

std::string nomeDaEirp(const testing::TestParamInfo<CasoEirp> &info)
{
    const CasoEirp &c = info.param;
    return apoio::nomeDoCaso(std::string(c.potenciaPA) + "W " + std::to_string(static_cast<int>(c.ganhoAntenaSat))
                             + "dBi " + std::to_string(static_cast<int>(c.perdaAcoplamento)) + "dB");
}

class Calc : public testing::TestWithParam<CasoEirp> {};

TEST_P(Calc, GuardaEEscreveANovaEirp)
{
    const CasoEirp &c = GetParam();
    TDadosEnlace dados = apoio::estadoInicial();
    dados.potenciaPA = std::strtof(c.potenciaPA, nullptr);
    dados.ganhoAntenaSat = c.ganhoAntenaSat;
    dados.perdaAcoplamento = c.perdaAcoplamento;
    EXPECT_EQ(calc(dados, ','), c.texto);
    EXPECT_EQ(dados.novaEirp, c.novaEirp);
}

const CasoEirp CasosDeEirp[] = {
    {"1", 0, 0, 30, "30,00 dBm"},
    {"2", 0, 0, 33.01029968261719f, "33,01 dBm"},
    {"0.25", 0, 0, 23.979400634765625f, "23,98 dBm"},
    {"1000", 0, 0, 60, "60,00 dBm"},
    {"1000", 30, 0, 90, "90,00 dBm"},
    {"1", 6, 3, 33, "33,00 dBm"},
    // No power, no EIRP: -999.9 stands in, whatever the gain and loss.
    {"0", 0, 0, -999.9f, "-999,90 dBm"},
    {"0", 30, 3, -999.9f, "-999,90 dBm"},
    {"-1", 6, 3, -999.9f, "-999,90 dBm"},
    {"nan", 6, 3, -999.9f, "-999,90 dBm"},
};
INSTANTIATE_TEST_SUITE_P(Tabela, Calc, testing::ValuesIn(CasosDeEirp), nomeDaEirp);

TEST(CalcOverflow, EirpAlemDoSingleNaoEGuardada)
{
    TDadosEnlace dados = apoio::estadoInicial();
    dados.novaEirp = 12;
    dados.ganhoAntenaSat = 3e38f;
    dados.perdaAcoplamento = -3e38f;
    try {
        calc(dados, ',');
        FAIL() << "calc raised nothing";
    } catch (const EOverflow &erro) {
        EXPECT_STREQ(erro.what(), "Floating point overflow");
    }
    EXPECT_EQ(dados.novaEirp, 12.0f);
}

} // namespace
