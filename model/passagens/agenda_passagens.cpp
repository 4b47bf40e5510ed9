/*
 * Works out, for many satellites over one station, the passes and their sunlight, then judges
 * those passes against radio budgets. The costly half runs once per set: sateliteDaAgenda
 * propagates and satelitesDaAgenda spreads it over threads, handing results back in set order. The
 * cheap half, avalia, reads the stored geometry and can be repeated for each radio. Satellites,
 * judgements and the indices in PassagemDaAgenda are tied by position alone, so their order must
 * not change. Passes sampled only at their ends need amostraOQueOJulgamentoPede before avalia,
 * with the same judgements.
 */
#include "model/passagens/agenda_passagens.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

// Fills the result in stages and returns at the first refusal, so the fields set by then (name,
// epoch distance, catalogue number) remain beside the error, with no passes.
SateliteDaAgenda sateliteDaAgenda(const ConjuntoLido &conjunto, const Observador &observador, Instante inicio,
                                  Instante fim, double elevacaoMinima, Amostragem amostragem)
{
    SateliteDaAgenda satelite;
    satelite.nome = nomeDoConjunto(conjunto);
    satelite.sgp4 = conjunto.sgp4;
    if (!conjunto.sgp4) {
        // An empty message still leaves `erro` holding a value, so a refused set is recognisable
        // by `erro` even when the set brought no text.
        satelite.erro = conjunto.erro.value_or(std::string());
        return satelite;
    }
    const Sgp4 &sgp4 = *satelite.sgp4;
    // Set before the age check, so that a set refused for its age still reports how old it is and
    // antigo() can answer.
    satelite.diasDaEpoca = diasDaEpoca(sgp4, inicio);
    satelite.catalogo = conjunto.orbita ? conjunto.orbita->catalogo : 0;
    satelite.erro = recusaPelaIdade(sgp4, inicio, fim);
    if (satelite.erro)
        return satelite;
    GeometriaDoSatelite geometria = geometriaDoSatelite(sgp4, observador, inicio, fim, elevacaoMinima, amostragem);
    if (geometria.erro)
        satelite.erro = mensagemDoErro(*geometria.erro);
    // The passes are moved into the satellite only after every one has its sunlight. If
    // propagation throws midway, `passagens` is still empty, and avalia skips a satellite without
    // passes.
    try {
        for (const GeometriaDaPassagem &g : geometria.passagens)
            satelite.iluminacao.push_back(iluminacaoDaPassagem(sgp4, g.passagem));
    } catch (const ErroDePropagacao &erro) {
        satelite.erro = erro.what();
        return satelite;
    }
    satelite.passagens = std::move(geometria.passagens);
    return satelite;
}

bool satelitesDaAgenda(const std::vector<ConjuntoLido> &conjuntos, const Estacao &estacao, Instante inicio,
                       Instante fim, double elevacaoMinima, const Paralelismo &paralelismo,
                       const std::function<bool(std::size_t, SateliteDaAgenda &&)> &entrega)
{
    // One observer is shared by reference among all the tasks; it and the other captured arguments
    // live until resultadosEmOrdem returns.
    const Observador observador(estacao);
    return resultadosEmOrdem<SateliteDaAgenda>(
        conjuntos.size(), paralelismo,
        [&](std::size_t i) { return sateliteDaAgenda(conjuntos[i], observador, inicio, fim, elevacaoMinima); },
        entrega);
}

namespace {

InstanteDeCopia instanteDeCopia(const GeometriaDaPassagem &g, Instante instante)
{
    return {instante, g.elevacao(instante)};
}

// The verdict of a satellite that transmits only in sunlight: its copy
// interval cut to its longest lit part, the margin the best within it,
// where the range is shortest.
VereditoDeCopia soComSol(VereditoDeCopia veredito, const GeometriaDaPassagem &g, const IluminacaoDaPassagem &luz,
                         const JulgamentoDoSatelite &julgamento)
{
    // Without a copy interval there is nothing to cut, and naSombra stays as it was: darkness is
    // not the reason for this refusal.
    if (!veredito.intervalo)
        return veredito;
    const std::optional<TrechoIluminado> lit =
        maiorParteIluminada(veredito.intervalo->de.instante, veredito.intervalo->ate.instante, luz.trechos);
    if (!lit) {
        veredito.intervalo.reset();
        veredito.naSombra = true;
        return veredito;
    }
    // The ends are rebuilt from the lit part with their own elevations, and the duration is
    // recomputed to match.
    veredito.intervalo = IntervaloDeCopia{instanteDeCopia(g, lit->de), instanteDeCopia(g, lit->ate),
                                          std::chrono::duration_cast<std::chrono::milliseconds>(lit->ate - lit->de)};
    // The closest approach if it is lit, else the lit end nearest to it: with the TCA at 12:05 and
    // light from 12:07 to 12:10, the clamp gives 12:07.
    const Instante maisPerto = std::clamp(g.passagem.tca.instante, lit->de, lit->ate);
    // The threshold is read unchecked: avalia comes here only with a criterion, which it builds
    // only from a threshold.
    veredito.margemMaxima = julgamento.orcamento.cn0(g.distancia(maisPerto)) - *julgamento.limiar;
    return veredito;
}

// Only a verdict that copies within the pass, from when it is under way or
// only in sunlight, reads the range between the ends.
void amostraOSatelite(SateliteDaAgenda &satelite, const JulgamentoDoSatelite &julgamento, const Observador &observador,
                      Instante inicio)
{
    if (satelite.passagens.empty() || !julgamento.limiar)
        return;
    const CriterioDeCopia criterio(julgamento.orcamento, *julgamento.limiar);
    for (GeometriaDaPassagem &g : satelite.passagens) {
        // Light can begin or end anywhere inside a pass, so a satellite judged by sunlight needs
        // the samples whatever the two ends say.
        if (!julgamento.soComSol && criterio.julgaPelosExtremos(g, inicio))
            continue;
        if (const std::optional<ErroSgp4> erro = amostraAoLongo(g, *satelite.sgp4, observador)) {
            satelite.erro = mensagemDoErro(*erro);
            // One failed pass drops them all, even those already sampled. Both lists are emptied
            // together because the same index reads them.
            satelite.passagens.clear();
            satelite.iluminacao.clear();
            return;
        }
    }
}

// Whether `criterio` judges as a criterion for `julgamento` would: the
// same threshold, and C/N0 the same at every range.
bool mesmoCriterio(const std::optional<CriterioDeCopia> &criterio, const JulgamentoDoSatelite &julgamento)
{
    // The empty criterion is tested first, as it has nothing to compare. The judgement must have a
    // threshold; the caller handles the case without one beforehand.
    return criterio && criterio->limiar() == *julgamento.limiar && criterio->orcamento().mesmoCn0(julgamento.orcamento);
}

} // namespace

AgendaDePassagens::AgendaDePassagens(const std::vector<ConjuntoLido> &conjuntos, const Estacao &estacao,
                                     Instante inicio, Instante fim, double elevacaoMinima)
    : observador_(estacao), inicio_(inicio), fim_(fim), elevacaoMinima_(elevacaoMinima)
{
    satelites_.reserve(conjuntos.size());
    // Hand-over happens on this thread and in set order, so push_back needs no lock and position i
    // in satelites_ is set i.
    satelitesDaAgenda(conjuntos, estacao, inicio, fim, elevacaoMinima, {},
                      [this](std::size_t, SateliteDaAgenda &&satelite) {
                          satelites_.push_back(std::move(satelite));
                          return true;
                      });
}

AgendaDePassagens::AgendaDePassagens(const Estacao &estacao, Instante inicio, Instante fim, double elevacaoMinima,
                                     std::vector<SateliteDaAgenda> satelites)
    : observador_(estacao), inicio_(inicio), fim_(fim), elevacaoMinima_(elevacaoMinima),
      satelites_(std::move(satelites))
{
}

// Appending keeps the indices in lists already returned by avalia valid, but references obtained
// from satelites(), geometria() or iluminacao() may dangle once the vector grows. The next avalia
// needs judgements for the added satellites too.
void AgendaDePassagens::acrescenta(std::vector<SateliteDaAgenda> satelites)
{
    satelites_.insert(satelites_.end(), std::make_move_iterator(satelites.begin()),
                      std::make_move_iterator(satelites.end()));
}

// Changes the stored satellites in place. One that fails loses its passes, so lists from an
// earlier avalia may then point at passes that are gone and must be made again.
void AgendaDePassagens::amostraOQueOJulgamentoPede(const std::vector<JulgamentoDoSatelite> &julgamentos)
{
    if (julgamentos.size() != satelites_.size())
        throw std::invalid_argument("um julgamento por satélite");
    for (std::size_t s = 0; s < satelites_.size(); ++s)
        amostraOSatelite(satelites_[s], julgamentos[s], observador_, inicio_);
}

std::vector<PassagemDaAgenda> AgendaDePassagens::avalia(const std::vector<JulgamentoDoSatelite> &julgamentos) const
{
    if (julgamentos.size() != satelites_.size())
        throw std::invalid_argument("um julgamento por satélite");
    std::vector<PassagemDaAgenda> lista;
    std::optional<CriterioDeCopia> criterio; // of the satellite judged last, for the next on the same radio
    for (std::size_t s = 0; s < satelites_.size(); ++s) {
        const SateliteDaAgenda &satelite = satelites_[s];
        const JulgamentoDoSatelite &julgamento = julgamentos[s];
        // Skipped before any criterion is built, so a budget that cannot be computed raises no
        // error for a satellite with nothing to judge.
        if (satelite.passagens.empty())
            continue;
        // The criterion carries over between neighbours. For one budget and thresholds 40, 40,
        // none, 40, it is built for the first, reused for the second, dropped for the third and
        // built again for the fourth.
        if (!julgamento.limiar)
            criterio.reset();
        else if (!mesmoCriterio(criterio, julgamento))
            criterio.emplace(julgamento.orcamento, *julgamento.limiar);
        for (std::size_t p = 0; p < satelite.passagens.size(); ++p) {
            VereditoDeCopia veredito;
            // Stands only when there is no criterion; otherwise the whole verdict is replaced just
            // below.
            veredito.semCriterio = !criterio;
            if (criterio)
                veredito = criterio->veredito(satelite.passagens[p], inicio_);
            if (criterio && julgamento.soComSol)
                veredito = soComSol(veredito, satelite.passagens[p], satelite.iluminacao[p], julgamento);
            lista.push_back({s, p, veredito});
        }
    }
    // The list was filled satellite by satellite, so a stable sort is what keeps set order among
    // passes that rise at the same instant.
    std::stable_sort(lista.begin(), lista.end(), [this](const PassagemDaAgenda &a, const PassagemDaAgenda &b) {
        return geometria(a).passagem.aos.instante < geometria(b).passagem.aos.instante;
    });
    return lista;
}

std::vector<PassagemDaAgenda> AgendaDePassagens::avalia(const OrcamentoDaPassagem &orcamento, long double limiar) const
{
    // Gives every satellite an equal judgement, which lets consecutive ones share a criterion.
    return avalia(std::vector<JulgamentoDoSatelite>(satelites_.size(), JulgamentoDoSatelite{orcamento, limiar, false}));
}

double AgendaDePassagens::diasDaEpoca(const PassagemDaAgenda &p) const
{
    // The leading :: reaches the free function, which this member of the same name would otherwise
    // hide.
    return ::diasDaEpoca(*satelites_[p.satelite].sgp4, geometria(p).passagem.aos.instante);
}

// The samples at a step are the look angles at the same instants as a
// propagation at that step would give them.
std::vector<AmostraDaVisada> AgendaDePassagens::visadasDoPercurso(const PassagemDaAgenda &p,
                                                                  std::chrono::milliseconds passo) const
{
    const GeometriaDaPassagem &g = geometria(p);
    // Samples already at the requested step are returned as a copy, so the caller may keep them
    // after the agenda changes.
    if (g.passo == passo)
        return g.amostras;
    const Sgp4 &satelite = *satelites_[p.satelite].sgp4;
    std::vector<AmostraDaVisada> visadas;
    for (const Instante t : instantesDoPercurso(g.passagem, passo)) {
        const ResultadoVisada r = observador_.visada(satelite, t);
        // One instant that fails abandons the whole pass: the caller gets an exception, never a
        // track with a gap.
        if (r.erro)
            throw ErroDePropagacao(*r.erro);
        visadas.push_back({t, r.visada});
    }
    return visadas;
}

std::vector<PontoDoOrcamento> AgendaDePassagens::percurso(const PassagemDaAgenda &p,
                                                          const OrcamentoDaPassagem &orcamento,
                                                          std::chrono::milliseconds passo) const
{
    return orcamentoDasVisadas(visadasDoPercurso(p, passo), orcamento);
}

std::vector<PontoDoOrcamento> orcamentoDasVisadas(const std::vector<AmostraDaVisada> &visadas,
                                                  const OrcamentoDaPassagem &orcamento)
{
    std::vector<PontoDoOrcamento> pontos;
    pontos.reserve(visadas.size());
    for (const AmostraDaVisada &a : visadas)
        pontos.push_back(orcamento.ponto(a.instante, a.visada));
    return pontos;
}
