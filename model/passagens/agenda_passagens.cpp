#include "model/passagens/agenda_passagens.h"

#include <algorithm>
#include <cmath>

namespace {

SateliteDaAgenda sateliteDoConjunto(const ConjuntoLido &conjunto, const Observador &observador, Instante inicio,
                                    Instante fim, double elevacaoMinima)
{
    SateliteDaAgenda satelite;
    satelite.nome = nomeDoConjunto(conjunto);
    satelite.sgp4 = conjunto.sgp4;
    if (!conjunto.sgp4) {
        satelite.erro = conjunto.erro.value_or(std::string());
        return satelite;
    }
    const Sgp4 &sgp4 = *conjunto.sgp4;
    satelite.diasDaEpoca = std::abs(sgp4.minutosDesdeAEpoca(inicio)) / 1440;
    GeometriaDoSatelite geometria = geometriaDoSatelite(sgp4, observador, inicio, fim, elevacaoMinima);
    if (geometria.erro)
        satelite.erro = mensagemDoErro(*geometria.erro);
    satelite.passagens = std::move(geometria.passagens);
    return satelite;
}

} // namespace

AgendaDePassagens::AgendaDePassagens(const std::vector<ConjuntoLido> &conjuntos, const Estacao &estacao,
                                     Instante inicio, Instante fim, double elevacaoMinima)
    : observador_(estacao), inicio_(inicio), fim_(fim), elevacaoMinima_(elevacaoMinima)
{
    satelites_.reserve(conjuntos.size());
    for (const ConjuntoLido &conjunto : conjuntos)
        satelites_.push_back(sateliteDoConjunto(conjunto, observador_, inicio, fim, elevacaoMinima));
}

std::vector<PassagemDaAgenda> AgendaDePassagens::avalia(const OrcamentoDaPassagem &orcamento, long double limiar) const
{
    std::vector<PassagemDaAgenda> lista;
    std::optional<CriterioDeCopia> criterio;
    for (std::size_t s = 0; s < satelites_.size(); ++s) {
        for (std::size_t p = 0; p < satelites_[s].passagens.size(); ++p) {
            if (!criterio)
                criterio.emplace(orcamento, limiar);
            lista.push_back({s, p, criterio->veredito(satelites_[s].passagens[p])});
        }
    }
    std::stable_sort(lista.begin(), lista.end(), [this](const PassagemDaAgenda &a, const PassagemDaAgenda &b) {
        return geometria(a).passagem.aos.instante < geometria(b).passagem.aos.instante;
    });
    return lista;
}

// The samples are the look angles at the same instants as a propagation at
// PassoDaGeometria would give them.
std::vector<PontoDoOrcamento> AgendaDePassagens::percurso(const PassagemDaAgenda &p,
                                                          const OrcamentoDaPassagem &orcamento,
                                                          std::chrono::milliseconds passo) const
{
    const GeometriaDaPassagem &g = geometria(p);
    std::vector<PontoDoOrcamento> pontos;
    if (passo == PassoDaGeometria) {
        for (const AmostraDaVisada &a : g.amostras)
            pontos.push_back(orcamento.ponto(a.instante, a.visada));
        return pontos;
    }
    const EnlaceAoLongo enlace(*satelites_[p.satelite].sgp4, observador_, orcamento);
    for (const Instante t : instantesDoPercurso(g.passagem, passo))
        pontos.push_back(enlace.ponto(t));
    return pontos;
}
