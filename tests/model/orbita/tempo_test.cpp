#include "model/orbita/tempo.h"

#include "tests/model/apoio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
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
    {"2030-06-15T06:00:00,5Z", "2030-06-15T06:00:00.500Z", 2462667.7500057872},
    {"2026-05-01T00:00:00,125Z", "2026-05-01T00:00:00.125Z", 2461161.5000014468},
};
INSTANTIATE_TEST_SUITE_P(Tabela, LeInstante, testing::ValuesIn(CasosDeInstante),
                         [](const testing::TestParamInfo<CasoInstante> &caso) {
                             return apoio::nomeDoCaso(caso.param.entrada);
                         });

// The system clock's nanoseconds hold only 1677-09-21T00:12:43Z to
// 2262-04-11T23:47:16Z: an instant reckoned through them came back as
// another date. Every year of four digits reads, writes and dates as it is.
const CasoInstante ForaDosNanossegundos[] = {
    {"0000-01-01T00:00:00Z", "0000-01-01T00:00:00Z", 1721059.5},
    {"0000-02-29T00:00:00Z", "0000-02-29T00:00:00Z", 1721118.5},
    {"1600-02-29T12:00:00Z", "1600-02-29T12:00:00Z", 2305507.0},
    {"1677-09-21T00:12:43Z", "1677-09-21T00:12:43Z", 2333835.5088310186},
    {"2262-04-11T23:47:17Z", "2262-04-11T23:47:17Z", 2547339.4911689814},
    {"9999-12-31T12:00:00Z", "9999-12-31T12:00:00Z", 5373484.0},
    {"9999-12-31T23:59:59.999Z", "9999-12-31T23:59:59.999Z", 5373484.499999989},
};
INSTANTIATE_TEST_SUITE_P(InicioForaDe1677a2262DaVolta, LeInstante, testing::ValuesIn(ForaDosNanossegundos),
                         [](const testing::TestParamInfo<CasoInstante> &caso) {
                             return apoio::nomeDoCaso(caso.param.entrada);
                         });

// Each month of every year of four digits starts the day after the month
// before it ends, from 1970-01-01 as day 0; a day of 0 or past the month's
// end runs on, as day-of-year counts need.
TEST(DiaCivil, ContaCadaMesDe0000a9999)
{
    const auto numero = [](int ano, int mes, int dia) { return diaCivil(ano, mes, dia).time_since_epoch().count(); };
    EXPECT_EQ(numero(1970, 1, 1), 0);
    int esperado = numero(0, 1, 1);
    for (int ano = 0; ano <= 9999; ++ano) {
        for (int mes = 1; mes <= 12; ++mes) {
            ASSERT_EQ(numero(ano, mes, 1), esperado) << ano << "-" << mes;
            ASSERT_EQ(numero(ano, mes, 0), esperado - 1) << ano << "-" << mes;
            esperado += diasNoMes(ano, mes);
        }
    }
    EXPECT_EQ(numero(10000, 1, 1), esperado);
    EXPECT_EQ(numero(2024, 1, 366), numero(2024, 12, 31));
    EXPECT_EQ(numero(2023, 1, 366), numero(2024, 1, 1));
}

// From the first millisecond of 0000 to the last of 9999, and nothing past:
// further out a year takes five digits, and its text would not read back.
TEST(ConfereAlcance, AnosDeQuatroAlgarismos)
{
    using std::chrono::milliseconds;
    const Instante primeiro = leInstante("0000-01-01T00:00:00Z");
    const Instante ultimo = leInstante("9999-12-31T23:59:59.999Z");
    for (const Instante dentro : {primeiro, ultimo, leInstante("2026-05-01T00:00:00Z")})
        EXPECT_NO_THROW(confereAlcance(dentro)) << escreveInstante(dentro);
    for (const Instante fora : {primeiro - milliseconds(1), ultimo + milliseconds(1)}) {
        try {
            confereAlcance(fora);
            ADD_FAILURE() << "aceitou " << escreveInstante(fora);
        } catch (const ErroInstante &erro) {
            EXPECT_NE(std::string(erro.what()).find("de 0000 a 9999"), std::string::npos) << erro.what();
        }
    }
}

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

struct CasoDeFalha {
    const char *entrada;
    const char *motivo;
};

class LeInstanteNomeiaAFalha : public testing::TestWithParam<CasoDeFalha> {};

// "2026-05-01T00:00:00,5Z" was refused for a missing Z though the Z was
// there: the comma is a decimal sign, and what else stands before or after
// the Z is named as it is.
TEST_P(LeInstanteNomeiaAFalha, ComOMotivoVerdadeiro)
{
    const CasoDeFalha &c = GetParam();
    try {
        leInstante(c.entrada);
        FAIL() << "aceitou " << c.entrada;
    } catch (const ErroInstante &erro) {
        EXPECT_NE(std::string(erro.what()).find(c.motivo), std::string::npos) << erro.what();
    }
}

const CasoDeFalha CasosDeFalha[] = {
    {"2026-05-01T00:00:00,1234Z", "fração de segundo com 1 a 3 algarismos"},
    {"2026-05-01T00:00:00,Z", "fração de segundo com 1 a 3 algarismos"},
    {"2026-05-01T00:00:00;5Z", "sobra \";5\" antes do Z"},
    {"2026-05-01T00:00,5Z", "sobra \",5\" antes do Z"},
    {"2026-05-01T00:00:00 Z", "sobra \" \" antes do Z"},
    {"2026-05-01T00:00:00ZZ", "há texto depois do Z"},
    {"2026-05-01T00:00:00Z ", "há texto depois do Z"},
    {"2026-05-01T00:00:00", "falta o Z de UTC no fim"},
    {"2026-05-01T00:00:00+03:00", "falta o Z de UTC no fim"},
};
INSTANTIATE_TEST_SUITE_P(Tabela, LeInstanteNomeiaAFalha, testing::ValuesIn(CasosDeFalha),
                         [](const testing::TestParamInfo<CasoDeFalha> &caso) {
                             return apoio::nomeDoCaso(caso.param.entrada) + "_" + std::to_string(caso.index);
                         });

struct CasoHoraLocal {
    const char *nome;
    const char *tz;
    const char *instante;
    HoraLocal esperada;
};

class HoraLocalNoFuso : public testing::TestWithParam<CasoHoraLocal> {};

// The local clock as TZ sets it, read again when TZ changes: the second the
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

// TZ changed with no tzset of the caller's, as a test of the windows or of
// the command changes it, is seen at the next call, and so is its return.
TEST(HoraLocal, TzMudadoVistoNaChamadaSeguinte)
{
    const apoio::FusoHorario fuso("UTC");
    const Instante instante = leInstante("2026-12-16T21:04:10Z");
    EXPECT_EQ(horaLocal(instante).deslocamento, 0);
    setenv("TZ", "<-03>3", 1);
    EXPECT_EQ(horaLocal(instante).deslocamento, -3 * 3600);
    EXPECT_EQ(horaLocal(instante).hora, 18);
    setenv("TZ", "UTC", 1);
    EXPECT_EQ(horaLocal(instante).deslocamento, 0);
}

struct CasoDaTroca {
    const char *nome;
    const char *tz;
    const char *de;
    const char *ate;
    bool muda;
};

class DeslocamentoMudaEntre : public testing::TestWithParam<CasoDaTroca> {};

// Whether a clock put back or forward lies between two instants: Helsinki
// goes back an hour at 2026-10-25T01:00Z and forward at 2026-03-29T01:00Z,
// Lord Howe back half an hour at 2026-04-04T15:00Z and forward at
// 2026-10-03T15:30Z; a change and its return both inside count too.
TEST_P(DeslocamentoMudaEntre, SoComATrocaDeHoraNoIntervalo)
{
    const CasoDaTroca &c = GetParam();
    const apoio::FusoHorario fuso(c.tz);
    EXPECT_EQ(deslocamentoMudaEntre(leInstante(c.de), leInstante(c.ate)), c.muda);
}

const CasoDaTroca CasosDaTroca[] = {
    {"helsinque_recua", "Europe/Helsinki", "2026-10-25T00:55:09Z", "2026-10-25T01:05:56Z", true},
    {"helsinque_avanca", "Europe/Helsinki", "2026-03-29T00:55:00Z", "2026-03-29T01:05:00Z", true},
    {"helsinque_ate_um_segundo_antes", "Europe/Helsinki", "2026-10-25T00:50:00Z", "2026-10-25T00:59:59Z", false},
    {"helsinque_desde_a_troca", "Europe/Helsinki", "2026-10-25T01:00:00Z", "2026-10-25T01:10:00Z", false},
    {"lord_howe_recua_meia_hora", "Australia/Lord_Howe", "2026-04-04T14:56:37Z", "2026-04-04T15:07:37Z", true},
    {"lord_howe_avanca_meia_hora", "Australia/Lord_Howe", "2026-10-03T15:25:00Z", "2026-10-03T15:35:00Z", true},
    {"lord_howe_sem_troca", "Australia/Lord_Howe", "2026-04-05T14:56:37Z", "2026-04-05T15:07:37Z", false},
    {"um_dia_de_verao_dentro", "EET-2EEST,J300/0,J301/0", "2026-10-26T12:00:00Z", "2026-10-28T12:00:00Z", true},
    {"utc_numa_semana", "UTC", "2026-10-20T00:00:00Z", "2026-10-27T00:00:00Z", false},
};
INSTANTIATE_TEST_SUITE_P(Tabela, DeslocamentoMudaEntre, testing::ValuesIn(CasosDaTroca),
                         [](const testing::TestParamInfo<CasoDaTroca> &caso) { return caso.param.nome; });

const CasoHoraLocal HoraLocalForaDosNanossegundos[] = {
    {"utc_ano_0", "UTC", "0000-01-01T00:00:00Z", {0, 1, 1, 0, 0, 0, 0}},
    {"utc_ano_9999", "UTC", "9999-12-31T23:59:59.999Z", {9999, 12, 31, 23, 59, 59, 0}},
    {"tres_horas_a_oeste_na_virada_de_2300", "<-03>3", "2300-01-01T01:00:00Z", {2299, 12, 31, 22, 0, 0, -3 * 3600}},
    {"tres_horas_a_oeste_em_1600", "<-03>3", "1600-03-01T02:00:00Z", {1600, 2, 29, 23, 0, 0, -3 * 3600}},
};
INSTANTIATE_TEST_SUITE_P(InicioForaDe1677a2262DaVolta, HoraLocalNoFuso,
                         testing::ValuesIn(HoraLocalForaDosNanossegundos),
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
