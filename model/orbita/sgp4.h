#pragma once

#include "model/orbita/passos_ressonancia.h"
#include "model/orbita/tempo.h"
#include "model/orbita/vetor3.h"

#include <memory>
#include <optional>
#include <string>

// The SGP4 propagator with its deep-space branch (SDP4), as the revised
// Spacetrack Report #3 (Vallado, Crawford, Hujsak, Kelso, AIAA 2006-6753)
// publishes it, in its improved mode: WGS-72 constants, sidereal time by the
// IAU-82 formula. States are in TEME, the frame of the element sets.

// The mean elements of a two-line element set as SGP4 reads them
// (leElementosSgp4 in tle.h).
struct ElementosSgp4 {
    Dia diaDaEpoca;           // the UTC day the epoch falls in
    double fracaoDaEpoca = 0; // fraction of that day, 0 to 1
    double bstar = 0;         // drag term, 1/Earth radii
    double inclinacao = 0;    // rad
    double nodo = 0;          // right ascension of the ascending node, rad
    double excentricidade = 0;
    double argumentoDoPerigeu = 0; // rad
    double anomaliaMedia = 0;      // rad
    double movimentoMedio = 0;     // rad/min, as the set gives it
};

// Why a state could not be computed, in the report's numbering.
enum class ErroSgp4 {
    ExcentricidadeMediaForaDoIntervalo = 1, // mean eccentricity >= 1 or < -0.001
    MovimentoMedioNaoPositivo = 2,
    ExcentricidadePerturbadaForaDoIntervalo = 3, // after the lunar-solar terms, outside 0 to 1
    SemiLatusRectumNegativo = 4,
    Decaiu = 6, // the position is below the Earth's surface
};

// The error as the user reads it, in Portuguese: every error drag brings
// about says first "o satélite reentrou (ou o conjunto decaiu)", then what
// gave way.
std::string mensagemDoErro(ErroSgp4 erro);

// Position (km) and velocity (km/s) in TEME.
struct EstadoTeme {
    Vetor3 posicao;
    Vetor3 velocidade;
};

struct ResultadoSgp4 {
    std::optional<ErroSgp4> erro; // set when `estado` is not a valid state
    EstadoTeme estado;
};

// One element set made ready to propagate; copies share the set-up. A
// resonant deep-space set keeps its integrator's latest steps, each copy its
// own: a state is the same whatever was asked before, and propagations of one
// object from several threads stay safe (each but one then integrates from
// the epoch).
class Sgp4 {
public:
    // Sets the propagator up for one element set; never throws.
    explicit Sgp4(const ElementosSgp4 &elementos);

    // The state `minutos` after the epoch (negative before it), or the error.
    ResultadoSgp4 propaga(double minutos) const;

    // The minutes from the set's epoch to `instante`.
    double minutosDesdeAEpoca(Instante instante) const;

    const ElementosSgp4 &elementos() const { return elementos_; }

private:
    struct Constantes;
    ElementosSgp4 elementos_;
    std::shared_ptr<const Constantes> c_;
    mutable PassosDaRessonancia passos_;
};
