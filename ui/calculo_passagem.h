#pragma once

#include "calculo_enlace.h"
#include "dados_enlace.h"
#include "passagem.h"
#include "ruido.h"

#include <optional>
#include <string>
#include <vector>

// What the pass window shows, computed from the link state without
// touching it: as much as can be computed, and what failed.

// The receiving station of the pass window.
struct ReceptorDaPassagem {
    Receptor receptor;
    EscalaS escala = EscalaS::HF;
    long double elevacaoMinima = 0; // degrees, the station's horizon mask
};

struct PassagemCalculada {
    std::optional<RuidoNaEntrada> ruido;
    std::vector<LinhaDoPerfil> curva;  // every 2 degrees from 0 to 90, the rows that computed
    std::vector<LinhaDoPerfil> tabela; // the mask and every 10 degrees above it that computed
    std::optional<std::string> falha;  // the first arithmetic error, as the error report words it
};

// The receiver noise behind the station's cable and connectors, and the
// pass of `dados` with list entry `indiceLista` for `receptor`. An
// arithmetic error leaves out only what it stops: the noise (S/N is then
// taken against 0 dBm and must not be shown) or one elevation's row; the
// first one is kept in `falha`. Throws nothing of its own.
PassagemCalculada calculaPassagem(const TDadosEnlace &dados, int indiceLista, const ReceptorDaPassagem &receptor,
                                  char separador);

// The elevations of the table: the mask, then every multiple of 10 above it.
std::vector<long double> elevacoesDaTabela(long double elevacaoMinima);

// The largest Doppler shift among `linhas` at one height, none when they
// carry none (the Moon entries, or no row).
std::optional<long double> dopplerMaximo(const std::vector<LinhaDoPerfil> &linhas,
                                         CondicaoNaElevacao LinhaDoPerfil::*altura);
