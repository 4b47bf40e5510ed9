/*
 * Adds to the mean elements what the Moon, the Sun and the Earth's uneven equator do to orbits of
 * long period. The constructor works out the two bodies' coefficients at the epoch, sums their
 * secular rates and, for periods near 12 or 24 hours, prepares a resonance that rests on those
 * rates. For a given time aplicaSeculares moves the elements by the rates and integrates the
 * resonance, if there is one; aplicaPeriodicos then adds the bodies' oscillating terms. Both calls
 * leave the object itself constant: the integrator's steps live in the PassosDaRessonancia that
 * the caller hands in.
 */
#include "model/orbita/sgp4_profundo.h"

#include <cmath>

// The constants and the order of the operations are the report's: the
// verification states are matched to the millimetre only so.

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double DoisPi = 2 * Pi;
constexpr double RotacaoDaTerra = 4.37526908801129966e-3; // rad/min

constexpr double MovimentoDoSol = 1.19459e-5;   // rad/min
constexpr double MovimentoDaLua = 1.5835218e-4; // rad/min
constexpr double ExcentricidadeDoSol = 0.01675;
constexpr double ExcentricidadeDaLua = 0.05490;

// The coefficients of one body's pull on the orbit, from the angles of the
// body's orbit plane and of the satellite's.
struct Coeficientes {
    double s1, s2, s3, s4, s5, s6, s7;
    double z1, z2, z3, z11, z12, z13, z21, z22, z23, z31, z32, z33;
};

struct Orientacao {
    double cosG, sinG, cosI, sinI, cosH, sinH;
};

struct Satelite {
    double cosI, sinI, cosW, sinW;
    double e, e2, beta2, raizBeta2, n;
};

// The body's axes are turned by the satellite's inclination (a2, a4, a5, a6) and then by its
// perigee (x1 to x8). The z terms are quadratic products of these, and the s terms bring in c, the
// strength of the pull.
Coeficientes coeficientesDoCorpo(const Orientacao &o, double c, const Satelite &s)
{
    const double a1 = o.cosG * o.cosH + o.sinG * o.cosI * o.sinH;
    const double a3 = -o.sinG * o.cosH + o.cosG * o.cosI * o.sinH;
    const double a7 = -o.cosG * o.sinH + o.sinG * o.cosI * o.cosH;
    const double a8 = o.sinG * o.sinI;
    const double a9 = o.sinG * o.sinH + o.cosG * o.cosI * o.cosH;
    const double a10 = o.cosG * o.sinI;
    const double a2 = s.cosI * a7 + s.sinI * a8;
    const double a4 = s.cosI * a9 + s.sinI * a10;
    const double a5 = -s.sinI * a7 + s.cosI * a8;
    const double a6 = -s.sinI * a9 + s.cosI * a10;

    const double x1 = a1 * s.cosW + a2 * s.sinW;
    const double x2 = a3 * s.cosW + a4 * s.sinW;
    const double x3 = -a1 * s.sinW + a2 * s.cosW;
    const double x4 = -a3 * s.sinW + a4 * s.cosW;
    const double x5 = a5 * s.sinW;
    const double x6 = a6 * s.sinW;
    const double x7 = a5 * s.cosW;
    const double x8 = a6 * s.cosW;

    Coeficientes k{};
    k.z31 = 12 * x1 * x1 - 3 * x3 * x3;
    k.z32 = 24 * x1 * x2 - 6 * x3 * x4;
    k.z33 = 12 * x2 * x2 - 3 * x4 * x4;
    k.z1 = 3 * (a1 * a1 + a2 * a2) + k.z31 * s.e2;
    k.z2 = 6 * (a1 * a3 + a2 * a4) + k.z32 * s.e2;
    k.z3 = 3 * (a3 * a3 + a4 * a4) + k.z33 * s.e2;
    k.z11 = -6 * a1 * a5 + s.e2 * (-24 * x1 * x7 - 6 * x3 * x5);
    k.z12 = -6 * (a1 * a6 + a3 * a5) + s.e2 * (-24 * (x2 * x7 + x1 * x8) - 6 * (x3 * x6 + x4 * x5));
    k.z13 = -6 * a3 * a6 + s.e2 * (-24 * x2 * x8 - 6 * x4 * x6);
    k.z21 = 6 * a2 * a5 + s.e2 * (24 * x1 * x5 - 6 * x3 * x7);
    k.z22 = 6 * (a4 * a5 + a2 * a6) + s.e2 * (24 * (x2 * x5 + x1 * x6) - 6 * (x4 * x7 + x3 * x8));
    k.z23 = 6 * a4 * a6 + s.e2 * (24 * x2 * x6 - 6 * x4 * x8);
    // Must follow the lines that build z1 to z3: these double them and add beta2 times z31 to z33,
    // so z31 ends up in z1 multiplied by 2 e2 + 1 - e2 = 1 + e2.
    k.z1 = k.z1 + k.z1 + s.beta2 * k.z31;
    k.z2 = k.z2 + k.z2 + s.beta2 * k.z32;
    k.z3 = k.z3 + k.z3 + s.beta2 * k.z33;
    k.s3 = c / s.n;
    k.s2 = -0.5 * k.s3 / s.raizBeta2;
    k.s4 = k.s3 * s.raizBeta2;
    k.s1 = -15 * s.e * k.s4;
    k.s5 = x1 * x3 + x2 * x4;
    k.s6 = x2 * x3 + x1 * x4;
    k.s7 = x2 * x4 - x1 * x3;
    return k;
}

// Gathers amplitudes for periodicosDoCorpo: those ending in 2 multiply f2, those in 3 multiply f3,
// those in 4 the sine of the body's anomaly. They use differences such as z13 - z11, where the
// secular rates use sums such as z11 + z13.
PerturbadorPeriodico perturbador(const Coeficientes &k, double movimento, double excentricidade, double anomalia,
                                 double e2Satelite)
{
    PerturbadorPeriodico p{};
    p.movimento = movimento;
    p.excentricidade = excentricidade;
    p.anomaliaNaEpoca = anomalia;
    p.e2 = 2 * k.s1 * k.s6;
    p.e3 = 2 * k.s1 * k.s7;
    p.i2 = 2 * k.s2 * k.z12;
    p.i3 = 2 * k.s2 * (k.z13 - k.z11);
    p.l2 = -2 * k.s3 * k.z2;
    p.l3 = -2 * k.s3 * (k.z3 - k.z1);
    p.l4 = -2 * k.s3 * (-21 - 9 * e2Satelite) * excentricidade;
    p.gh2 = 2 * k.s4 * k.z32;
    p.gh3 = 2 * k.s4 * (k.z33 - k.z31);
    p.gh4 = -18 * k.s4 * excentricidade;
    p.h2 = -2 * k.s2 * k.z22;
    p.h3 = -2 * k.s2 * (k.z23 - k.z21);
    return p;
}

// What one body adds to e, i, M, the argument of perigee and the node: its
// secular rates, or its periodic terms at an instant.
struct Termos {
    double e, i, m, perigeu, nodo;
};

Termos secularesDoCorpo(const Coeficientes &k, double movimento, double e2Satelite)
{
    return {k.s1 * movimento * k.s5, k.s2 * movimento * (k.z11 + k.z13),
            -movimento * k.s3 * (k.z1 + k.z3 - 14 - 6 * e2Satelite), k.s4 * movimento * (k.z31 + k.z33 - 6),
            -movimento * k.s2 * (k.z21 + k.z23)};
}

// One body's periodic terms at `t`: e, i, M, perigee and node.
Termos periodicosDoCorpo(const PerturbadorPeriodico &p, double t)
{
    const double zm = p.anomaliaNaEpoca + p.movimento * t;
    const double zf = zm + 2 * p.excentricidade * std::sin(zm);
    const double sinzf = std::sin(zf);
    // f2 and f3 are -cos(2 zf) / 4 and -sin(2 zf) / 4, so these terms run through two cycles in
    // one orbit of the body; at zf = 0 they are -0.25 and 0.
    const double f2 = 0.5 * sinzf * sinzf - 0.25;
    const double f3 = -0.5 * sinzf * std::cos(zf);
    return {p.e2 * f2 + p.e3 * f3, p.i2 * f2 + p.i3 * f3, p.l2 * f2 + p.l3 * f3 + p.l4 * sinzf,
            p.gh2 * f2 + p.gh3 * f3 + p.gh4 * sinzf, p.h2 * f2 + p.h3 * f3};
}

constexpr double Passo = 720; // minutes

// The whole steps from the epoch to `t`, at most `limite`: where the
// integration to `t` stops, 720 k <= |t|. The quotient never rounds up to a
// whole k: the double just below 720 k, divided by 720, falls at least 512/720
// of a spacing below k, past the halfway point, and rounds down.
std::size_t passosInteiros(double t, std::size_t limite)
{
    const double minutos = std::fabs(t);
    // The limit is compared first, so a huge t never reaches the cast to an integer. For t = -1500
    // a limit of 5 gives 2 (2.08 cut off) and a limit of 1 gives 1.
    if (static_cast<double>(limite) * Passo <= minutos)
        return limite;
    return minutos >= 0 ? static_cast<std::size_t>(minutos / Passo) : 0; // 0 for NaN
}

bool quaseEquatorial(double inclinacao)
{
    return inclinacao < 5.2359877e-2 || inclinacao > Pi - 5.2359877e-2;
}

} // namespace

EspacoProfundo::EspacoProfundo(const EpocaProfunda &epoca) : epoca_(epoca)
{
    const ElementosDeTrabalho &b = epoca.base;
    Satelite s{};
    s.cosI = std::cos(b.inclinacao);
    s.sinI = std::sin(b.inclinacao);
    s.cosW = std::cos(b.argumentoDoPerigeu);
    s.sinW = std::sin(b.argumentoDoPerigeu);
    s.e = b.excentricidade;
    s.e2 = b.excentricidade * b.excentricidade;
    s.beta2 = 1 - s.e2;
    s.raizBeta2 = std::sqrt(s.beta2);
    s.n = b.movimentoMedio;

    // The Moon's orbit plane, which turns with its node.
    const double dia = epoca.diasDesde1950 + 18261.5;
    // dia counts from Julian date 2415020.0 (2433281.5 - 18261.5). The node goes backwards, once
    // round in 2 pi / 9.2422029e-4 = 6798 days, about 18.6 years.
    const double nodoDaLua = std::fmod(4.5236020 - 9.2422029e-4 * dia, DoisPi);
    const double stem = std::sin(nodoDaLua);
    const double ctem = std::cos(nodoDaLua);
    // The inclination of the Moon's plane to the equator swings between about 18.3 and 28.6
    // degrees as the node turns, so zsinil stays above 0.31 and can be divided by. The Moon's node
    // on the equator keeps near the equinox, hence the positive root for zcoshl.
    const double zcosil = 0.91375164 - 0.03568096 * ctem;
    const double zsinil = std::sqrt(1 - zcosil * zcosil);
    const double zsinhl = 0.089683511 * stem / zsinil;
    const double zcoshl = std::sqrt(1 - zsinhl * zsinhl);
    const double gam = 5.8351514 + 0.0019443680 * dia;
    double zx = 0.39785416 * stem / zsinil;
    const double zy = zcoshl * ctem + 0.91744867 * zsinhl * stem;
    zx = gam + std::atan2(zx, zy) - nodoDaLua;

    const double cosNodo = std::cos(b.nodo);
    const double sinNodo = std::sin(b.nodo);
    const Orientacao planoDoSol{0.1945905, -0.98088458, 0.91744867, 0.39785416, cosNodo, sinNodo};
    const Orientacao planoDaLua{std::cos(zx),
                                std::sin(zx),
                                zcosil,
                                zsinil,
                                zcoshl * cosNodo + zsinhl * sinNodo,
                                sinNodo * zcoshl - cosNodo * zsinhl};
    const Coeficientes ks = coeficientesDoCorpo(planoDoSol, 2.9864797e-6, s);
    const Coeficientes kl = coeficientesDoCorpo(planoDaLua, 4.7968065e-7, s);

    sol_ = perturbador(ks, MovimentoDoSol, ExcentricidadeDoSol, std::fmod(6.2565837 + 0.017201977 * dia, DoisPi), s.e2);
    // The Moon's longitude less that of its perigee: 0.22997150 - 0.0019443680 = 0.2280271 rad a
    // day, which is MovimentoDaLua times 1440. The two must agree, since periodicosDoCorpo carries
    // the anomaly on from here.
    lua_ = perturbador(kl, MovimentoDaLua, ExcentricidadeDaLua, std::fmod(4.7199672 + 0.22997150 * dia - gam, DoisPi),
                       s.e2);

    const Termos doSol = secularesDoCorpo(ks, MovimentoDoSol, s.e2);
    const Termos daLua = secularesDoCorpo(kl, MovimentoDaLua, s.e2);
    // Dividing the node's rate by sin i would blow it up near the equator, so within 3 degrees of
    // it the rate is dropped, from the perigee's rate as well.
    double nodoSol = quaseEquatorial(b.inclinacao) ? 0 : doSol.nodo;
    double nodoLua = quaseEquatorial(b.inclinacao) ? 0 : daLua.nodo;
    if (s.sinI != 0)
        nodoSol = nodoSol / s.sinI;
    dedt_ = doSol.e + daLua.e;
    didt_ = doSol.i + daLua.i;
    dmdt_ = doSol.m + daLua.m;
    // The perigee is measured from the node, so the node's motion times cos i comes off it.
    // nodoSol is already divided by sin i here, while nodoLua is divided in the branch below.
    domdt_ = doSol.perigeu - s.cosI * nodoSol + daLua.perigeu;
    dnodt_ = nodoSol;
    if (s.sinI != 0) {
        domdt_ = domdt_ - s.cosI / s.sinI * nodoLua;
        dnodt_ = dnodt_ + nodoLua / s.sinI;
    }
    // Last, because xfact_ takes in dmdt_, domdt_ and dnodt_.
    preparaRessonancia(epoca, s.cosI, s.sinI);
}

void EspacoProfundo::preparaRessonancia(const EpocaProfunda &epoca, double cosI, double sinI)
{
    const double n = epoca.base.movimentoMedio;
    // In periods, 1200 to 1800 minutes for the synchronous case and about 680 to 761 for the
    // half-day one, which also asks for an eccentricity of 0.5 or more. The ranges do not overlap;
    // outside them ressonancia_ keeps its initial value.
    if (n < 0.0052359877 && n > 0.0034906585)
        ressonancia_ = Ressonancia::Sincrona;
    if (n >= 8.26e-3 && n <= 9.24e-3 && epoca.base.excentricidade >= 0.5)
        ressonancia_ = Ressonancia::MeioDia;
    const double aSobreN = std::pow(n / KeWgs72, 2.0 / 3.0);
    if (ressonancia_ == Ressonancia::MeioDia)
        preparaMeioDia(epoca, cosI, sinI, aSobreN);
    else if (ressonancia_ == Ressonancia::Sincrona)
        preparaSincrona(epoca, cosI, sinI, aSobreN);
}

// The 12-hour resonance of eccentric orbits: the eccentricity functions are
// the report's fits, in three ranges of e.
void EspacoProfundo::preparaMeioDia(const EpocaProfunda &epoca, double cosI, double sinI, double aSobreN)
{
    const double em = epoca.base.excentricidade;
    const double emsq = em * em;
    const double eoc = em * emsq;
    const double g201 = -0.306 - (em - 0.64) * 0.440;
    double g211, g310, g322, g410, g422, g520, g533, g521, g532;
    // The fits do not share their breaks: g211 to g422 change at 0.65, g520 at 0.65 and 0.715, and
    // g533, g521 and g532 at 0.7. An eccentricity of 0.71 thus takes the second fit of g211, the
    // middle one of g520 and the second of g533.
    if (em <= 0.65) {
        g211 = 3.616 - 13.2470 * em + 16.2900 * emsq;
        g310 = -19.302 + 117.3900 * em - 228.4190 * emsq + 156.5910 * eoc;
        g322 = -18.9068 + 109.7927 * em - 214.6334 * emsq + 146.5816 * eoc;
        g410 = -41.122 + 242.6940 * em - 471.0940 * emsq + 313.9530 * eoc;
        g422 = -146.407 + 841.8800 * em - 1629.014 * emsq + 1083.4350 * eoc;
        g520 = -532.114 + 3017.977 * em - 5740.032 * emsq + 3708.2760 * eoc;
    } else {
        g211 = -72.099 + 331.819 * em - 508.738 * emsq + 266.724 * eoc;
        g310 = -346.844 + 1582.851 * em - 2415.925 * emsq + 1246.113 * eoc;
        g322 = -342.585 + 1554.908 * em - 2366.899 * emsq + 1215.972 * eoc;
        g410 = -1052.797 + 4758.686 * em - 7193.992 * emsq + 3651.957 * eoc;
        g422 = -3581.690 + 16178.110 * em - 24462.770 * emsq + 12422.520 * eoc;
        if (em > 0.715)
            g520 = -5149.66 + 29936.92 * em - 54087.36 * emsq + 31324.56 * eoc;
        else
            g520 = 1464.74 - 4664.75 * em + 3763.64 * emsq;
    }
    if (em < 0.7) {
        g533 = -919.22770 + 4988.6100 * em - 9064.7700 * emsq + 5542.21 * eoc;
        g521 = -822.71072 + 4568.6173 * em - 8491.4146 * emsq + 5337.524 * eoc;
        g532 = -853.66600 + 4690.2500 * em - 8624.7700 * emsq + 5341.4 * eoc;
    } else {
        g533 = -37995.780 + 161616.52 * em - 229838.20 * emsq + 109377.94 * eoc;
        g521 = -51752.104 + 218913.95 * em - 309468.16 * emsq + 146349.42 * eoc;
        g532 = -40023.880 + 170470.89 * em - 242699.48 * emsq + 115605.82 * eoc;
    }

    const double cosisq = cosI * cosI;
    const double sini2 = sinI * sinI;
    const double f220 = 0.75 * (1 + 2 * cosI + cosisq);
    const double f221 = 1.5 * sini2;
    const double f321 = 1.875 * sinI * (1 - 2 * cosI - 3 * cosisq);
    const double f322 = -1.875 * sinI * (1 + 2 * cosI - 3 * cosisq);
    const double f441 = 35 * sini2 * f220;
    const double f442 = 39.3750 * sini2 * sini2;
    const double f522 =
        9.84375 * sinI * (sini2 * (1 - 2 * cosI - 5 * cosisq) + 0.33333333 * (-2 + 4 * cosI + 6 * cosisq));
    const double f523 =
        sinI * (4.92187512 * sini2 * (-2 - 4 * cosI + 10 * cosisq) + 6.56250012 * (1 + 2 * cosI - 3 * cosisq));
    const double f542 = 29.53125 * sinI * (2 - 8 * cosI + cosisq * (-12 + 8 * cosI + 10 * cosisq));
    const double f543 = 29.53125 * sinI * (-2 - 8 * cosI + cosisq * (12 + 8 * cosI - 10 * cosisq));

    const double n = epoca.base.movimentoMedio;
    // temp1 starts as 3 n^2 / a^2 and gains a factor 1 / a before each further group, so these
    // lines cannot be reordered. The index in d_ decides which phase and angle derivadas pairs
    // with the term.
    double temp1 = 3 * n * n * aSobreN * aSobreN;
    double temp = temp1 * 1.7891679e-6;
    d_[0] = temp * f220 * g201;
    d_[1] = temp * f221 * g211;
    temp1 = temp1 * aSobreN;
    temp = temp1 * 3.7393792e-7;
    d_[2] = temp * f321 * g310;
    d_[3] = temp * f322 * g322;
    temp1 = temp1 * aSobreN;
    temp = 2 * temp1 * 7.3636953e-9;
    d_[4] = temp * f441 * g410;
    d_[5] = temp * f442 * g422;
    temp1 = temp1 * aSobreN;
    temp = temp1 * 1.1428639e-7;
    d_[6] = temp * f522 * g520;
    d_[7] = temp * f523 * g532;
    temp = 2 * temp1 * 2.1765803e-9;
    d_[8] = temp * f542 * g521;
    d_[9] = temp * f543 * g533;

    const double theta = std::fmod(epoca.tempoSideral, DoisPi);
    // The resonant angle is M + 2 node - 2 theta; the perigee is left out and enters in derivadas.
    // integraRessonancia undoes this same sum to get M back.
    xlamo_ = std::fmod(epoca.base.anomaliaMedia + epoca.base.nodo + epoca.base.nodo - theta - theta, DoisPi);
    // The rate of that angle less n: derivadas adds the integrated mean motion, and taxaAnomalia
    // already includes n, which would otherwise be counted twice.
    xfact_ = epoca.taxaAnomalia + dmdt_ + 2 * (epoca.taxaNodo + dnodt_ - RotacaoDaTerra) - n;
}

// The 24-hour resonance of geosynchronous orbits.
void EspacoProfundo::preparaSincrona(const EpocaProfunda &epoca, double cosI, double sinI, double aSobreN)
{
    const double emsq = epoca.base.excentricidade * epoca.base.excentricidade;
    const double g200 = 1 + emsq * (-2.5 + 0.8125 * emsq);
    const double g310 = 1 + 2 * emsq;
    const double g300 = 1 + emsq * (-6 + 6.60937 * emsq);
    const double f220 = 0.75 * (1 + cosI) * (1 + cosI);
    const double f311 = 0.9375 * sinI * sinI * (1 + 3 * cosI) - 0.75 * (1 + cosI);
    double f330 = 1 + cosI;
    f330 = 1.875 * f330 * f330 * f330;
    const double n = epoca.base.movimentoMedio;
    const double del1 = 3 * n * n * aSobreN * aSobreN;
    del2_ = 2 * del1 * f220 * g200 * 1.7891679e-6;
    del3_ = 3 * del1 * f330 * g300 * 2.2123015e-7 * aSobreN;
    del1_ = del1 * f311 * g310 * 2.1460748e-6 * aSobreN;

    const double theta = std::fmod(epoca.tempoSideral, DoisPi);
    // M + node + perigee - theta is the mean longitude over the turning Earth; a geostationary
    // satellite keeps it nearly constant.
    xlamo_ = std::fmod(epoca.base.anomaliaMedia + epoca.base.nodo + epoca.base.argumentoDoPerigeu - theta, DoisPi);
    xfact_ = epoca.taxaAnomalia + (epoca.taxaPerigeu + epoca.taxaNodo) - RotacaoDaTerra + dmdt_ + domdt_ + dnodt_ - n;
}

// The resonance goes last: it overwrites the mean anomaly and the mean motion, using the node and
// perigee updated here. The dmdt_ t added to the anomaly is then replaced, not lost, since xfact_
// holds dmdt_ too.
void EspacoProfundo::aplicaSeculares(double t, ElementosDeTrabalho &m, PassosDaRessonancia &passos) const
{
    m.excentricidade = m.excentricidade + dedt_ * t;
    m.inclinacao = m.inclinacao + didt_ * t;
    m.argumentoDoPerigeu = m.argumentoDoPerigeu + domdt_ * t;
    m.nodo = m.nodo + dnodt_ * t;
    m.anomaliaMedia = m.anomaliaMedia + dmdt_ * t;
    if (ressonancia_ != Ressonancia::Nenhuma)
        passos.usa([&](PassosDaRessonancia &usados) { integraRessonancia(t, m, usados); });
}

// Gives the rate of the mean motion (xndt), the rate of the longitude (xldot) and the second
// derivative of the mean motion (xnddt). The last is the derivative of xndt by the longitude times
// xldot, which is where the factors 2 and 3 come from.
EspacoProfundo::Derivadas EspacoProfundo::derivadas(double atime, const EstadoDaRessonancia &e) const
{
    const double xli = e.longitude;
    Derivadas d{};
    if (ressonancia_ == Ressonancia::Sincrona) {
        d.xndt = del1_ * std::sin(xli - 0.13130908) + del2_ * std::sin(2 * (xli - 2.8843198))
            + del3_ * std::sin(3 * (xli - 0.37448087));
        d.xldot = e.movimento + xfact_;
        d.xnddt = del1_ * std::cos(xli - 0.13130908) + 2 * del2_ * std::cos(2 * (xli - 2.8843198))
            + 3 * del3_ * std::cos(3 * (xli - 0.37448087));
        d.xnddt = d.xnddt * d.xldot;
        return d;
    }
    constexpr double G22 = 5.7686396, G32 = 0.95240898, G44 = 1.8014998, G52 = 1.0508330, G54 = 4.4108898;
    const double xomi = epoca_.base.argumentoDoPerigeu + epoca_.taxaPerigeu * atime;
    const double x2omi = xomi + xomi;
    const double x2li = xli + xli;
    d.xndt = d_[0] * std::sin(x2omi + xli - G22) + d_[1] * std::sin(xli - G22) + d_[2] * std::sin(xomi + xli - G32)
        + d_[3] * std::sin(-xomi + xli - G32) + d_[4] * std::sin(x2omi + x2li - G44) + d_[5] * std::sin(x2li - G44)
        + d_[6] * std::sin(xomi + xli - G52) + d_[7] * std::sin(-xomi + xli - G52) + d_[8] * std::sin(xomi + x2li - G54)
        + d_[9] * std::sin(-xomi + x2li - G54);
    d.xldot = e.movimento + xfact_;
    d.xnddt = d_[0] * std::cos(x2omi + xli - G22) + d_[1] * std::cos(xli - G22) + d_[2] * std::cos(xomi + xli - G32)
        + d_[3] * std::cos(-xomi + xli - G32) + d_[6] * std::cos(xomi + xli - G52) + d_[7] * std::cos(-xomi + xli - G52)
        + 2
            * (d_[4] * std::cos(x2omi + x2li - G44) + d_[5] * std::cos(x2li - G44) + d_[8] * std::cos(xomi + x2li - G54)
               + d_[9] * std::cos(-xomi + x2li - G54));
    d.xnddt = d.xnddt * d.xldot;
    return d;
}

// Integrates the resonant mean motion and longitude in steps of 720 minutes
// (Euler with a second-order term) from the epoch, or from the nearest step
// kept on the way to `t`, then to `t`; each step reached is kept.
void EspacoProfundo::integraRessonancia(double t, ElementosDeTrabalho &m, PassosDaRessonancia &passos) const
{
    constexpr double MeioPassoQuadrado = 259200; // 720^2 / 2
    const bool depoisDaEpoca = t > 0;
    const double passo = depoisDaEpoca ? Passo : -Passo;
    EstadoDaRessonancia e{xlamo_, epoca_.base.movimentoMedio};
    // A kept step beyond t must not be the start, hence the cap at the whole steps within t. Times
    // after the epoch and the others have steps of their own, since passo changes sign.
    std::size_t k = passos.partida(depoisDaEpoca, passosInteiros(t, passos.ultimo(depoisDaEpoca)), e);
    double atime = static_cast<double>(k) * passo;
    Derivadas d = derivadas(atime, e);
    // Ends less than one step from t. For t = -1500 the steps are -720 and -1440, and ft is -60;
    // for t = 1440 the second step lands on it and ft is 0.
    while (!(std::fabs(t - atime) < Passo)) {
        e.longitude = e.longitude + d.xldot * passo + d.xndt * MeioPassoQuadrado;
        e.movimento = e.movimento + d.xndt * passo + d.xnddt * MeioPassoQuadrado;
        atime = atime + passo;
        k = k + 1;
        passos.guarda(depoisDaEpoca, k, e);
        d = derivadas(atime, e);
    }
    // The remainder goes straight into the result and not into the kept steps, so their values do
    // not depend on which times were asked for.
    const double ft = t - atime;
    const double theta = std::fmod(epoca_.tempoSideral + t * RotacaoDaTerra, DoisPi);
    m.movimentoMedio = e.movimento + d.xndt * ft + d.xnddt * ft * ft * 0.5;
    const double xl = e.longitude + d.xldot * ft + d.xndt * ft * ft * 0.5;
    if (ressonancia_ == Ressonancia::MeioDia)
        m.anomaliaMedia = xl - 2 * m.nodo + 2 * theta;
    else
        m.anomaliaMedia = xl - m.nodo - m.argumentoDoPerigeu + theta;
}

void EspacoProfundo::aplicaPeriodicos(double t, ElementosDeTrabalho &m) const
{
    const Termos s = periodicosDoCorpo(sol_, t);
    const Termos l = periodicosDoCorpo(lua_, t);
    const double pe = s.e + l.e;
    const double pinc = s.i + l.i;
    const double pl = s.m + l.m;
    double pgh = s.perigeu + l.perigeu;
    double ph = s.nodo + l.nodo;

    // The inclination is changed first: the sines and the choice of branch below use the perturbed
    // value. Near the equator it may turn negative here, and propaga then turns the plane over.
    m.inclinacao = m.inclinacao + pinc;
    m.excentricidade = m.excentricidade + pe;
    const double sinip = std::sin(m.inclinacao);
    const double cosip = std::cos(m.inclinacao);
    // 0.2 rad is about 11.5 degrees. ph comes without its division by sin i, and pgh needs the
    // divided value, so the order of the next two lines counts.
    if (m.inclinacao >= 0.2) {
        ph = ph / sinip;
        pgh = pgh - cosip * ph;
        m.argumentoDoPerigeu = m.argumentoDoPerigeu + pgh;
        m.nodo = m.nodo + ph;
        m.anomaliaMedia = m.anomaliaMedia + pl;
        return;
    }
    // Near the equator the node is ill-defined: Lyddane's form works on
    // sin i sin node, sin i cos node and the longitude instead.
    const double sinop = std::sin(m.nodo);
    const double cosop = std::cos(m.nodo);
    double alfdp = sinip * sinop;
    double betdp = sinip * cosop;
    // First-order changes of the two products. ph stands for sin i times the node's change, so
    // nothing is divided by sin i.
    const double dalf = ph * cosop + pinc * cosip * sinop;
    const double dbet = -ph * sinop + pinc * cosip * cosop;
    alfdp = alfdp + dalf;
    betdp = betdp + dbet;
    m.nodo = std::fmod(m.nodo, DoisPi);
    // Uses the node after its reduction to one turn: cos i is in general not a whole number, so a
    // different number of turns would change xls.
    double xls = m.anomaliaMedia + m.argumentoDoPerigeu + cosip * m.nodo;
    const double dls = pl + pgh - pinc * m.nodo * sinip;
    xls = xls + dls;
    const double nodoAntes = m.nodo;
    m.nodo = std::atan2(alfdp, betdp);
    // atan2 answers between -pi and pi. A node of 6.2 that comes back as -0.08 is moved to 6.203,
    // beside its old value, or the jump would pass into the perigee below.
    if (std::fabs(nodoAntes - m.nodo) > Pi)
        m.nodo = m.nodo < nodoAntes ? m.nodo + DoisPi : m.nodo - DoisPi;
    m.anomaliaMedia = m.anomaliaMedia + pl;
    m.argumentoDoPerigeu = xls - m.anomaliaMedia - cosip * m.nodo;
}
