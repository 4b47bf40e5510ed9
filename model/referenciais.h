#pragma once

#include "estacao.h"
#include "sgp4.h"
#include "tempo.h"
#include "vetor3.h"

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

// A point given by its geodetic WGS-84 latitude and longitude (degrees,
// south and west negative) and its height above the ellipsoid (km), in the
// Earth-fixed frame (km).
Vetor3 geodeticaParaTerrestre(double latitude, double longitude, double altura);

// The satellite as the station sees it.
struct Visada {
    double azimute;       // degrees from north, clockwise, 0 to 360
    double elevacao;      // degrees above the horizon
    double distancia;     // km
    double taxaDistancia; // km/s, positive while the satellite moves away
};

// The look angles from a station at geodetic `latitude` and `longitude`
// (degrees) whose Earth-fixed position is `estacao`, to `satelite`.
Visada visada(double latitude, double longitude, const Vetor3 &estacao, const EstadoTerrestre &satelite);

struct ResultadoVisada {
    std::optional<ErroSgp4> erro; // set when the propagation failed
    Visada visada;
};

// A station, with its Earth-fixed position worked out once.
class Observador {
public:
    explicit Observador(const Estacao &estacao);

    // The satellite as the station sees it at `instante`.
    ResultadoVisada visada(const Sgp4 &satelite, Instante instante) const;

    const Estacao &estacao() const { return estacao_; }

private:
    Estacao estacao_;
    Vetor3 posicao_;
};
