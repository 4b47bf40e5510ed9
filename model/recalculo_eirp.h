#pragma once

#include "dados_enlace.h"

#include <string>

// The EIRP a PA power gives when the power is not positive.
constexpr float SemEirp = -999.9f;

// Recomputes `novaEirp` from the PA power, coupling loss and satellite
// antenna gain of `dados`, and returns the text of the dialog's result label.
// Throws EOverflow when the result is beyond the single range.
std::string calc(TDadosEnlace &dados, char separador);
