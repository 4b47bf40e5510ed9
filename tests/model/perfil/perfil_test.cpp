#include "model/enlace/calculo_enlace.h"
#include "model/numeros/erros.h"
#include "model/perfil/calculo_perfil.h"
#include "model/perfil/perfil.h"
#include "model/perfil/texto_do_perfil.h"
#include "tests/model/apoio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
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

// Overhead the slant range is the height; on the horizon the line of sight
// touches the Earth, square to its radius there (Pythagoras).
TEST(DistanciaInclinadaNasPontas, ExataNaVerticalETangenteNoHorizonte)
{
    constexpr long double Raio = RaioTerra;
    for (const long double altura : {340.0L, 600.0L, 35786.0L, 356400.0L}) {
        EXPECT_EQ(distanciaInclinada(altura, 90), altura);
        const long double d = distanciaInclinada(altura, 0);
        const long double hipotenusa = (Raio + altura) * (Raio + altura);
        EXPECT_NEAR(static_cast<double>(d * d + Raio * Raio), static_cast<double>(hipotenusa),
                    1e-15 * static_cast<double>(hipotenusa));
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

// The apogee column on the horizon and the perigee column overhead, written
// with their units, read as the main window's worst and best condition, for
// every list entry.
class PerfilComoAJanela : public testing::TestWithParam<int> {};

TEST_P(PerfilComoAJanela, PontasSaoAsCondicoesDaJanela)
{
    const int preset = GetParam();
    TDadosEnlace dados = apoio::estadoInicial();
    aplicaSatelite(dados, preset);
    TTextosResultado janela;
    calcula(dados, preset, ',', janela);

    const PerfilPorElevacao perfil(dados, preset, -140);
    const auto pontas = [&](long double elevacao, AlturaDoPerfil altura) {
        const TextosDoPerfil c = celulasDoPerfil(perfil.linha(elevacao), altura, EscalaS::HF, ',', true);
        return std::vector<std::string>{c[1], c[2], c[3], c[4], c[5]};
    };
    const auto textos = [&](std::initializer_list<Resultado> resultados) {
        std::vector<std::string> lista;
        for (const Resultado r : resultados)
            lista.push_back(janela[r].value_or("?"));
        return lista;
    };
    EXPECT_EQ(pontas(0, AlturaDoPerfil::Apogeu),
              textos({Resultado::DistanciaMax, Resultado::AtenuacaoPior, Resultado::SinalPior, Resultado::TensaoPior,
                      Resultado::SMeterPior}));
    EXPECT_EQ(pontas(90, AlturaDoPerfil::Perigeu),
              textos({Resultado::DistanciaMin, Resultado::AtenuacaoMelhor, Resultado::SinalMelhor,
                      Resultado::TensaoMelhor, Resultado::SMeterMelhor}));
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
    const LinhaDoPerfil horizonte = PerfilPorElevacao(dados, 0, -138.17307477711205L).linha(0);
    // The stored -121.178 dBm, shown as "-121,20 dBm" with its four digits,
    // against the noise of a 2.4 kHz filter and a 2 dB noise figure.
    EXPECT_EQ(horizonte.apogeu.sinal, dados.sinalPior);
    ASSERT_TRUE(horizonte.apogeu.relacaoSinalRuido.has_value());
    EXPECT_NEAR(static_cast<double>(*horizonte.apogeu.relacaoSinalRuido), 16.995029966056023, 1e-5);
    EXPECT_NEAR(static_cast<double>(horizonte.apogeu.microvolts), 0.19525033113244122, 1e-6);
    ASSERT_TRUE(horizonte.apogeu.doppler.has_value());
    EXPECT_NEAR(static_cast<double>(*horizonte.apogeu.doppler), 3321.69499745304, 1e-6);
    // On the VHF scale (S 9 at -93 dBm) -121,20 dBm reads S 4 and -107,30
    // dBm S 7, where the main window's HF scale reads S 1 and S 3.
    EXPECT_EQ(textoDoSMeter(horizonte.apogeu, AlturaDoPerfil::Apogeu, EscalaS::VHF, ','), "S 4");
    EXPECT_EQ(
        textoDoSMeter(PerfilPorElevacao(dados, 0, -140).linha(90).perigeu, AlturaDoPerfil::Perigeu, EscalaS::VHF, ','),
        "S 7");
}

// Without the receiver noise no row has an S/N, and its cell is a dash.
TEST(PerfilSemRuido, SemRelacaoSinalRuido)
{
    TDadosEnlace dados = apoio::estadoInicial();
    TTextosResultado janela;
    calcula(dados, 0, ',', janela);
    const LinhaDoPerfil linha = PerfilPorElevacao(dados, 0, std::nullopt).linha(30);
    EXPECT_FALSE(linha.apogeu.relacaoSinalRuido.has_value());
    EXPECT_EQ(celulasDoPerfil(linha, AlturaDoPerfil::Apogeu, EscalaS::HF, ',', false)[6], "—");
}

// The Earth's rotation, left out, dominates the Moon's Doppler: none is given.
TEST(PerfilDaLua, SemDoppler)
{
    for (const int preset : {7, 8}) {
        TDadosEnlace dados = apoio::estadoInicial();
        aplicaSatelite(dados, preset);
        const LinhaDoPerfil linha = PerfilPorElevacao(dados, preset, -140).linha(0);
        EXPECT_FALSE(linha.apogeu.doppler.has_value()) << preset;
        EXPECT_FALSE(linha.perigeu.doppler.has_value()) << preset;
    }
}

// ---------------------------------------------------- the pass composed

// The largest Doppler shift is taken from the mask up: no row at or above
// the mask has a larger one, and the mask's row has it.
class DopplerMaximoDaMascara : public testing::TestWithParam<long double> {};

TEST_P(DopplerMaximoDaMascara, MaiorDaMascaraParaCima)
{
    const long double mascara = GetParam();
    TDadosEnlace dados = apoio::estadoInicial();
    TTextosResultado janela;
    calcula(dados, 0, ',', janela);
    const PerfilCalculado p =
        calculaPerfil(dados, 0, {Receptor{}, mascara}, {elevacoesDaTabela(mascara), elevacoesDoPerfil(1)});
    ASSERT_FALSE(p.falha.has_value());
    ASSERT_TRUE(p.dopplerMaximo.apogeu && p.dopplerMaximo.perigeu);
    EXPECT_EQ(*p.dopplerMaximo.apogeu, *p.perfis[0].front().apogeu.doppler);
    EXPECT_EQ(*p.dopplerMaximo.perigeu, *p.perfis[0].front().perigeu.doppler);
    for (const LinhaDoPerfil &linha : p.perfis[1]) {
        if (linha.elevacao < mascara)
            continue;
        EXPECT_LE(*linha.apogeu.doppler, *p.dopplerMaximo.apogeu) << static_cast<double>(linha.elevacao);
        EXPECT_LE(*linha.perigeu.doppler, *p.dopplerMaximo.perigeu) << static_cast<double>(linha.elevacao);
    }
}

INSTANTIATE_TEST_SUITE_P(Mascaras, DopplerMaximoDaMascara, testing::Values(0.0L, 7.5L, 45.0L, 90.0L),
                         [](const testing::TestParamInfo<long double> &caso) {
                             return "mascara_" + std::to_string(static_cast<int>(caso.param * 10));
                         });

// The S/N of the pass is that of the main window's stored conditions and of
// each row against one noise: the rows on the horizon at the apogee and
// overhead at the perigee give the same figures as the two conditions.
TEST(PerfilComposto, RelacaoSinalRuidoDasCondicoesEDasPontas)
{
    TDadosEnlace dados = apoio::estadoInicial();
    TTextosResultado janela;
    calcula(dados, 0, ',', janela);
    const PerfilCalculado p = calculaPerfil(dados, 0, {}, {{0, 90}});
    ASSERT_TRUE(p.ruido && p.relacaoSinalRuido);
    ASSERT_EQ(p.perfis.size(), 1u);
    EXPECT_EQ(p.relacaoSinalRuido->pior, *p.perfis[0][0].apogeu.relacaoSinalRuido);
    EXPECT_EQ(p.relacaoSinalRuido->melhor, *p.perfis[0][1].perigeu.relacaoSinalRuido);
}

// A noise that overflows leaves the rows without S/N and is the failure kept.
TEST(PerfilComposto, RuidoQueFalhaDeixaAsLinhas)
{
    TDadosEnlace dados = apoio::estadoInicial();
    const PerfilCalculado p = calculaPerfil(dados, 0, {Receptor{2400, 50000, 290}, 0}, {{0, 45, 90}});
    EXPECT_FALSE(p.ruido.has_value());
    EXPECT_FALSE(p.relacaoSinalRuido.has_value());
    EXPECT_EQ(p.falha, "Floating point overflow.");
    ASSERT_EQ(p.perfis[0].size(), 3u);
    EXPECT_FALSE(p.perfis[0][1].perigeu.relacaoSinalRuido.has_value());
}

// ---------------------------------------------------- sine and cosine

// Against the library's own functions taken the long way, over the range
// of elevations every hundredth of a degree: 1E-12 relative at most, and
// exact at both ends.
TEST(SenoECossenoEmGraus, DentroDeUmTrilionesimoDaBiblioteca)
{
    constexpr long double Pi = 3.141592653589793238462643383279502884L;
    for (int i = 0; i <= 9000; ++i) {
        const long double graus = i / 100.0L;
        const long double radianos = graus * (Pi / 180);
        if (i > 0) {
            EXPECT_LE(fabsl(senoEmGraus(graus) / sinl(radianos) - 1), 1E-12L) << i;
        }
        if (i < 9000) {
            EXPECT_LE(fabsl(cossenoEmGraus(graus) / cosl(radianos) - 1), 1E-12L) << i;
        }
    }
    EXPECT_EQ(senoEmGraus(0), 0);
    EXPECT_EQ(senoEmGraus(90), 1);
    EXPECT_EQ(cossenoEmGraus(0), 1);
    EXPECT_EQ(cossenoEmGraus(90), 0);
}

} // namespace
