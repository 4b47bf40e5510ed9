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

// What a receiver's quantities may be: a bandwidth above zero, a noise
// figure and an antenna temperature of zero or more. Not a number is none.
bool larguraDeBandaAceita(long double hz);
bool figuraDeRuidoAceita(long double db);
bool temperaturaDaAntenaAceita(long double kelvin);

struct RuidoNaEntrada {
    long double temperaturaSistema; // K, at the receiver input
    long double ruido;              // dBm in the bandwidth
};

// The system temperature and the noise power in dBm for `receptor` behind
// `perdaLinha` dB of cable and connectors. Expects a positive bandwidth and
// no negative noise figure or temperature; throws the arithmetic errors of
// extendido.h (an overflowing noise figure or loss, a zero bandwidth).
RuidoNaEntrada ruidoNaEntrada(const Receptor &receptor, long double perdaLinha);
