#include "model/passagens/iluminacao.h"

#include "model/orbita/sol.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>

// The shadow is a cone rather than a cylinder: the umbra narrows by the
// Sun's apparent size, 4.6 km for every 1000 km behind the Earth, which moves
// the edges of a low orbit's eclipse by several seconds and those of a
// geostationary one's by one to three minutes. The penumbra counts as lit:
// part of the Sun still shows there, so the satellite is still seen and its
// panels still give power, fading to none across it (some 13 s in a low
// orbit). The Earth is a sphere of its equatorial radius: its flattening
// moves the edge of the shadow by up to 21 km and its atmosphere blurs it by
// tens, a few seconds of a pass.

namespace {

constexpr double RaioDaTerra = 6378.137; // km, WGS-84 semi-major axis (NIMA TR8350.2)
constexpr double RaioDoSol = 695700;     // km, IAU 2015 Resolution B3 nominal solar radius

// The step of the search for the edges of the shadow. A stretch of light or
// of shadow shorter than the step can fall between two samples; the
// satellite then reaches no deeper into it than a*T^2/8, for a step T and
// `a` the fastest its distance from the edge can bend: its speed squared
// over its distance from the shadow's axis (about the Earth's radius at the
// edge) plus gravity, under 30 m/s^2 for any orbit above the atmosphere
// (under 11 km/s at the perigee of an eccentric one), slower orbits far
// less. So a stretch missed is a graze under 3.4 km deep, well inside what
// a spherical Earth without an atmosphere resolves.
constexpr std::chrono::milliseconds Passo{30000};
constexpr std::chrono::milliseconds Precisao{10};

// A sample of the step is propagated only where the light may have changed
// since the last one propagated, and at the end: its distance from the edge
// of the shadow, taken at the fastest the satellite can close on it, says
// how long its light surely lasts, so every sample's light, and so every
// stretch, is as if each were propagated. The distance is a lower bound (to the shadow's
// plane through the Earth's centre, or to its cone, whichever is further
// off; from within, to the nearer); the satellite moves no faster than at
// its osculating orbit's perigee, taken 5 % and 10 m/s faster for the
// perturbations and the propagator's velocity, and the shadow turns with the
// Sun, by at most 2.1e-7 rad/s (the Earth's orbit at perihelion), at most
// as far out as the orbit's apogee.
constexpr double Mu = 398600.4418;         // km^3/s^2, WGS-84 (NIMA TR8350.2)
constexpr double GiroDoSol = 2.1e-7;       // rad/s
constexpr double MargemDaDistancia = 0.01; // km, for the rounding of both positions
constexpr double FolgaDaVelocidade = 1.05;
constexpr double ErroDaVelocidade = 0.01; // km/s

struct Luz {
    bool iluminado;
    std::chrono::milliseconds certa; // how long it surely lasts after
};

// The signed distance from the shadow's surface, km, positive when lit, at
// most that far: computed as iluminado() tells the side.
double foraDaSombra(const Vetor3 &satelite, const Vetor3 &sol)
{
    const double distanciaDoSol = norma(sol);
    const double atras = -produtoEscalar(satelite, sol) / distanciaDoSol;
    const double doEixo = std::sqrt(std::max(0.0, produtoEscalar(satelite, satelite) - atras * atras));
    const double abertura = std::asin((RaioDoSol - RaioDaTerra) / distanciaDoSol);
    const double doCone =
        (doEixo - (RaioDaTerra / std::cos(abertura) - atras * std::tan(abertura))) * std::cos(abertura);
    if (atras <= 0)
        return std::max(-atras, doCone);
    return doCone >= 0 ? doCone : -std::min(atras, -doCone);
}

// The fastest the satellite of `estado` closes on the shadow's surface,
// km/s.
double aproximacaoMaxima(const EstadoTeme &estado)
{
    const double r = norma(estado.posicao);
    const double v2 = produtoEscalar(estado.velocidade, estado.velocidade);
    const Vetor3 &p = estado.posicao;
    const Vetor3 &v = estado.velocidade;
    const double h = norma(Vetor3{p.y * v.z - p.z * v.y, p.z * v.x - p.x * v.z, p.x * v.y - p.y * v.x});
    const double inverso = 2 / r - v2 / Mu; // 1/a
    const double e = std::sqrt(std::max(0.0, 1 - h * h / Mu * inverso));
    const double perigeu = std::min(r, h * h / Mu / (1 + e));
    const double apogeu = e < 1 ? std::max(r, h * h / Mu / (1 - e)) : std::numeric_limits<double>::infinity();
    return FolgaDaVelocidade * h / perigeu + ErroDaVelocidade + GiroDoSol * apogeu;
}

EstadoTeme estadoEm(const Sgp4 &satelite, Instante instante)
{
    const ResultadoSgp4 r = satelite.propaga(satelite.minutosDesdeAEpoca(instante));
    if (r.erro)
        throw ErroDePropagacao(*r.erro);
    return r.estado;
}

bool iluminadoEm(const Sgp4 &satelite, Instante instante)
{
    return iluminado(estadoEm(satelite, instante).posicao, posicaoDoSol(instante));
}

Luz luzEm(const Sgp4 &satelite, Instante instante)
{
    const EstadoTeme estado = estadoEm(satelite, instante);
    const Vetor3 sol = posicaoDoSol(instante);
    const double margem = std::fabs(foraDaSombra(estado.posicao, sol)) - MargemDaDistancia;
    const double segundos = margem > 0 ? margem / aproximacaoMaxima(estado) : 0;
    return {iluminado(estado.posicao, sol), std::chrono::milliseconds(static_cast<long long>(segundos * 1000))};
}

// Two instants no more than Precisao apart about a change of light: `antes`
// in the light the satellite had, `depois` in the one it has after.
struct Fronteira {
    Instante antes;
    Instante depois;
};

// The change of light between `antes` (lit as `luzAntes` says) and `depois`
// (not), by bisection.
Fronteira fronteira(const Sgp4 &satelite, Instante antes, Instante depois, bool luzAntes)
{
    while (depois - antes > Precisao) {
        const Instante meio = antes + (depois - antes) / 2;
        if (iluminadoEm(satelite, meio) == luzAntes)
            antes = meio;
        else
            depois = meio;
    }
    return {antes, depois};
}

} // namespace

bool iluminado(const Vetor3 &satelite, const Vetor3 &sol)
{
    const double distanciaDoSol = norma(sol);
    // How far behind the Earth's centre, along the shadow's axis. The cone
    // touches the Earth 29 km on the Sun's side of its centre, below any
    // orbit: the Sun's side is lit.
    const double atras = -produtoEscalar(satelite, sol) / distanciaDoSol;
    if (atras <= 0)
        return true;
    const double doEixo = std::sqrt(std::max(0.0, produtoEscalar(satelite, satelite) - atras * atras));
    const double abertura = std::asin((RaioDoSol - RaioDaTerra) / distanciaDoSol); // the cone's half-angle
    const double raioDaSombra = RaioDaTerra / std::cos(abertura) - atras * std::tan(abertura);
    return doEixo >= raioDaSombra;
}

std::vector<TrechoIluminado> trechosIluminados(const Sgp4 &satelite, Instante de, Instante ate)
{
    if (ate < de)
        throw std::invalid_argument("fim da iluminação antes do início");
    std::vector<TrechoIluminado> trechos;
    Instante antes = de;
    Luz certa = luzEm(satelite, de);
    Instante certaAte = de + certa.certa;
    bool luzAntes = certa.iluminado;
    if (luzAntes)
        trechos.push_back({de, de});
    while (antes < ate) {
        const Instante depois = std::min(antes + Passo, ate);
        // The last is always propagated: a set that stops propagating
        // within the interval still fails here.
        if (depois > certaAte || depois == ate) {
            certa = luzEm(satelite, depois);
            certaAte = depois + certa.certa;
        }
        const bool luzDepois = certa.iluminado;
        if (luzDepois && !luzAntes)
            trechos.push_back({fronteira(satelite, antes, depois, luzAntes).depois, depois});
        else if (luzDepois)
            trechos.back().ate = depois;
        else if (luzAntes)
            trechos.back().ate = fronteira(satelite, antes, depois, luzAntes).antes;
        antes = depois;
        luzAntes = luzDepois;
    }
    return trechos;
}

IluminacaoDaPassagem iluminacaoDaPassagem(const Sgp4 &satelite, const Passagem &passagem)
{
    IluminacaoDaPassagem iluminacao;
    iluminacao.trechos = trechosIluminados(satelite, passagem.aos.instante, passagem.los.instante);
    const auto &trechos = iluminacao.trechos;
    iluminacao.aos = !trechos.empty() && trechos.front().de == passagem.aos.instante;
    iluminacao.los = !trechos.empty() && trechos.back().ate == passagem.los.instante;
    iluminacao.tca = std::any_of(trechos.begin(), trechos.end(), [&](const TrechoIluminado &t) {
        return t.de <= passagem.tca.instante && passagem.tca.instante <= t.ate;
    });
    return iluminacao;
}

std::optional<TrechoIluminado> maiorParteIluminada(Instante de, Instante ate,
                                                   const std::vector<TrechoIluminado> &trechos)
{
    std::optional<TrechoIluminado> maior;
    for (const TrechoIluminado &trecho : trechos) {
        const TrechoIluminado parte = {std::max(de, trecho.de), std::min(ate, trecho.ate)};
        if (parte.de <= parte.ate && (!maior || parte.ate - parte.de > maior->ate - maior->de))
            maior = parte;
    }
    return maior;
}
