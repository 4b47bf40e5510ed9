#pragma once

#include "model/enlace/calculo_enlace.h"
#include "model/enlace/dados_enlace.h"

#include <optional>
#include <vector>

// The signal along a pass: what the main window gives for its two extreme
// conditions, at every elevation, for a satellite at the apogee height and
// one at the perigee height. Nothing is written to the link state. Heights in
// km above the surface, elevations in degrees, frequencies in MHz. Every
// function throws the arithmetic errors of extendido.h where an operation
// fails.

// Slant range in km to a satellite at `altura` seen at `elevacao` (0 to 90):
// sqrt((R+h)^2 - (R cos e)^2) - R sin e; sqrt(h^2 + 2Rh) at 0, h at 90.
// Long double, unrounded.
long double distanciaInclinada(long double altura, long double elevacao);

// The Doppler shift in Hz, as a magnitude, at `elevacao` for a pass through
// the zenith at `altura` on the orbit of `apogeu` and `perigeu` at
// `frequencia`; the Earth's rotation is left out. Largest at 0, zero at 90.
long double desvioDoppler(long double frequencia, long double altura, long double elevacao, long double apogeu,
                          long double perigeu);

// True for the two list entries on the Moon, whose Doppler the Earth's
// rotation dominates: no figure is given for them.
bool semDoppler(int indiceLista);

// Sine and cosine of an angle of 0 to 90 degrees, within a few units in the
// last place of the extended result, exact at 0 and 90.
long double senoEmGraus(long double graus);
long double cossenoEmGraus(long double graus);

// One satellite height at one elevation. Distance, path loss, received
// power and voltage are each rounded to single as the main window stores
// them, step by step, so that the row on the horizon at the apogee height and
// the row overhead at the perigee height read exactly like its worst and best
// condition; S/N and Doppler are unrounded.
struct CondicaoNaElevacao {
    float distancia;                              // km
    float atenuacao;                              // dB
    float sinal;                                  // dBm at the receiver
    long double microvolts;                       // across 50 ohms, from the stored millivolts
    std::optional<long double> relacaoSinalRuido; // dB; none without the receiver noise
    std::optional<long double> doppler;           // Hz; none for the Moon entries
};

// One elevation: the satellite at the apogee height and at the perigee
// height.
struct LinhaDoPerfil {
    long double elevacao; // degrees
    CondicaoNaElevacao apogeu;
    CondicaoNaElevacao perigeu;
};

// The link of one calculation seen along a pass. Keeps a copy of the inputs
// it reads from `dados` (heights, frequency, EIRP, station gain and losses);
// `ruido` is the receiver noise in dBm (ruido.h) against which S/N is taken,
// none when it could not be computed.
class PerfilPorElevacao {
public:
    PerfilPorElevacao(const TDadosEnlace &dados, int indiceLista, std::optional<long double> ruido);

    // Both heights at `elevacao` (0 to 90).
    LinhaDoPerfil linha(long double elevacao) const;

private:
    CondicaoNaElevacao condicao(long double altura, long double elevacao) const;

    TDadosEnlace dados_;
    int indiceLista_;
    std::optional<long double> ruido_;
};

// The elevations of a profile: 0, `passo`, 2 * `passo` ... below 90, and 90.
// Throws std::invalid_argument for a step outside 1 to 90.
std::vector<long double> elevacoesDoPerfil(long double passo);
