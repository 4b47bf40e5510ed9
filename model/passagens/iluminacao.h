#pragma once

#include "model/orbita/sgp4.h"
#include "model/orbita/tempo.h"
#include "model/orbita/vetor3.h"
#include "model/passagens/busca_de_passagens.h"
#include "model/passagens/orcamento_passagem.h"

#include <cstddef>
#include <optional>
#include <vector>

// Sunlight on a satellite: whether the Earth's shadow hides the Sun from it,
// and the stretches of a pass in sunlight, for a satellite that transmits
// only when lit.

// Whether a satellite at `satelite` is lit by the Sun at `sol` (both TEME,
// km; posicaoDoSol in sol.h). The shadow is the umbra: the cone behind the
// Earth, taken as a sphere, where none of the Sun's disc shows. The penumbra
// counts as lit.
bool iluminado(const Vetor3 &satelite, const Vetor3 &sol);

// A stretch in sunlight; both ends lit.
struct TrechoIluminado {
    Instante de;
    Instante ate;
};

// The stretches of `satelite` in sunlight from `de` to `ate`, in time order;
// a stretch under way at `de` or at `ate` is cut there. Each other end lies
// within 10 ms of the edge of the shadow, on its lit side. Throws
// ErroDePropagacao, and std::invalid_argument for `ate` before `de`.
std::vector<TrechoIluminado> trechosIluminados(const Sgp4 &satelite, Instante de, Instante ate);

struct IluminacaoDaPassagem {
    bool aos; // lit at AOS
    bool tca;
    bool los;
    std::vector<TrechoIluminado> trechos; // from AOS to LOS
    std::size_t propagacoes = 0;          // the states propagated to find them
};

// Sunlight along `passagem` of `satelite`. Throws ErroDePropagacao.
IluminacaoDaPassagem iluminacaoDaPassagem(const Sgp4 &satelite, const Passagem &passagem);

// The longest part of the closed interval from `de` to `ate` that lies in one
// of `trechos` (the earliest of equal ones), or none: where a satellite that
// transmits only in sunlight can be copied within a copy interval. An
// interval that only touches a stretch shares that instant with it.
std::optional<TrechoIluminado> maiorParteIluminada(Instante de, Instante ate,
                                                   const std::vector<TrechoIluminado> &trechos);
