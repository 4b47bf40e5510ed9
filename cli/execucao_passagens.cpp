#include "cli/execucao_passagens.h"

#include "model/numeros/erros.h"
#include "model/passagens/agenda_passagens.h"
#include "model/passagens/radio_do_satelite.h"
#include "model/passagens/validade_do_conjunto.h"
#include "model/textos/texto_legivel.h"

#include <algorithm>
#include <cmath>

namespace {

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
    r.avisos = pedido.radios.avisos;
    return r;
}

void falhou(RelatorioDasPassagens &r, const std::string &satelite, const std::string &erro)
{
    PassagemDoSatelite entrada;
    entrada.satelite = satelite;
    entrada.erro = erro;
    r.passagens.push_back(std::move(entrada));
    r.sateliteFalhou = true;
}

// How a warning about `s` starts: its name as the report shows it, for a
// terminal reads the standard error too.
std::string avisoSobre(const SateliteDaAgenda &s)
{
    return "aviso: " + textoLegivel(s.nome) + ": ";
}

// A set refused for its age has its error in place of the warning.
void avisaDasEpocas(RelatorioDasPassagens &r, const AgendaDePassagens &agenda)
{
    for (const SateliteDaAgenda &s : agenda.satelites()) {
        if (s.antigo() && !recusaPelaIdade(*s.sgp4, agenda.inicio(), agenda.fim()))
            r.avisos.push_back(avisoSobre(s) + "a época do conjunto fica a "
                               + std::to_string(std::lround(s.diasDaEpoca))
                               + " dias do início; a previsão perde precisão");
    }
}

// What each satellite of `agenda` is judged by, in its order.
struct RadiosDaAgenda {
    std::vector<RadioDoSatelite> radios;
    std::vector<JulgamentoDoSatelite> julgamentos;
};

const EscolhaDoSatelite *escolhaDo(const SateliteDaAgenda &s, const RadiosPedidos &radios)
{
    const auto escolha = radios.escolhas.find(s.catalogo);
    return escolha == radios.escolhas.end() ? nullptr : &escolha->second;
}

// A choice of --radios the satellite's radio could not take is said, not
// passed over in silence.
void avisaDaEscolha(RelatorioDasPassagens &r, const SateliteDaAgenda &s, const RadioDoSatelite &radio,
                    const EscolhaDoSatelite &escolha)
{
    const std::string satelite = avisoSobre(s) + "--" + OpcaoRadios;
    if (escolha.descida && (!radio.descida() || radio.descida()->uuid != *escolha.descida))
        r.avisos.push_back(satelite + " escolhe a descida '" + textoLegivel(*escolha.descida)
                           + "', que o satélite não tem; fica "
                           + (radio.descida() ? "a descida padrão" : "o rádio da janela principal"));
    if (escolha.eirp && !radio.descida())
        r.avisos.push_back(satelite
                           + " dá a EIRP de um satélite sem descida conhecida; fica a do rádio da janela "
                             "principal");
}

// A set refused has no catalogue number, and so no downlink of its own.
RadioDoSatelite radioDe(RelatorioDasPassagens &r, const SateliteDaAgenda &s, const RadiosPedidos &radios)
{
    if (s.catalogo == 0)
        return {};
    const EscolhaDoSatelite *escolha = escolhaDo(s, radios);
    RadioDoSatelite radio =
        radioDoSatelite(s.catalogo, radios.transmissores, escolha ? *escolha : EscolhaDoSatelite{}, radios.padroes);
    if (escolha)
        avisaDaEscolha(r, s, radio, *escolha);
    return radio;
}

RadiosDaAgenda radiosDaAgenda(RelatorioDasPassagens &r, const AgendaDePassagens &agenda,
                              const PedidoDasPassagens &pedido, const RadioDaEstacao &estacao)
{
    RadiosDaAgenda radios;
    for (const SateliteDaAgenda &s : agenda.satelites()) {
        radios.radios.push_back(radioDe(r, s, pedido.radios));
        radios.julgamentos.push_back(julgamentoDo(radios.radios.back(), estacao));
        r.comDescidas = r.comDescidas || radios.radios.back().descida();
    }
    return radios;
}

// A pass with the budget at its ends, and its track when asked for, by its
// satellite's own budget.
PassagemDoSatelite entradaDaPassagem(const AgendaDePassagens &agenda, const PassagemDaAgenda &p,
                                     const RadiosDaAgenda &radios, const PedidoDePassagens &pedido)
{
    const GeometriaDaPassagem &g = agenda.geometria(p);
    const OrcamentoDaPassagem &orcamento = radios.julgamentos[p.satelite].orcamento;
    const auto ponto = [&](std::size_t i) { return orcamento.ponto(g.amostras[i].instante, g.amostras[i].visada); };
    PassagemDoSatelite entrada;
    entrada.satelite = agenda.satelites()[p.satelite].nome;
    entrada.extremos = {ponto(0), ponto(g.indiceDoTca()), ponto(g.amostras.size() - 1)};
    std::vector<PontoDoOrcamento> percurso;
    if (pedido.comPercurso)
        percurso = agenda.percurso(p, orcamento, pedido.passo);
    entrada.prevista =
        PassagemPrevista{g.passagem, p.copia, radios.radios[p.satelite], agenda.iluminacao(p), std::move(percurso)};
    return entrada;
}

// The satellites with their error first, in set order, then every pass by
// AOS. A track that does not propagate is its satellite's error.
void acrescentaPassagens(RelatorioDasPassagens &r, const AgendaDePassagens &agenda, const RadiosDaAgenda &radios,
                         const PedidoDePassagens &pedido)
{
    std::vector<std::optional<std::string>> erros;
    for (const SateliteDaAgenda &s : agenda.satelites())
        erros.push_back(s.erro);
    std::vector<std::pair<std::size_t, PassagemDoSatelite>> entradas;
    for (const PassagemDaAgenda &p : agenda.avalia(radios.julgamentos)) {
        try {
            entradas.emplace_back(p.satelite, entradaDaPassagem(agenda, p, radios, pedido));
        } catch (const ErroDePropagacao &erro) {
            erros[p.satelite] = erro.what();
        }
    }
    for (std::size_t s = 0; s < erros.size(); ++s) {
        if (erros[s])
            falhou(r, agenda.satelites()[s].nome, *erros[s]);
    }
    for (auto &[satelite, entrada] : entradas) {
        if (!erros[satelite])
            r.passagens.push_back(std::move(entrada));
    }
}

// The catalogue number and designator of `conjunto`'s entries.
void identifica(std::vector<PassagemDoSatelite>::iterator de, std::vector<PassagemDoSatelite>::iterator ate,
                const ConjuntoLido &conjunto)
{
    if (!conjunto.orbita)
        return;
    for (auto entrada = de; entrada != ate; ++entrada) {
        entrada->catalogo = conjunto.orbita->catalogo;
        if (!conjunto.orbita->designador.empty())
            entrada->designador = conjunto.orbita->designador;
    }
}

// A satellite with its error before every pass.
bool antes(const PassagemDoSatelite &a, const PassagemDoSatelite &b)
{
    if (!a.prevista || !b.prevista)
        return !a.prevista && b.prevista;
    return a.prevista->passagem.aos.instante < b.prevista->passagem.aos.instante;
}

} // namespace

// One set at a time: a run keeps no set's geometry past its passes, so its
// memory does not grow with the file.
RelatorioDasPassagens executaPassagens(const PedidoDasPassagens &pedido)
{
    RelatorioDasPassagens r = cabecalho(pedido);
    const PedidoDePassagens &previsao = pedido.previsao;
    const RadioDaEstacao estacao{pedido.radio.dados,   pedido.radio.receptor, pedido.radio.escala,
                                 pedido.radios.bandas, previsao.limiar,       previsao.cn0Dada};
    const bool calculou = tentaGuardandoErro(r.erro, [&] {
        for (const ConjuntoLido &conjunto : pedido.conjuntos) {
            const AgendaDePassagens agenda({conjunto}, pedido.estacao, previsao.inicio, previsao.fim,
                                           previsao.elevacaoMinima);
            avisaDasEpocas(r, agenda);
            const std::size_t primeira = r.passagens.size();
            acrescentaPassagens(r, agenda, radiosDaAgenda(r, agenda, pedido, estacao), previsao);
            identifica(r.passagens.begin() + static_cast<std::ptrdiff_t>(primeira), r.passagens.end(), conjunto);
        }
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
