#include "model/enlace/dados_enlace.h"
#include "model/enlace/regras_entrada.h"
#include "tests/model/apoio.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <string>

namespace {

// A value no preset holds, so that every field a preset leaves alone shows.
constexpr float Marca = -4321.5f;

TDadosEnlace marcado()
{
    TDadosEnlace dados;
    for (const CampoDoEstado &campo : CamposDoEstado)
        dados.*campo.campo = Marca;
    dados.alternaPior = dados.alternaMelhor = dados.orbitaVisivel = 1;
    return dados;
}

// Every field outside `escritos` still holds the mark.
void esperaIntocados(const TDadosEnlace &dados, const std::set<std::string> &escritos)
{
    for (const CampoDoEstado &campo : CamposDoEstado) {
        if (escritos.count(campo.nome) == 0) {
            EXPECT_EQ(dados.*campo.campo, Marca) << campo.nome;
        }
    }
    EXPECT_EQ(dados.alternaPior, 1);
    EXPECT_EQ(dados.alternaMelhor, 1);
    EXPECT_EQ(dados.orbitaVisivel, 1);
}

// ------------------------------------------------------------------- presets

// Each entry loads its own row of the list, and only the fields a row has
// (the satellite antenna gain of EME besides).
class Preset : public testing::TestWithParam<int> {};

TEST_P(Preset, EscreveSoOsCamposDaLinha)
{
    const int indice = GetParam();
    const SatelitePreset &linha = Satelites.at(static_cast<std::size_t>(indice));
    TDadosEnlace dados = marcado();
    aplicaSatelite(dados, indice);
    EXPECT_EQ(dados.apogeu, linha.apogeu);
    EXPECT_EQ(dados.perigeu, linha.perigeu);
    EXPECT_EQ(dados.frequencia, linha.frequencia);
    EXPECT_EQ(dados.potenciaPA, linha.potenciaPA);
    EXPECT_EQ(dados.eirp, linha.eirp);

    std::set<std::string> escritos = {"apogeu", "perigeu", "frequencia", "potenciaPA", "eirp"};
    if (indice == IndiceEME) {
        EXPECT_EQ(dados.ganhoAntenaSat, GanhoAntenaSatEME);
        escritos.insert("ganhoAntenaSat");
    }
    esperaIntocados(dados, escritos);
}

// A preset's heights pass both height rules, so the deferred apogee check
// that loading one arms finds nothing to mend.
TEST_P(Preset, AlturasPassamNasRegras)
{
    const SatelitePreset &linha = Satelites.at(static_cast<std::size_t>(GetParam()));
    EXPECT_TRUE(perigeuAteOApogeu(linha.perigeu, linha.apogeu).aceito());
    EXPECT_TRUE(apogeuDesdeOPerigeu(linha.apogeu, linha.perigeu).aceito());
}

INSTANTIATE_TEST_SUITE_P(Tabela, Preset, testing::Range(0, NumeroDeSatelites),
                         [](const testing::TestParamInfo<int> &caso) {
                             return apoio::nomeDoCaso(Satelites.at(static_cast<std::size_t>(caso.param)).nome);
                         });

// Any index outside the list, such as -1 for no selected entry, loads nothing.
class IndiceForaDaLista : public testing::TestWithParam<std::int32_t> {};

TEST_P(IndiceForaDaLista, NaoMudaNada)
{
    TDadosEnlace dados = marcado();
    aplicaSatelite(dados, GetParam());
    esperaIntocados(dados, {});
}

INSTANTIATE_TEST_SUITE_P(Tabela, IndiceForaDaLista, testing::Values(-1, 9, INT_MIN, INT_MAX),
                         [](const testing::TestParamInfo<std::int32_t> &caso) {
                             return apoio::nomeDoCaso(std::to_string(caso.param));
                         });

TEST(PresetEME, GanhoDaAntenaDoSateliteFicaNosPresetsSeguintes)
{
    TDadosEnlace dados = marcado();
    aplicaSatelite(dados, 8);
    for (std::int32_t indice = 0; indice < 8; ++indice) {
        aplicaSatelite(dados, indice);
        EXPECT_EQ(dados.ganhoAntenaSat, 30.0f) << "after preset " << indice;
    }
}

// ------------------------------------------------------------------ start-up

TEST(ValoresIniciais, SoAEstacaoTerrena)
{
    TDadosEnlace dados = marcado();
    valoresIniciais(dados);
    EXPECT_EQ(dados.ganhoAntena, 0.0f);
    EXPECT_EQ(dados.perdaCabo, 0.0f);
    EXPECT_EQ(dados.perdaConectores, 0.0f);
    EXPECT_EQ(dados.perdaAdicional, 3.0f);
    esperaIntocados(dados, {"ganhoAntena", "perdaCabo", "perdaConectores", "perdaAdicional"});
}

TEST(ValoresIniciais, EstadoDePartidaComOPrimeiroPreset)
{
    const TDadosEnlace dados = apoio::estadoInicial();
    EXPECT_EQ(dados.apogeu, 650.0f);
    EXPECT_EQ(dados.perigeu, 600.0f);
    EXPECT_EQ(static_cast<double>(dados.frequencia), 145.89999389648438);
    EXPECT_EQ(dados.potenciaPA, 1.0f);
    EXPECT_EQ(dados.eirp, 27.0f);
    EXPECT_EQ(dados.ganhoAntena, 0.0f);
    EXPECT_EQ(dados.perdaCabo, 0.0f);
    EXPECT_EQ(dados.perdaConectores, 0.0f);
    EXPECT_EQ(dados.perdaAdicional, 3.0f);
    EXPECT_EQ(dados.ganhoAntenaSat, 0.0f);
    EXPECT_EQ(dados.perdaAcoplamento, 0.0f);
    EXPECT_EQ(dados.alternaPior, 0);
    EXPECT_EQ(dados.alternaMelhor, 0);
    EXPECT_EQ(dados.orbitaVisivel, 0);
}

} // namespace

// The list of the state's fields is what the command prints as "dados": a
// field left out of it would silently vanish from the output.
TEST(CamposDoEstado, NomeiaCadaCampoNumericoUmaVez)
{
    std::set<std::string> nomes;
    std::set<const float *> enderecos;
    TDadosEnlace dados;
    for (const CampoDoEstado &campo : CamposDoEstado) {
        nomes.insert(campo.nome);
        enderecos.insert(&(dados.*campo.campo));
    }
    EXPECT_EQ(nomes.size(), CamposDoEstado.size());
    EXPECT_EQ(enderecos.size(), CamposDoEstado.size());
    // Every byte of the record is one of these singles, or one of the three
    // flags and their padding.
    EXPECT_EQ(sizeof(TDadosEnlace), CamposDoEstado.size() * sizeof(float) + sizeof(float));
}
