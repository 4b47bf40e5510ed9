#include "copia.h"

#include <algorithm>
#include <cmath>

namespace {

// Half the 0.1 degree asked: the crossing lies between the two ends of the
// last bracket.
constexpr double PrecisaoDaElevacao = 0.05; // degrees
constexpr std::chrono::milliseconds MenorIntervalo(1);

// C/N0 at one instant of a pass.
struct Amostra {
    Instante instante;
    double elevacao;
    long double cn0;
};

Amostra amostra(const EnlaceAoLongo &enlace, Instante instante)
{
    const Visada v = enlace.visada(instante);
    return {instante, v.elevacao, enlace.orcamento().cn0(v.distancia)};
}

// Narrows the crossing of `limiar` between `fora` (below it) and `dentro`
// (at or above it), in either order of time; returns the side that copies.
// Only C/N0 at each midpoint decides, so a stronger link never ends on a
// later side than a weaker one.
Amostra cruzamento(const EnlaceAoLongo &enlace, Amostra fora, Amostra dentro, long double limiar)
{
    while (std::fabs(dentro.elevacao - fora.elevacao) > PrecisaoDaElevacao
           && std::chrono::abs(dentro.instante - fora.instante) > MenorIntervalo) {
        const Amostra meio = amostra(enlace, fora.instante + (dentro.instante - fora.instante) / 2);
        (meio.cn0 >= limiar ? dentro : fora) = meio;
    }
    return dentro;
}

// The end of the copy on the side of `ponta` (AOS or LOS): the end itself
// when it copies, else the crossing between it and the strongest point.
InstanteDeCopia pontaDaCopia(const EnlaceAoLongo &enlace, const Amostra &ponta, const Amostra &maisForte,
                             long double limiar)
{
    const Amostra a = ponta.cn0 >= limiar ? ponta : cruzamento(enlace, ponta, maisForte, limiar);
    return {a.instante, a.elevacao};
}

} // namespace

const std::array<ModoDeOperacao, 7> ModosDeOperacao = {{
    {"cw", "CW de ouvido", 19.4L},
    {"ssb", "SSB (voz)", 39},
    {"fm", "FM", 52},
    {"afsk1200", "AFSK 1200", 52.8L},
    {"bpsk1200", "BPSK 1200", 40.4L},
    {"fsk9600", "FSK 9600", 53.7L},
    {"ft8", "FT8", 13},
}};

std::optional<ModoDeOperacao> modoDeOperacao(std::string_view chave)
{
    const auto modo = std::find_if(ModosDeOperacao.begin(), ModosDeOperacao.end(),
                                   [&](const ModoDeOperacao &m) { return m.chave == chave; });
    if (modo == ModosDeOperacao.end())
        return {};
    return *modo;
}

VereditoDeCopia vereditoDeCopia(const EnlaceAoLongo &enlace, const Passagem &passagem, long double limiar)
{
    const Amostra aos = amostra(enlace, passagem.aos.instante);
    const Amostra tca = amostra(enlace, passagem.tca.instante);
    const Amostra los = amostra(enlace, passagem.los.instante);
    const Amostra maisForte =
        std::max({aos, tca, los}, [](const Amostra &a, const Amostra &b) { return a.cn0 < b.cn0; });
    VereditoDeCopia veredito{{}, maisForte.cn0 - limiar};
    if (maisForte.cn0 < limiar)
        return veredito;
    const InstanteDeCopia de = pontaDaCopia(enlace, aos, maisForte, limiar);
    const InstanteDeCopia ate = pontaDaCopia(enlace, los, maisForte, limiar);
    veredito.intervalo = IntervaloDeCopia{de, ate, ate.instante - de.instante};
    return veredito;
}
