#include "model/orbita/passos_ressonancia.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Partida {
    std::size_t passo;
    double longitude; // the kept state's, NaN when none
};

Partida partida(const PassosDaRessonancia &passos, bool depoisDaEpoca, std::size_t passo)
{
    EstadoDaRessonancia estado{std::nan(""), 0};
    const std::size_t guardado = passos.partida(depoisDaEpoca, passo, estado);
    return {guardado, estado.longitude};
}

// Keeps steps `de` to `ate` of one side, each with its number as longitude.
void guardaDe(PassosDaRessonancia &passos, bool depoisDaEpoca, std::size_t de, std::size_t ate)
{
    for (std::size_t k = de; k <= ate; ++k)
        passos.guarda(depoisDaEpoca, k, {static_cast<double>(k), 0});
}

// The kept steps are the latest month of consecutive ones, on one side: the
// memory of a set stays the same however far it is propagated.
TEST(PassosDaRessonancia, GuardaOsUltimos64PassosSeguidosDeUmLado)
{
    PassosDaRessonancia passos;
    EXPECT_EQ(partida(passos, true, 10).passo, 0u);
    guardaDe(passos, true, 1, 70);
    EXPECT_EQ(passos.ultimo(true), 70u);
    EXPECT_EQ(passos.ultimo(false), 0u);
    EXPECT_EQ(partida(passos, true, 70).longitude, 70);
    EXPECT_EQ(partida(passos, true, 7).longitude, 7);
    EXPECT_EQ(partida(passos, true, 6).passo, 0u);
    EXPECT_TRUE(std::isnan(partida(passos, true, 6).longitude));
    EXPECT_EQ(partida(passos, false, 10).passo, 0u);
}

// A step that does not follow the last kept one, or on the other side of the
// epoch, starts a new run.
TEST(PassosDaRessonancia, UmPassoForaDaSequenciaComecaOutraSerie)
{
    PassosDaRessonancia passos;
    guardaDe(passos, true, 1, 20);
    guardaDe(passos, true, 3, 4);
    EXPECT_EQ(partida(passos, true, 15).longitude, 4);
    EXPECT_EQ(partida(passos, true, 2).passo, 0u);
    guardaDe(passos, false, 1, 2);
    EXPECT_EQ(passos.ultimo(true), 0u);
    EXPECT_EQ(partida(passos, false, 9).longitude, 2);
    const PassosDaRessonancia copia = passos;
    EXPECT_EQ(partida(copia, false, 1).longitude, 1);
}

} // namespace
