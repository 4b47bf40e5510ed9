#include "execucao_passagens.h"

#include "erros.h"

#include <algorithm>
#include <cmath>

namespace {

// Older than this from the start, a set's prediction drifts by kilometres.
constexpr double DiasDeValidade = 30;

RelatorioDasPassagens cabecalho(const PedidoDasPassagens &pedido)
{
    RelatorioDasPassagens r;
    r.estacao = pedido.estacao;
    r.locator = pedido.locator;
    r.modo = pedido.modo;
    r.limiar = pedido.previsao.limiar;
    r.inicio = pedido.previsao.inicio;
    r.fim = pedido.previsao.fim;
    r.elevacaoMinima = pedido.previsao.elevacaoMinima;
    r.separador = pedido.radio.separador;
    r.escala = pedido.radio.escala;
    r.comPercurso = pedido.previsao.comPercurso;
    return r;
}

std::string nomeDoConjunto(const ConjuntoLido &conjunto)
{
    if (!conjunto.nome.empty())
        return conjunto.nome;
    if (conjunto.orbita)
        return conjunto.orbita->nome;
    return "conjunto da linha " + std::to_string(conjunto.linha);
}

void falhou(RelatorioDasPassagens &r, const std::string &satelite, const std::string &erro)
{
    PassagemDoSatelite entrada;
    entrada.satelite = satelite;
    entrada.erro = erro;
    r.passagens.push_back(std::move(entrada));
    r.sateliteFalhou = true;
}

void avisaDaEpoca(RelatorioDasPassagens &r, const std::string &satelite, const Sgp4 &sgp4)
{
    const double dias = std::abs(sgp4.minutosDesdeAEpoca(r.inicio)) / 1440;
    if (dias > DiasDeValidade)
        r.avisos.push_back("aviso: " + satelite + ": a época do conjunto fica a " + std::to_string(std::lround(dias))
                           + " dias do início; a previsão perde precisão");
}

// The satellite's passes with the budget at their ends; a failed
// propagation is its entry's error.
void acrescentaSatelite(RelatorioDasPassagens &r, const std::string &satelite, const Sgp4 &sgp4,
                        const Observador &observador, const OrcamentoDaPassagem &orcamento,
                        const PedidoDePassagens &pedido)
{
    PrevisaoDoSatelite previsao = prevePassagens(sgp4, observador, orcamento, pedido);
    if (previsao.erro)
        return falhou(r, satelite, mensagemDoErro(*previsao.erro));
    const EnlaceAoLongo enlace(sgp4, observador, orcamento);
    std::vector<PassagemDoSatelite> entradas;
    try {
        for (PassagemPrevista &prevista : previsao.passagens) {
            const Passagem &p = prevista.passagem;
            PassagemDoSatelite entrada;
            entrada.satelite = satelite;
            entrada.extremos = {enlace.ponto(p.aos.instante), enlace.ponto(p.tca.instante),
                                enlace.ponto(p.los.instante)};
            entrada.prevista = std::move(prevista);
            entradas.push_back(std::move(entrada));
        }
    } catch (const ErroDePropagacao &erro) {
        return falhou(r, satelite, erro.what());
    }
    std::move(entradas.begin(), entradas.end(), std::back_inserter(r.passagens));
}

void acrescentaConjunto(RelatorioDasPassagens &r, const ConjuntoLido &conjunto, const Observador &observador,
                        const OrcamentoDaPassagem &orcamento, const PedidoDePassagens &pedido)
{
    const std::string satelite = nomeDoConjunto(conjunto);
    if (!conjunto.orbita)
        return falhou(r, satelite, conjunto.erro.value_or(std::string()));
    const Sgp4 sgp4(conjunto.orbita->sgp4);
    avisaDaEpoca(r, satelite, sgp4);
    acrescentaSatelite(r, satelite, sgp4, observador, orcamento, pedido);
}

bool antes(const PassagemDoSatelite &a, const PassagemDoSatelite &b)
{
    if (!a.prevista || !b.prevista)
        return !a.prevista && b.prevista;
    return a.prevista->passagem.aos.instante < b.prevista->passagem.aos.instante;
}

} // namespace

RelatorioDasPassagens executaPassagens(const PedidoDasPassagens &pedido)
{
    RelatorioDasPassagens r = cabecalho(pedido);
    std::optional<OrcamentoDaPassagem> orcamento;
    if (!tentaGuardandoErro(r.erro,
                            [&] { orcamento.emplace(pedido.radio.dados, pedido.radio.receptor, pedido.radio.escala); }))
        return r;
    const Observador observador(pedido.estacao);
    const bool calculou = tentaGuardandoErro(r.erro, [&] {
        for (const ConjuntoLido &conjunto : pedido.conjuntos)
            acrescentaConjunto(r, conjunto, observador, *orcamento, pedido.previsao);
    });
    if (!calculou)
        r.passagens.clear();
    std::stable_sort(r.passagens.begin(), r.passagens.end(), antes);
    return r;
}

SaidaDasPassagens passagensPedidas(const OpcoesDadas &opcoes, char separadorDoLocale, bool doLote)
{
    const PedidoDasPassagens pedido = montaPedidoDasPassagens(opcoes, separadorDoLocale, agora());
    RelatorioDasPassagens relatorio = executaPassagens(pedido);
    SaidaDasPassagens saida;
    if (doLote || pedido.radio.json)
        saida.relatorio = relatorioDasPassagensJson(relatorio, doLote);
    else
        saida.relatorio = relatorioDasPassagensTexto(relatorio).toStdString();
    saida.avisos = std::move(relatorio.avisos);
    saida.erro = relatorio.erro;
    saida.falhou = relatorio.erro || relatorio.sateliteFalhou;
    return saida;
}
