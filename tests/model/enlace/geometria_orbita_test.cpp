#include "model/enlace/geometria_orbita.h"
#include "tests/model/apoio.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Found by argument-dependent lookup, so beside Retangulo in the global namespace.
static bool operator==(const Retangulo &a, const Retangulo &b)
{
    return a.esquerda == b.esquerda && a.topo == b.topo && a.direita == b.direita && a.base == b.base;
}

[[maybe_unused]] static void PrintTo(const Retangulo &r, std::ostream *saida)
{
    *saida << "(" << r.esquerda << ", " << r.topo << ") to (" << r.direita << ", " << r.base << ")";
}

namespace {

TDadosEnlace alturas(float apogeu, float perigeu)
{
    TDadosEnlace dados;
    dados.apogeu = apogeu;
    dados.perigeu = perigeu;
    return dados;
}

// ------------------------------------------------------------- elipseDeAlturas

struct CasoAlturas {
    float apogeu;
    float perigeu;
    float semiEixoMaior;
    float distanciaFocal;
    float excentricidade;
};

class ElipseDeAlturas : public testing::TestWithParam<CasoAlturas> {};

TEST_P(ElipseDeAlturas, EixoFocoEExcentricidade)
{
    const CasoAlturas &c = GetParam();
    TGeometriaOrbita g;
    elipseDeAlturas(g, alturas(c.apogeu, c.perigeu));
    EXPECT_EQ(g.semiEixoMaior, c.semiEixoMaior);
    EXPECT_EQ(g.distanciaFocal, c.distanciaFocal);
    EXPECT_FLOAT_EQ(g.excentricidade, c.excentricidade);
}

const CasoAlturas CasosDeAlturas[] = {
    {650, 600, 6995, 25, 25.0f / 6995.0f},
    {35000, 3000, 25370, 16000, 16000.0f / 25370.0f},
    // Equal heights: a circle around the Earth's centre.
    {1000, 1000, 7370, 0, 0},
    // A perigee above the apogee would give a negative c; it becomes 0.
    {600, 650, 6995, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Tabela, ElipseDeAlturas, testing::ValuesIn(CasosDeAlturas),
                         [](const testing::TestParamInfo<CasoAlturas> &caso) {
                             return "apogeu_" + std::to_string(static_cast<int>(caso.param.apogeu)) + "_perigeu_"
                                 + std::to_string(static_cast<int>(caso.param.perigeu));
                         });

// ------------------------------------------------------ apogeuDeExcentricidade

TEST(ApogeuDeExcentricidade, DeVoltaAoApogeuDasAlturas)
{
    TGeometriaOrbita g;
    elipseDeAlturas(g, alturas(650, 600));
    EXPECT_NEAR(static_cast<double>(apogeuDeExcentricidade(g)), 650.0, 1e-3);
}

TEST(ApogeuDeExcentricidade, UsaOSemiEixoGuardado)
{
    // Whatever a perigee or eccentricity would imply, the axis held is used.
    TGeometriaOrbita g;
    g.semiEixoMaior = 10000;
    g.excentricidade = 0.5f;
    EXPECT_EQ(apogeuDeExcentricidade(g), 8630);
    g.excentricidade = 0;
    EXPECT_EQ(apogeuDeExcentricidade(g), 3630);
}

// ---------------- elipseDeExcentricidade and ajustaEscala: pixels in a picture

struct CasoDesenho {
    const char *nome;
    float excentricidade;
    float perigeu;
    std::int32_t largura;
    std::int32_t altura;
    float semiEixoMaior; // km
    float distanciaFocal;
    float semiEixoMenor;
    float escala; // px per km
    std::int32_t centroX;
    std::int32_t centroY;
    std::int32_t eixoMaiorPx;
    std::int32_t eixoMenorPx;
    std::int32_t raioTerraPx;
    std::int32_t focalPx;
    Retangulo orbita;
    Retangulo terra;
};

class ElipseEmPixels : public testing::TestWithParam<CasoDesenho> {};

TEST_P(ElipseEmPixels, EscalaEPixels)
{
    const CasoDesenho &c = GetParam();
    TGeometriaOrbita g;
    g.excentricidade = c.excentricidade;
    elipseDeExcentricidade(g, alturas(0, c.perigeu));
    EXPECT_FLOAT_EQ(g.semiEixoMaior, c.semiEixoMaior);
    EXPECT_FLOAT_EQ(g.distanciaFocal, c.distanciaFocal);
    EXPECT_FLOAT_EQ(g.semiEixoMenor, c.semiEixoMenor);

    ajustaEscala(g, c.largura, c.altura);
    EXPECT_FLOAT_EQ(g.escala, c.escala);
    EXPECT_EQ(g.larguraImagem, c.largura);
    EXPECT_EQ(g.alturaImagem, c.altura);
    EXPECT_EQ(g.centroX, c.centroX);
    EXPECT_EQ(g.centroY, c.centroY);
    EXPECT_EQ(g.eixoMaiorPx, c.eixoMaiorPx);
    EXPECT_EQ(g.eixoMenorPx, c.eixoMenorPx);
    EXPECT_EQ(g.raioTerraPx, c.raioTerraPx);
    EXPECT_EQ(g.focalPx, c.focalPx);
    EXPECT_EQ(retanguloOrbita(g), c.orbita);
    EXPECT_EQ(quadradoTerra(g), c.terra);
}

const CasoDesenho CasosDeDesenho[] = {
    // The limiting semi-axis lands a hair from half the usable size (226.5 px)
    // and rounds by the scale as stored in single: b is just below, 226.
    {"VO52_809x473",
     25.0f / 6995.0f,
     600,
     809,
     473,
     6995,
     25,
     6994.9556f,
     0.03238048f,
     404,
     236,
     227,
     226,
     206,
     1,
     {177, 10, 631, 462},
     {197, 30, 609, 442}},
    // The circle's radius is just above, 227.
    {"circulo_809x473",
     0,
     1000,
     809,
     473,
     7370,
     0,
     7370,
     0.0307327f,
     404,
     236,
     227,
     227,
     196,
     0,
     {177, 9, 631, 463},
     {208, 40, 600, 432}},
    // The slider's top eccentricity: too wide for the picture, the width limits.
    {"excentricidade_0_95_809x473",
     0.95f,
     300,
     809,
     473,
     133399.97f,
     126729.97f,
     41654.133f,
     0.002957272f,
     404,
     236,
     395,
     123,
     19,
     375,
     {9, 113, 799, 359},
     {10, 217, 48, 255}},
};
INSTANTIATE_TEST_SUITE_P(Tabela, ElipseEmPixels, testing::ValuesIn(CasosDeDesenho),
                         [](const testing::TestParamInfo<CasoDesenho> &caso) { return std::string(caso.param.nome); });

} // namespace
