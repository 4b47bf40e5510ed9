#include "model/acompanhamento/acompanhamento.h"

#include "model/elementos/tle.h"
#include "tests/model/apoio.h"
#include "tests/model/orbitas.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

// Following a pass cycle by cycle: the options' limits, each cycle worked out
// for its own instant, what the radio heard kept and summarised, and the
// measured track as CSV.

namespace {

using namespace orbitas;
using std::chrono::milliseconds;
using std::chrono::seconds;

struct CasoDoCiclo {
    long double segundos;
    std::optional<long long> ms; // none: refused
    const char *nome;
};

class Ciclo : public testing::TestWithParam<CasoDoCiclo> {};

TEST_P(Ciclo, DeDoisDecimosADezSegundos)
{
    const CasoDoCiclo &caso = GetParam();
    const CicloLido lido = leCiclo(caso.segundos);
    if (caso.ms) {
        ASSERT_TRUE(lido.ciclo);
        EXPECT_EQ(lido.ciclo->count(), *caso.ms);
        EXPECT_TRUE(lido.erro.empty());
    } else {
        EXPECT_FALSE(lido.ciclo);
        EXPECT_EQ(lido.erro, "o ciclo fica de 0,2 a 10 s");
    }
}

const CasoDoCiclo CasosDoCiclo[] = {
    {1, 1000, "padrao"},
    {0.2L, 200, "minimo"},
    {10, 10000, "maximo"},
    {2.5L, 2500, "dois_e_meio"},
    {0.19L, std::nullopt, "abaixo_do_minimo"},
    {10.01L, std::nullopt, "acima_do_maximo"},
    {0, std::nullopt, "zero"},
    {-1, std::nullopt, "negativo"},
    {std::numeric_limits<long double>::quiet_NaN(), std::nullopt, "nan"},
    {std::numeric_limits<long double>::infinity(), std::nullopt, "infinito"},
    {1e30L, std::nullopt, "enorme"},
};

INSTANTIATE_TEST_SUITE_P(Tabela, Ciclo, testing::ValuesIn(CasosDoCiclo),
                         [](const testing::TestParamInfo<CasoDoCiclo> &caso) { return caso.param.nome; });

TEST(Acompanhamento, LimiarDoRotorDeMeioGrauA45)
{
    for (const long double aceito : {0.5L, 5.0L, 45.0L})
        EXPECT_FALSE(recusaDoLimiarDoRotor(aceito)) << static_cast<double>(aceito);
    for (const long double recusado : {0.49L, 45.01L, 0.0L, -5.0L, std::numeric_limits<long double>::quiet_NaN(),
                                       std::numeric_limits<long double>::infinity()})
        EXPECT_EQ(recusaDoLimiarDoRotor(recusado), "o passo do rotor fica de 0,5° a 45°")
            << static_cast<double>(recusado);
}

// The first pass of a day of the 400 km orbit over São Paulo, on 145.8 MHz
// heard in 15 kHz.
struct Pass {
    Sgp4 satelite{leElementosSgp4(Estacao400.linha1, Estacao400.linha2)};
    Observador observador{SaoPaulo};
    Passagem passagem = primeira();
    OrcamentoDaPassagem orcamento{apoio::enlaceComEirp(-10), Receptor{15'000}, EscalaS::VHF, 145'800'000.0L};

    Passagem primeira() const
    {
        const Instante inicio = leInstante("2024-04-09T12:00:00Z");
        return passagens(satelite, observador, inicio, inicio + std::chrono::hours(12)).passagens.at(0);
    }

    Acompanhamento acompanhamento(OpcoesDoRotor rotor = {}) const
    {
        return {satelite, observador, passagem, orcamento, SintoniaDoAcompanhamento(faixaEm(145'800'000, 15'000), {}),
                rotor};
    }
};

// Each cycle is propagated for its own instant: the radio is set where the
// passes' budget says the downlink is heard then, to the Hz, and the levels
// are the budget's.
TEST(Acompanhamento, CadaCicloNoSeuInstante)
{
    const Pass pass;
    Acompanhamento a = pass.acompanhamento();
    std::optional<std::int64_t> lido;
    for (Instante t = pass.passagem.aos.instante - seconds(30); t <= pass.passagem.los.instante + seconds(30);
         t += milliseconds(1300)) {
        const CicloDoAcompanhamento c = a.ciclo(t, lido);
        const Visada v = pass.observador.visada(pass.satelite, t).visada;
        const PontoDoOrcamento p = pass.orcamento.ponto(t, v);
        EXPECT_EQ(c.instante, t);
        EXPECT_EQ(c.visada.taxaDistancia, v.taxaDistancia);
        EXPECT_EQ(c.radio.descida, std::llround(p.frequencia * 1e6L)) << escreveInstante(t);
        EXPECT_EQ(c.previsto, p.sinal);
        EXPECT_EQ(c.ruido, pass.orcamento.ruido().ruido);
        // The radio reads back what it was set to, give or take its step.
        lido = c.radio.descida + 3;
    }
}

// The dial is read from the cycle's read-back of the radio, at that
// instant's Doppler shift, and followed.
TEST(Acompanhamento, DialLidoNoCiclo)
{
    const Pass pass;
    Acompanhamento a = pass.acompanhamento();
    const Instante t = pass.passagem.tca.instante;
    a.ciclo(t - seconds(2), 144'000'000);
    const CicloDoAcompanhamento c = a.ciclo(t - seconds(1), std::nullopt);
    const std::int64_t dial = c.radio.descida + 4'000;
    const CicloDoAcompanhamento movido = a.ciclo(t, dial);
    // The dial read at the rate its frequency was set for, then moved by
    // the Doppler shift of the new instant only.
    const long double escolhida = dial * 299792.458L / (299792.458L - c.visada.taxaDistancia);
    EXPECT_EQ(movido.radio.descida,
              std::llround(escolhida * (1 - static_cast<long double>(movido.visada.taxaDistancia) / 299792.458L)));
    EXPECT_NEAR(static_cast<double>(a.sintonia().descidaNoSatelite()), static_cast<double>(escolhida), 1e-3);
    // Lost on its way to the radio: the next read-back is no dial.
    a.radioNaoRecebeu();
    a.ciclo(t + seconds(1), 145'000'000);
    EXPECT_NEAR(static_cast<double>(a.sintonia().descidaNoSatelite()), static_cast<double>(escolhida), 1e-3);
}

// The rotator waits at the AOS azimuth before AOS and is sent a position
// once; after LOS the follow is done.
TEST(Acompanhamento, RotorAntesDoAosETermino)
{
    const Pass pass;
    Acompanhamento a = pass.acompanhamento();
    const Instante aos = pass.passagem.aos.instante;
    EXPECT_TRUE(a.antesDoAos(aos - seconds(1)));
    EXPECT_FALSE(a.antesDoAos(aos));
    const CicloDoAcompanhamento primeiro = a.ciclo(aos - seconds(60), std::nullopt);
    ASSERT_TRUE(primeiro.rotor);
    EXPECT_DOUBLE_EQ(primeiro.rotor->azimute, pass.passagem.aos.azimute);
    EXPECT_DOUBLE_EQ(primeiro.rotor->elevacao, 0);
    EXPECT_FALSE(a.ciclo(aos - seconds(30), std::nullopt).rotor);
    a.rotorNaoRecebeu();
    EXPECT_TRUE(a.ciclo(aos - seconds(29), std::nullopt).rotor);
    EXPECT_FALSE(a.terminou(pass.passagem.los.instante));
    EXPECT_TRUE(a.terminou(pass.passagem.los.instante + milliseconds(1)));
}

// A reading counts in the summary only within the pass; every cycle is kept.
TEST(Acompanhamento, ResumoSoDentroDaPassagem)
{
    const Pass pass;
    Acompanhamento a = pass.acompanhamento();
    const Passagem &p = pass.passagem;
    for (const Instante t :
         {p.aos.instante - seconds(5), p.aos.instante, p.tca.instante, p.los.instante, p.los.instante + seconds(5)}) {
        const CicloDoAcompanhamento c = a.ciclo(t, std::nullopt);
        // 3 dB below the prediction, read on the VHF scale: S 9 is -93 dBm.
        a.registra(c, static_cast<long double>(c.previsto) + 93 - 3, EscalaS::VHF);
    }
    a.registra(a.ciclo(p.tca.instante + seconds(1), std::nullopt), std::nullopt, EscalaS::VHF);
    ASSERT_EQ(a.medicoes().size(), 6u);
    EXPECT_EQ(a.resumo().leituras(), 3);
    EXPECT_EQ(a.resumo().texto(','), "medido 3,0 dB abaixo do previsto, em média");
    EXPECT_NEAR(static_cast<double>(*a.medicoes()[2].medido), a.medicoes()[2].ciclo.previsto - 3.0, 1e-4);
    EXPECT_FALSE(a.medicoes().back().medido);
}

Medicao medicao(const char *instante, double azimute, double elevacao, std::int64_t hertz, float previsto,
                std::optional<long double> medido)
{
    Medicao m;
    m.ciclo.instante = leInstante(instante);
    m.ciclo.visada = {azimute, elevacao, 1500, -2};
    m.ciclo.radio.descida = hertz;
    m.ciclo.previsto = previsto;
    m.medido = medido;
    return m;
}

TEST(Acompanhamento, CsvDaMedicao)
{
    const std::vector<Medicao> medicoes = {
        medicao("2024-04-09T14:03:00Z", 163.04, 0.96, 145'803'311, -118.25f, -121.5L),
        medicao("2024-04-09T14:03:01.500Z", 163.5, 1.25, 145'803'305, -118.0f, std::nullopt),
    };
    EXPECT_EQ(csvDaMedicao(medicoes, ','),
              "instante;azimute;elevacao;frequencia_hz;previsto_dbm;medido_dbm\n"
              "2024-04-09T14:03:00Z;163,0;1,0;145803311;-118,3;-121,5\n"
              "2024-04-09T14:03:01.500Z;163,5;1,3;145803305;-118,0;\n");
    EXPECT_EQ(csvDaMedicao(medicoes, '.'),
              "instante,azimute,elevacao,frequencia_hz,previsto_dbm,medido_dbm\n"
              "2024-04-09T14:03:00Z,163.0,1.0,145803311,-118.3,-121.5\n"
              "2024-04-09T14:03:01.500Z,163.5,1.3,145803305,-118.0,\n");
    EXPECT_EQ(csvDaMedicao({}, ','), "instante;azimute;elevacao;frequencia_hz;previsto_dbm;medido_dbm\n");
}

} // namespace
