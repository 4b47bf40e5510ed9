#pragma once

#include "cli/guarda_das_passagens.h"
#include "cli/pedido_passagens.h"
#include "cli/relatorio_passagens.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

// A pass kept in a GuardaDasPassagens until the report takes it.
struct PassagemGuardada {
    Instante aos;
    std::size_t ordem; // in set order, then the set's own: the order of passes with the same AOS
    TrechoGuardado trecho;
};

// What a --passes run found, each entry's text kept in its
// GuardaDasPassagens: a few words a pass, however long its lines.
struct PassagensJulgadas {
    RelatorioDasPassagens relatorio;
    std::vector<TrechoGuardado> erros; // the satellites with their error, in set order
    // By AOS. In blocks: growing, it never holds two copies of itself.
    std::deque<PassagemGuardada> passagens;
};

// Every pass of every set of the request, each with its copy verdict and
// the budget at AOS, TCA and LOS, written by `forma` into `guarda` as soon
// as its set is judged. The sets are worked out on pedido.linhas threads
// (linhasParaConjuntos when none were asked for), one set per task, and
// come out the same whatever their number. A set
// refused or that does not propagate keeps its error in its entry and the
// others go on; an arithmetic error of the budget stops the run and is kept,
// with no entries. Each set is let go as soon as it is judged.
PassagensJulgadas julgaPassagens(PedidoDasPassagens pedido, const FormaDoRelatorio &forma, GuardaDasPassagens &guarda);

// The report of `julgadas` in `forma`, in pieces to `escreve`, each entry
// read back from `guarda`.
void escreveRelatorio(const PassagensJulgadas &julgadas, const FormaDoRelatorio &forma, GuardaDasPassagens &guarda,
                      const std::function<void(std::string_view)> &escreve);
