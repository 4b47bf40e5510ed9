#pragma once

#include "model/enlace/calculo_enlace.h"

#include <optional>
#include <string>

// What the radio hears beside what the budget predicted: a radio reports
// its signal in dB relative to S 9 (calibrated by itself), read here on the
// S-meter scale the user chose.

// dBm of a reading `acimaDeS9` dB over S 9 on `escala`.
long double nivelMedido(EscalaS escala, long double acimaDeS9);

// The margin between the levels measured and those predicted at the same
// instants, on average.
class ResumoDaMedida {
public:
    void soma(long double medido, long double previsto);

    int leituras() const { return leituras_; }
    // dB, measured less predicted, on average; none without a reading.
    std::optional<long double> diferencaMedia() const;

    // "medido 4,2 dB abaixo do previsto, em média"; none without a reading.
    std::optional<std::string> texto(char separador) const;

private:
    int leituras_ = 0;
    long double soma_ = 0;
};
