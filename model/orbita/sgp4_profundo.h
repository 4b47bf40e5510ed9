#pragma once

// What SGP4 adds for orbits of 225 minutes and more (the deep-space branch,
// SDP4): the secular and periodic pulls of the Moon and the Sun, and the
// resonances of 12- and 24-hour orbits with the Earth's gravity field. Used
// by sgp4.cpp only.

#include "model/orbita/passos_ressonancia.h"

#include <array>
#include <cmath>

// WGS-72, the constants the element sets are fitted with.
constexpr double RaioDaTerraWgs72 = 6378.135; // km
constexpr double MuWgs72 = 398600.8;          // km^3/s^2
// sqrt(mu) in Earth radii^1.5 per minute.
inline const double KeWgs72 = 60.0 / std::sqrt(RaioDaTerraWgs72 * RaioDaTerraWgs72 * RaioDaTerraWgs72 / MuWgs72);

// The elements of one propagation as they are worked on: angles in rad,
// mean motion in rad/min.
struct ElementosDeTrabalho {
    double excentricidade;
    double inclinacao;
    double nodo;
    double argumentoDoPerigeu;
    double anomaliaMedia;
    double movimentoMedio;
};

// What the deep-space set-up needs from the near-Earth one.
struct EpocaProfunda {
    double diasDesde1950;     // the epoch, days since 1949 December 31 0h
    double tempoSideral;      // Greenwich sidereal time at the epoch, rad
    ElementosDeTrabalho base; // the set's elements, mean motion un-Kozai'd
    double taxaAnomalia;      // secular rates, rad/min
    double taxaPerigeu;
    double taxaNodo;
};

// The periodic terms of one body (the Sun or the Moon).
struct PerturbadorPeriodico {
    double movimento; // its mean motion, rad/min
    double excentricidade;
    double anomaliaNaEpoca; // rad
    double e2, e3, i2, i3, l2, l3, l4, gh2, gh3, gh4, h2, h3;
};

class EspacoProfundo {
public:
    explicit EspacoProfundo(const EpocaProfunda &epoca);

    // The secular lunar-solar rates and the resonance integration, `t`
    // minutes after the epoch, applied to `m` (which holds the near-Earth
    // secular elements on entry). The integration starts from, and adds to,
    // the steps kept in `passos`.
    void aplicaSeculares(double t, ElementosDeTrabalho &m, PassosDaRessonancia &passos) const;

    // The periodic lunar-solar terms at `t`, applied to `m`; the
    // inclination may come out negative and is left so.
    void aplicaPeriodicos(double t, ElementosDeTrabalho &m) const;

private:
    enum class Ressonancia { Nenhuma, Sincrona, MeioDia };

    void preparaRessonancia(const EpocaProfunda &epoca, double cosI, double sinI);
    void preparaMeioDia(const EpocaProfunda &epoca, double cosI, double sinI, double aSobreN);
    void preparaSincrona(const EpocaProfunda &epoca, double cosI, double sinI, double aSobreN);
    // The rates of the resonant motion at one step of the integration.
    struct Derivadas {
        double xndt, xnddt, xldot;
    };
    Derivadas derivadas(double atime, const EstadoDaRessonancia &e) const;
    void integraRessonancia(double t, ElementosDeTrabalho &m, PassosDaRessonancia &passos) const;

    EpocaProfunda epoca_;
    PerturbadorPeriodico sol_;
    PerturbadorPeriodico lua_;
    // secular rates of e, i, M, argument of perigee, node
    double dedt_ = 0, didt_ = 0, dmdt_ = 0, domdt_ = 0, dnodt_ = 0;
    Ressonancia ressonancia_ = Ressonancia::Nenhuma;
    std::array<double, 10> d_{};            // 12 h: d2201 d2211 d3210 d3222 d4410 d4422 d5220 d5232 d5421 d5433
    double del1_ = 0, del2_ = 0, del3_ = 0; // 24 h
    double xlamo_ = 0;
    double xfact_ = 0;
};
