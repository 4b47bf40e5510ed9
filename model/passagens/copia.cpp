#include "model/passagens/copia.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

// The ranges between which the longest range that copies is looked for:
// every station sees every satellite within them.
constexpr double MaisPerto = 1e-3; // km
constexpr double MaisLonge = 1e7;  // km
// Four times the most the range between two samples strays from the
// propagated one: a crossing found on it stays on the side that copies.
constexpr double FolgaDaDistancia = 0.02; // km
constexpr std::chrono::milliseconds MenorIntervalo(1);

// Positive singles order as their bits.
std::uint32_t bits(float x)
{
    std::uint32_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

float deBits(std::uint32_t b)
{
    float x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}

// The last of the singles from `copia` to `naoCopia` (by their bits) at
// which `copiaEm` holds, knowing that it holds at `copia`, not at
// `naoCopia`, and only turns false once: bracketed around `palpite` by
// steps that double, then bisected.
template <typename Predicado>
std::uint32_t ultimaQueCopia(std::uint32_t copia, std::uint32_t naoCopia, std::uint32_t palpite,
                             const Predicado &copiaEm)
{
    if (palpite > copia && palpite < naoCopia) {
        const bool copiaNoPalpite = copiaEm(palpite);
        (copiaNoPalpite ? copia : naoCopia) = palpite;
        for (std::uint32_t passo = 1; naoCopia - copia > passo; passo *= 2) {
            const std::uint32_t vizinho = copiaNoPalpite ? copia + passo : naoCopia - passo;
            const bool copiaNoVizinho = copiaEm(vizinho);
            (copiaNoVizinho ? copia : naoCopia) = vizinho;
            if (copiaNoVizinho != copiaNoPalpite)
                break;
        }
    }
    while (naoCopia - copia > 1) {
        const std::uint32_t meio = copia + (naoCopia - copia) / 2;
        (copiaEm(meio) ? copia : naoCopia) = meio;
    }
    return copia;
}

// The last double that rounds to `x` or below.
double ultimoQueArredondaPara(float x)
{
    const double meio = (static_cast<double>(x) + std::nextafter(x, std::numeric_limits<float>::infinity())) / 2;
    return static_cast<float>(meio) == x ? meio : std::nextafter(meio, 0.0);
}

// The longest range at which C/N0 still reaches `limiar`, exactly: the last
// double that copies. C/N0 only falls with the range, and takes the range
// rounded to single, so the last single that copies is looked for, from
// where free space (20 dB more a decade of range) puts the threshold, and
// the answer is the last double that rounds to it.
double alcanceDeCopia(const OrcamentoDaPassagem &orcamento, long double limiar)
{
    if (orcamento.cn0(MaisLonge) >= limiar)
        return std::numeric_limits<double>::infinity();
    const long double maisPerto = orcamento.cn0(MaisPerto);
    if (maisPerto < limiar)
        return 0;
    const double estimativa = MaisPerto * std::pow(10.0, static_cast<double>((maisPerto - limiar) / 20));
    const std::uint32_t palpite = std::isfinite(estimativa) ? bits(static_cast<float>(estimativa)) : 0;
    const std::uint32_t ultima =
        ultimaQueCopia(bits(static_cast<float>(MaisPerto)), bits(static_cast<float>(MaisLonge)), palpite,
                       [&](std::uint32_t b) { return orcamento.cn0(static_cast<double>(deBits(b))) >= limiar; });
    return ultimoQueArredondaPara(deBits(ultima));
}

} // namespace

// Each figure with what it stands for and its source. The downlinks'
// thresholds (limiares.cpp) take cw, ssb, fm, afsk1200 and ft8 from here.
const std::array<ModoDeOperacao, 7> ModosDeOperacao = {{
    // About VOACAP's required C/N0 for CW by ear, "say, 19/24" dB-Hz
    // (J. Perkiömäki OH6BG, "Maintaining the Required Grade of Service",
    // voacap.com); 12 dB (S+N)/N in 500 Hz would be 39.
    {"cw", "CW de ouvido", 19.4L},
    // VOACAP's required C/N0 for SSB voice, 45 dB-Hz (J. Perkiömäki OH6BG,
    // as for CW); 12 dB (S+N)/N in 2.5 kHz would be 46.
    {"ssb", "SSB (voz)", 45},
    // FM voice at about 12 dB C/N in 10 kHz: the low end of narrow FM's
    // threshold, 10 to 12 dB C/N in 15 kHz, 51.8 to 53.8 dB-Hz (P. Karn KA9Q
    // on the amsat-bb list, July 2014, who gives "about 53-54 dB-Hz").
    {"fm", "FM", 52},
    // AX.25 over FM: Eb/N0 22 dB at a bit error rate of 1e-4 (AMSAT-IARU
    // Link Budget tool, "AFSK/FM"), plus 10·log10(1200).
    {"afsk1200", "AFSK 1200", 52.8L},
    // Coherent BPSK, ½·erfc √(Eb/N0) = 1e-5 at Eb/N0 9.6 dB (B. Sklar,
    // Digital Communications, 2nd ed., ch. 4), plus 10·log10(1200).
    {"bpsk1200", "BPSK 1200", 40.4L},
    // Non-coherent binary FSK, ½·exp(−Eb/2N0) = 1e-5 at Eb/N0 13.35 dB
    // (Sklar, ch. 4), plus 10·log10(9600): the figure limiares.cpp gives
    // FSK at 9600 Bd.
    {"fsk9600", "FSK 9600", 53.2L},
    // FT8's decoding limit, -21 dB S/N in 2500 Hz (WSJT-X User Guide).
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

CriterioDeCopia::CriterioDeCopia(const OrcamentoDaPassagem &orcamento, long double limiar)
    : orcamento_(orcamento), limiar_(limiar), alcance_(alcanceDeCopia(orcamento, limiar))
{
}

VereditoDeCopia CriterioDeCopia::veredito(const GeometriaDaPassagem &geometria) const
{
    const auto [forte, cn0] = maisForte(geometria);
    VereditoDeCopia veredito{{}, cn0 - limiar_};
    if (veredito.margemMaxima < 0)
        return veredito;
    const InstanteDeCopia de = ponta(geometria, 0, forte);
    const InstanteDeCopia ate = ponta(geometria, geometria.amostras.size() - 1, forte);
    veredito.intervalo = IntervaloDeCopia{de, ate, ate.instante - de.instante};
    return veredito;
}

VereditoDeCopia CriterioDeCopia::veredito(const GeometriaDaPassagem &geometria, Instante desde) const
{
    VereditoDeCopia resta = veredito(geometria);
    if (!emCurso(geometria.passagem, desde))
        return resta;
    if (geometria.amostras[maisForte(geometria).amostra].instante < desde)
        resta.margemMaxima = orcamento_.cn0(geometria.distancia(desde)) - limiar_;
    if (!resta.intervalo)
        return resta;
    const InstanteDeCopia ate = resta.intervalo->ate;
    if (ate.instante < desde)
        resta.intervalo.reset();
    else if (resta.intervalo->de.instante < desde)
        resta.intervalo = IntervaloDeCopia{{desde, geometria.elevacao(desde)}, ate, ate.instante - desde};
    return resta;
}

bool CriterioDeCopia::julgaPelosExtremos(const GeometriaDaPassagem &geometria, Instante desde) const
{
    if (emCurso(geometria.passagem, desde))
        return false;
    if (maisForte(geometria).cn0 - limiar_ < 0)
        return true;
    return geometria.amostras.front().visada.distancia <= alcance_
        && geometria.amostras.back().visada.distancia <= alcance_;
}

// The strongest of AOS, TCA and LOS, the first of them on a tie.
CriterioDeCopia::MaisForte CriterioDeCopia::maisForte(const GeometriaDaPassagem &geometria) const
{
    MaisForte forte{0, orcamento_.cn0(geometria.amostras.front().visada.distancia)};
    for (const std::size_t i : {geometria.indiceDoTca(), geometria.amostras.size() - 1}) {
        const long double cn0 = orcamento_.cn0(geometria.amostras[i].visada.distancia);
        if (cn0 > forte.cn0)
            forte = {i, cn0};
    }
    return forte;
}

// The end of the copy on the side of the sample `ponta` (AOS or LOS): the
// first sample from it towards the strongest that copies, or the crossing
// just before it.
InstanteDeCopia CriterioDeCopia::ponta(const GeometriaDaPassagem &geometria, std::size_t ponta,
                                       std::size_t maisForte) const
{
    const auto &amostras = geometria.amostras;
    const std::ptrdiff_t sentido = ponta < maisForte ? 1 : -1;
    std::size_t dentro = ponta;
    while (amostras[dentro].visada.distancia > alcance_)
        dentro = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(dentro) + sentido);
    if (dentro == ponta)
        return {amostras[dentro].instante, amostras[dentro].visada.elevacao};
    Instante copia = amostras[dentro].instante;
    Instante naoCopia = amostras[static_cast<std::size_t>(static_cast<std::ptrdiff_t>(dentro) - sentido)].instante;
    while (std::chrono::abs(copia - naoCopia) > MenorIntervalo) {
        const Instante meio = naoCopia + (copia - naoCopia) / 2;
        (geometria.distancia(meio) <= alcance_ - FolgaDaDistancia ? copia : naoCopia) = meio;
    }
    return {copia, geometria.elevacao(copia)};
}
