#include "model/orbita/conjuntos_tle.h"

#include <gtest/gtest.h>

#include <string>

// A file of many sets, as a tracking service publishes it.

namespace {

const std::string Iss = "ISS (ZARYA)\n"
                        "1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927\n"
                        "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537\n";
// Line 2 with its last digit changed: the checksum fails.
const std::string SomaErrada = "AO-7\n"
                               "1 07530U 74089B   24100.50000000 -.00000030  00000-0  10000-3 0  9993\n"
                               "2 07530 101.9000 100.0000 0012000 200.0000 160.0000 12.53600000 10008\n";
const std::string SemNome = "1 40296U 14086A   24100.50000000  .00000100  00000-0  10000-3 0  9997\n"
                            "2 40296  62.8000 100.0000 7000000 270.0000  10.0000  2.00600000 70002\n";

TEST(LeConjuntos, UmConjuntoRuimNoMeioNaoImpedeOsOutros)
{
    const std::vector<ConjuntoLido> lidos = leConjuntos(Iss + "\n" + SomaErrada + SemNome + "\r\n");
    ASSERT_EQ(lidos.size(), 3u);

    EXPECT_EQ(lidos[0].linha, 1);
    EXPECT_EQ(lidos[0].nome, "ISS (ZARYA)");
    ASSERT_TRUE(lidos[0].orbita);
    EXPECT_EQ(lidos[0].orbita->numeroCatalogo, "25544");
    EXPECT_FALSE(lidos[0].erro);

    EXPECT_EQ(lidos[1].linha, 5);
    EXPECT_EQ(lidos[1].nome, "AO-7");
    EXPECT_FALSE(lidos[1].orbita);
    EXPECT_EQ(lidos[1].erro, "TLE, linha 2: a soma de verificação dá 9, e a coluna 69 traz 8");

    EXPECT_EQ(lidos[2].linha, 8);
    EXPECT_EQ(lidos[2].nome, "40296");
    ASSERT_TRUE(lidos[2].orbita);
    EXPECT_NEAR(static_cast<double>(lidos[2].orbita->excentricidade), 0.7, 1e-12);
}

// A set missing its line 2 is refused alone; the name after it opens the
// next set.
TEST(LeConjuntos, LinhaQueFaltaFicaNoSeuConjunto)
{
    const std::string semLinha2 = Iss.substr(0, Iss.rfind("2 25544"));
    const std::vector<ConjuntoLido> lidos = leConjuntos(semLinha2 + Iss);
    ASSERT_EQ(lidos.size(), 2u);
    EXPECT_EQ(lidos[0].erro, "TLE: falta a linha 2");
    EXPECT_TRUE(lidos[1].orbita);
}

TEST(LeConjuntos, ArquivoVazioNaoTemConjuntos)
{
    EXPECT_TRUE(leConjuntos("").empty());
    EXPECT_TRUE(leConjuntos("\n \r\n").empty());
}

} // namespace
