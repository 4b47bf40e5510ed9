#include "model/orbita/referenciais.h"

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double GrausParaRadianos = Pi / 180;
constexpr double RotacaoDaTerra = 7.292115e-5; // rad/s
constexpr double SemiEixoWgs84 = 6378.137;     // km
constexpr double AchatamentoWgs84 = 1 / 298.257223563;

constexpr double E2Wgs84 = AchatamentoWgs84 * (2 - AchatamentoWgs84);

// The radius of curvature in the prime vertical at geodetic latitude `fi`
// (rad), km: the length of the normal from the ellipsoid to the axis.
double raioNoPrimeiroVertical(double fi)
{
    const double senoFi = std::sin(fi);
    return SemiEixoWgs84 / std::sqrt(1 - E2Wgs84 * senoFi * senoFi);
}

// A point given by its geodetic latitude and longitude (rad) and its height
// above the ellipsoid (km), in the Earth-fixed frame (km).
Vetor3 geodeticaParaTerrestre(double fi, double lambda, double altura)
{
    const double senoFi = std::sin(fi);
    const double n = raioNoPrimeiroVertical(fi);
    const double r = (n + altura) * std::cos(fi);
    return {r * std::cos(lambda), r * std::sin(lambda), (n * (1 - E2Wgs84) + altura) * senoFi};
}

} // namespace

EstadoTerrestre temeParaTerrestre(const EstadoTeme &teme, double tempoSideral)
{
    const double c = std::cos(tempoSideral);
    const double s = std::sin(tempoSideral);
    const Vetor3 &r = teme.posicao;
    const Vetor3 &v = teme.velocidade;
    EstadoTerrestre terrestre;
    terrestre.posicao = {c * r.x + s * r.y, -s * r.x + c * r.y, r.z};
    const Vetor3 &p = terrestre.posicao;
    terrestre.velocidade = {c * v.x + s * v.y + RotacaoDaTerra * p.y, -s * v.x + c * v.y - RotacaoDaTerra * p.x, v.z};
    return terrestre;
}

Observador::Observador(const Estacao &estacao) : estacao_(estacao)
{
    const double fi = estacao.latitude * GrausParaRadianos;
    const double lambda = estacao.longitude * GrausParaRadianos;
    posicao_ = geodeticaParaTerrestre(fi, lambda, estacao.altitude / 1000);
    distanciaAoEixo_ = raioNoPrimeiroVertical(fi) + estacao.altitude / 1000;
    // Along the ellipsoid's normal, not the radius.
    sul_ = {std::sin(fi) * std::cos(lambda), std::sin(fi) * std::sin(lambda), -std::cos(fi)};
    leste_ = {-std::sin(lambda), std::cos(lambda), 0};
    acima_ = {std::cos(fi) * std::cos(lambda), std::cos(fi) * std::sin(lambda), std::sin(fi)};
}

ResultadoVisada Observador::visada(const Sgp4 &satelite, Instante instante) const
{
    ResultadoVisada resultado;
    const ResultadoSgp4 estado = satelite.propaga(satelite.minutosDesdeAEpoca(instante));
    resultado.erro = estado.erro;
    if (!estado.erro)
        resultado.visada = visada(estado.estado, instante).visada;
    return resultado;
}

VisadaComTaxa Observador::visada(const EstadoTeme &estado, Instante instante) const
{
    // UTC stands for UT1: they differ by less than 0.9 s, in which the Earth
    // turns 0.004 degree; for a low satellite that is a few hundredths of a
    // degree on the sky, well below what a pass prediction needs.
    const EstadoTerrestre terrestre = temeParaTerrestre(estado, tempoSideralGreenwich(dataJuliana(instante)));
    const Vetor3 rho = terrestre.posicao - posicao_;
    const double sul = produtoEscalar(rho, sul_);
    const double leste = produtoEscalar(rho, leste_);
    const double acima = produtoEscalar(rho, acima_);
    const double horizontal = std::hypot(sul, leste);
    VisadaComTaxa resultado;
    Visada &v = resultado.visada;
    v.distancia = norma(rho);
    v.elevacao = std::atan2(acima, horizontal) / GrausParaRadianos;
    v.azimute = std::atan2(leste, -sul) / GrausParaRadianos;
    if (v.azimute < 0)
        v.azimute += 360;
    const Vetor3 &u = terrestre.velocidade;
    v.taxaDistancia = produtoEscalar(rho, u) / v.distancia;
    const double horizontalPorSegundo =
        horizontal > 0 ? (sul * produtoEscalar(u, sul_) + leste * produtoEscalar(u, leste_)) / horizontal : 0;
    resultado.taxaElevacao = (produtoEscalar(u, acima_) * horizontal - acima * horizontalPorSegundo)
        / (v.distancia * v.distancia) / GrausParaRadianos;
    return resultado;
}
