#pragma once

#include "model/elementos/conjuntos_tle.h"
#include "model/transmissores/transmissores.h"

#include <string_view>
#include <variant>
#include <vector>

// What a file or a source of the passes window holds: element sets or a
// SatNOGS DB list of transmitters, either of which a user may name.

using ElementosOuTransmissores = std::variant<std::vector<ConjuntoLido>, TransmissoresLidos>;

// The transmitters of `texto` when it is a list of them
// (ehListaDeTransmissores), read by leTransmissores, which may throw
// ErroTransmissores; otherwise its element sets, read by leConjuntos.
ElementosOuTransmissores leElementosOuTransmissores(std::string_view texto);
