#pragma once

#include "pedido.h"
#include "relatorio.h"

// Runs calc, calcula, the orbit ellipse of the heights, the receiver noise,
// the worst and best S/N, the largest Doppler and, when asked, the profile,
// each on its own as the windows run theirs; an arithmetic error stops the
// one it happens in and the first is kept. What needs calcula's received
// powers or the noise is left out when they failed.
Relatorio executa(const Pedido &pedido);
