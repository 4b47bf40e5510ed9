/*
 * Turns one mean element set into a satellite's position and velocity at a given number of minutes
 * from the epoch. The constructor does the work that does not depend on time: it takes the Kozai
 * part out of the mean motion, derives the gravity and drag coefficients and, for periods of 225
 * minutes or more, builds an EspacoProfundo. propaga then moves the elements to the asked time,
 * adds the periodic terms, solves Kepler's equation and rotates the result into TEME, stopping
 * with an ErroSgp4 where an element leaves its range.
 */
#include "model/orbita/sgp4.h"

#include "model/orbita/sgp4_profundo.h"

#include <cmath>

// The near-Earth part of SGP4 and the step common to both branches: the
// long-period and short-period terms and the orientation in TEME. Names of
// the report's quantities are kept where no better one exists (cc1 ... t5cof),
// so that the code reads against the published equations.

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double DoisPi = 2 * Pi;
constexpr double DoisTercos = 2.0 / 3.0;
constexpr double J2 = 0.001082616;
constexpr double J3 = -0.00000253881;
constexpr double J4 = -0.00000165597;
constexpr double J3SobreJ2 = J3 / J2;
constexpr double MinutosPorDia = 1440;

// What each error shows of the orbit: the detail of the message.
std::string detalheDoErro(ErroSgp4 erro)
{
    switch (erro) {
    case ErroSgp4::ExcentricidadeMediaForaDoIntervalo:
        return "a excentricidade média saiu do intervalo de 0 a 1";
    case ErroSgp4::MovimentoMedioNaoPositivo:
        return "o movimento médio deixou de ser positivo";
    case ErroSgp4::ExcentricidadePerturbadaForaDoIntervalo:
        return "a excentricidade, com as perturbações da Lua e do Sol, saiu do intervalo de 0 a 1";
    case ErroSgp4::SemiLatusRectumNegativo:
        return "o semilado reto da órbita ficou negativo";
    case ErroSgp4::Decaiu:
        return "a posição fica abaixo da superfície da Terra";
    }
    return {};
}

} // namespace

std::string mensagemDoErro(ErroSgp4 erro)
{
    // Drag shrinks the orbit of a satellite that re-enters, or of a set
    // propagated long past its epoch, until one of these gives way; the
    // lunar-solar terms do not.
    if (erro == ErroSgp4::ExcentricidadePerturbadaForaDoIntervalo)
        return detalheDoErro(erro);
    return "o satélite reentrou (ou o conjunto decaiu): " + detalheDoErro(erro);
}

struct Sgp4::Constantes {
    ElementosDeTrabalho base; // the set's elements, mean motion un-Kozai'd
    double bstar = 0;
    bool simplificado = false; // perigee below 220 km, or deep space: fewer drag terms
    // d2 to d4 here and t3cof to t5cof below stay zero when simplificado is set, and propaga skips
    // the terms that use them.
    double aycof = 0, con41 = 0, cc1 = 0, cc4 = 0, cc5 = 0, d2 = 0, d3 = 0, d4 = 0;
    double delmo = 0, eta = 0, argpdot = 0, omgcof = 0, sinmao = 0, t2cof = 0, t3cof = 0, t4cof = 0, t5cof = 0;
    double x1mth2 = 0, x7thm1 = 0, mdot = 0, nodedot = 0, xlcof = 0, xmcof = 0, nodecf = 0;
    std::optional<EspacoProfundo> profundo;
};

namespace {

// The mean motion without the Kozai mean motion's J2 part (the report's
// initl), and what follows from it.
struct Inicial {
    double n;     // rad/min
    double a;     // Earth radii
    double beta2; // 1 - e^2
    double cosI;
    double cosI2;
};

// Kepler's third law gives a first semi-major axis ak, a series in del refines it to adel, and del
// taken again there corrects the mean motion. For a circular polar orbit with ak = 1.1, d1 is
// -0.000812 and del about -0.00067, so n comes out some 0.067 % above the set's value. The mean
// motion must be positive and the eccentricity below 1.
Inicial semKozai(const ElementosSgp4 &e)
{
    Inicial i{};
    i.beta2 = 1 - e.excentricidade * e.excentricidade;
    const double rteosq = std::sqrt(i.beta2);
    i.cosI = std::cos(e.inclinacao);
    i.cosI2 = i.cosI * i.cosI;
    const double ak = std::pow(KeWgs72 / e.movimentoMedio, DoisTercos);
    const double d1 = 0.75 * J2 * (3 * i.cosI2 - 1) / (rteosq * i.beta2);
    double del = d1 / (ak * ak);
    const double adel = ak * (1 - del * del - del * (1.0 / 3.0 + 134 * del * del / 81.0));
    del = d1 / (adel * adel);
    i.n = e.movimentoMedio / (1 + del);
    i.a = std::pow(KeWgs72 / i.n, DoisTercos);
    return i;
}

// Counts from Julian date 2433281.5, so 1950 January 1 at 0h is day 1: an epoch at 1970 January 1,
// 0h, gives 7306.
double diasDesde1950(const ElementosSgp4 &e)
{
    // Through the Julian date in double precision, as the report's programs
    // reckon it: its rounding (up to 2e-10 day) moves the lunar-solar terms
    // of the highest orbits by millimetres.
    const double dataJuliana =
        2440587.5 + static_cast<double>(e.diaDaEpoca.time_since_epoch().count()) + e.fracaoDaEpoca;
    return dataJuliana - 2433281.5;
}

} // namespace

// semKozai comes first because the coefficients below rest on its n and a, not on the set's mean
// motion. The deep-space part needs mdot, argpdot and nodedot finished, and it must set
// simplificado before the higher drag terms are decided on.
Sgp4::Sgp4(const ElementosSgp4 &elementos) : elementos_(elementos)
{
    auto c = std::make_shared<Constantes>();
    const ElementosSgp4 &e = elementos;
    const Inicial ini = semKozai(e);
    c->base = {e.excentricidade, e.inclinacao, e.nodo, e.argumentoDoPerigeu, e.anomaliaMedia, ini.n};
    c->bstar = e.bstar;

    const double ao = ini.a;
    const double ecco = e.excentricidade;
    const double omeosq = ini.beta2;
    const double rteosq = std::sqrt(omeosq);
    const double cosio = ini.cosI;
    const double cosio2 = ini.cosI2;
    const double sinio = std::sin(e.inclinacao);
    const double no = ini.n;
    const double po = ao * omeosq;
    const double con42 = 1 - 5 * cosio2;
    c->con41 = -con42 - cosio2 - cosio2;
    const double posq = po * po;
    const double rp = ao * (1 - ecco);

    c->simplificado = rp < 220 / RaioDaTerraWgs72 + 1;
    // The atmosphere's density fit: s and (q0 - s)^4, lowered for perigees
    // below 156 km.
    double sfour = 78 / RaioDaTerraWgs72 + 1;
    double qzms24 = std::pow((120 - 78) / RaioDaTerraWgs72, 4);
    const double perigeu = (rp - 1) * RaioDaTerraWgs72;
    // s follows the perigee down and stops at 20 km, and it joins up at both ends: 78 km for a
    // perigee of 156 km, 52 km for 130 km, 20 km for 98 km.
    if (perigeu < 156) {
        sfour = perigeu - 78;
        if (perigeu < 98)
            sfour = 20;
        qzms24 = std::pow((120 - sfour) / RaioDaTerraWgs72, 4);
        sfour = sfour / RaioDaTerraWgs72 + 1;
    }
    const double pinvsq = 1 / posq;
    const double tsi = 1 / (ao - sfour);
    c->eta = ao * ecco * tsi;
    const double etasq = c->eta * c->eta;
    const double eeta = ecco * c->eta;
    // eta exceeds 1 when the perigee lies lower than s; the absolute value keeps the power of 3.5
    // below real.
    const double psisq = std::fabs(1 - etasq);
    const double coef = qzms24 * std::pow(tsi, 4);
    const double coef1 = coef / std::pow(psisq, 3.5);
    const double cc2 = coef1 * no
        * (ao * (1 + 1.5 * etasq + eeta * (4 + etasq))
           + 0.375 * J2 * tsi / psisq * c->con41 * (8 + 3 * etasq * (8 + etasq)));
    c->cc1 = e.bstar * cc2;
    double cc3 = 0;
    // cc3 divides by the eccentricity. For nearly circular orbits it stays zero, and omgcof with
    // it; xmcof has the same limit below.
    if (ecco > 1.0e-4)
        cc3 = -2 * coef * tsi * J3SobreJ2 * no * sinio / ecco;
    c->x1mth2 = 1 - cosio2;
    c->cc4 = 2 * no * coef1 * ao * omeosq
        * (c->eta * (2 + 0.5 * etasq) + ecco * (0.5 + 2 * etasq)
           - J2 * tsi / (ao * psisq)
               * (-3 * c->con41 * (1 - 2 * eeta + etasq * (1.5 - 0.5 * eeta))
                  + 0.75 * c->x1mth2 * (2 * etasq - eeta * (1 + etasq)) * std::cos(2 * e.argumentoDoPerigeu)));
    c->cc5 = 2 * coef1 * ao * omeosq * (1 + 2.75 * (etasq + eeta) + eeta * etasq);

    // Secular rates from J2 and J4.
    const double cosio4 = cosio2 * cosio2;
    const double temp1 = 1.5 * J2 * pinvsq * no;
    const double temp2 = 0.5 * temp1 * J2 * pinvsq;
    const double temp3 = -0.46875 * J4 * pinvsq * pinvsq * no;
    c->mdot = no + 0.5 * temp1 * rteosq * c->con41 + 0.0625 * temp2 * rteosq * (13 - 78 * cosio2 + 137 * cosio4);
    c->argpdot = -0.5 * temp1 * con42 + 0.0625 * temp2 * (7 - 114 * cosio2 + 395 * cosio4)
        + temp3 * (3 - 36 * cosio2 + 49 * cosio4);
    const double xhdot1 = -temp1 * cosio;
    c->nodedot = xhdot1 + (0.5 * temp2 * (4 - 19 * cosio2) + 2 * temp3 * (3 - 7 * cosio2)) * cosio;
    c->omgcof = e.bstar * cc3 * std::cos(e.argumentoDoPerigeu);
    if (ecco > 1.0e-4)
        c->xmcof = -DoisTercos * coef * e.bstar / eeta;
    c->nodecf = 3.5 * omeosq * xhdot1 * c->cc1;
    c->t2cof = 1.5 * c->cc1;
    // 1 + cos i is kept off zero for retrograde equatorial orbits.
    const double umMaisCos = std::fabs(cosio + 1) > 1.5e-12 ? 1 + cosio : 1.5e-12;
    c->xlcof = -0.25 * J3SobreJ2 * sinio * (3 + 5 * cosio) / umMaisCos;
    c->aycof = -0.5 * J3SobreJ2 * sinio;
    // delmo and sinmao hold the values at the epoch. propaga subtracts them, so the drag
    // corrections that use them are zero at t = 0.
    c->delmo = std::pow(1 + c->eta * std::cos(e.anomaliaMedia), 3);
    c->sinmao = std::sin(e.anomaliaMedia);
    c->x7thm1 = 7 * cosio2 - 1;

    // no is in rad/min, so the limit is n <= 0.027925, about 6.4 revolutions a day. It is tested
    // on the mean motion without the Kozai part.
    if (DoisPi / no >= 225) {
        c->simplificado = true;
        const double epoca = diasDesde1950(e);
        c->profundo.emplace(
            EpocaProfunda{epoca, tempoSideralGreenwich(epoca + 2433281.5), c->base, c->mdot, c->argpdot, c->nodedot});
    }
    if (!c->simplificado) {
        const double cc1sq = c->cc1 * c->cc1;
        c->d2 = 4 * ao * tsi * cc1sq;
        const double temp = c->d2 * tsi * c->cc1 / 3;
        c->d3 = (17 * ao + sfour) * temp;
        c->d4 = 0.5 * temp * ao * tsi * (221 * ao + 31 * sfour) * c->cc1;
        c->t3cof = c->d2 + 2 * cc1sq;
        c->t4cof = 0.25 * (3 * c->d3 + c->cc1 * (12 * c->d2 + 10 * cc1sq));
        c->t5cof = 0.2 * (3 * c->d4 + 12 * c->cc1 * c->d3 + 6 * c->d2 * c->d2 + 15 * cc1sq * (2 * c->d2 + cc1sq));
    }
    c_ = std::move(c);
}

// Whole milliseconds are counted from the start of the epoch's day, and the fraction of that day
// is taken off afterwards. With fracaoDaEpoca 0.5 and an instant at 18:00 that day, 1080 - 720
// gives 360 minutes; an instant before the epoch gives a negative result.
double Sgp4::minutosDesdeAEpoca(Instante instante) const
{
    const auto desdeODia = instante - std::chrono::time_point_cast<std::chrono::milliseconds>(elementos_.diaDaEpoca);
    return static_cast<double>(desdeODia.count()) / 60000.0 - elementos_.fracaoDaEpoca * MinutosPorDia;
}

// Works on a copy of the elements, so the set-up stays as it was; passos_ is the one member that
// changes. The early returns for an error leave estado as it was created.
ResultadoSgp4 Sgp4::propaga(double t) const
{
    const Constantes &c = *c_;
    const ElementosDeTrabalho &b = c.base;
    ResultadoSgp4 resultado;

    // Secular gravity and drag.
    const double xmdf = b.anomaliaMedia + c.mdot * t;
    const double argpdf = b.argumentoDoPerigeu + c.argpdot * t;
    const double nodedf = b.nodo + c.nodedot * t;
    ElementosDeTrabalho m = b;
    m.argumentoDoPerigeu = argpdf;
    m.anomaliaMedia = xmdf;
    const double t2 = t * t;
    m.nodo = nodedf + c.nodecf * t2;
    double tempa = 1 - c.cc1 * t;
    double tempe = c.bstar * c.cc4 * t;
    double templ = c.t2cof * t2;
    if (!c.simplificado) {
        const double delomg = c.omgcof * t;
        const double delmtemp = 1 + c.eta * std::cos(xmdf);
        const double delm = c.xmcof * (delmtemp * delmtemp * delmtemp - c.delmo);
        const double temp = delomg + delm;
        // The same amount goes on the mean anomaly and off the perigee, so their sum is unchanged.
        // The sine in tempe below needs the anomaly with this already added.
        m.anomaliaMedia = xmdf + temp;
        m.argumentoDoPerigeu = argpdf - temp;
        const double t3 = t2 * t;
        const double t4 = t3 * t;
        tempa = tempa - c.d2 * t2 - c.d3 * t3 - c.d4 * t4;
        tempe = tempe + c.bstar * c.cc5 * (std::sin(m.anomaliaMedia) - c.sinmao);
        templ = templ + c.t3cof * t3 + t4 * (c.t4cof + t * c.t5cof);
    }
    // For a resonant orbit this replaces the mean motion and the mean anomaly, working from the
    // node and perigee as they stand, so it follows the drag terms on those angles and precedes
    // the test of the mean motion.
    if (c.profundo)
        c.profundo->aplicaSeculares(t, m, passos_);
    if (m.movimentoMedio <= 0) {
        resultado.erro = ErroSgp4::MovimentoMedioNaoPositivo;
        return resultado;
    }
    // With cc1 t = 0.01 and no higher terms, tempa is 0.99: the axis shrinks to 0.9801 of its
    // value and nm rises by about 3.1 %.
    const double am = std::pow(KeWgs72 / m.movimentoMedio, DoisTercos) * tempa * tempa;
    const double nm = KeWgs72 / std::pow(am, 1.5);
    m.excentricidade = m.excentricidade - tempe;
    // Drag can carry a nearly circular orbit slightly below zero. Down to -0.001 that is accepted
    // and lifted to 1e-6 below; beyond that it is an error.
    if (m.excentricidade >= 1 || m.excentricidade < -0.001) {
        resultado.erro = ErroSgp4::ExcentricidadeMediaForaDoIntervalo;
        return resultado;
    }
    if (m.excentricidade < 1.0e-6)
        m.excentricidade = 1.0e-6;
    m.anomaliaMedia = m.anomaliaMedia + b.movimentoMedio * templ;
    // The sum is taken before the angles are reduced, and the mean anomaly is got back from it
    // after. fmod keeps the sign, so a negative angle stays negative.
    double xlm = m.anomaliaMedia + m.argumentoDoPerigeu + m.nodo;
    m.nodo = std::fmod(m.nodo, DoisPi);
    m.argumentoDoPerigeu = std::fmod(m.argumentoDoPerigeu, DoisPi);
    xlm = std::fmod(xlm, DoisPi);
    m.anomaliaMedia = std::fmod(xlm - m.argumentoDoPerigeu - m.nodo, DoisPi);

    // Lunar-solar periodics.
    double aycof = c.aycof;
    double xlcof = c.xlcof;
    double con41 = c.con41;
    double x1mth2 = c.x1mth2;
    double x7thm1 = c.x7thm1;
    if (c.profundo) {
        c.profundo->aplicaPeriodicos(t, m);
        // The same plane with a positive inclination: the node moves half a turn one way and the
        // perigee half a turn back, so their sum stays.
        if (m.inclinacao < 0) {
            m.inclinacao = -m.inclinacao;
            m.nodo = m.nodo + Pi;
            m.argumentoDoPerigeu = m.argumentoDoPerigeu - Pi;
        }
        if (m.excentricidade < 0 || m.excentricidade > 1) {
            resultado.erro = ErroSgp4::ExcentricidadePerturbadaForaDoIntervalo;
            return resultado;
        }
        const double sinip = std::sin(m.inclinacao);
        const double cosip = std::cos(m.inclinacao);
        aycof = -0.5 * J3SobreJ2 * sinip;
        const double umMaisCos = std::fabs(cosip + 1) > 1.5e-12 ? 1 + cosip : 1.5e-12;
        xlcof = -0.25 * J3SobreJ2 * sinip * (3 + 5 * cosip) / umMaisCos;
        const double cosisq = cosip * cosip;
        con41 = 3 * cosisq - 1;
        x1mth2 = 1 - cosisq;
        x7thm1 = 7 * cosisq - 1;
    }

    // Long-period terms, then Kepler's equation for the eccentric longitude.
    const double ep = m.excentricidade;
    // axnl and aynl start from e cos w and e sin w, which stay well defined when e is tiny and the
    // perigee is not; J3 enters through aynl and xl.
    const double axnl = ep * std::cos(m.argumentoDoPerigeu);
    double temp = 1 / (am * (1 - ep * ep));
    const double aynl = ep * std::sin(m.argumentoDoPerigeu) + temp * aycof;
    const double xl = m.anomaliaMedia + m.argumentoDoPerigeu + m.nodo + temp * xlcof * axnl;
    const double u = std::fmod(xl - m.nodo, DoisPi);
    double eo1 = u;
    double tem5 = 9999.9;
    double sineo1 = 0;
    double coseo1 = 0;
    // Solves u = E + aynl cos E - axnl sin E by Newton's method from E = u. With axnl = 0.1, aynl
    // = 0 and u = 1 the first step is 0.0841 / 0.9460 = 0.0890. The starting tem5 merely lets the
    // loop begin; after ten rounds the last value is used as it is.
    for (int ktr = 1; std::fabs(tem5) >= 1.0e-12 && ktr <= 10; ++ktr) {
        sineo1 = std::sin(eo1);
        coseo1 = std::cos(eo1);
        tem5 = 1 - coseo1 * axnl - sineo1 * aynl;
        tem5 = (u - aynl * coseo1 + axnl * sineo1 - eo1) / tem5;
        // Newton's step is bounded, or it may run off for e near 1.
        if (std::fabs(tem5) >= 0.95)
            tem5 = tem5 > 0 ? 0.95 : -0.95;
        eo1 = eo1 + tem5;
    }

    // Short-period terms.
    const double ecose = axnl * coseo1 + aynl * sineo1;
    const double esine = axnl * sineo1 - aynl * coseo1;
    const double el2 = axnl * axnl + aynl * aynl;
    const double pl = am * (1 - el2);
    if (pl < 0) {
        resultado.erro = ErroSgp4::SemiLatusRectumNegativo;
        return resultado;
    }
    const double rl = am * (1 - ecose);
    const double rdotl = std::sqrt(am) * esine / rl;
    const double rvdotl = std::sqrt(pl) / rl;
    const double betal = std::sqrt(1 - el2);
    temp = esine / (1 + betal);
    const double sinu = am / rl * (sineo1 - aynl - axnl * temp);
    const double cosu = am / rl * (coseo1 - axnl + aynl * temp);
    double su = std::atan2(sinu, cosu);
    const double sin2u = (cosu + cosu) * sinu;
    const double cos2u = 1 - 2 * sinu * sinu;
    temp = 1 / pl;
    const double temp1 = 0.5 * J2 * temp;
    const double temp2 = temp1 * temp;
    const double cosip = std::cos(m.inclinacao);
    const double sinip = std::sin(m.inclinacao);
    const double mrt = rl * (1 - 1.5 * temp2 * betal * con41) + 0.5 * temp1 * x1mth2 * cos2u;
    su = su - 0.25 * temp2 * x7thm1 * sin2u;
    const double xnode = m.nodo + 1.5 * temp2 * cosip * sin2u;
    const double xinc = m.inclinacao + 1.5 * temp2 * cosip * sinip * cos2u;
    const double mvt = rdotl - nm * temp1 * x1mth2 * sin2u / KeWgs72;
    const double rvdot = rvdotl + nm * temp1 * (x1mth2 * cos2u + 1.5 * con41) / KeWgs72;

    // Orientation: unit vectors along the radius and across it.
    const double sinsu = std::sin(su);
    const double cossu = std::cos(su);
    const double snod = std::sin(xnode);
    const double cnod = std::cos(xnode);
    const double sini = std::sin(xinc);
    const double cosi = std::cos(xinc);
    const double xmx = -snod * cosi;
    const double xmy = cnod * cosi;
    const Vetor3 radial{xmx * sinsu + cnod * cossu, xmy * sinsu + snod * cossu, sini * sinsu};
    const Vetor3 transversal{xmx * cossu - cnod * sinsu, xmy * cossu - snod * sinsu, sini * cossu};
    // Velocities so far are in units of Earth radii times ke per minute; this factor is about
    // 7.905 km/s, the speed of a circular orbit one Earth radius from the centre.
    const double kmPorSegundo = RaioDaTerraWgs72 * KeWgs72 / 60;
    resultado.estado.posicao = {mrt * radial.x * RaioDaTerraWgs72, mrt * radial.y * RaioDaTerraWgs72,
                                mrt * radial.z * RaioDaTerraWgs72};
    resultado.estado.velocidade = {(mvt * radial.x + rvdot * transversal.x) * kmPorSegundo,
                                   (mvt * radial.y + rvdot * transversal.y) * kmPorSegundo,
                                   (mvt * radial.z + rvdot * transversal.z) * kmPorSegundo};
    // mrt is in equatorial Earth radii. The state is already filled in by now, so this error comes
    // with the computed numbers.
    if (mrt < 1)
        resultado.erro = ErroSgp4::Decaiu;
    return resultado;
}
