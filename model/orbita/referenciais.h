#pragma once

#include "model/orbita/estacao.h"
#include "model/orbita/sgp4.h"
#include "model/orbita/tempo.h"
#include "model/orbita/vetor3.h"

// From the propagator's frame to the Earth and to a station's horizon.

// Position (km) and velocity (km/s) in the Earth-fixed frame.
struct EstadoTerrestre {
    Vetor3 posicao;
    Vetor3 velocidade;
};

// TEME turned to the Earth-fixed frame about the pole by the Greenwich mean
// sidereal time `tempoSideral` (rad, IAU-82, as the element sets use it);
// the velocity loses the frame's rotation. Polar motion is neglected: it
// moves a point on the ground by some 10 m, far below what a pass needs.
EstadoTerrestre temeParaTerrestre(const EstadoTeme &teme, double tempoSideral);

// The satellite as the station sees it.
struct Visada {
    double azimute;       // degrees from north, clockwise, 0 to 360
    double elevacao;      // degrees above the horizon
    double distancia;     // km
    double taxaDistancia; // km/s, positive while the satellite moves away
};

// The look angles with the rate of the elevation: what bounds a pass
// search's steps.
struct VisadaComTaxa {
    Visada visada;
    double taxaElevacao; // degrees/s
};

struct ResultadoVisada {
    std::optional<ErroSgp4> erro; // set when the propagation failed
    Visada visada;
};

// A station, with its Earth-fixed position (from its geodetic WGS-84
// coordinates) and its horizon worked out once.
class Observador {
public:
    explicit Observador(const Estacao &estacao);

    // The satellite as the station sees it at `instante`.
    ResultadoVisada visada(const Sgp4 &satelite, Instante instante) const;

    // The satellite at `estado` (TEME, at `instante`) as the station sees it.
    VisadaComTaxa visada(const EstadoTeme &estado, Instante instante) const;

    const Estacao &estacao() const { return estacao_; }

    // How far the station lies from the Earth's axis along its vertical (the
    // ellipsoid's normal, which meets the axis), km: the prime vertical's
    // radius of curvature plus the height.
    double distanciaAoEixo() const { return distanciaAoEixo_; }

private:
    Estacao estacao_;
    Vetor3 posicao_;
    double distanciaAoEixo_;
    // The directions south, east and up, in the Earth-fixed frame.
    Vetor3 sul_, leste_, acima_;
};
