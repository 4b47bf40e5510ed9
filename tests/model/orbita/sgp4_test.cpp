#include "model/elementos/tle.h"
#include "model/orbita/sgp4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// The verification set of the revised Spacetrack Report #3 (AIAA 2006-6753):
// its element sets (SGP4-VER.TLE) and the states its reference program
// computed from them (tcppver.out), read from where Debian's python3-sgp4
// installs them; CMake finds the directory.

namespace {

struct Linha {
    double minutos;
    Vetor3 posicao;
    Vetor3 velocidade;
};

struct Bloco {
    std::string satelite;
    std::vector<Linha> linhas;
};

struct Conjunto {
    std::string linha1;
    std::string linha2;
};

std::string caminho(const char *arquivo)
{
    return std::string(DOWNLINK_SGP4_VERIFICACAO) + "/" + arquivo;
}

std::vector<Conjunto> conjuntos()
{
    std::ifstream arquivo(caminho("SGP4-VER.TLE"));
    std::vector<Conjunto> lidos;
    std::string linha;
    while (std::getline(arquivo, linha)) {
        if (linha.rfind("1 ", 0) == 0)
            lidos.push_back({linha, {}});
        else if (linha.rfind("2 ", 0) == 0)
            lidos.back().linha2 = linha;
    }
    return lidos;
}

// Blocks open with "<satellite> xx"; each row holds the minutes since the
// epoch, the position and the velocity, then elements this test leaves out.
std::vector<Bloco> blocos()
{
    std::ifstream arquivo(caminho("tcppver.out"));
    std::vector<Bloco> lidos;
    std::string linha;
    while (std::getline(arquivo, linha)) {
        std::istringstream campos(linha);
        if (linha.find("xx") != std::string::npos) {
            Bloco bloco;
            campos >> bloco.satelite;
            lidos.push_back(bloco);
            continue;
        }
        Linha l{};
        if (campos >> l.minutos >> l.posicao.x >> l.posicao.y >> l.posicao.z >> l.velocidade.x >> l.velocidade.y
            >> l.velocidade.z)
            lidos.back().linhas.push_back(l);
    }
    return lidos;
}

// The sets whose rows stop before the end of their interval: the next
// minute asked, which the reference program could not compute, and the
// error the report numbers for it. Set 33334's
// only row repeats the state of the set before it: the reference printed its
// variables although the set failed at once.
struct ErroEsperado {
    double minutos;
    ErroSgp4 erro;
};
const std::map<std::string, ErroEsperado> ErrosEsperados = {
    {"22312", {494.2028672, ErroSgp4::ExcentricidadeMediaForaDoIntervalo}},
    {"28350", {1560, ErroSgp4::ExcentricidadeMediaForaDoIntervalo}},
    {"28872", {55, ErroSgp4::Decaiu}},
    {"29141", {440, ErroSgp4::Decaiu}},
    {"33333", {25, ErroSgp4::SemiLatusRectumNegativo}},
    {"33334", {0, ErroSgp4::ExcentricidadePerturbadaForaDoIntervalo}},
    {"20413", {1844345, ErroSgp4::Decaiu}},
};

double distancia(const Vetor3 &a, const Vetor3 &b)
{
    return norma(a - b);
}

TEST(Sgp4Verificacao, TodasAsLinhasAoMilimetroEOsErrosDoConjunto)
{
    const std::vector<Conjunto> sets = conjuntos();
    const std::vector<Bloco> esperados = blocos();
    ASSERT_FALSE(sets.empty()) << "falta " << caminho("SGP4-VER.TLE")
                               << ": instale python3-sgp4 (scripts/deps.sh test)";
    ASSERT_EQ(sets.size(), esperados.size());

    double maiorErroPosicao = 0;
    double maiorErroVelocidade = 0;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const Bloco &bloco = esperados[i];
        const Sgp4 sgp4(leElementosSgp4(sets[i].linha1, sets[i].linha2));
        const auto erroEsperado = ErrosEsperados.find(bloco.satelite);
        for (const Linha &l : bloco.linhas) {
            if (erroEsperado != ErrosEsperados.end() && l.minutos >= erroEsperado->second.minutos)
                break;
            const ResultadoSgp4 r = sgp4.propaga(l.minutos);
            if (r.erro) {
                ADD_FAILURE() << "satélite " << bloco.satelite << ", t = " << l.minutos << " min: erro "
                              << static_cast<int>(*r.erro);
                continue;
            }
            const double erroPosicao = distancia(r.estado.posicao, l.posicao);
            const double erroVelocidade = distancia(r.estado.velocidade, l.velocidade);
            maiorErroPosicao = std::max(maiorErroPosicao, erroPosicao);
            maiorErroVelocidade = std::max(maiorErroVelocidade, erroVelocidade);
            EXPECT_TRUE(erroPosicao <= 1e-6 && erroVelocidade <= 1e-6)
                << "satélite " << bloco.satelite << ", t = " << l.minutos << " min: posição a " << erroPosicao * 1e6
                << " mm, velocidade a " << erroVelocidade * 1e6 << " mm/s";
        }
        if (erroEsperado != ErrosEsperados.end()) {
            const ResultadoSgp4 r = sgp4.propaga(erroEsperado->second.minutos);
            EXPECT_EQ(r.erro, erroEsperado->second.erro)
                << "satélite " << bloco.satelite << ", t = " << erroEsperado->second.minutos << " min";
        }
    }
    RecordProperty("maiorErroPosicaoMm", std::to_string(maiorErroPosicao * 1e6));
    RecordProperty("maiorErroVelocidadeMmPorS", std::to_string(maiorErroVelocidade * 1e6));
}

// A field that does not read, named with its line and columns.
struct CasoCampoRuim {
    const char *nome;
    std::string linha1;
    std::string linha2;
    const char *mensagem;
};

class LeElementosSgp4Recusa : public testing::TestWithParam<CasoCampoRuim> {};

TEST_P(LeElementosSgp4Recusa, NomeiaLinhaEColunas)
{
    const CasoCampoRuim &c = GetParam();
    try {
        leElementosSgp4(c.linha1, c.linha2);
        FAIL() << "aceitou";
    } catch (const ErroTle &erro) {
        EXPECT_STREQ(erro.what(), c.mensagem);
    }
}

const std::string Linha1 = "1 00005U 58002B   00179.78495062  .00000023  00000-0  28098-4 0  4753";
const std::string Linha2 = "2 00005  34.2682 348.7242 1859667 331.7664  19.3264 10.82419157413667";

std::string trocando(std::string linha, std::size_t coluna, const std::string &por)
{
    return linha.replace(coluna - 1, por.size(), por);
}

const CasoCampoRuim CasosDeCampoRuim[] = {
    {"dia_da_epoca", trocando(Linha1, 21, "00179,78495062"), Linha2,
     "TLE, linha 1: o dia da época ilegível nas colunas 21–32: só algarismos e um ponto"},
    {"bstar_com_letra", trocando(Linha1, 54, " 2809A-4"), Linha2, "TLE, linha 1: o B* ilegível nas colunas 54–61"},
    {"linha_1_curta", Linha1.substr(0, 40), Linha2, "TLE, linha 1: o B* ilegível nas colunas 54–61"},
    {"inclinacao_vazia", Linha1, trocando(Linha2, 9, "        "),
     "TLE, linha 2: a inclinação ilegível nas colunas 9–16: só algarismos e um ponto"},
    {"excentricidade_com_sinal", Linha1, trocando(Linha2, 27, "-185966"),
     "TLE, linha 2: a excentricidade ilegível nas colunas 27–33: só algarismos"},
    {"movimento_medio", Linha1, trocando(Linha2, 53, "10.8241915x"),
     "TLE, linha 2: o movimento médio ilegível nas colunas 53–63: só algarismos e um ponto"},
};
INSTANTIATE_TEST_SUITE_P(Tabela, LeElementosSgp4Recusa, testing::ValuesIn(CasosDeCampoRuim),
                         [](const testing::TestParamInfo<CasoCampoRuim> &caso) { return caso.param.nome; });

struct CasoDeErro {
    ErroSgp4 erro;
    bool reentrada;
    const char *detalhe;
};

class MensagemDoErro : public testing::TestWithParam<CasoDeErro> {};

// A decayed set was said to have "a excentricidade média saiu do intervalo
// de 0 a 1": every error drag brings about (22312 and 28350 of the
// verification set fail on the eccentricity, 28872 below the surface) says
// that the satellite re-entered, then what gave way; the lunar-solar terms
// bring about none of them.
TEST_P(MensagemDoErro, DecaidoDizQueOSateliteReentrou)
{
    const CasoDeErro &c = GetParam();
    const std::string mensagem = mensagemDoErro(c.erro);
    const std::string reentrou = "o satélite reentrou (ou o conjunto decaiu): ";
    EXPECT_EQ(mensagem, (c.reentrada ? reentrou : std::string()) + c.detalhe);
}

const CasoDeErro CasosDeErro[] = {
    {ErroSgp4::ExcentricidadeMediaForaDoIntervalo, true, "a excentricidade média saiu do intervalo de 0 a 1"},
    {ErroSgp4::MovimentoMedioNaoPositivo, true, "o movimento médio deixou de ser positivo"},
    {ErroSgp4::SemiLatusRectumNegativo, true, "o semilado reto da órbita ficou negativo"},
    {ErroSgp4::Decaiu, true, "a posição fica abaixo da superfície da Terra"},
    {ErroSgp4::ExcentricidadePerturbadaForaDoIntervalo, false,
     "a excentricidade, com as perturbações da Lua e do Sol, saiu do intervalo de 0 a 1"},
};
INSTANTIATE_TEST_SUITE_P(Tabela, MensagemDoErro, testing::ValuesIn(CasosDeErro),
                         [](const testing::TestParamInfo<CasoDeErro> &caso) {
                             return "erro_" + std::to_string(static_cast<int>(caso.param.erro));
                         });

} // namespace
