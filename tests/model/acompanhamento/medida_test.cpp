#include "model/acompanhamento/medida.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

// What the radio hears in dBm, and the margin measured against predicted
// said in a sentence.

namespace {

TEST(Medida, NivelDoS9NaEscala)
{
    EXPECT_EQ(nivelMedido(EscalaS::HF, 0), nivelS9(EscalaS::HF));
    EXPECT_EQ(nivelMedido(EscalaS::HF, 0), -73);
    EXPECT_EQ(nivelMedido(EscalaS::VHF, 0), -93);
    EXPECT_EQ(nivelMedido(EscalaS::HF, -24), -97);
    EXPECT_EQ(nivelMedido(EscalaS::VHF, 10), -83);
}

struct CasoDoResumo {
    std::vector<std::pair<long double, long double>> leituras; // measured, predicted
    char separador;
    std::optional<std::string> texto;
    const char *nome;
};

class Resumo : public testing::TestWithParam<CasoDoResumo> {};

TEST_P(Resumo, TextoDaMargemMedia)
{
    const CasoDoResumo &caso = GetParam();
    ResumoDaMedida resumo;
    for (const auto &[medido, previsto] : caso.leituras)
        resumo.soma(medido, previsto);
    EXPECT_EQ(resumo.leituras(), static_cast<int>(caso.leituras.size()));
    EXPECT_EQ(resumo.texto(caso.separador), caso.texto);
    EXPECT_EQ(resumo.diferencaMedia().has_value(), caso.texto.has_value());
}

const CasoDoResumo CasosDoResumo[] = {
    {{{-120, -116}, {-110.6L, -106.2L}}, ',', "medido 4,2 dB abaixo do previsto, em média", "abaixo"},
    {{{-100, -103.5L}}, ',', "medido 3,5 dB acima do previsto, em média", "acima"},
    {{{-100, -103.5L}}, '.', "medido 3.5 dB acima do previsto, em média", "acima_com_ponto"},
    {{{-100, -112}, {-100, -88}}, ',', "medido igual ao previsto, em média", "igual"},
    {{{-100, -100.04L}}, ',', "medido igual ao previsto, em média", "igual_ao_decimo"},
    {{{-100, -99.96L}}, ',', "medido igual ao previsto, em média", "igual_ao_decimo_abaixo"},
    {{{-90, -115}, {-91, -115}, {-92, -115}}, ',', "medido 24,0 dB acima do previsto, em média", "tres_leituras"},
    {{}, ',', std::nullopt, "sem_leitura"},
};

INSTANTIATE_TEST_SUITE_P(Tabela, Resumo, testing::ValuesIn(CasosDoResumo),
                         [](const testing::TestParamInfo<CasoDoResumo> &caso) { return caso.param.nome; });

} // namespace
