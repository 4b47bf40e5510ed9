#pragma once

#include "model/passagens/busca_de_passagens.h"
#include "model/passagens/copia.h"
#include "model/passagens/orcamento_passagem.h"

#include <chrono>
#include <optional>
#include <vector>

// Every pass of one satellite over the station between two instants, each
// with its copy verdict and, when asked, its track.

struct PedidoDePassagens {
    Instante inicio;
    Instante fim;
    double elevacaoMinima = 0;                         // degrees
    long double limiar = 39;                           // dB-Hz, the mode's C/N0
    std::chrono::milliseconds passo = PassoDoPercurso; // of the track
    bool comPercurso = false;                          // keep the steps of each pass
};

struct PassagemPrevista {
    Passagem passagem;
    VereditoDeCopia copia;
    std::vector<PontoDoOrcamento> percurso; // empty unless asked
};

struct PrevisaoDoSatelite {
    std::vector<PassagemPrevista> passagens; // in time order
    std::optional<ErroSgp4> erro;            // the propagation failed: no passes
};

// The passes of `satelite` seen by `observador` as `pedido` asks. Throws
// the arithmetic errors of OrcamentoDaPassagem::ponto, and
// std::invalid_argument for a step not positive.
PrevisaoDoSatelite prevePassagens(const Sgp4 &satelite, const Observador &observador,
                                  const OrcamentoDaPassagem &orcamento, const PedidoDePassagens &pedido);
