#include "model/orbita/estacao.h"

#include "tests/model/apoio.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CasoCoordenadas {
    const char *entrada;
    double latitude;
    double longitude;
    double altitude;
};

class LeEstacao : public testing::TestWithParam<CasoCoordenadas> {};

TEST_P(LeEstacao, GrausDecimaisEMetros)
{
    const CasoCoordenadas &c = GetParam();
    const Estacao e = leEstacao(c.entrada);
    EXPECT_EQ(e.latitude, c.latitude);
    EXPECT_EQ(e.longitude, c.longitude);
    EXPECT_EQ(e.altitude, c.altitude);
}

const CasoCoordenadas CasosDeCoordenadas[] = {
    {"-23.55,-46.63,760", -23.55, -46.63, 760}, {" -23.55 , -46.63 ", -23.55, -46.63, 0}, {"+90,180", 90, 180, 0},
    {"-90,-180,-500", -90, -180, -500},         {"60.17,24.94,9000", 60.17, 24.94, 9000},
};
INSTANTIATE_TEST_SUITE_P(Tabela, LeEstacao, testing::ValuesIn(CasosDeCoordenadas),
                         [](const testing::TestParamInfo<CasoCoordenadas> &caso) {
                             return apoio::nomeDoCaso(caso.param.entrada);
                         });

// Each refusal, by coordinates or by locator, with the part of its message
// that says what is wrong.
struct CasoRecusa {
    const char *entrada;
    const char *mensagem;
};

void confereRecusa(Estacao (*le)(std::string_view), const CasoRecusa &c)
{
    try {
        le(c.entrada);
        FAIL() << "aceitou " << c.entrada;
    } catch (const ErroEstacao &erro) {
        EXPECT_NE(std::string(erro.what()).find(c.mensagem), std::string::npos) << erro.what();
    }
}

class LeEstacaoRecusa : public testing::TestWithParam<CasoRecusa> {};

TEST_P(LeEstacaoRecusa, ComMensagem)
{
    confereRecusa(leEstacao, GetParam());
}

const CasoRecusa CasosDeRecusa[] = {
    {"", "ilegível"},
    {"-23.55", "ilegível"},
    {"-23,55,-46,63", "ilegível"},
    {"a,b", "ilegível"},
    {"-23.55,", "ilegível"},
    {"-23.55,-46.63,760,1", "ilegível"},
    {"-23.55x,-46.63", "ilegível"},
    {"-90.01,0", "latitude -90.01 fora do intervalo de -90 a 90°"},
    {"91,0", "latitude 91 fora do intervalo de -90 a 90°"},
    {"nan,0", "latitude nan fora"},
    {"0,180.5", "longitude 180.5 fora do intervalo de -180 a 180°"},
    {"0,-181", "longitude -181 fora"},
    {"0,0,9001", "altitude 9001 fora do intervalo de -500 a 9000 m"},
    {"0,0,-501", "altitude -501 fora"},
};
INSTANTIATE_TEST_SUITE_P(Tabela, LeEstacaoRecusa, testing::ValuesIn(CasosDeRecusa),
                         [](const testing::TestParamInfo<CasoRecusa> &caso) {
                             return apoio::nomeDoCaso(caso.param.entrada);
                         });

// A locator's centre, and the locator of that centre given back.
struct CasoLocator {
    const char *locator;
    const char *devolvido; // as locatorDe writes it
    double latitude;
    double longitude;
};

class Locator : public testing::TestWithParam<CasoLocator> {};

TEST_P(Locator, CentroEIdaEVolta)
{
    const CasoLocator &c = GetParam();
    const Estacao e = estacaoDoLocator(c.locator);
    EXPECT_NEAR(e.latitude, c.latitude, 1e-9);
    EXPECT_NEAR(e.longitude, c.longitude, 1e-9);
    EXPECT_EQ(e.altitude, 0);
    const std::string devolvido = c.devolvido;
    EXPECT_EQ(locatorDe(e.latitude, e.longitude, static_cast<int>(devolvido.size())), devolvido);
}

const CasoLocator CasosDeLocator[] = {
    {"GG66", "GG66", -23.5, -47},
    {"GG66rm", "GG66rm", -23.5 + 1.0 / 48, -48 + 17.0 / 12 + 1.0 / 24},
    {"gg66RM", "GG66rm", -23.5 + 1.0 / 48, -48 + 17.0 / 12 + 1.0 / 24},
    {"GG66rm45", "GG66rm45", -23.5 + 5.0 / 240 + 1.0 / 480, -48 + 17.0 / 12 + 4.0 / 120 + 1.0 / 240},
    // The corners of the grid: south pole and antimeridian, north pole.
    {"AA00", "AA00", -89.5, -179},
    {"AA00aa00", "AA00aa00", -90 + 1.0 / 480, -180 + 1.0 / 240},
    {"RR99", "RR99", 89.5, 179},
    {"RR99xx99", "RR99xx99", 90 - 1.0 / 480, 180 - 1.0 / 240},
    {"JJ00aa", "JJ00aa", 1.0 / 48, 1.0 / 24},
};
INSTANTIATE_TEST_SUITE_P(Tabela, Locator, testing::ValuesIn(CasosDeLocator),
                         [](const testing::TestParamInfo<CasoLocator> &caso) {
                             return apoio::nomeDoCaso(caso.param.locator);
                         });

// Positions on the edges of the grid: the poles and the antimeridian belong
// to the squares that hold them.
struct CasoPosicao {
    double latitude;
    double longitude;
    const char *locator;
};

class LocatorDaPosicao : public testing::TestWithParam<CasoPosicao> {};

TEST_P(LocatorDaPosicao, NasBordas)
{
    const CasoPosicao &c = GetParam();
    EXPECT_EQ(locatorDe(c.latitude, c.longitude, 8), c.locator);
}

INSTANTIATE_TEST_SUITE_P(Tabela, LocatorDaPosicao,
                         testing::Values(CasoPosicao{90, 0, "JR09ax09"}, CasoPosicao{-90, 0, "JA00aa00"},
                                         CasoPosicao{0, 180, "AJ00aa00"}, CasoPosicao{0, -180, "AJ00aa00"},
                                         CasoPosicao{90, 180, "AR09ax09"}, CasoPosicao{-90, -180, "AA00aa00"},
                                         CasoPosicao{-23.55, -46.63, "GG66qk48"}));

class LocatorRecusa : public testing::TestWithParam<CasoRecusa> {};

TEST_P(LocatorRecusa, ComMensagem)
{
    confereRecusa(estacaoDoLocator, GetParam());
}

const CasoRecusa CasosDeLocatorRecusado[] = {
    {"", "são 4, 6 ou 8 caracteres"},           {"GG", "são 4, 6 ou 8 caracteres"},
    {"GG6", "são 4, 6 ou 8 caracteres"},        {"GG66r", "são 4, 6 ou 8 caracteres"},
    {"GG66rm45aa", "são 4, 6 ou 8 caracteres"}, {"SS00", "o 1º par vai de A a R"},
    {"G600", "o 1º par vai de A a R"},          {"GGA6", "o 2º par vai de 0 a 9"},
    {"GG66ry", "o 3º par vai de A a X"},        {"GG66r4", "o 3º par vai de A a X"},
    {"GG66rmA5", "o 4º par vai de 0 a 9"},      {"GG 6rm", "o 2º par vai de 0 a 9"},
};
INSTANTIATE_TEST_SUITE_P(Tabela, LocatorRecusa, testing::ValuesIn(CasosDeLocatorRecusado),
                         [](const testing::TestParamInfo<CasoRecusa> &caso) {
                             return apoio::nomeDoCaso(caso.param.entrada) + "_" + std::to_string(caso.index);
                         });

} // namespace
