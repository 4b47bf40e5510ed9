#pragma once

#include "model/elementos/conjuntos_tle.h"
#include "model/orbita/estacao.h"
#include "model/orbita/referenciais.h"
#include "model/orbita/sgp4.h"
#include "model/orbita/tempo.h"
#include "model/passagens/copia.h"
#include "model/passagens/geometria_passagem.h"
#include "model/passagens/iluminacao.h"
#include "model/passagens/orcamento_passagem.h"
#include "model/passagens/tarefas_em_ordem.h"
#include "model/passagens/validade_do_conjunto.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The passes of many satellites over one station in an interval: where each
// satellite is, worked out once for the sets, the station and the interval,
// and judged again for each budget and threshold, which costs no propagation.

struct SateliteDaAgenda {
    std::string nome;                // the name line, else the set's own name, else where it starts
    long catalogo = 0;               // the set's catalogue number; 0 when it was refused
    std::optional<Sgp4> sgp4;        // none when the set was refused
    std::optional<std::string> erro; // the set was refused, is too old or did not propagate: no passes
    double diasDaEpoca = 0;          // from the start to the set's epoch, either way
    std::vector<GeometriaDaPassagem> passagens;
    std::vector<IluminacaoDaPassagem> iluminacao; // of each pass, in the order of passagens

    // Whether the set is too far from the start to be trusted.
    bool antigo() const { return foraDaValidade(diasDaEpoca); }
};

// The satellite of `conjunto` with every pass over `observador` between
// `inicio` and `fim` above `elevacaoMinima` degrees and their sunlight, as
// AgendaDePassagens keeps it, each pass sampled by `amostragem`. It
// propagates its own copy of the set's propagator (kept in `sgp4`), never
// the set's: sets may be worked out on several threads at once, each on one.
SateliteDaAgenda sateliteDaAgenda(const ConjuntoLido &conjunto, const Observador &observador, Instante inicio,
                                  Instante fim, double elevacaoMinima, Amostragem amostragem = Amostragem::AoLongo);

// The satellites of all `conjuntos` over `estacao`, as sateliteDaAgenda
// works each out, one set per task on paralelismo.linhas threads, each
// handed to entrega(i, satellite) in set order on the calling thread as
// soon as it and the sets before it are done; whatever the number of
// threads, the same satellites in the same order. Returns true when every
// set was handed over; false when paralelismo.cancelado turned true or
// entrega returned false, and then no set after is handed over.
//
// This is how a window finds passes without waiting for them: call it on a
// worker thread of its own (entrega then runs there, and posts what the
// window shows to the window's thread), with a flag the window sets when
// the sets, the station or the interval change (the sets under way then
// end, at most a set per thread, and the call returns false). Each
// hand-over is set i + 1 of conjuntos.size() done, for a progress bar, and
// its satellite's passes can be listed at once; on true,
// AgendaDePassagens(estacao, inicio, fim, elevacaoMinima, satellites) makes
// the agenda of them all, which the window judges again on its own thread
// for each radio, with no propagation. On false, drop what was handed
// over: a cancelled search leaves no half list. `conjuntos` must outlive
// the call and stay unchanged (a copy of the window's); the satellites share
// nothing with them, or with each other, and can move to another thread.
// An exception thrown for one set (std::bad_alloc) is thrown from here at
// its turn. Meanwhile memory holds at most tarefasAdiantadas(linhas)
// satellites beyond those handed over.
bool satelitesDaAgenda(const std::vector<ConjuntoLido> &conjuntos, const Estacao &estacao, Instante inicio,
                       Instante fim, double elevacaoMinima, const Paralelismo &paralelismo,
                       const std::function<bool(std::size_t, SateliteDaAgenda &&)> &entrega);

// What one satellite is judged by: its budget, the threshold of its
// downlink (none: no criterion, no verdict), and whether it transmits only
// in sunlight.
struct JulgamentoDoSatelite {
    OrcamentoDaPassagem orcamento;
    std::optional<long double> limiar;
    bool soComSol = false;
};

// One pass of one satellite and its verdict.
struct PassagemDaAgenda {
    std::size_t satelite; // in AgendaDePassagens::satelites()
    std::size_t passagem; // in that satellite's passagens
    VereditoDeCopia copia;
};

class AgendaDePassagens {
public:
    // Every pass of every set of `conjuntos` over `estacao` between `inicio`
    // and `fim` above `elevacaoMinima` degrees, a pass under way at `inicio`
    // whole, from its AOS before it. A set refused, too far from its epoch
    // (recusaPelaIdade), or that does not propagate, keeps its message and
    // the others go on. The sets are worked out on the machine's threads
    // (satelitesDaAgenda), and the call returns once all are.
    AgendaDePassagens(const std::vector<ConjuntoLido> &conjuntos, const Estacao &estacao, Instante inicio, Instante fim,
                      double elevacaoMinima);

    // The agenda of `satelites` worked out already by sateliteDaAgenda over
    // the same station, interval and minimum elevation, in set order.
    AgendaDePassagens(const Estacao &estacao, Instante inicio, Instante fim, double elevacaoMinima,
                      std::vector<SateliteDaAgenda> satelites);

    // The satellites of the sets after its own, worked out the same way, in
    // set order: a window lists the passes found so far as more come.
    void acrescenta(std::vector<SateliteDaAgenda> satelites);

    const std::vector<SateliteDaAgenda> &satelites() const { return satelites_; }
    const Observador &observador() const { return observador_; }
    Instante inicio() const { return inicio_; }
    Instante fim() const { return fim_; }
    double elevacaoMinima() const { return elevacaoMinima_; }

    const GeometriaDaPassagem &geometria(const PassagemDaAgenda &p) const
    {
        return satelites_[p.satelite].passagens[p.passagem];
    }

    // Every pass of every satellite, by AOS (in set order on a tie), with
    // its verdict by the satellite's own julgamentos[satellite]; a pass
    // under way at the start judged for what is still ahead of it
    // (CriterioDeCopia::veredito from the start). A satellite
    // that transmits only in sunlight is copiable in the longest lit part of
    // its copy interval, its margin the best within it; with no lit part,
    // its verdict is naSombra. Throws the arithmetic errors of
    // CriterioDeCopia, only when there is a pass to judge, and
    // std::invalid_argument when julgamentos is not one per satellite.
    std::vector<PassagemDaAgenda> avalia(const std::vector<JulgamentoDoSatelite> &julgamentos) const;

    // The samples along each pass sampled at its ends only whose verdict by
    // julgamentos needs them: avalia(julgamentos) then gives what it would
    // with every pass sampled along. A satellite whose samples do not
    // propagate gets the error sateliteDaAgenda would have given it, and no
    // passes. Throws as avalia().
    void amostraOQueOJulgamentoPede(const std::vector<JulgamentoDoSatelite> &julgamentos);

    // The same with one budget and threshold for every satellite.
    std::vector<PassagemDaAgenda> avalia(const OrcamentoDaPassagem &orcamento, long double limiar) const;

    // The days from the epoch of the set of `p` to its AOS.
    double diasDaEpoca(const PassagemDaAgenda &p) const;

    const IluminacaoDaPassagem &iluminacao(const PassagemDaAgenda &p) const
    {
        return satelites_[p.satelite].iluminacao[p.passagem];
    }

    // The look angles along the pass `p` at instantesDoPercurso(passagem,
    // passo): its samples, with no propagation, when they are at that step
    // (a near-Earth orbit's, at PassoDaGeometria); propagated for that pass
    // alone otherwise. A window keeps them while the pass stays selected and
    // works out only the budget over them for each radio. Throws
    // ErroDePropagacao, and std::invalid_argument for a step not positive.
    std::vector<AmostraDaVisada> visadasDoPercurso(const PassagemDaAgenda &p,
                                                   std::chrono::milliseconds passo = PassoDaGeometria) const;

    // The budget along the pass `p`: orcamentoDasVisadas over
    // visadasDoPercurso(p, passo). Throws as both.
    std::vector<PontoDoOrcamento> percurso(const PassagemDaAgenda &p, const OrcamentoDaPassagem &orcamento,
                                           std::chrono::milliseconds passo = PassoDaGeometria) const;

private:
    Observador observador_;
    Instante inicio_;
    Instante fim_;
    double elevacaoMinima_;
    std::vector<SateliteDaAgenda> satelites_;
};

// The budget at each of `visadas`, in their order. Throws as
// OrcamentoDaPassagem::ponto.
std::vector<PontoDoOrcamento> orcamentoDasVisadas(const std::vector<AmostraDaVisada> &visadas,
                                                  const OrcamentoDaPassagem &orcamento);
