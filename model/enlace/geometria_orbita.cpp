#include "model/enlace/geometria_orbita.h"

#include "model/numeros/extendido.h"

namespace {

constexpr long double R = RaioTerra;
constexpr std::int32_t MargemPx = 10;

// a - perigee - R, kept only when it is not negative.
float focal(float semiEixoMaior, float perigeu)
{
    const float c = extendido::guarda(semiEixoMaior - static_cast<long double>(perigeu) - R);
    return c >= 0 ? c : 0.0f;
}

// Pixel values are whole numbers of the 32-bit fields.
std::int32_t pixels(long double x)
{
    return static_cast<std::int32_t>(extendido::arredonda(x));
}

} // namespace

void elipseDeAlturas(TGeometriaOrbita &g, const TDadosEnlace &dados)
{
    g.semiEixoMaior = extendido::guarda((static_cast<long double>(dados.apogeu) + dados.perigeu) / 2 + R);
    g.distanciaFocal = focal(g.semiEixoMaior, dados.perigeu);
    g.excentricidade = extendido::guarda(extendido::divide(g.distanciaFocal, g.semiEixoMaior));
}

long double apogeuDeExcentricidade(const TGeometriaOrbita &g)
{
    return (1 + static_cast<long double>(g.excentricidade)) * g.semiEixoMaior - R;
}

void elipseDeExcentricidade(TGeometriaOrbita &g, const TDadosEnlace &dados)
{
    g.semiEixoMaior =
        extendido::guarda(extendido::divide(dados.perigeu + R, 1 - static_cast<long double>(g.excentricidade)));
    g.distanciaFocal = focal(g.semiEixoMaior, dados.perigeu);
    const long double a = g.semiEixoMaior;
    const long double c = g.distanciaFocal;
    g.semiEixoMenor = extendido::guarda(extendido::sqrt(a * a - c * c));
}

void ajustaEscala(TGeometriaOrbita &g, std::int32_t largura, std::int32_t altura)
{
    g.larguraImagem = largura;
    g.alturaImagem = altura;
    g.centroY = altura / 2;
    g.centroX = largura / 2;
    const long double a = g.semiEixoMaior;
    const long double b = g.semiEixoMenor;
    if (extendido::divide(largura, altura) >= extendido::divide(a, b))
        g.escala = extendido::guarda(extendido::divide(altura - 2 * MargemPx, 2 * b));
    else
        g.escala = extendido::guarda(extendido::divide(largura - 2 * MargemPx, 2 * a));
    const long double escala = g.escala;
    g.eixoMenorPx = pixels(b * escala);
    g.eixoMaiorPx = pixels(a * escala);
    g.raioTerraPx = pixels(escala * R);
    g.focalPx = pixels(g.distanciaFocal * escala);
}

Retangulo retanguloOrbita(const TGeometriaOrbita &g)
{
    return {g.centroX - g.eixoMaiorPx, g.centroY - g.eixoMenorPx, g.centroX + g.eixoMaiorPx, g.centroY + g.eixoMenorPx};
}

Retangulo quadradoTerra(const TGeometriaOrbita &g)
{
    const std::int32_t centroTerraX = g.centroX - g.focalPx;
    return {centroTerraX - g.raioTerraPx, g.centroY - g.raioTerraPx, centroTerraX + g.raioTerraPx,
            g.centroY + g.raioTerraPx};
}
