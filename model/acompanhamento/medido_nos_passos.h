#pragma once

#include "model/acompanhamento/acompanhamento.h"
#include "model/orbita/tempo.h"

#include <optional>
#include <vector>

// The levels a followed pass measured, set beside the steps of its table:
// the radio is read every cycle, a second or so, the steps are seconds
// apart, so each step shows the reading nearest to it.

// The level in dBm measured at each of `passos` (instants in time order):
// the reading of `medicoes` nearest to the step among those closer to it
// than half the way to the step beside it; none where no reading falls.
std::vector<std::optional<long double>> medidoNosPassos(const std::vector<Instante> &passos,
                                                        const std::vector<Medicao> &medicoes);
