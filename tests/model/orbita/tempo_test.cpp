#include "model/orbita/tempo.h"

#include "tests/model/apoio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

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

struct CasoHoraLocal {
    const char *nome;
    const char *tz;
    const char *instante;
    HoraLocal esperada;
};

class HoraLocalNoFuso : public testing::TestWithParam<CasoHoraLocal> {};

// The local clock as TZ sets it, read again at each call: the second the
// instant lies in (before 1970 too), and the offset then in force, summer
// time included.
TEST_P(HoraLocalNoFuso, DataHoraEDeslocamento)
{
    const CasoHoraLocal &c = GetParam();
    const apoio::FusoHorario fuso(c.tz);
    const auto campos = [](const HoraLocal &h) {
        return std::tuple(h.ano, h.mes, h.dia, h.hora, h.minuto, h.segundo, h.deslocamento);
    };
    EXPECT_EQ(campos(horaLocal(leInstante(c.instante))), campos(c.esperada));
}

const CasoHoraLocal CasosDeHoraLocal[] = {
    {"utc_milissegundos_descartados", "UTC", "2026-12-16T21:04:10.999Z", {2026, 12, 16, 21, 4, 10, 0}},
    {"utc_antes_de_1970", "UTC", "1969-12-31T23:59:59.500Z", {1969, 12, 31, 23, 59, 59, 0}},
    {"tres_horas_a_oeste", "<-03>3", "2026-12-16T21:04:10Z", {2026, 12, 16, 18, 4, 10, -3 * 3600}},
    {"cinco_e_meia_a_leste_no_dia_seguinte", "IST-5:30", "2024-04-09T20:00:00Z", {2024, 4, 10, 1, 30, 0, 19800}},
    {"duas_e_meia_a_oeste_no_verao",
     "NST3:30NDT,M3.2.0,M11.1.0",
     "2024-04-09T12:00:00Z",
     {2024, 4, 9, 9, 30, 0, -9000}},
    {"tres_e_meia_a_oeste_no_inverno",
     "NST3:30NDT,M3.2.0,M11.1.0",
     "2024-01-15T12:00:00Z",
     {2024, 1, 15, 8, 30, 0, -12600}},
    {"doze_e_quarenta_e_cinco_a_leste", "<+1245>-12:45", "2024-04-09T12:00:00Z", {2024, 4, 10, 0, 45, 0, 45900}},
};
INSTANTIATE_TEST_SUITE_P(Tabela, HoraLocalNoFuso, testing::ValuesIn(CasosDeHoraLocal),
                         [](const testing::TestParamInfo<CasoHoraLocal> &caso) { return caso.param.nome; });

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
