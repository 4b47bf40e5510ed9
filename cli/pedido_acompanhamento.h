#pragma once

#include "cli/opcoes_acompanhamento.h"
#include "cli/pedido.h"
#include "cli/pedido_passagens.h"
#include "model/acompanhamento/apontamento.h"
#include "model/acompanhamento/endereco_do_daemon.h"

#include <chrono>
#include <optional>
#include <string>

// What --follow asks for: the next pass of one satellite of the file (or
// the one under way), followed with the radio through rigctld and the
// rotator through rotctld, a line per cycle.

// Whether the options ask for --follow. Throws ErroDeUso for an option of
// the follower given without it.
bool pedeAcompanhamento(const OpcoesDadas &opcoes);

struct PedidoDeAcompanhamento {
    PedidoDasPassagens passagens; // the file, the station, the radio: as --passes reads them
    std::optional<EnderecoDoDaemon> rig;
    std::optional<EnderecoDoDaemon> rotor;
    std::string satelite; // a name or a catalogue number, as given
    std::chrono::milliseconds ciclo{1000};
    OpcoesDoRotor opcoesDoRotor;
    // A rehearsal, with --start: the clock starts there and runs
    // `velocidade` times faster than the real one.
    bool ensaio = false;
    int velocidade = 1;
};

// The request from the options, the passes' part as montaPedidoDasPassagens
// reads it. Throws ErroDeUso or ErroDeValor as it does.
PedidoDeAcompanhamento montaPedidoDeAcompanhamento(const OpcoesDadas &opcoes, char separadorDoLocale, Instante agora);
