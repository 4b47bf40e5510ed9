/*
 * Works from one distance in days, the same before and after the epoch. The refusal and the text
 * round it alike, so the days shown agree with the limit applied.
 */
#include "model/passagens/validade_do_conjunto.h"

#include <algorithm>
#include <cmath>

namespace {

// Whole days as the warnings of an old set write them.
long diasInteiros(double dias)
{
    return std::lround(dias);
}

} // namespace

double diasDaEpoca(const Sgp4 &satelite, Instante instante)
{
    return std::abs(satelite.minutosDesdeAEpoca(instante)) / 1440;
}

bool foraDaValidade(double dias)
{
    return dias > DiasDeValidade;
}

std::string textoDaIdade(double dias)
{
    return "conjunto de " + std::to_string(diasInteiros(dias)) + " dias";
}

std::optional<std::string> recusaPelaIdade(const Sgp4 &satelite, Instante inicio, Instante fim)
{
    // The distance from the epoch peaks at an end of the interval, so the two ends suffice.
    const double dias = std::max(diasDaEpoca(satelite, inicio), diasDaEpoca(satelite, fim));
    // 365.4 days rounds to 365 and passes; 365.5 rounds to 366 and is refused.
    if (diasInteiros(dias) <= DiasDeRecusa)
        return {};
    return textoDaIdade(dias) + ": a mais de um ano (" + std::to_string(DiasDeRecusa)
        + " dias) da época o SGP4 não prevê passagens; use um conjunto recente";
}
