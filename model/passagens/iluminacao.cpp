#include "model/passagens/iluminacao.h"

#include "model/orbita/sol.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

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
// as far out as the orbit's apogee. None of these is one-sided in time: the
// distance is the instant's own and the speeds are bounds of their size
// whichever way the clock runs (the Sun turns back as fast as on, the
// orbit's perigee and apogee drift as slowly), so the light is as sure for
// as long before the instant.
//
// On the lit side the distance is convex in the position (the largest of a
// plane's and a cone's, each growing by at most 1 km a km moved), so it
// stays above its tangent: after a time u it is at least what it is, plus
// u times its rate along the velocity, less u times the velocity's error
// and the shadow's turning, less half the acceleration times u^2, the
// acceleration no more than gravity at the perigee, 5 % more for the
// perturbations. That lasts far longer where the satellite runs along the
// shadow rather than into it. This bound is one-sided: before the instant
// the rate counts with its sign turned, so the light is sure for a time of
// its own on each side.
//
// The bisection of a change of light uses both sides: a midpoint within
// that time after an instant propagated on its earlier side, or before one
// on its later side, takes that instant's light unpropagated.
constexpr double Mu = 398600.4418;         // km^3/s^2, WGS-84 (NIMA TR8350.2)
constexpr double GiroDoSol = 2.1e-7;       // rad/s
constexpr double MargemDaDistancia = 0.01; // km, for the rounding of both positions
constexpr double Folga = 1.05;
constexpr double ErroDaVelocidade = 0.01; // km/s

struct Luz {
    bool iluminado;
    std::chrono::milliseconds antes;  // how long it has surely lasted
    std::chrono::milliseconds depois; // how long it surely lasts
};

// The signed distance from the shadow's surface, km, positive when lit, at
// most that far (computed as iluminado() tells the side), and on the lit
// side how fast it grows along the satellite's velocity, km/s.
struct Distancia {
    double km;
    double taxa;
};

Distancia foraDaSombra(const EstadoTeme &estado, const Vetor3 &sol)
{
    const Vetor3 &p = estado.posicao;
    const Vetor3 &v = estado.velocidade;
    const double distanciaDoSol = norma(sol);
    const double atras = -produtoEscalar(p, sol) / distanciaDoSol;
    const double doEixo = std::sqrt(std::max(0.0, produtoEscalar(p, p) - atras * atras));
    const double abertura = std::asin((RaioDoSol - RaioDaTerra) / distanciaDoSol);
    const double doCone =
        (doEixo - (RaioDaTerra / std::cos(abertura) - atras * std::tan(abertura))) * std::cos(abertura);
    const double paraOSol = produtoEscalar(v, sol) / distanciaDoSol;
    if (atras <= 0 && -atras >= doCone)
        return {-atras, paraOSol};
    if (atras <= 0 || doCone >= 0) {
        // Off the axis, along the cone's slope; on it (past the umbra's
        // vertex only) any way out is the fastest.
        const Vetor3 foraDoEixo = {p.x + atras * sol.x / distanciaDoSol, p.y + atras * sol.y / distanciaDoSol,
                                   p.z + atras * sol.z / distanciaDoSol};
        const double afastando = doEixo > 0 ? produtoEscalar(v, foraDoEixo) / doEixo : -norma(v);
        return {doCone, afastando * std::cos(abertura) - paraOSol * std::sin(abertura)};
    }
    return {-std::min(atras, -doCone), 0};
}

// What the osculating orbit of `estado` bounds.
struct Limites {
    double velocidade; // the fastest the satellite closes on the shadow's surface, km/s
    double desvio;     // what the velocity's error and the shadow's turning add to a rate, km/s
    double aceleracao; // km/s^2
};

Limites limites(const EstadoTeme &estado)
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
    const double desvio = ErroDaVelocidade + GiroDoSol * apogeu;
    return {Folga * h / perigeu + desvio, desvio, Folga * Mu / (perigeu * perigeu)};
}

// How long a lit-side distance `margem` surely stays positive, growing at
// `taxa` and bending by at most `aceleracao`: the positive root of
// margem + taxa u - aceleracao u^2 / 2.
double ateASombra(double margem, double taxa, double aceleracao)
{
    const double raiz = std::sqrt(taxa * taxa + 2 * aceleracao * margem);
    return taxa > 0 ? (taxa + raiz) / aceleracao : 2 * margem / (raiz - taxa);
}

std::chrono::milliseconds emMilissegundos(double segundos)
{
    return std::chrono::milliseconds(static_cast<long long>(segundos * 1000));
}

EstadoTeme estadoEm(const Sgp4 &satelite, Instante instante)
{
    const ResultadoSgp4 r = satelite.propaga(satelite.minutosDesdeAEpoca(instante));
    if (r.erro)
        throw ErroDePropagacao(*r.erro);
    return r.estado;
}

Luz luzEm(const Sgp4 &satelite, Instante instante)
{
    const EstadoTeme estado = estadoEm(satelite, instante);
    const Vetor3 sol = posicaoDoSol(instante);
    const bool iluminadoAgora = iluminado(estado.posicao, sol);
    const Distancia distancia = foraDaSombra(estado, sol);
    const Limites limite = limites(estado);
    const double margem = std::fabs(distancia.km) - MargemDaDistancia;
    if (margem <= 0)
        return {iluminadoAgora, {}, {}};
    const double qualquerLado = margem / limite.velocidade;
    if (!iluminadoAgora)
        return {iluminadoAgora, emMilissegundos(qualquerLado), emMilissegundos(qualquerLado)};
    const double antes = ateASombra(margem, -distancia.taxa - limite.desvio, limite.aceleracao);
    const double depois = ateASombra(margem, distancia.taxa - limite.desvio, limite.aceleracao);
    return {iluminadoAgora, emMilissegundos(std::max(qualquerLado, antes)),
            emMilissegundos(std::max(qualquerLado, depois))};
}

// The light of one satellite instant by instant, with the instants
// propagated for it.
class Luzes {
public:
    explicit Luzes(const Sgp4 &satelite) : satelite_(satelite) {}

    Luz em(Instante instante)
    {
        ++propagacoes_;
        return luzEm(satelite_, instante);
    }

    std::size_t propagacoes() const { return propagacoes_; }

private:
    const Sgp4 &satelite_;
    std::size_t propagacoes_ = 0;
};

// Two instants no more than Precisao apart about a change of light: `antes`
// in the light the satellite had, `depois` in the one it has after.
struct Fronteira {
    Instante antes;
    Instante depois;
};

// The change of light between `antes` (lit as `luzAntes` says, surely so up
// to `antesAte`) and `depois` (not, surely so from `depoisDesde`), by
// bisection, the light of each midpoint known without propagating it where
// an instant propagated on its side says it surely.
Fronteira fronteira(Luzes &luzes, Fronteira f, bool luzAntes, Instante antesAte, Instante depoisDesde)
{
    while (f.depois - f.antes > Precisao) {
        const Instante meio = f.antes + (f.depois - f.antes) / 2;
        bool comoAntes = meio <= antesAte;
        if (!comoAntes && meio < depoisDesde) {
            const Luz luz = luzes.em(meio);
            comoAntes = luz.iluminado == luzAntes;
            (comoAntes ? antesAte : depoisDesde) = comoAntes ? meio + luz.depois : meio - luz.antes;
        }
        (comoAntes ? f.antes : f.depois) = meio;
    }
    return f;
}

// The stretches of trechosIluminados, with the states propagated for them.
struct Trechos {
    std::vector<TrechoIluminado> trechos;
    std::size_t propagacoes;
};

Trechos trechosEPropagacoes(const Sgp4 &satelite, Instante de, Instante ate)
{
    if (ate < de)
        throw std::invalid_argument("fim da iluminação antes do início");
    Luzes luzes(satelite);
    std::vector<TrechoIluminado> trechos;
    Instante antes = de;
    Luz certa = luzes.em(de);
    Instante certaAte = de + certa.depois;
    bool luzAntes = certa.iluminado;
    if (luzAntes)
        trechos.push_back({de, de});
    while (antes < ate) {
        const Instante depois = std::min(antes + Passo, ate);
        const Instante antesAte = certaAte;
        // The last is always propagated: a set that stops propagating
        // within the interval still fails here.
        if (depois > certaAte || depois == ate) {
            certa = luzes.em(depois);
            certaAte = depois + certa.depois;
        }
        const bool luzDepois = certa.iluminado;
        // A change of light: `depois` was propagated just now.
        const auto mudanca = [&] {
            return fronteira(luzes, {antes, depois}, luzAntes, antesAte, depois - certa.antes);
        };
        if (luzDepois && !luzAntes)
            trechos.push_back({mudanca().depois, depois});
        else if (luzDepois)
            trechos.back().ate = depois;
        else if (luzAntes)
            trechos.back().ate = mudanca().antes;
        antes = depois;
        luzAntes = luzDepois;
    }
    return {std::move(trechos), luzes.propagacoes()};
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
    return trechosEPropagacoes(satelite, de, ate).trechos;
}

IluminacaoDaPassagem iluminacaoDaPassagem(const Sgp4 &satelite, const Passagem &passagem)
{
    IluminacaoDaPassagem iluminacao;
    Trechos trechosDaPassagem = trechosEPropagacoes(satelite, passagem.aos.instante, passagem.los.instante);
    iluminacao.trechos = std::move(trechosDaPassagem.trechos);
    iluminacao.propagacoes = trechosDaPassagem.propagacoes;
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
