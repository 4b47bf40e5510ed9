#include "referenciais.h"

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double GrausParaRadianos = Pi / 180;
constexpr double RotacaoDaTerra = 7.292115e-5; // rad/s
constexpr double SemiEixoWgs84 = 6378.137;     // km
constexpr double AchatamentoWgs84 = 1 / 298.257223563;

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

Vetor3 geodeticaParaTerrestre(double latitude, double longitude, double altura)
{
    const double fi = latitude * GrausParaRadianos;
    const double lambda = longitude * GrausParaRadianos;
    const double e2 = AchatamentoWgs84 * (2 - AchatamentoWgs84);
    const double senoFi = std::sin(fi);
    // The radius of curvature in the prime vertical.
    const double n = SemiEixoWgs84 / std::sqrt(1 - e2 * senoFi * senoFi);
    const double r = (n + altura) * std::cos(fi);
    return {r * std::cos(lambda), r * std::sin(lambda), (n * (1 - e2) + altura) * senoFi};
}

Visada visada(double latitude, double longitude, const Vetor3 &estacao, const EstadoTerrestre &satelite)
{
    const double fi = latitude * GrausParaRadianos;
    const double lambda = longitude * GrausParaRadianos;
    const Vetor3 rho = satelite.posicao - estacao;
    // South, east and up at the station, along the ellipsoid's normal.
    const double sul =
        std::sin(fi) * std::cos(lambda) * rho.x + std::sin(fi) * std::sin(lambda) * rho.y - std::cos(fi) * rho.z;
    const double leste = -std::sin(lambda) * rho.x + std::cos(lambda) * rho.y;
    const double acima =
        std::cos(fi) * std::cos(lambda) * rho.x + std::cos(fi) * std::sin(lambda) * rho.y + std::sin(fi) * rho.z;
    Visada v;
    v.distancia = norma(rho);
    v.elevacao = std::atan2(acima, std::hypot(sul, leste)) / GrausParaRadianos;
    v.azimute = std::atan2(leste, -sul) / GrausParaRadianos;
    if (v.azimute < 0)
        v.azimute += 360;
    v.taxaDistancia = produtoEscalar(rho, satelite.velocidade) / v.distancia;
    return v;
}

Observador::Observador(const Estacao &estacao)
    : estacao_(estacao), posicao_(geodeticaParaTerrestre(estacao.latitude, estacao.longitude, estacao.altitude / 1000))
{
}

ResultadoVisada Observador::visada(const Sgp4 &satelite, Instante instante) const
{
    ResultadoVisada resultado;
    const ResultadoSgp4 estado = satelite.propaga(satelite.minutosDesdeAEpoca(instante));
    resultado.erro = estado.erro;
    if (estado.erro)
        return resultado;
    // UTC stands for UT1: they differ by less than 0.9 s, in which the Earth
    // turns 0.004 degree; for a low satellite that is a few hundredths of a
    // degree on the sky, well below what a pass prediction needs.
    const double tempoSideral = tempoSideralGreenwich(dataJuliana(instante));
    resultado.visada =
        ::visada(estacao_.latitude, estacao_.longitude, posicao_, temeParaTerrestre(estado.estado, tempoSideral));
    return resultado;
}
