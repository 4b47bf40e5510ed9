#pragma once

#include "model/orbita/referenciais.h"
#include "model/orbita/sgp4.h"
#include "model/orbita/tempo.h"
#include "model/passagens/busca_de_passagens.h"

#include <chrono>
#include <optional>
#include <vector>

// Where the satellite is during each pass, worked out once: a change of the
// radio side (frequency, EIRP, gains, losses, receiver, mode) then re-runs
// only the budget over it, with no propagation.

struct AmostraDaVisada {
    Instante instante;
    Visada visada;
};

// The step between the samples of a near-Earth orbit, and of the tracks the
// window and the command show: short enough that the range between them,
// taken from its values and rates at both ends, is good to a few metres in
// low orbits (the propagator's velocity is not quite the rate of its
// position).
inline constexpr std::chrono::milliseconds PassoDaGeometria{10000};

struct GeometriaDaPassagem {
    Passagem passagem;
    // At AOS, TCA, LOS and between: every PassoDaGeometria for a near-Earth
    // orbit; for a deep-space one (a period of 225 minutes or more), as far
    // apart as keeps the range between them within about the same few
    // metres, by how fast the direction and the range rate change.
    std::vector<AmostraDaVisada> amostras;
    // The samples are instantesDoPercurso(passagem, *passo); none when they
    // are spaced by the look angles, or kept only at the ends.
    std::optional<std::chrono::milliseconds> passo;
    // False while the samples are only those at AOS, TCA and LOS (the same
    // as along the pass there), until amostraAoLongo.
    bool aoLongo = true;

    // The range in km at `instante`, between AOS and LOS: a cubic through the
    // two samples about it, with their range rates as slopes. Throws
    // std::logic_error while the samples are only at the ends.
    double distancia(Instante instante) const;

    // The elevation in degrees at `instante`, between AOS and LOS: from the
    // height above the horizon plane, a cubic through the two samples about
    // it with slopes from their neighbours, over the range. Throws as
    // distancia().
    double elevacao(Instante instante) const;

    // The sample at TCA.
    std::size_t indiceDoTca() const;
};

struct GeometriaDoSatelite {
    std::vector<GeometriaDaPassagem> passagens; // in time order
    std::optional<ErroSgp4> erro;               // the propagation failed: no passes
};

// The instants of a pass's track: AOS, every `passo` after it, TCA and LOS,
// in time order and each once. Throws std::invalid_argument for a step not
// positive.
std::vector<Instante> instantesDoPercurso(const Passagem &passagem, std::chrono::milliseconds passo);

// Where each pass is sampled: along it, or at its AOS, TCA and LOS only,
// for a run that judges each pass once and samples along it only the passes
// whose verdict needs it (CriterioDeCopia::julgaPelosExtremos).
enum class Amostragem { AoLongo, NosExtremos };

// Every pass of `satelite` over `observador` between `inicio` and `fim` above
// `elevacaoMinima` degrees, as passagens() finds them, each with its samples.
GeometriaDoSatelite geometriaDoSatelite(const Sgp4 &satelite, const Observador &observador, Instante inicio,
                                        Instante fim, double elevacaoMinima,
                                        Amostragem amostragem = Amostragem::AoLongo);

// The samples along the pass of `geometria`, sampled at its ends only, the
// same as geometriaDoSatelite would have taken; nothing when they are
// there. A propagation that fails leaves `geometria` as it was and gives its
// error.
std::optional<ErroSgp4> amostraAoLongo(GeometriaDaPassagem &geometria, const Sgp4 &satelite,
                                       const Observador &observador);
