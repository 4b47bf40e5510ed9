#pragma once

#include "cli/opcoes_passagens.h"
#include "cli/pedido.h"
#include "cli/radios_pedidos.h"
#include "model/elementos/conjuntos_tle.h"
#include "model/orbita/estacao.h"
#include "model/orbita/tempo.h"
#include "model/passagens/geometria_passagem.h"
#include "model/passagens/tarefas_em_ordem.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// What --passes asks for: dated passes of the sets of a file over a station,
// each with its copy verdict by the satellite's own downlink, or in a mode.

// The passes asked for: the interval, the lowest elevation, the threshold
// and the track.
struct PedidoDePassagens {
    Instante inicio;
    Instante fim;
    double elevacaoMinima = 0;                          // degrees
    long double limiar = 45;                            // dB-Hz, the mode's C/N0, for a satellite without a downlink
    std::optional<long double> cn0Dada;                 // dB-Hz, --cn0: also for a downlink with no criterion
    std::chrono::milliseconds passo = PassoDaGeometria; // of the track: by default the window's, its samples
    bool comPercurso = false;                           // keep the steps of each pass
};

struct PedidoDasPassagens {
    Pedido radio;         // frequency, EIRP, station gain and losses, receiver, S-meter, separator, output form
    RadiosPedidos radios; // each satellite's own
    Estacao estacao;
    std::string locator; // as given, or the 6-character one of the position
    std::vector<ConjuntoLido> conjuntos;
    PedidoDePassagens previsao;
    std::string modo;               // as the report names the threshold: "SSB (voz)"
    std::optional<unsigned> linhas; // the threads the sets are worked out on; none: linhasParaConjuntos
};

// The request from the options, the radio side as montaPedido and
// radiosPedidos read it; the start is `agora` unless --start gives it.
// Throws ErroDeUso for a missing or conflicting option (two files from the
// standard input among them), ErroDeValor naming the option for a value
// that does not read or lies out of range.
PedidoDasPassagens montaPedidoDasPassagens(const OpcoesDadas &opcoes, char separadorDoLocale, Instante agora);
