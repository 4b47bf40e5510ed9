#include "cli/execucao_passagens.h"

#include "cli/entrada_saida.h"
#include "model/numeros/erros.h"
#include "model/passagens/agenda_passagens.h"
#include "model/passagens/radio_do_satelite.h"
#include "model/passagens/tarefas_em_ordem.h"
#include "model/passagens/validade_do_conjunto.h"
#include "model/textos/texto_legivel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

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

// One set's part of the report, judged on a thread of its own.
struct ConjuntoJulgado {
    std::vector<std::string> avisos;
    bool comDescida = false;
    std::optional<std::string> erroAritmetico;                  // the run stops here
    std::optional<TrechoGuardado> erro;                         // the satellite with its error: no passes
    std::vector<std::pair<Instante, TrechoGuardado>> passagens; // by AOS
};

// Where and how the entries of every set are written.
struct EscritaDasEntradas {
    const RelatorioDasPassagens &relatorio;
    const FormaDoRelatorio &forma;
    GuardaDasPassagens &guarda;

    TrechoGuardado escreve(const PassagemDoSatelite &entrada) const
    {
        return guarda.guarda(forma.entrada(relatorio, entrada));
    }
};

// A set's entries, end to end, kept in one write: a write per pass was a
// system call per pass.
class EntradasDoConjunto {
public:
    explicit EntradasDoConjunto(const EscritaDasEntradas &escrita) : escrita_(escrita) {}

    void acrescenta(Instante aos, const PassagemDoSatelite &entrada)
    {
        const std::size_t inicio = texto_.size();
        texto_ += escrita_.forma.entrada(escrita_.relatorio, entrada);
        trechos_.emplace_back(aos, TrechoGuardado{inicio, texto_.size() - inicio});
    }

    // Where each entry was kept, by its pass's AOS.
    std::vector<std::pair<Instante, TrechoGuardado>> guarda()
    {
        const std::uint64_t inicio = escrita_.guarda.guarda(texto_).inicio;
        for (auto &[aos, trecho] : trechos_)
            trecho.inicio += inicio;
        return std::move(trechos_);
    }

private:
    const EscritaDasEntradas &escrita_;
    std::string texto_;
    std::vector<std::pair<Instante, TrechoGuardado>> trechos_;
};

// How a warning about `s` starts: its name as the report shows it, for a
// terminal reads the standard error too.
std::string avisoSobre(const SateliteDaAgenda &s)
{
    return "aviso: " + textoLegivel(s.nome) + ": ";
}

// A set refused for its age has its error in place of the warning.
void avisaDasEpocas(ConjuntoJulgado &julgado, const AgendaDePassagens &agenda)
{
    for (const SateliteDaAgenda &s : agenda.satelites()) {
        if (s.antigo() && !recusaPelaIdade(*s.sgp4, agenda.inicio(), agenda.fim()))
            julgado.avisos.push_back(avisoSobre(s) + "a época do conjunto fica a "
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
void avisaDaEscolha(ConjuntoJulgado &julgado, const SateliteDaAgenda &s, const RadioDoSatelite &radio,
                    const EscolhaDoSatelite &escolha)
{
    const std::string satelite = avisoSobre(s) + "--" + OpcaoRadios;
    if (escolha.descida && (!radio.descida() || radio.descida()->uuid != *escolha.descida))
        julgado.avisos.push_back(satelite + " escolhe a descida '" + textoLegivel(*escolha.descida)
                                 + "', que o satélite não tem; fica "
                                 + (radio.descida() ? "a descida padrão" : "o rádio da janela principal"));
    if (escolha.eirp && !radio.descida())
        julgado.avisos.push_back(satelite
                                 + " dá a EIRP de um satélite sem descida conhecida; fica a do rádio da janela "
                                   "principal");
}

// A set refused has no catalogue number, and so no downlink of its own.
RadioDoSatelite radioDe(ConjuntoJulgado &julgado, const SateliteDaAgenda &s, const RadiosPedidos &radios)
{
    if (s.catalogo == 0)
        return {};
    const EscolhaDoSatelite *escolha = escolhaDo(s, radios);
    RadioDoSatelite radio =
        radioDoSatelite(s.catalogo, radios.transmissores, escolha ? *escolha : EscolhaDoSatelite{}, radios.padroes);
    if (escolha)
        avisaDaEscolha(julgado, s, radio, *escolha);
    return radio;
}

RadiosDaAgenda radiosDaAgenda(ConjuntoJulgado &julgado, const AgendaDePassagens &agenda,
                              const PedidoDasPassagens &pedido, const RadioDaEstacao &estacao)
{
    RadiosDaAgenda radios;
    for (const SateliteDaAgenda &s : agenda.satelites()) {
        radios.radios.push_back(radioDe(julgado, s, pedido.radios));
        radios.julgamentos.push_back(julgamentoDo(radios.radios.back(), estacao));
        julgado.comDescida = julgado.comDescida || radios.radios.back().descida();
    }
    return radios;
}

// The catalogue number and designator of `conjunto`'s entry.
void identifica(PassagemDoSatelite &entrada, const ConjuntoLido &conjunto)
{
    if (!conjunto.orbita)
        return;
    entrada.catalogo = conjunto.orbita->catalogo;
    if (!conjunto.orbita->designador.empty())
        entrada.designador = conjunto.orbita->designador;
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

// Each pass written as it is judged; a track that does not propagate is
// its satellite's error, the last one met, and then its passes are dropped.
void acrescentaPassagens(ConjuntoJulgado &julgado, const AgendaDePassagens &agenda, const RadiosDaAgenda &radios,
                         const ConjuntoLido &conjunto, const PedidoDePassagens &pedido,
                         const EscritaDasEntradas &escrita)
{
    const SateliteDaAgenda &satelite = agenda.satelites().front();
    std::optional<std::string> erro = satelite.erro;
    EntradasDoConjunto entradas(escrita);
    for (const PassagemDaAgenda &p : agenda.avalia(radios.julgamentos)) {
        try {
            PassagemDoSatelite entrada = entradaDaPassagem(agenda, p, radios, pedido);
            identifica(entrada, conjunto);
            if (!erro)
                entradas.acrescenta(entrada.prevista->passagem.aos.instante, entrada);
        } catch (const ErroDePropagacao &falha) {
            erro = falha.what();
        }
    }
    if (!erro) {
        julgado.passagens = entradas.guarda();
        return;
    }
    PassagemDoSatelite falhou;
    falhou.satelite = satelite.nome;
    falhou.erro = erro;
    identifica(falhou, conjunto);
    julgado.erro = escrita.escreve(falhou);
}

// What one set needs from the run, shared by every thread and never changed.
struct Julgamento {
    const PedidoDasPassagens &pedido;
    const Observador observador;
    const RadioDaEstacao estacao;
    const EscritaDasEntradas escrita;
};

// The set's own agenda: a run keeps no set's geometry past its passes, so
// its memory does not grow with the file. Each pass is judged once, so it
// is sampled along only where its verdict reads between its ends.
ConjuntoJulgado julgaConjunto(const ConjuntoLido &conjunto, const Julgamento &j)
{
    const PedidoDePassagens &previsao = j.pedido.previsao;
    std::vector<SateliteDaAgenda> satelites;
    satelites.push_back(sateliteDaAgenda(conjunto, j.observador, previsao.inicio, previsao.fim, previsao.elevacaoMinima,
                                         Amostragem::NosExtremos));
    AgendaDePassagens agenda(j.pedido.estacao, previsao.inicio, previsao.fim, previsao.elevacaoMinima,
                             std::move(satelites));
    ConjuntoJulgado julgado;
    avisaDasEpocas(julgado, agenda);
    tentaGuardandoErro(julgado.erroAritmetico, [&] {
        const RadiosDaAgenda radios = radiosDaAgenda(julgado, agenda, j.pedido, j.estacao);
        agenda.amostraOQueOJulgamentoPede(radios.julgamentos);
        acrescentaPassagens(julgado, agenda, radios, conjunto, previsao, j.escrita);
    });
    return julgado;
}

// Each set's part, in set order: its warnings, and its entries in the
// report's order; false at an arithmetic error, which stops the run.
bool acrescenta(PassagensJulgadas &julgadas, ConjuntoJulgado &&julgado)
{
    RelatorioDasPassagens &r = julgadas.relatorio;
    std::move(julgado.avisos.begin(), julgado.avisos.end(), std::back_inserter(r.avisos));
    r.comDescidas = r.comDescidas || julgado.comDescida;
    if (julgado.erroAritmetico) {
        r.erro = std::move(julgado.erroAritmetico);
        return false;
    }
    if (julgado.erro) {
        julgadas.erros.push_back(*julgado.erro);
        r.sateliteFalhou = true;
    }
    for (const auto &[aos, trecho] : julgado.passagens)
        julgadas.passagens.push_back({aos, julgadas.passagens.size(), trecho});
    return true;
}

bool antes(const PassagemGuardada &a, const PassagemGuardada &b)
{
    return a.aos != b.aos ? a.aos < b.aos : a.ordem < b.ordem;
}

} // namespace

PassagensJulgadas julgaPassagens(PedidoDasPassagens pedido, const FormaDoRelatorio &forma, GuardaDasPassagens &guarda)
{
    std::vector<ConjuntoLido> conjuntos = std::move(pedido.conjuntos);
    // The entries are written by the header as the request gives it; the
    // run's own, growing as the sets are handed over, is not read by them.
    const RelatorioDasPassagens doPedido = cabecalho(pedido);
    PassagensJulgadas julgadas{doPedido, {}, {}};
    const PedidoDePassagens &previsao = pedido.previsao;
    const Julgamento julgamento{pedido,
                                Observador(pedido.estacao),
                                {pedido.radio.dados, pedido.radio.receptor, pedido.radio.escala, pedido.radios.bandas,
                                 previsao.limiar, previsao.cn0Dada},
                                {doPedido, forma, guarda}};
    const bool calculou = resultadosEmOrdem<ConjuntoJulgado>(
        conjuntos.size(), Paralelismo{pedido.linhas.value_or(linhasParaConjuntos(conjuntos.size())), nullptr},
        [&](std::size_t i) {
            ConjuntoJulgado julgado = julgaConjunto(conjuntos[i], julgamento);
            // Each set is let go once judged: the run ends holding only the
            // small records of the passes found.
            conjuntos[i] = ConjuntoLido();
            return julgado;
        },
        [&](std::size_t, ConjuntoJulgado &&julgado) { return acrescenta(julgadas, std::move(julgado)); });
    if (!calculou) {
        julgadas.erros.clear();
        julgadas.passagens.clear();
    }
    std::sort(julgadas.passagens.begin(), julgadas.passagens.end(), antes);
    return julgadas;
}

void escreveRelatorio(const PassagensJulgadas &julgadas, const FormaDoRelatorio &forma, GuardaDasPassagens &guarda,
                      const std::function<void(std::string_view)> &escreve)
{
    const RelatorioDasPassagens &r = julgadas.relatorio;
    const bool semEntradas = julgadas.erros.empty() && julgadas.passagens.empty();
    escreve(forma.antes(r, semEntradas));
    std::string texto;
    bool primeira = true;
    const auto entrada = [&](const TrechoGuardado &trecho) {
        if (!primeira)
            escreve(forma.entreEntradas());
        primeira = false;
        guarda.le(trecho, texto);
        escreve(texto);
    };
    for (const TrechoGuardado &trecho : julgadas.erros)
        entrada(trecho);
    for (const PassagemGuardada &passagem : julgadas.passagens)
        entrada(passagem.trecho);
    escreve(forma.depois(r, semEntradas));
}

namespace {

std::unique_ptr<FormaDoRelatorio> formaPedida(const PedidoDasPassagens &pedido, bool doLote)
{
    if (doLote || pedido.radio.json)
        return formaDeJson(doLote);
    return formaDeTexto();
}

} // namespace

SaidaDasPassagens passagensPedidas(const OpcoesDadas &opcoes, char separadorDoLocale, bool doLote)
{
    PedidoDasPassagens pedido = montaPedidoDasPassagens(opcoes, separadorDoLocale, agora());
    const std::unique_ptr<FormaDoRelatorio> forma = formaPedida(pedido, doLote);
    const std::unique_ptr<GuardaDasPassagens> guarda = guardaNaMemoria();
    PassagensJulgadas julgadas = julgaPassagens(std::move(pedido), *forma, *guarda);
    SaidaDasPassagens saida;
    escreveRelatorio(julgadas, *forma, *guarda, [&](std::string_view texto) { saida.relatorio.append(texto); });
    RelatorioDasPassagens &r = julgadas.relatorio;
    saida.avisos = std::move(r.avisos);
    saida.erro = r.erro;
    saida.falhou = r.erro || r.sateliteFalhou;
    return saida;
}

bool escrevePassagensPedidas(const OpcoesDadas &opcoes, char separadorDoLocale, std::FILE *saida, std::FILE *erros)
{
    PedidoDasPassagens pedido = montaPedidoDasPassagens(opcoes, separadorDoLocale, agora());
    const std::unique_ptr<FormaDoRelatorio> forma = formaPedida(pedido, false);
    const std::unique_ptr<GuardaDasPassagens> guarda = guardaEmArquivo();
    const PassagensJulgadas julgadas = julgaPassagens(std::move(pedido), *forma, *guarda);
    const RelatorioDasPassagens &r = julgadas.relatorio;
    for (const std::string &aviso : r.avisos)
        std::fprintf(erros, "downlink-calc: %s\n", aviso.c_str());
    // Past a failed write the rest would fail too: confereEscrita says why.
    escreveRelatorio(julgadas, *forma, *guarda, [saida](std::string_view texto) {
        if (!std::ferror(saida))
            std::fwrite(texto.data(), 1, texto.size(), saida);
    });
    confereEscrita(saida);
    if (r.erro)
        std::fprintf(erros, "downlink-calc: %s\n", r.erro->c_str());
    return r.erro || r.sateliteFalhou;
}
