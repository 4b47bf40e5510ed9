#pragma once

#include "orcamento_passagem.h"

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
    long double margemMaxima;                  // dB, the best C/N0 less the threshold; negative when not copyable
};

// The verdict at `limiar` dB-Hz for `passagem`, one of `enlace`'s. C/N0
// follows the range, which is shortest about the highest point: it is taken
// as rising from AOS to the strongest of AOS, TCA and LOS and falling after
// it, and each crossing is narrowed between them by bisection in time. The
// margin is the strongest's. Throws as EnlaceAoLongo::visada.
VereditoDeCopia vereditoDeCopia(const EnlaceAoLongo &enlace, const Passagem &passagem, long double limiar);
