#pragma once

#include "model/passagens/geometria_passagem.h"
#include "model/passagens/orcamento_passagem.h"

#include <array>
#include <chrono>
#include <optional>
#include <string_view>

// Will the station copy the satellite, and when: the stretch of a pass where
// the carrier-to-noise density reaches what the mode needs.

// A mode of operation and the C/N0 it needs, in dB-Hz.
struct ModoDeOperacao {
    std::string_view chave; // as the command takes it: "ssb"
    std::string_view nome;  // as the user reads it: "SSB (voz)"
    long double limiar;     // dB-Hz
};

// The built-in modes, with their published thresholds: CW by ear, SSB voice,
// FM, AFSK 1200, BPSK 1200, FSK 9600 and FT8.
extern const std::array<ModoDeOperacao, 7> ModosDeOperacao;

// The mode of `chave`, or none.
std::optional<ModoDeOperacao> modoDeOperacao(std::string_view chave);

struct InstanteDeCopia {
    Instante instante;
    double elevacao; // degrees
};

// Where C/N0 reaches the threshold: its first and last instants. Each lies
// within 0.1 degree of elevation of the crossing of the threshold, on the
// side that copies (or is the pass's AOS or LOS).
struct IntervaloDeCopia {
    InstanteDeCopia de;
    InstanteDeCopia ate;
    std::chrono::milliseconds duracao;
};

struct VereditoDeCopia {
    std::optional<IntervaloDeCopia> intervalo; // none: not copyable
    long double margemMaxima = 0;              // dB, the best C/N0 less the threshold; negative when not copyable
    bool semCriterio = false;                  // no threshold known for the downlink: not judged
    bool naSombra = false; // copiable by the budget, but the satellite transmits only in sunlight and is not lit
};

// Whether and when a station copies, for one budget and one threshold. C/N0
// only falls with the range, so the passes are judged by the longest range
// that still copies, worked out once: each pass's verdict then comes from its
// kept geometry, without a propagation.
class CriterioDeCopia {
public:
    // Throws the arithmetic errors of OrcamentoDaPassagem::cn0.
    CriterioDeCopia(const OrcamentoDaPassagem &orcamento, long double limiar);

    // The verdict for the pass of `geometria`. C/N0 is taken as rising from
    // AOS to the strongest of AOS, TCA and LOS and falling after it; each
    // crossing is found to the millisecond on the range between the samples,
    // on the side that copies. The margin is the strongest's. Throws as
    // OrcamentoDaPassagem::cn0.
    VereditoDeCopia veredito(const GeometriaDaPassagem &geometria) const;

    // The verdict for what is still ahead at `desde` of the pass of
    // `geometria`, under way then: its copy interval from `desde` on, none
    // when it ended before, and the margin the best from `desde` on, as
    // C/N0 falls after the strongest. A pass not under way at `desde` has
    // the verdict of the whole pass. Throws as OrcamentoDaPassagem::cn0.
    VereditoDeCopia veredito(const GeometriaDaPassagem &geometria, Instante desde) const;

    // Whether the verdict of `geometria` from `desde` comes from its AOS,
    // TCA and LOS alone, the same as from its samples along the pass: it
    // does not copy at all, or it copies from end to end, and it is not
    // under way at `desde`. Throws as OrcamentoDaPassagem::cn0.
    bool julgaPelosExtremos(const GeometriaDaPassagem &geometria, Instante desde) const;

    // The longest range in km that copies: the last double at which C/N0
    // reaches the threshold; 0 when none does, infinity when all do.
    double alcance() const { return alcance_; }

    const OrcamentoDaPassagem &orcamento() const { return orcamento_; }
    long double limiar() const { return limiar_; }

private:
    struct MaisForte {
        std::size_t amostra;
        long double cn0; // dB-Hz
    };
    MaisForte maisForte(const GeometriaDaPassagem &geometria) const;
    InstanteDeCopia ponta(const GeometriaDaPassagem &geometria, std::size_t ponta, std::size_t maisForte) const;

    const OrcamentoDaPassagem &orcamento_;
    long double limiar_;
    double alcance_; // km: C/N0 reaches the threshold at this range and all shorter ones
};
