#pragma once

#include "model/orbita/tempo.h"
#include "model/passagens/geometria_passagem.h"

#include <chrono>
#include <vector>

// Which of a satellite's passes is followed, and when its cycles start: the
// window and the command follow alike.

// The rotator is sent to the AOS azimuth this long before AOS, time enough
// to turn half a circle.
inline constexpr std::chrono::minutes AntecedenciaDoAcompanhamento{2};

// The pass of `passagens` (in time order) to follow at `agora`: the one
// under way, else the next; nullptr when every one has set.
const GeometriaDaPassagem *passagemAAcompanhar(const std::vector<GeometriaDaPassagem> &passagens, Instante agora);

// When the cycles of `passagem` start.
Instante inicioDoAcompanhamento(const Passagem &passagem);
