#pragma once

#include "model/enlace/dados_enlace.h"
#include "model/enlace/ruido.h"
#include "model/perfil/perfil.h"

#include <optional>
#include <string>
#include <vector>

// The pass of one calculation as the pass window and the command both give
// it, computed from the link state without touching it: as much as can be
// computed, and what failed.

// The receiving station of a pass.
struct EstacaoReceptora {
    Receptor receptor;
    long double elevacaoMinima = 0; // degrees, the station's horizon mask
};

// S/N of the main window's two conditions, in dB.
struct SinalRuidoDasCondicoes {
    long double pior;   // from the stored worst received power
    long double melhor; // from the stored best received power
};

// The largest Doppler shift in Hz the station sees, from the mask up, at
// each height; none for the Moon entries.
struct DopplerMaximo {
    std::optional<long double> apogeu;
    std::optional<long double> perigeu;
};

struct PerfilCalculado {
    std::optional<RuidoNaEntrada> ruido;
    std::optional<SinalRuidoDasCondicoes> relacaoSinalRuido; // with the noise
    DopplerMaximo dopplerMaximo;
    std::vector<std::vector<LinhaDoPerfil>> perfis; // one per list of elevations asked, the rows that computed
    std::optional<std::string> falha;               // the first arithmetic error, as the error report words it
};

// The receiver noise behind the station's cable and connectors, the S/N of
// the stored worst and best received powers of `dados`, the largest Doppler
// shift and the rows at each list of `elevacoes`, for list entry
// `indiceLista` and `receptor`. An arithmetic error leaves out only what it
// stops: the noise (and with it every S/N), the Doppler, or one elevation's
// row; the first one is kept in `falha`. Throws nothing of its own.
PerfilCalculado calculaPerfil(const TDadosEnlace &dados, int indiceLista, const EstacaoReceptora &receptor,
                              const std::vector<std::vector<long double>> &elevacoes);

// The elevations of the pass window's table: the mask, then every multiple
// of 10 above it.
std::vector<long double> elevacoesDaTabela(long double elevacaoMinima);
