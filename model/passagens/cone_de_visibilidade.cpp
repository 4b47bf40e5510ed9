#include "model/passagens/cone_de_visibilidade.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The cone. The station's vertical (the ellipsoid's normal) meets the
// Earth's axis at a point C, D = distanciaAoEixo() below the station. Take
// the satellite in the half-plane through the vertical that holds it: X
// along the vertical from C, Y away from it. The station sits at X = D,
// Y = 0, and sees the satellite at elevation e with X - D = Y tan e, so the
// satellite is above the minimum e0 exactly when
//   F = (X - D) cos e0 - Y sin e0 = rho sin(e - e0)
// is positive (rho the range): F is its distance from the cone's surface.
// Seen from C, at distance R and angle t from the vertical, it is above the
// minimum when t < p(R) = acos(k / R) - e0, k = D cos e0: the cone widens
// for a higher satellite, and a = t - p(R) is the angle outside it.
//
// How long the satellite surely stays on its side is the longer of two
// bounds; both hold forward and backward in time.
//
// By the angle, first order. In the Earth-fixed frame C and the vertical
// stand still: t turns no faster than the direction from C, w / R for w the
// velocity across it; R changes no faster than the velocity along it; and
// p changes by p'(R) = k / (R sqrt(R^2 - k^2)) per km of R. About the
// Earth's centre O the satellite's direction turns at g = |H/r^2 - W| in the
// Earth-fixed frame (H the angular momentum vector, r the radius, W the
// Earth's rotation), and its radius changes at most at u = mu e / |H| (e the
// eccentricity). C lies within o = 43 km of O (the normal passes the centre
// by N e^2 |sin lat|, at most a e^2 / sqrt(1 - e^2) = 42.8 km for WGS-84),
// so the direction from C differs from the radius by d = o / (r - o) at
// most, R >= r - o, and
//   |a'| <= L = (r g + u d) / (r - o) + p'(r - o) (u + r g d).
// Over a time T from radius r0 the radius stays within r0 -+ u T and not
// below the perigee; g is largest at one end of that range (g^2 is a
// parabola in 1/r^2), the other terms at its low end; H turns and grows by
// at most r f T, f the perturbing acceleration (the Earth's J2, at most
// 3 J2 mu Re^2 / r^4, and the tides of the Moon and the Sun, 2 G M r / d^3
// each). So a keeps its sign for the longest T with T L(T) <= |a|.
//
// By the distance, second order. F is linear in X and Y, and
//   F'' = A.n - (s^2 / Y) sin e0,
// A the acceleration in the Earth-fixed frame, n the unit normal of the
// cone's surface in the half-plane, s the speed about the vertical. A is
// gravity, -mu r / r^3, with r.n = F + k + (C - O).n, plus the
// perturbations, Coriolis' 2 W v and the centrifugal W^2 r, v the speed in
// the frame (at most the speed at the lowest radius, by the energy, plus
// W r). Over a time T, F moves by at most v T and Y by at most v T, so F''
// lies between bounds B- and B+, and the satellite stays above while
// F + F' s + B- s^2 / 2 > 0, below while F + F' s + B+ s^2 / 2 < 0. Near
// the horizon gravity bends F away from the cone on the side below, so one
// sample settles a pass that does not rise and the stretch after a set.
//
// H, e and the perigee are those of the osculating orbit of the state;
// SGP4's perturbations move them by well under one per cent over the times
// found, and the rates, speeds and perturbing accelerations are taken 5 %
// larger for what else moves them (drag, higher zonal terms, the
// propagator's own terms). The propagator's velocity is not quite the rate
// of its position (by up to 1.3 m/s for a Molniya orbit): every speed is
// taken 10 m/s larger. And the positions themselves are not smooth to the
// last bit: the Earth's rotation angle comes from a Julian date in a
// double, whose last bit is 40 to 80 microseconds (0.3 to 0.6e-8 rad of
// the Earth's turning), so a position may stray by 1e-8 of its radius
// either way; what the bounds hold is what lies beyond twice that.

namespace {

using std::chrono::milliseconds;

constexpr double Mu = 398600.4418;             // km^3/s^2, WGS-84 (NIMA TR8350.2)
constexpr double RotacaoDaTerra = 7.292115e-5; // rad/s, WGS-84 (NIMA TR8350.2)
constexpr double RaioDaTerra = 6378.137;       // km, WGS-84 (NIMA TR8350.2)
constexpr double J2 = 1.0826e-3;               // the Earth's oblateness (WGS-84, NIMA TR8350.2)
// 2 G M / d^3 of the Moon and the Sun at their nearest, 1/s^2: their tidal
// acceleration per km. G M of the Moon 4902.8 km^3/s^2 and of the Sun
// 1.32712e11 km^3/s^2 (IERS Conventions 2010, table 1.1); the Moon's
// nearest perigees about 356,400 km (J. Meeus, Astronomical Algorithms,
// 2nd ed., ch. 50), the Earth's perihelion 1.471e8 km.
constexpr double Mares = 2 * 4902.8 / (356400.0 * 356400.0 * 356400.0) + 2 * 1.32712e11 / (1.471e8 * 1.471e8 * 1.471e8);
constexpr double DoCentro = 43;           // km, the most C lies from the Earth's centre
constexpr double Folga = 1.05;            // on rates, speeds and perturbations
constexpr double ErroDaVelocidade = 1e-2; // km/s, added to every speed
constexpr double Tremor = 1e-8;           // of the radius, the most a position strays
constexpr double MaisLongo = 1e7;         // s: no bound is taken further
constexpr double Pi = 3.14159265358979323846;
constexpr double Graus = Pi / 180;
constexpr double Infinito = std::numeric_limits<double>::infinity();

Vetor3 vetorial(const Vetor3 &a, const Vetor3 &b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The perturbing accelerations at radius `r`, at most, km/s^2.
double perturbacao(double r)
{
    const double r2 = r * r;
    return Folga * (3 * J2 * Mu * RaioDaTerra * RaioDaTerra / (r2 * r2) + Mares * r);
}

// The osculating orbit of a state: what bounds the motion near it.
struct Osculadora {
    double raio;              // km, now
    double momentoAngular;    // km^2/s
    double momentoAoEixo;     // km^2/s, its part along the Earth's axis
    double inversoDoSemiEixo; // 1/km
    double perigeu;           // km
    double radial;            // km/s, the most along the radius

    // How fast the direction from the Earth's centre turns in the
    // Earth-fixed frame at radius `r`, rad/s.
    double giro(double r) const
    {
        const double h = momentoAngular / (r * r);
        const double cruzado = 2 * momentoAoEixo / (r * r) * RotacaoDaTerra;
        return std::sqrt(std::max(0.0, h * h - cruzado + RotacaoDaTerra * RotacaoDaTerra)) + ErroDaVelocidade / r;
    }

    // The speed in space at radius `r`, km/s.
    double velocidade(double r) const
    {
        return Folga * std::sqrt(std::max(0.0, Mu * (2 / r - inversoDoSemiEixo))) + ErroDaVelocidade;
    }

    // A quarter of the orbit's period, s (the longest bound, when it does not
    // close): beyond it a state says little of where the satellite will be.
    double quartoDeVolta() const
    {
        return inversoDoSemiEixo > 0
            ? Pi / 2 * std::sqrt(1 / (inversoDoSemiEixo * inversoDoSemiEixo * inversoDoSemiEixo) / Mu)
            : MaisLongo;
    }

    // The least and the most radius over a time `t` (s).
    double baixo(double t) const { return std::max(perigeu, raio - radial * t); }
    double alto(double t) const { return raio + radial * t; }
};

Osculadora osculadora(const EstadoTeme &estado)
{
    const double r = norma(estado.posicao);
    const double v2 = produtoEscalar(estado.velocidade, estado.velocidade);
    const Vetor3 momento = vetorial(estado.posicao, estado.velocidade);
    const double h = norma(momento);
    const double inverso = 2 / r - v2 / Mu;
    const double e = std::sqrt(std::max(0.0, 1 - h * h / Mu * inverso));
    return {r, h, momento.z, inverso, std::min(r, h * h / Mu / (1 + e)), Folga * Mu * e / h + ErroDaVelocidade};
}

// L above over a time `t` (s) from the state of `o`, for a cone whose
// surface comes no nearer C than `k`.
double ritmoMaximo(const Osculadora &o, double t, double k)
{
    const double baixo = o.baixo(t);
    const double alto = o.alto(t);
    const double r = baixo - DoCentro;
    if (r <= k)
        return Infinito;
    const double giro = std::max(o.giro(baixo), o.giro(alto)) + perturbacao(baixo) * t / baixo;
    const double atraves = alto * giro;
    const double desvio = DoCentro / r;
    const double abre = k / (r * std::sqrt(r * r - k * k));
    return Folga * ((atraves + o.radial * desvio) / r + abre * (o.radial + atraves * desvio));
}

// The longest time `t` up to `teto` with t <= limite(t), for a `limite` that
// falls as t grows, to a tenth: by bisection between limite(limite(0)),
// which holds, and limite(0), which cannot be passed.
template <typename Limite>
double maisLongo(Limite limite, double teto)
{
    double passa = std::min(teto, limite(0.0));
    double cabe = std::min(passa, limite(passa));
    while (passa - cabe > std::max(1e-3, cabe / 10)) {
        const double meio = (cabe + passa) / 2;
        (meio <= limite(meio) ? cabe : passa) = meio;
    }
    return cabe;
}

// The first s > 0 where f + b s + c s^2 / 2 reaches zero, f >= 0; infinite
// when it never does.
double primeiraRaiz(double f, double b, double c)
{
    if (c < 0)
        return (b + std::sqrt(b * b - 2 * c * f)) / -c;
    if (b >= 0)
        return Infinito;
    if (c == 0)
        return f / -b;
    const double discriminante = b * b - 2 * c * f;
    return discriminante < 0 ? Infinito : (-b - std::sqrt(discriminante)) / c;
}

// Where the satellite is about the cone's surface, in the half-plane
// through the vertical.
struct Superficie {
    double distancia; // km, F
    double taxa;      // km/s, F'
    double atraves;   // km, Y
};

// B- and B+ above over a time `t` (s).
struct Curvatura {
    double minima;
    double maxima;
};

Curvatura curvatura(const Osculadora &o, const Superficie &s, double t, double k, double senoDaMinima)
{
    const double baixo = o.baixo(t);
    const double alto = o.alto(t);
    const double v = o.velocidade(baixo) + RotacaoDaTerra * alto;
    const double outras =
        perturbacao(baixo) + Folga * (2 * RotacaoDaTerra * v + RotacaoDaTerra * RotacaoDaTerra * alto);
    // Gravity along the normal, -mu m / r^3, for m and r within their ranges.
    const double mBaixo = s.distancia - v * t + k - DoCentro;
    const double mAlto = s.distancia + v * t + k + DoCentro;
    const auto cubo = [](double x) { return x * x * x; };
    const double gravidadeMaxima = -Mu * mBaixo / cubo(mBaixo >= 0 ? alto : baixo);
    const double gravidadeMinima = -Mu * mAlto / cubo(mAlto >= 0 ? baixo : alto);
    const auto pior = [](double g, double sentido) { return g * sentido >= 0 ? g * Folga : g / Folga; };
    double centripeta = 0;
    if (senoDaMinima > 0) {
        const double y = s.atraves - v * t;
        centripeta = y > 0 ? v * v / y * senoDaMinima : Infinito;
    }
    return {pior(gravidadeMinima, -1) - outras - centripeta, pior(gravidadeMaxima, 1) + outras};
}

} // namespace

ConeDeVisibilidade::ConeDeVisibilidade(const Observador &observador, double elevacaoMinima)
    : distanciaAoEixo_(observador.distanciaAoEixo()), minima_(elevacaoMinima * Graus), senoDaMinima_(std::sin(minima_)),
      cossenoDaMinima_(std::cos(minima_))
{
}

LadoDoCone ConeDeVisibilidade::lado(const EstadoTeme &estado, const VisadaComTaxa &visada) const
{
    const double e = visada.visada.elevacao * Graus;
    const double senoE = std::sin(e);
    const double cossenoE = std::cos(e);
    const double rho = visada.visada.distancia;
    const double k = distanciaAoEixo_ * cossenoDaMinima_;
    const double aoLongo = distanciaAoEixo_ + rho * senoE;
    const double atraves = rho * cossenoE;
    const double abertura = std::acos(std::min(1.0, k / std::sqrt(aoLongo * aoLongo + atraves * atraves))) - minima_;
    LadoDoCone lado{std::atan2(atraves, aoLongo) - abertura, milliseconds(0), milliseconds(0)};
    const Osculadora o = osculadora(estado);
    if (!(o.momentoAngular > 0))
        return lado;

    // What the position's stray can move a and F by, twice.
    const double tremor = 2 * Tremor * o.raio;
    const double raioDoEixo = o.raio - DoCentro;
    const double tremorDoAngulo = raioDoEixo > k
        ? tremor * (1 / raioDoEixo + k / (raioDoEixo * std::sqrt(raioDoEixo * raioDoEixo - k * k)))
        : Infinito;
    const double margem = std::fabs(lado.fora) - tremorDoAngulo;

    // sin and cos of e - e0.
    const double seno = senoE * cossenoDaMinima_ - cossenoE * senoDaMinima_;
    const double cosseno = cossenoE * cossenoDaMinima_ + senoE * senoDaMinima_;
    const Superficie s{rho * seno, visada.visada.taxaDistancia * seno + rho * cosseno * visada.taxaElevacao * Graus,
                       atraves};
    const double acima = s.distancia > 0 ? 1 : -1;
    const double distancia = std::fabs(s.distancia) - tremor;
    // The second-order time before (-1) or after (1).
    const auto segunda = [&](double sentido) {
        if (distancia <= 0)
            return 0.0;
        const double afastando = acima * s.taxa * sentido - ErroDaVelocidade;
        return maisLongo(
            [&](double t) {
                const Curvatura c = curvatura(o, s, t, k, senoDaMinima_);
                return primeiraRaiz(distancia, afastando, acima > 0 ? c.minima : -c.maxima);
            },
            o.quartoDeVolta());
    };
    const double antes = segunda(-1);
    const double depois = segunda(1);
    // The first-order rate changes little with the time: the time at the
    // rate over the longest it could be holds, and is close enough.
    const double primeira =
        margem > 0 ? margem / ritmoMaximo(o, std::min(MaisLongo, margem / ritmoMaximo(o, 0, k)), k) : 0;
    const auto emMilissegundos = [](double segundos) { return milliseconds(static_cast<long long>(segundos * 1000)); };
    lado.antes = emMilissegundos(std::max(primeira, antes));
    lado.depois = emMilissegundos(std::max(primeira, depois));
    return lado;
}
