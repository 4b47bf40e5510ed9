#pragma once

#include "model/orbita/referenciais.h"
#include "model/orbita/sgp4.h"
#include "model/orbita/tempo.h"
#include "model/passagens/cone_de_visibilidade.h"

#include <chrono>
#include <cstddef>
#include <map>
#include <optional>
#include <vector>

// When a satellite is above a minimum elevation over an interval: every
// crossing of the minimum, bracketed to a millisecond, found with steps as
// long as the visibility cone allows, so that no stretch above or below the
// minimum lasting a second or more goes unseen.

// A propagation error met while searching: it ends the search.
struct FalhaDePropagacao {
    ErroSgp4 erro;
};

struct AmostraDaBusca {
    Instante instante;
    double azimute;  // degrees from north, clockwise
    double elevacao; // degrees
    // What the cone's bounds about it come from, and those bounds once asked
    // for (AmostrasDaBusca::lado).
    EstadoTeme estado;
    VisadaComTaxa visada;
    mutable std::optional<LadoDoCone> lado;
};

// The look angles of one satellite from one station, each instant propagated
// once and kept.
class AmostrasDaBusca {
public:
    AmostrasDaBusca(const Sgp4 &satelite, const Observador &observador, double elevacaoMinima);

    // Throws FalhaDePropagacao.
    const AmostraDaBusca &em(Instante instante);

    // How long the satellite surely stays on its side about a sample taken,
    // worked out the first time it is asked.
    const LadoDoCone &lado(const AmostraDaBusca &amostra) const;

    bool acima(const AmostraDaBusca &amostra) const { return amostra.elevacao > elevacaoMinima_; }
    double elevacaoMinima() const { return elevacaoMinima_; }

    // Every sample taken, by instant.
    const std::map<Instante, AmostraDaBusca> &todas() const { return amostras_; }

private:
    const Sgp4 &satelite_;
    const Observador &observador_;
    double elevacaoMinima_;
    ConeDeVisibilidade cone_;
    std::map<Instante, AmostraDaBusca> amostras_;
};

// A change between above and below the minimum: the satellite is on its old
// side up to `antes` and on its new one from `depois`, at most a millisecond
// later.
struct Cruzamento {
    Instante antes;
    Instante depois;
};

struct TrechosAcima {
    bool acimaNoInicio = false;
    std::vector<Cruzamento> cruzamentos; // in time order, rises and sets by turns

    // Whether the satellite is above the minimum at `instante`, within the
    // interval searched; none within a crossing. A stretch shorter than a
    // second may have gone unseen.
    std::optional<bool> acimaEm(Instante instante) const;

    // About `instante`, within a stretch above: the last instant known below
    // before it and the first after it, none where the stretch runs to an
    // end of the interval.
    struct EmVolta {
        std::optional<Instante> antes;
        std::optional<Instante> depois;
    };
    EmVolta emVolta(Instante instante) const;
};

// The crossings between the first and the last of `instantes` (in time
// order), with a sample taken at each of them first. A stretch above
// longer than `passoAcima` is sampled at least that often, so that each
// of its highest points shows among the samples.
TrechosAcima trechosAcima(AmostrasDaBusca &amostras, const std::vector<Instante> &instantes,
                          std::chrono::milliseconds passoAcima);
