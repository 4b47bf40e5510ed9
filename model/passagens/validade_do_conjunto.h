#pragma once

#include "model/orbita/sgp4.h"
#include "model/orbita/tempo.h"

#include <optional>
#include <string>

// How far from its epoch an element set still predicts passes. Its error
// grows with the time from its epoch: past DiasDeValidade its passes are
// marked as losing precision, and past DiasDeRecusa days it gives none, as
// SGP4 does not hold over years.

// Older than this, a set's prediction drifts by kilometres.
inline constexpr double DiasDeValidade = 30;

// A year: more days than this from its epoch, rounded, a set is refused for
// passes. Not a published figure, but far past any set's useful life.
inline constexpr long DiasDeRecusa = 365;

// The days from the epoch of `satelite` to `instante`, either way.
double diasDaEpoca(const Sgp4 &satelite, Instante instante);

// Whether a set `dias` from its epoch is past DiasDeValidade.
bool foraDaValidade(double dias);

// "conjunto de 42 dias": the age of a set past DiasDeValidade, in days
// rounded.
std::string textoDaIdade(double dias);

// Why `satelite` gives no passes from `inicio` to `fim`: an instant of them
// more than DiasDeRecusa days from its epoch, rounded; none when it gives
// them.
std::optional<std::string> recusaPelaIdade(const Sgp4 &satelite, Instante inicio, Instante fim);
