#pragma once

#include "model/enlace/dados_enlace.h"

#include <string>

// The EIRP a PA power gives when the power is not positive.
constexpr float SemEirp = -999.9f;

// Whether the PA power of `dados` gives an EIRP: a power that is not above
// 0 W (0, negative, not a number) gives none, and SemEirp stands in its
// place. The dialog accepts such a power all the same, and shows the
// stand-in.
bool temEirp(const TDadosEnlace &dados);

// Recomputes `novaEirp` from the PA power, coupling loss and satellite
// antenna gain of `dados`, and returns the text of the dialog's result label.
// Throws EOverflow when the result is beyond the single range.
std::string calc(TDadosEnlace &dados, char separador);
