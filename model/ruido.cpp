/*
 * Adds the noise of antenna, line and receiver as temperatures at the receiver's input, then turns
 * the sum into a power over the bandwidth.
 */
#include "ruido.h"

#include "extendido.h"

namespace {

namespace x87 = extendido;

constexpr long double Boltzmann = 1.380649E-23L; // J/K
constexpr long double TemperaturaDeReferencia = 290; // K
constexpr long double Ln10 = 2.302585092994045684017991454684364208L;

// 10^(decibeis / 10), the power ratio of a figure in dB.
long double razaoDePotencia(long double decibeis)
{
    return x87::exp(decibeis / 10 * Ln10);
}

} // namespace

RuidoNaEntrada ruidoNaEntrada(const Receptor &receptor, long double perdaLinha)
{
    // A figure of 0 dB is a ratio of 1 and adds 0 K; 3 dB adds about 289 K.
    const long double temperaturaReceptor =
        TemperaturaDeReferencia * (razaoDePotencia(receptor.figuraRuido) - 1);
    const long double perda = razaoDePotencia(perdaLinha);
    // The line weakens the antenna's noise and adds its own: at 3 dB the antenna's is halved and
    // the line adds about 145 K.
    const long double temperaturaSistema = x87::divide(receptor.temperaturaAntena, perda)
                                           + TemperaturaDeReferencia * (1 - x87::divide(1, perda))
                                           + temperaturaReceptor;
    const long double watts = Boltzmann * temperaturaSistema * receptor.larguraBanda;
    return {temperaturaSistema, 10 * x87::log10(watts) + 30};
}
