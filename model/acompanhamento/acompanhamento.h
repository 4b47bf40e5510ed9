#pragma once

#include "model/acompanhamento/apontamento.h"
#include "model/acompanhamento/medida.h"
#include "model/acompanhamento/sintonia.h"
#include "model/orbita/referenciais.h"
#include "model/orbita/sgp4.h"
#include "model/orbita/tempo.h"
#include "model/passagens/busca_de_passagens.h"
#include "model/passagens/orcamento_passagem.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Following one pass, cycle by cycle: at each instant the satellite is
// propagated anew (not read off the pass's sampled track), the radio tuned
// to its downlink at that instant's Doppler shift, the rotator aimed, and
// what the radio hears set beside what the budget predicts.

// How often the radio and the rotator are told, and the limits the user
// may choose it within.
inline constexpr std::chrono::milliseconds CicloPadrao{1000};
inline constexpr std::chrono::milliseconds CicloMinimo{200};
inline constexpr std::chrono::milliseconds CicloMaximo{10000};

// The cycle of `segundos`, or the Portuguese message that refuses it.
struct CicloLido {
    std::optional<std::chrono::milliseconds> ciclo;
    std::string erro;
};
CicloLido leCiclo(long double segundos);

// The rotator's threshold of `graus`, or the message that refuses it.
std::optional<std::string> recusaDoLimiarDoRotor(long double graus);

struct CicloDoAcompanhamento {
    Instante instante;
    Visada visada;
    FrequenciasDoRadio radio;
    std::optional<PosicaoDoRotor> rotor; // to send now; none: it stays
    float previsto = 0;                  // dBm at the receiver
    long double ruido = 0;               // dBm in the receiver bandwidth
};

// One cycle with what the radio heard.
struct Medicao {
    CicloDoAcompanhamento ciclo;
    std::optional<long double> medido; // dBm; none when the radio gave no reading
};

class Acompanhamento {
public:
    Acompanhamento(const Sgp4 &satelite, const Observador &observador, const Passagem &passagem,
                   const OrcamentoDaPassagem &orcamento, SintoniaDoAcompanhamento sintonia, OpcoesDoRotor rotor);

    // The cycle at `instante`, the radio having read `lidoNoRadio` Hz just
    // before (none: not read, or no radio). Throws ErroDePropagacao.
    CicloDoAcompanhamento ciclo(Instante instante, std::optional<std::int64_t> lidoNoRadio);

    // The cycle's frequencies, or its position, did not reach the radio or
    // the rotator: the next cycle neither reads the dial from them nor
    // waits for the threshold.
    void radioNaoRecebeu() { sintonia_.esquece(); }
    void rotorNaoRecebeu() { rotor_.esquece(); }

    // Keeps `ciclo` with the radio's reading `acimaDeS9` dB over S 9 (none:
    // no reading) on `escala`; a reading within the pass counts in the
    // summary.
    void registra(const CicloDoAcompanhamento &ciclo, std::optional<long double> acimaDeS9, EscalaS escala);

    // Before AOS: waiting; after LOS: done.
    bool antesDoAos(Instante instante) const { return instante < passagem_.aos.instante; }
    bool terminou(Instante instante) const { return instante > passagem_.los.instante; }

    const Passagem &passagem() const { return passagem_; }
    const SintoniaDoAcompanhamento &sintonia() const { return sintonia_; }
    bool virado() const { return rotor_.virado(); }
    const std::vector<Medicao> &medicoes() const { return medicoes_; }
    const ResumoDaMedida &resumo() const { return resumo_; }

private:
    Sgp4 satelite_;
    Observador observador_;
    Passagem passagem_;
    OrcamentoDaPassagem orcamento_;
    SintoniaDoAcompanhamento sintonia_;
    ApontamentoDoRotor rotor_;
    std::vector<Medicao> medicoes_;
    ResumoDaMedida resumo_;
};

// The measured track as CSV, a row per cycle: UTC instant, azimuth,
// elevation, the frequency set, the predicted and the measured level
// (empty when not read), with `separador` as decimal sign and ";" between
// fields where it is a comma.
std::string csvDaMedicao(const std::vector<Medicao> &medicoes, char separador);
