#include "radio/radio_do_acompanhamento.h"

#include "model/passagens/orcamento_passagem.h"
#include "tests/model/transmissores/descidas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What a satellite's pass is followed with, as the window and the command
// take it from the radio the passes judge it by: the chosen downlink's band
// and mode, a linear transponder's uplink, or with no downlink the
// frequency and mode the user gave.

namespace {

constexpr long Catalogo = 99001; // none of the built-in list's

RadioDoSatelite radioCom(const std::vector<Transmissor> &descidas)
{
    return radioDoSatelite(Catalogo, descidas, EscolhaDoSatelite{}, PadroesDoRadio{});
}

Transmissor transponderInvertido()
{
    Transmissor t = descidaDeAmador(Catalogo, "linear", "SSB", std::nullopt, 145'900'000);
    t.tipo = TipoDeTransmissor::Transponder;
    t.descidaAlta = 145'950'000;
    t.subidaBaixa = 435'600'000;
    t.subidaAlta = 435'650'000;
    t.invertido = true;
    return t;
}

TEST(RadioDoAcompanhamento, DescidaFmNumaFrequencia)
{
    const RadioDoAcompanhamento r =
        radioDoAcompanhamento(radioCom({descidaDeAmador(Catalogo, "fm", "FM", std::nullopt, 145'800'000)}), 435.0f,
                              "SSB (voz)", 2400, EscalaS::VHF);
    EXPECT_EQ(r.escuta.modo.toStdString(), "FM");
    EXPECT_EQ(r.escuta.largura, 15000);
    EXPECT_EQ(r.escuta.escala, EscalaS::VHF);
    EXPECT_EQ(r.sintonia.faixa().baixa, 145'792'500);
    EXPECT_EQ(r.sintonia.faixa().alta, 145'807'500);
    EXPECT_EQ(r.sintonia.descidaNoSatelite(), 145'800'000);
    EXPECT_EQ(r.sintonia.subidaNoSatelite(), std::nullopt);
}

// The user's own downlink on the passband's centre: the uplink at the
// matching spot, from the top of the uplink passband since it inverts.
TEST(RadioDoAcompanhamento, TransponderLinearComSubida)
{
    const RadioDoAcompanhamento r =
        radioDoAcompanhamento(radioCom({transponderInvertido()}), 435.0f, "FM (voz)", 15000, EscalaS::HF);
    EXPECT_EQ(r.escuta.modo.toStdString(), "USB");
    EXPECT_EQ(r.escuta.largura, 2400);
    EXPECT_EQ(r.sintonia.faixa().baixa, 145'900'000);
    EXPECT_EQ(r.sintonia.faixa().alta, 145'950'000);
    EXPECT_EQ(r.sintonia.descidaNoSatelite(), 145'925'000);
    EXPECT_EQ(r.sintonia.subidaNoSatelite(), 435'625'000);
}

struct CasoSemDescida {
    const char *nome;
    const char *modoDaCopia;
    const char *modoDoRadio;
};

class SemDescida : public testing::TestWithParam<CasoSemDescida> {};

// The main window's frequency, heard in the receiver's bandwidth, in the
// mode the copy mode's name starts with.
TEST_P(SemDescida, AFrequenciaEOModoDoUsuario)
{
    const CasoSemDescida &c = GetParam();
    const RadioDoAcompanhamento r = radioDoAcompanhamento(radioCom({}), 435.0f, c.modoDaCopia, 3000, EscalaS::HF);
    EXPECT_EQ(r.escuta.modo.toStdString(), c.modoDoRadio);
    EXPECT_EQ(r.escuta.largura, 3000);
    const long double hertz = hertzDoDigitado(435.0f);
    EXPECT_EQ(r.sintonia.faixa().baixa, hertz - 1500);
    EXPECT_EQ(r.sintonia.faixa().alta, hertz + 1500);
    EXPECT_EQ(r.sintonia.subidaNoSatelite(), std::nullopt);
}

const CasoSemDescida CasosSemDescida[] = {
    {"ssb", "SSB (voz)", "USB"},
    {"cw", "CW (de ouvido)", "CW"},
    {"bpsk", "BPSK 1200", "PKTUSB"},
    {"cn0_dada", "C/N0 dada", "FM"},
};

INSTANTIATE_TEST_SUITE_P(RadioDoAcompanhamento, SemDescida, testing::ValuesIn(CasosSemDescida),
                         [](const testing::TestParamInfo<CasoSemDescida> &caso) {
                             return std::string(caso.param.nome);
                         });

} // namespace
