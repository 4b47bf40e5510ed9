#include "apoio.h"
#include "calculo_enlace.h"
#include "erros.h"
#include "passagem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using apoio::nomeDoCaso;

// Reference values from the same formulas in double precision.
struct CasoDistancia {
    const char *nome;
    long double altura;
    long double elevacao;
    long double km;
};

class DistanciaInclinada : public testing::TestWithParam<CasoDistancia> {};

TEST_P(DistanciaInclinada, DaAlturaEElevacao)
{
    const CasoDistancia &c = GetParam();
    EXPECT_NEAR(static_cast<double>(distanciaInclinada(c.altura, c.elevacao)), static_cast<double>(c.km),
                1e-9 * static_cast<double>(c.km));
}

const CasoDistancia CasosDeDistancia[] = {
    {"VO52_apogeu_0", 650, 0, 2950.1694866566563L},        {"VO52_apogeu_30", 650, 30, 1156.396664669101L},
    {"VO52_perigeu_45", 600, 45, 814.7945712608671L},      {"geoestacionario_0", 35786, 0, 41671.95023034079L},
    {"geoestacionario_10", 35786, 10, 40580.48941096582L}, {"Lua_0", 406700, 0, 413020.8808280763L},
};
INSTANTIATE_TEST_SUITE_P(Tabela, DistanciaInclinada, testing::ValuesIn(CasosDeDistancia),
                         [](const testing::TestParamInfo<CasoDistancia> &caso) {
                             return std::string(caso.param.nome);
                         });

TEST(DistanciaInclinadaNasPontas, ExataNaVerticalEComoOHorizonte)
{
    for (const long double altura : {340.0L, 600.0L, 35786.0L, 356400.0L}) {
        EXPECT_EQ(distanciaInclinada(altura, 90), altura);
        EXPECT_EQ(distanciaInclinada(altura, 0), sqrtl(altura * altura + 12740 * altura));
    }
}

TEST(DistanciaInclinadaNegativa, AlturaAbaixoDaSuperficieEInvalida)
{
    EXPECT_THROW(distanciaInclinada(-100, 0), EInvalidOp);
}

// ------------------------------------------------------------------ Doppler

struct CasoDoppler {
    const char *nome;
    float frequencia;
    long double altura;
    long double elevacao;
    long double apogeu;
    long double perigeu;
    long double hertz;
};

class DesvioDoppler : public testing::TestWithParam<CasoDoppler> {};

TEST_P(DesvioDoppler, DaPassagemPeloZenite)
{
    const CasoDoppler &c = GetParam();
    EXPECT_NEAR(static_cast<double>(desvioDoppler(c.frequencia, c.altura, c.elevacao, c.apogeu, c.perigeu)),
                static_cast<double>(c.hertz), 1e-6);
}

const CasoDoppler CasosDeDoppler[] = {
    {"VO52_apogeu_0", 145.9f, 650, 0, 650, 600, 3321.69499745304L},
    {"VO52_perigeu_0", 145.9f, 600, 0, 650, 600, 3369.5229638085098L},
    {"VO52_apogeu_30", 145.9f, 650, 30, 650, 600, 2876.672251418019L},
    {"geoestacionario_0", 145.9f, 35786, 0, 35786, 35786, 226.12771655458346L},
    {"vertical_sem_desvio", 145.9f, 650, 90, 650, 600, 0},
};
INSTANTIATE_TEST_SUITE_P(Tabela, DesvioDoppler, testing::ValuesIn(CasosDeDoppler),
                         [](const testing::TestParamInfo<CasoDoppler> &caso) { return std::string(caso.param.nome); });

// ------------------------------------------------------------- the profile

struct CasoElevacoes {
    long double passo;
    std::vector<long double> elevacoes;
};

class ElevacoesDoPerfil : public testing::TestWithParam<CasoElevacoes> {};

TEST_P(ElevacoesDoPerfil, DeZeroANoventa)
{
    EXPECT_EQ(elevacoesDoPerfil(GetParam().passo), GetParam().elevacoes);
}

const CasoElevacoes CasosDeElevacoes[] = {
    {10, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
    {7, {0, 7, 14, 21, 28, 35, 42, 49, 56, 63, 70, 77, 84, 90}},
    {45, {0, 45, 90}},
    {90, {0, 90}},
    {100.0L / 3, {0, 100.0L / 3, 200.0L / 3, 90}},
};
INSTANTIATE_TEST_SUITE_P(Tabela, ElevacoesDoPerfil, testing::ValuesIn(CasosDeElevacoes),
                         [](const testing::TestParamInfo<CasoElevacoes> &caso) {
                             return "passo_" + std::to_string(static_cast<int>(caso.param.passo));
                         });

// The apogee column on the horizon and the perigee column overhead read as
// the main window's worst and best condition, for every list entry.
class PerfilComoAJanela : public testing::TestWithParam<int> {};

TEST_P(PerfilComoAJanela, PontasSaoAsCondicoesDaJanela)
{
    const int preset = GetParam();
    TDadosEnlace dados = apoio::estadoInicial();
    aplicaSatelite(dados, preset);
    TTextosResultado janela;
    calcula(dados, preset, ',', janela);

    const Passagem passagem(dados, preset, -140, EscalaS::HF, ',');
    const std::vector<LinhaDoPerfil> perfil = passagem.perfil(10);
    ASSERT_EQ(perfil.size(), 10u);
    const CondicaoNaElevacao &horizonte = perfil.front().apogeu;
    EXPECT_EQ(horizonte.textoDistancia, janela[Resultado::DistanciaMax]);
    EXPECT_EQ(horizonte.textoAtenuacao, janela[Resultado::AtenuacaoPior]);
    EXPECT_EQ(horizonte.textoSinal, janela[Resultado::SinalPior]);
    EXPECT_EQ(horizonte.textoTensao, janela[Resultado::TensaoPior]);
    EXPECT_EQ(horizonte.sMeter, janela[Resultado::SMeterPior]);
    const CondicaoNaElevacao &vertical = perfil.back().perigeu;
    EXPECT_EQ(vertical.textoDistancia, janela[Resultado::DistanciaMin]);
    EXPECT_EQ(vertical.textoAtenuacao, janela[Resultado::AtenuacaoMelhor]);
    EXPECT_EQ(vertical.textoSinal, janela[Resultado::SinalMelhor]);
    EXPECT_EQ(vertical.textoTensao, janela[Resultado::TensaoMelhor]);
    EXPECT_EQ(vertical.sMeter, janela[Resultado::SMeterMelhor]);
}

INSTANTIATE_TEST_SUITE_P(Presets, PerfilComoAJanela, testing::Range(0, NumeroDeSatelites),
                         [](const testing::TestParamInfo<int> &caso) {
                             return nomeDoCaso(Satelites[static_cast<std::size_t>(caso.param)].nome);
                         });

TEST(PerfilVO52, RuidoEscalaEDopplerDeCadaLinha)
{
    TDadosEnlace dados = apoio::estadoInicial();
    TTextosResultado janela;
    calcula(dados, 0, ',', janela);
    const LinhaDoPerfil horizonte = Passagem(dados, 0, -138.17307477711205L, EscalaS::VHF, ',').linha(0);
    // The stored -121.178 dBm, shown as "-121,20 dBm" with its four digits,
    // against the noise of a 2.4 kHz filter and a 2 dB noise figure.
    EXPECT_EQ(horizonte.apogeu.sinal, dados.sinalPior);
    EXPECT_NEAR(static_cast<double>(horizonte.apogeu.relacaoSinalRuido), 16.995029966056023, 1e-5);
    EXPECT_NEAR(static_cast<double>(horizonte.apogeu.microvolts), 0.19525033113244122, 1e-6);
    ASSERT_TRUE(horizonte.apogeu.doppler.has_value());
    EXPECT_NEAR(static_cast<double>(*horizonte.apogeu.doppler), 3321.69499745304, 1e-6);
    // On the VHF scale (S 9 at -93 dBm) -121,20 dBm reads S 4 and -107,30
    // dBm S 7, where the main window's HF scale reads S 1 and S 3.
    EXPECT_EQ(horizonte.apogeu.sMeter, "S 4");
    EXPECT_EQ(Passagem(dados, 0, -140, EscalaS::VHF, ',').linha(90).perigeu.sMeter, "S 7");
}

// The Earth's rotation, left out, dominates the Moon's Doppler: none is given.
TEST(PerfilDaLua, SemDoppler)
{
    for (const int preset : {7, 8}) {
        TDadosEnlace dados = apoio::estadoInicial();
        aplicaSatelite(dados, preset);
        const LinhaDoPerfil linha = Passagem(dados, preset, -140, EscalaS::HF, ',').linha(0);
        EXPECT_FALSE(linha.apogeu.doppler.has_value()) << preset;
        EXPECT_FALSE(linha.perigeu.doppler.has_value()) << preset;
    }
}

} // namespace
