#pragma once

#include "model/enlace/dados_enlace.h"

#include <cstdint>

// The orbit drawn to scale: the ellipse in km and its pixel geometry in a
// drawing area. The Earth's centre is the left focus. All zero at start.
struct TGeometriaOrbita {
    float semiEixoMaior = 0;  // a, km
    float semiEixoMenor = 0;  // b, km
    float distanciaFocal = 0; // c, km, from the ellipse's centre to the Earth's
    float excentricidade = 0; // c / a
    float escala = 0;         // px per km
    std::int32_t centroX = 0;
    std::int32_t centroY = 0;
    std::int32_t eixoMaiorPx = 0;
    std::int32_t eixoMenorPx = 0;
    std::int32_t larguraImagem = 0;
    std::int32_t alturaImagem = 0;
    std::int32_t raioTerraPx = 0;
    std::int32_t focalPx = 0;
};

// Corners of a shape in pixels; right and bottom exclusive.
struct Retangulo {
    std::int32_t esquerda;
    std::int32_t topo;
    std::int32_t direita;
    std::int32_t base;
};

// Each function rounds what it stores to single and throws the arithmetic
// errors of extendido.h where an operation fails.

// a, c and e from the apogee and perigee heights; a negative c becomes 0.
void elipseDeAlturas(TGeometriaOrbita &g, const TDadosEnlace &dados);

// The apogee height for the eccentricity held, from the semi-major axis held
// now (the one stored before, not one derived from the new eccentricity).
long double apogeuDeExcentricidade(const TGeometriaOrbita &g);

// a, c and b from the eccentricity held and the perigee height.
void elipseDeExcentricidade(TGeometriaOrbita &g, const TDadosEnlace &dados);

// Scale and pixel geometry fitting the ellipse in a largura x altura area,
// 10 px of margin along the limiting direction.
void ajustaEscala(TGeometriaOrbita &g, std::int32_t largura, std::int32_t altura);

Retangulo retanguloOrbita(const TGeometriaOrbita &g);
Retangulo quadradoTerra(const TGeometriaOrbita &g);
