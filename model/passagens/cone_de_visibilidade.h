#pragma once

#include "model/orbita/referenciais.h"
#include "model/orbita/sgp4.h"

#include <chrono>

// Where a satellite can be seen above a minimum elevation from a station,
// and how long it surely stays on its side of that limit: what lets a pass
// search take long steps while the satellite is far from it.

// A satellite's place about the cone of directions above the minimum.
struct LadoDoCone {
    double fora; // rad: the angle outside the cone seen from the axis, negative inside
    // How long before and after the instant the satellite surely stays on
    // its side of the minimum.
    std::chrono::milliseconds antes;
    std::chrono::milliseconds depois;
};

class ConeDeVisibilidade {
public:
    ConeDeVisibilidade(const Observador &observador, double elevacaoMinima);

    // The satellite at `estado` (TEME) seen as `visada`.
    LadoDoCone lado(const EstadoTeme &estado, const VisadaComTaxa &visada) const;

private:
    double distanciaAoEixo_; // km, from the station down its vertical
    double minima_;          // rad
    double senoDaMinima_;
    double cossenoDaMinima_;
};
