#include "model/passagens/geometria_passagem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

using Segundos = std::chrono::duration<double>;
using std::chrono::milliseconds;

constexpr double Pi = 3.14159265358979323846;
constexpr double Graus = Pi / 180;

// Deep-space orbits, with a period of 225 minutes or more, keep samples
// spaced so that, over a sample's step, the direction to the satellite
// turns by at most a degree and its range rate changes by at most 20 m/s,
// and never more than a 24th of the period apart. Over every pass of the
// Molniya, geostationary and transfer orbits of the tests, from stations
// north, south and on the equator, the range between such samples strays
// from the propagated one by no more than 4 m (2.2 m between samples 10 s
// apart in a low orbit). The step grows by at most twice from one sample
// to the next.
constexpr double GiroPorPasso = 1 * Graus;      // rad
constexpr double TaxaPorPasso = 0.02;           // km/s
constexpr double PeriodoDoEspacoProfundo = 225; // min
constexpr int PassosPorPeriodo = 24;

// The cubic of Hermite from (0, y0) to (h, y1) with slopes m0 and m1, at the
// fraction `s` of the way.
double hermite(double y0, double m0, double y1, double m1, double h, double s)
{
    const double s2 = s * s;
    const double s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * y0 + (s3 - 2 * s2 + s) * h * m0 + (3 * s2 - 2 * s3) * y1 + (s3 - s2) * h * m1;
}

double segundosEntre(Instante de, Instante ate)
{
    return std::chrono::duration_cast<Segundos>(ate - de).count();
}

// The sample at or before `instante`, and never the last, so that the next
// one closes the stretch.
std::size_t inicioDoTrecho(const std::vector<AmostraDaVisada> &amostras, Instante instante)
{
    const auto depois = std::upper_bound(amostras.begin(), amostras.end(), instante,
                                         [](Instante t, const AmostraDaVisada &a) { return t < a.instante; });
    const auto indice = static_cast<std::size_t>(std::max<std::ptrdiff_t>(depois - amostras.begin() - 1, 0));
    return std::min(indice, amostras.size() - 2);
}

// The height above the station's horizon plane, km: smooth over the whole
// pass, where the elevation peaks sharply in a pass close to the zenith.
double alturaSobreOHorizonte(const Visada &v)
{
    return v.distancia * std::sin(v.elevacao * Graus);
}

// That height's rate at sample `i`, from its neighbours (one-sided at the
// ends).
double taxaDaAltura(const std::vector<AmostraDaVisada> &amostras, std::size_t i)
{
    const std::size_t antes = i == 0 ? 0 : i - 1;
    const std::size_t depois = std::min(i + 1, amostras.size() - 1);
    return (alturaSobreOHorizonte(amostras[depois].visada) - alturaSobreOHorizonte(amostras[antes].visada))
        / segundosEntre(amostras[antes].instante, amostras[depois].instante);
}

} // namespace

double GeometriaDaPassagem::distancia(Instante instante) const
{
    if (!aoLongo)
        throw std::logic_error("geometria amostrada só nos extremos da passagem");
    if (amostras.size() == 1)
        return amostras.front().visada.distancia;
    const std::size_t i = inicioDoTrecho(amostras, instante);
    const AmostraDaVisada &a = amostras[i];
    const AmostraDaVisada &b = amostras[i + 1];
    const double h = segundosEntre(a.instante, b.instante);
    return hermite(a.visada.distancia, a.visada.taxaDistancia, b.visada.distancia, b.visada.taxaDistancia, h,
                   segundosEntre(a.instante, instante) / h);
}

double GeometriaDaPassagem::elevacao(Instante instante) const
{
    if (!aoLongo)
        throw std::logic_error("geometria amostrada só nos extremos da passagem");
    if (amostras.size() == 1)
        return amostras.front().visada.elevacao;
    const std::size_t i = inicioDoTrecho(amostras, instante);
    const double h = segundosEntre(amostras[i].instante, amostras[i + 1].instante);
    const double altura = hermite(alturaSobreOHorizonte(amostras[i].visada), taxaDaAltura(amostras, i),
                                  alturaSobreOHorizonte(amostras[i + 1].visada), taxaDaAltura(amostras, i + 1), h,
                                  segundosEntre(amostras[i].instante, instante) / h);
    return std::asin(std::clamp(altura / distancia(instante), -1.0, 1.0)) / Graus;
}

std::size_t GeometriaDaPassagem::indiceDoTca() const
{
    const auto tca = std::lower_bound(amostras.begin(), amostras.end(), passagem.tca.instante,
                                      [](const AmostraDaVisada &a, Instante t) { return a.instante < t; });
    return static_cast<std::size_t>(std::min(tca - amostras.begin(), std::ptrdiff_t(amostras.size()) - 1));
}

std::vector<Instante> instantesDoPercurso(const Passagem &passagem, std::chrono::milliseconds passo)
{
    if (passo.count() <= 0)
        throw std::invalid_argument("passo do percurso não positivo");
    std::vector<Instante> instantes;
    instantes.reserve(static_cast<std::size_t>((passagem.los.instante - passagem.aos.instante) / passo) + 3);
    bool tcaIncluido = false;
    for (Instante t = passagem.aos.instante; t < passagem.los.instante; t += passo) {
        if (!tcaIncluido && passagem.tca.instante <= t) {
            if (passagem.tca.instante < t)
                instantes.push_back(passagem.tca.instante);
            tcaIncluido = true;
        }
        instantes.push_back(t);
    }
    if (!tcaIncluido && passagem.tca.instante < passagem.los.instante)
        instantes.push_back(passagem.tca.instante);
    instantes.push_back(passagem.los.instante);
    return instantes;
}

namespace {

// A propagation error met while sampling: it ends the geometry.
struct FalhaDePropagacao {
    ErroSgp4 erro;
};

AmostraDaVisada amostra(const Sgp4 &satelite, const Observador &observador, Instante instante)
{
    const ResultadoVisada r = observador.visada(satelite, instante);
    if (r.erro)
        throw FalhaDePropagacao{*r.erro};
    return {instante, r.visada};
}

// The angle between the directions of two look angles, rad.
double angulo(const Visada &a, const Visada &b)
{
    const auto direcao = [](const Visada &v) {
        const double e = v.elevacao * Graus;
        const double z = v.azimute * Graus;
        return Vetor3{std::cos(e) * std::cos(z), std::cos(e) * std::sin(z), std::sin(e)};
    };
    const Vetor3 u = direcao(a);
    const Vetor3 w = direcao(b);
    const Vetor3 cruzado{u.y * w.z - u.z * w.y, u.z * w.x - u.x * w.z, u.x * w.y - u.y * w.x};
    return std::atan2(norma(cruzado), produtoEscalar(u, w));
}

// The step after the stretch from `a` to `b`, that took `passo` seconds.
double proximoPasso(const AmostraDaVisada &a, const AmostraDaVisada &b, double passo, double maiorPasso)
{
    const double segundos = segundosEntre(a.instante, b.instante);
    const double giro = angulo(a.visada, b.visada) / segundos;
    const double aceleracao = std::fabs(b.visada.taxaDistancia - a.visada.taxaDistancia) / segundos;
    double proximo = std::min(2 * passo, maiorPasso);
    if (giro > 0)
        proximo = std::min(proximo, GiroPorPasso / giro);
    if (aceleracao > 0)
        proximo = std::min(proximo, TaxaPorPasso / aceleracao);
    return std::max(proximo, Segundos(PassoDaGeometria).count());
}

std::vector<AmostraDaVisada> amostrasEspacadas(const Sgp4 &satelite, const Observador &observador,
                                               const Passagem &passagem, double maiorPasso)
{
    std::vector<AmostraDaVisada> amostras{amostra(satelite, observador, passagem.aos.instante)};
    double passo = Segundos(PassoDaGeometria).count();
    while (amostras.back().instante < passagem.los.instante) {
        const Instante antes = amostras.back().instante;
        Instante t = std::min(antes + milliseconds(std::llround(passo * 1000)), passagem.los.instante);
        if (antes < passagem.tca.instante && passagem.tca.instante < t)
            t = passagem.tca.instante;
        amostras.push_back(amostra(satelite, observador, t));
        passo = proximoPasso(amostras[amostras.size() - 2], amostras.back(), passo, maiorPasso);
    }
    return amostras;
}

GeometriaDaPassagem geometriaDaPassagem(const Sgp4 &satelite, const Observador &observador, const Passagem &p)
{
    const double periodo = 2 * Pi / satelite.elementos().movimentoMedio; // min
    if (periodo >= PeriodoDoEspacoProfundo)
        return {p, amostrasEspacadas(satelite, observador, p, periodo * 60 / PassosPorPeriodo), std::nullopt};
    GeometriaDaPassagem g{p, {}, PassoDaGeometria};
    for (const Instante t : instantesDoPercurso(p, PassoDaGeometria))
        g.amostras.push_back(amostra(satelite, observador, t));
    return g;
}

// AOS, TCA and LOS, each once: the ends of either spacing.
GeometriaDaPassagem extremosDaPassagem(const Sgp4 &satelite, const Observador &observador, const Passagem &p)
{
    GeometriaDaPassagem g{p, {}, std::nullopt, false};
    for (const Instante t : {p.aos.instante, p.tca.instante, p.los.instante}) {
        if (g.amostras.empty() || g.amostras.back().instante < t)
            g.amostras.push_back(amostra(satelite, observador, t));
    }
    return g;
}

} // namespace

GeometriaDoSatelite geometriaDoSatelite(const Sgp4 &satelite, const Observador &observador, Instante inicio,
                                        Instante fim, double elevacaoMinima, Amostragem amostragem)
{
    ResultadoPassagens encontradas = passagens(satelite, observador, inicio, fim, elevacaoMinima);
    GeometriaDoSatelite geometria;
    geometria.erro = encontradas.erro;
    try {
        for (const Passagem &p : encontradas.passagens)
            geometria.passagens.push_back(amostragem == Amostragem::AoLongo
                                              ? geometriaDaPassagem(satelite, observador, p)
                                              : extremosDaPassagem(satelite, observador, p));
    } catch (const FalhaDePropagacao &falha) {
        geometria.passagens.clear();
        geometria.erro = falha.erro;
    }
    return geometria;
}

std::optional<ErroSgp4> amostraAoLongo(GeometriaDaPassagem &geometria, const Sgp4 &satelite,
                                       const Observador &observador)
{
    if (geometria.aoLongo)
        return std::nullopt;
    try {
        geometria = geometriaDaPassagem(satelite, observador, geometria.passagem);
    } catch (const FalhaDePropagacao &falha) {
        return falha.erro;
    }
    return std::nullopt;
}
