#pragma once

#include "cli/pedido.h"
#include "cli/relatorio.h"

// Runs calc, calcula, the orbit ellipse of the heights and the pass (the
// receiver noise, the worst and best S/N, the largest Doppler from the
// minimum elevation up and, when asked, the profile), each on its own as the
// windows run theirs; an arithmetic error stops the one it happens in and
// the first is kept. The S/N of the two conditions is left out when calcula
// failed, every S/N when the noise did.
Relatorio executa(const Pedido &pedido);
