#pragma once

#include "model/orbita/referenciais.h"
#include "model/orbita/sgp4.h"
#include "model/orbita/tempo.h"

#include <cstddef>
#include <optional>
#include <vector>

// The passes of a satellite over a station: when it rises above a minimum
// elevation (AOS), when it is highest (TCA) and when it sets (LOS).

struct PontoDaPassagem {
    Instante instante;
    double azimute;  // degrees from north, clockwise
    double elevacao; // degrees
};

struct Passagem {
    PontoDaPassagem aos;
    PontoDaPassagem tca;
    PontoDaPassagem los;
    // Above the minimum from the interval's start to its end (a
    // geostationary satellite): AOS and LOS are the interval's ends.
    bool sempreVisivel = false;
};

struct ResultadoPassagens {
    std::vector<Passagem> passagens; // in time order
    std::optional<ErroSgp4> erro;    // the propagation failed: no passes
    std::size_t propagacoes = 0;     // the states the search propagated
};

// Whether `passagem` is under way at `instante`: risen at or before it, and
// not yet set.
bool emCurso(const Passagem &passagem, Instante instante);

// Every pass between `inicio` and `fim` above `elevacaoMinima` (degrees);
// none when `fim` is not after `inicio`. A pass under way at `inicio` is
// found whole, from its real AOS before it, unless the satellite stays above
// the minimum for the whole revolution before `inicio`: then its AOS is
// `inicio`. A pass still under way at `fim` is cut there: its LOS is `fim`.
// Every pass that stays above the minimum for a second or more is found, and
// two passes apart when the satellite sets between them for a second or
// more; the instants are within 10 ms.
ResultadoPassagens passagens(const Sgp4 &satelite, const Observador &observador, Instante inicio, Instante fim,
                             double elevacaoMinima = 0);
