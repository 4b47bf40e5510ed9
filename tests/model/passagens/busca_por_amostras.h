#pragma once

#include "model/passagens/busca_de_passagens.h"

// The passes as the search found them when it sampled the whole interval
// every thirtieth of a turn: what the search must still find, to the
// millisecond, and the count of propagations it took.
ResultadoPassagens passagensPorAmostras(const Sgp4 &satelite, const Observador &observador, Instante inicio,
                                        Instante fim, double elevacaoMinima = 0);
