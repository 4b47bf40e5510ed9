#include "model/orbita/tempo.h"

#include "tests/model/apoio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct CasoInstante {
    const char *entrada;
    const char *escrito;
    double dataJuliana;
};

class LeInstante : public testing::TestWithParam<CasoInstante> {};

TEST_P(LeInstante, EscreveEDataJuliana)
{
    const CasoInstante &c = GetParam();
    const Instante instante = leInstante(c.entrada);
    EXPECT_EQ(escreveInstante(instante), c.escrito);
    EXPECT_DOUBLE_EQ(dataJuliana(instante), c.dataJuliana);
}

const CasoInstante CasosDeInstante[] = {
    {"1970-01-01T00:00:00Z", "1970-01-01T00:00:00Z", 2440587.5},
    {"2000-01-01T12:00:00Z", "2000-01-01T12:00:00Z", 2451545.0},
    {"2024-02-29T23:59:59Z", "2024-02-29T23:59:59Z", 2460370.4999884259},
    {"1999-12-31 23:59Z", "1999-12-31T23:59:00Z", 2451544.4993055556},
    {"2008-09-20T12:25:40.104Z", "2008-09-20T12:25:40.104Z", 2454730.0178252777},
    {"2030-06-15T06:00:00.5Z", "2030-06-15T06:00:00.500Z", 2462667.7500057872},
};
INSTANTIATE_TEST_SUITE_P(Tabela, LeInstante, testing::ValuesIn(CasosDeInstante),
                         [](const testing::TestParamInfo<CasoInstante> &caso) {
                             return apoio::nomeDoCaso(caso.param.entrada);
                         });

class LeInstanteRecusa : public testing::TestWithParam<const char *> {};

TEST_P(LeInstanteRecusa, ComMensagemQueCitaOTexto)
{
    const std::string entrada = GetParam();
    try {
        leInstante(entrada);
        FAIL() << "aceitou " << entrada;
    } catch (const ErroInstante &erro) {
        EXPECT_NE(std::string(erro.what()).find("\"" + entrada + "\""), std::string::npos) << erro.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Tabela, LeInstanteRecusa,
                         testing::Values("", "ontem", "2024-01-01T00:00:00", "2024-01-01T00:00:00+03:00",
                                         "2024-13-01T00:00:00Z", "2024-00-10T00:00:00Z", "2023-02-29T00:00:00Z",
                                         "2024-04-31T00:00:00Z", "2024-01-01T24:00:00Z", "2024-01-01T00:60:00Z",
                                         "2024-01-01T00:00:60Z", "2024-01-01T00:00:00.1234Z", "2024-01-01T00:00:00.Z",
                                         "2024-1-01T00:00:00Z", "2024-01-01T00:00:00ZZ"),
                         [](const testing::TestParamInfo<const char *> &caso) {
                             return apoio::nomeDoCaso(caso.param) + "_" + std::to_string(caso.index);
                         });

// Greenwich mean sidereal time: Vallado's worked example (Fundamentals of
// Astrodynamics and Applications, example 3-5: 1992 August 20, 12:14 UT1,
// 152.578787886 degrees, worked from a Julian date rounded to 1e-6).
TEST(TempoSideralGreenwich, ExemploPublicado)
{
    constexpr double Pi = 3.14159265358979323846;
    const double angulo = tempoSideralGreenwich(dataJuliana(leInstante("1992-08-20T12:14:00Z")));
    EXPECT_NEAR(angulo * 180 / Pi, 152.578787886, 1e-6);
}

} // namespace
