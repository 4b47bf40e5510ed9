#pragma once

#include "cli/pedido_passagens.h"
#include "cli/relatorio_passagens.h"

// Every pass of every set of the request, each with its copy verdict and
// the budget at AOS, TCA and LOS. A set refused or that does not propagate
// keeps its error in its entry and the others go on; an arithmetic error of
// the budget stops the run and is kept.
RelatorioDasPassagens executaPassagens(const PedidoDasPassagens &pedido);
