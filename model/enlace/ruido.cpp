#include "model/enlace/ruido.h"

#include "model/numeros/extendido.h"

namespace {

constexpr long double Boltzmann = 1.380649E-23L;     // J/K
constexpr long double TemperaturaDeReferencia = 290; // K
constexpr long double Ln10 = 2.302585092994045684017991454684364208L;

// 10^(decibeis / 10), the power ratio of a figure in dB.
long double razaoDePotencia(long double decibeis)
{
    return extendido::exp(decibeis / 10 * Ln10);
}

} // namespace

RuidoNaEntrada ruidoNaEntrada(const Receptor &receptor, long double perdaLinha)
{
    const long double temperaturaReceptor = TemperaturaDeReferencia * (razaoDePotencia(receptor.figuraRuido) - 1);
    const long double perda = razaoDePotencia(perdaLinha);
    const long double temperaturaSistema = extendido::divide(receptor.temperaturaAntena, perda)
        + TemperaturaDeReferencia * (1 - extendido::divide(1, perda)) + temperaturaReceptor;
    const long double watts = Boltzmann * temperaturaSistema * receptor.larguraBanda;
    return {temperaturaSistema, 10 * extendido::log10(watts) + 30};
}

long double densidadeDeRuido(long double temperaturaSistema)
{
    return 10 * extendido::log10(Boltzmann * temperaturaSistema) + 30;
}
