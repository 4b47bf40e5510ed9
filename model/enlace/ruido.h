#pragma once

// The noise at the receiver input: the antenna's noise seen through the
// cable and connectors, which are lossy lines at 290 K, plus the receiver's
// own noise. The additional loss (polarisation, pointing) weakens the signal
// only, so it does not enter here.

// The receiving station's noise data.
struct Receptor {
    long double larguraBanda = 2400;     // Hz, the receiver filter
    long double figuraRuido = 2;         // dB
    long double temperaturaAntena = 290; // K
};

struct RuidoNaEntrada {
    long double temperaturaSistema; // K, at the receiver input
    long double ruido;              // dBm in the bandwidth
};

// The system temperature and the noise power in dBm for `receptor` behind
// `perdaLinha` dB of cable and connectors. Expects a receiver that keeps the
// rules of regras_entrada.h; throws the arithmetic errors of
// extendido.h (an overflowing noise figure or loss, a zero bandwidth).
RuidoNaEntrada ruidoNaEntrada(const Receptor &receptor, long double perdaLinha);

// The noise density in dBm/Hz at `temperaturaSistema` K, 10 log10(k T) + 30:
// a signal in dBm less it is its C/N0 in dB-Hz, whatever the bandwidth.
// Throws the arithmetic errors of extendido.h (a zero temperature).
long double densidadeDeRuido(long double temperaturaSistema);
