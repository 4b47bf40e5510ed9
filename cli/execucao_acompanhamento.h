#pragma once

#include "cli/pedido_acompanhamento.h"

#include <cstdio>

// Runs --follow: waits for the pass, follows it from a little before AOS to
// LOS with the devices asked for, a line per cycle on `saida` (text, or a
// JSON object a line with --json, each sent on at once) and the devices'
// failures on `erros`, then the margin measured against the predicted.
// SIGINT and SIGTERM stop it, the radio left where it is. Returns the exit
// status: 0 after LOS, 1 when no device answered in the whole pass or there
// was no pass to follow, 128 and the signal's number when stopped. Throws
// ErroDeValor for a --satellite that names no set of the file.
int acompanhaAPassagem(const PedidoDeAcompanhamento &pedido, std::FILE *saida, std::FILE *erros);
