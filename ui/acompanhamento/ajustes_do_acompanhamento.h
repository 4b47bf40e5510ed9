#pragma once

#include "model/acompanhamento/acompanhamento.h"
#include "model/acompanhamento/apontamento.h"
#include "model/acompanhamento/endereco_do_daemon.h"

#include <chrono>

class AvisosDasConfiguracoes;

// How the passes window follows a pass, kept with its station: where
// rigctld and rotctld listen and whether each is used, how often they are
// told, the rotator's step and whether it takes elevations past 90 degrees.
// Kept values go through the model's rules the command's options go
// through; one they refuse is reported and the usual one taken.
struct AjustesDoAcompanhamento {
    EnderecoDoDaemon radio{"localhost", PortaDoRigctld};
    bool usaRadio = true;
    // Fewer stations have a rotator than a radio on the computer.
    EnderecoDoDaemon rotor{"localhost", PortaDoRotctld};
    bool usaRotor = false;
    std::chrono::milliseconds ciclo = CicloPadrao;
    OpcoesDoRotor opcoesDoRotor;
};

// The settings kept, the usual ones where none is; what could not be used
// goes to `avisos`.
AjustesDoAcompanhamento ajustesDoAcompanhamentoGuardados(AvisosDasConfiguracoes &avisos);

// Keeps `ajustes`; a failed write goes to `avisos`.
void guardaAjustesDoAcompanhamento(const AjustesDoAcompanhamento &ajustes, AvisosDasConfiguracoes &avisos);
