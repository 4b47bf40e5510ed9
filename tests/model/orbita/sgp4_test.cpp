#include "model/elementos/tle.h"
#include "model/orbita/sgp4.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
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

// The same state to the bit, or the same error: what a propagator gives must
// not depend on what it was asked before.
bool mesmosBits(const ResultadoSgp4 &a, const ResultadoSgp4 &b)
{
    return a.erro == b.erro && std::memcmp(&a.estado, &b.estado, sizeof(EstadoTeme)) == 0;
}

// What a new propagator of `elementos` gives at each of `minutos`.
std::vector<ResultadoSgp4> deUmPropagadorNovo(const ElementosSgp4 &elementos, const std::vector<double> &minutos)
{
    std::vector<ResultadoSgp4> estados;
    for (double t : minutos)
        estados.push_back(Sgp4(elementos).propaga(t));
    return estados;
}

// Asks `sgp4` each of `minutos` in the order of `ordem`, and checks each
// state against `esperados`, to the bit.
void confereNaOrdem(const Sgp4 &sgp4, const std::vector<double> &minutos, const std::vector<std::size_t> &ordem,
                    const std::vector<ResultadoSgp4> &esperados)
{
    for (std::size_t i : ordem)
        EXPECT_TRUE(mesmosBits(sgp4.propaga(minutos[i]), esperados[i])) << "t = " << std::hexfloat << minutos[i];
}

std::vector<std::size_t> embaralhados(std::size_t quantos, unsigned semente)
{
    std::vector<std::size_t> ordem(quantos);
    for (std::size_t i = 0; i < quantos; ++i)
        ordem[i] = i;
    std::shuffle(ordem.begin(), ordem.end(), std::mt19937(semente));
    return ordem;
}

TEST(Sgp4Verificacao, EmQualquerOrdemOsEstadosDeUmPropagadorNovo)
{
    const std::vector<Conjunto> sets = conjuntos();
    const std::vector<Bloco> esperados = blocos();
    ASSERT_EQ(sets.size(), esperados.size());
    for (std::size_t i = 0; i < sets.size(); ++i) {
        SCOPED_TRACE("satélite " + esperados[i].satelite);
        std::vector<double> minutos;
        for (const Linha &l : esperados[i].linhas)
            minutos.push_back(l.minutos);
        const auto erro = ErrosEsperados.find(esperados[i].satelite);
        if (erro != ErrosEsperados.end())
            minutos.push_back(erro->second.minutos);
        const ElementosSgp4 elementos = leElementosSgp4(sets[i].linha1, sets[i].linha2);
        confereNaOrdem(Sgp4(elementos), minutos, embaralhados(minutos.size(), 27),
                       deUmPropagadorNovo(elementos, minutos));
    }
}

// Sets whose resonance SDP4 integrates in 720-minute steps, which the
// propagator keeps: a 12-hour Molniya orbit and a geostationary one.
struct SetRessonante {
    const char *nome;
    const char *linha1;
    const char *linha2;
};

const SetRessonante SetsRessonantes[] = {
    {"molniya", "1 40296U 14086A   24100.50000000  .00000100  00000-0  10000-3 0  9997",
     "2 40296  62.8000 100.0000 7000000 270.0000  10.0000  2.00600000 70002"},
    {"geoestacionario", "1 99003U 24001C   24100.50000000 -.00000100  00000-0  00000-0 0  9992",
     "2 99003   0.0500  90.0000 0002000 270.0000 330.0000  1.00270000 10005"},
};

// Minutes on both sides of the epoch: on the steps and a bit either side of
// them, near and far from the epoch, and every 97 minutes over more steps than
// the propagator keeps (a month of them).
std::vector<double> instantesAoRedorDosPassos()
{
    std::vector<double> minutos{0.0, -0.0, 1.0, -1.0};
    for (double passos : {1, 2, 13, 14, 63, 64, 65, 200, 800})
        for (double lado : {1.0, -1.0}) {
            const double passo = lado * passos * 720;
            minutos.insert(minutos.end(), {passo, std::nextafter(passo, 0.0), std::nextafter(passo, 2 * passo)});
        }
    for (double t = -3 * 1440; t <= 40 * 1440; t += 97)
        minutos.push_back(t);
    return minutos;
}

// One order of asking the instants, by their indices.
struct Historia {
    const char *nome;
    std::vector<std::size_t> (*ordem)(const std::vector<double> &minutos);
};

std::vector<std::size_t> ordenados(const std::vector<double> &minutos, bool (*antes)(double, double))
{
    std::vector<std::size_t> ordem = embaralhados(minutos.size(), 1);
    std::stable_sort(ordem.begin(), ordem.end(),
                     [&](std::size_t a, std::size_t b) { return antes(minutos[a], minutos[b]); });
    return ordem;
}

const Historia Historias[] = {
    {"adiante", [](const std::vector<double> &m) { return ordenados(m, [](double a, double b) { return a < b; }); }},
    {"para tras", [](const std::vector<double> &m) { return ordenados(m, [](double a, double b) { return a > b; }); }},
    {"embaralhada", [](const std::vector<double> &m) { return embaralhados(m.size(), 27); }},
    {"de longe para perto",
     [](const std::vector<double> &m) {
         return ordenados(m, [](double a, double b) { return std::fabs(a) > std::fabs(b); });
     }},
    {"de perto para longe, trocando de lado",
     [](const std::vector<double> &m) {
         return ordenados(m, [](double a, double b) { return std::fabs(a) < std::fabs(b); });
     }},
};

class Sgp4Ressonante : public testing::TestWithParam<SetRessonante> {
protected:
    const ElementosSgp4 elementos = leElementosSgp4(GetParam().linha1, GetParam().linha2);
    const std::vector<double> minutos = instantesAoRedorDosPassos();
    const std::vector<ResultadoSgp4> esperados = deUmPropagadorNovo(elementos, minutos);
};

TEST_P(Sgp4Ressonante, CadaHistoriaDaOsEstadosDeUmPropagadorNovo)
{
    for (const Historia &historia : Historias) {
        SCOPED_TRACE(historia.nome);
        const Sgp4 sgp4(elementos);
        confereNaOrdem(sgp4, minutos, historia.ordem(minutos), esperados);
        const Sgp4 copia = sgp4;
        confereNaOrdem(copia, minutos, embaralhados(minutos.size(), 5), esperados);
    }
}

// A propagator used by several threads at once, and copied while in use.
TEST_P(Sgp4Ressonante, VariasThreadsNumPropagadorDaoOsEstadosDeUmNovo)
{
    const Sgp4 sgp4(elementos);
    constexpr unsigned Threads = 4;
    std::vector<std::vector<ResultadoSgp4>> obtidos(Threads, std::vector<ResultadoSgp4>(minutos.size()));
    std::vector<std::thread> threads;
    for (unsigned n = 0; n < Threads; ++n)
        threads.emplace_back([&, n] {
            for (std::size_t i : embaralhados(minutos.size(), n)) {
                const Sgp4 copia = sgp4;
                obtidos[n][i] = (n % 2 == 0 ? sgp4 : copia).propaga(minutos[i]);
            }
        });
    for (std::thread &thread : threads)
        thread.join();
    for (unsigned n = 0; n < Threads; ++n)
        for (std::size_t i = 0; i < minutos.size(); ++i)
            EXPECT_TRUE(mesmosBits(obtidos[n][i], esperados[i])) << "thread " << n << ", t = " << minutos[i];
}

INSTANTIATE_TEST_SUITE_P(Tabela, Sgp4Ressonante, testing::ValuesIn(SetsRessonantes),
                         [](const testing::TestParamInfo<SetRessonante> &caso) { return caso.param.nome; });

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
