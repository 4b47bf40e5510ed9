/*
 * Follows one pass of one satellite from the command line. The set is picked and its passes
 * predicted, the radio and budget are worked out, and the result becomes an Acompanhamento that is
 * moved into the Acompanhador. From then on a local event loop drives everything: a timer starts
 * the cycles, signals bring each cycle, the end, a failure or a stop back to lambdas, and these
 * print through Linhas and Avisos and choose the exit status. One clock serves both the wait and
 * the cycles, so a rehearsal stays consistent.
 */
#include "cli/execucao_acompanhamento.h"

#include "cli/entrada_saida.h"
#include "cli/escritor_json.h"
#include "cli/sinais_de_parada.h"
#include "model/acompanhamento/passagem_acompanhada.h"
#include "model/numeros/texto_numerico.h"
#include "model/passagens/agenda_passagens.h"
#include "model/passagens/radio_do_satelite.h"
#include "model/textos/texto_legivel.h"
#include "radio/acompanhador.h"
#include "radio/radio_do_acompanhamento.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cctype>

namespace {

constexpr int SaidaSemAparelho = 1;
// Same value as SaidaSemAparelho, so the status alone does not tell the two apart. It also covers
// a set with an error and a follower that reports falhou.
constexpr int SaidaSemPassagem = 1;

bool soAlgarismos(const std::string &texto)
{
    // An empty text counts as a name, not a number. The cast is needed because isdigit is
    // undefined for negative values, which the bytes of an accented UTF-8 name can be where char
    // is signed.
    return !texto.empty()
        && std::all_of(texto.begin(), texto.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// Returns a reference into the request's own list, so the request must outlive it. Sets without an
// orbit are passed over, and among several matches the first in the list wins.
const ConjuntoLido &conjuntoPedido(const PedidoDeAcompanhamento &pedido)
{
    const std::string &dado = pedido.satelite;
    const QString nome = QString::fromStdString(dado).trimmed();
    for (const ConjuntoLido &c : pedido.passagens.conjuntos) {
        if (!c.orbita)
            continue;
        // The form of the text decides the comparison: "25544" is matched against the catalogue
        // number alone, anything else against the name, ignoring case and outer spaces.
        if (soAlgarismos(dado) ? std::to_string(c.orbita->catalogo) == dado
                               : QString::fromStdString(nomeDoConjunto(c)).compare(nome, Qt::CaseInsensitive) == 0)
            return c;
    }
    throw ErroDeValor(std::string("--") + OpcaoSatelite + ": nenhum conjunto do arquivo tem o nome ou o número '"
                      + textoLegivel(dado) + "'");
}

// Kept together because the caller needs both: the radio gives the tuning, the judgement the
// budget that predicts the level.
struct RadioEscolhido {
    RadioDoSatelite radio;
    JulgamentoDoSatelite julgamento;
};

RadioEscolhido radioDo(const SateliteDaAgenda &s, const PedidoDasPassagens &pedido)
{
    const RadiosPedidos &radios = pedido.radios;
    const auto escolha = radios.escolhas.find(s.catalogo);
    // A satellite with no entry among the choices gets a default-constructed one.
    RadioDoSatelite radio =
        radioDoSatelite(s.catalogo, radios.transmissores,
                        escolha == radios.escolhas.end() ? EscolhaDoSatelite{} : escolha->second, radios.padroes);
    const RadioDaEstacao estacao{pedido.radio.dados,   pedido.radio.receptor,  pedido.radio.escala,
                                 pedido.radios.bandas, pedido.previsao.limiar, pedido.previsao.cn0Dada};
    // Judged before the radio is moved into the result; the other way round it would read a
    // moved-from radio.
    JulgamentoDoSatelite julgamento = julgamentoDo(radio, estacao);
    return {std::move(radio), std::move(julgamento)};
}

// How the lines are written: text in the user's decimal sign, or JSON.
class Linhas {
public:
    // `comRotor`: a rotator was asked for, and its positions are written.
    Linhas(std::FILE *saida, bool json, char separador, bool comRotor)
        : saida_(saida), json_(json), separador_(separador), comRotor_(comRotor)
    {
    }

    void passagem(const std::string &nome, const Acompanhamento &a, const EscutaDoRadio &escuta) const;
    // `visivel`: between AOS and LOS, where a predicted level means something.
    void ciclo(const Medicao &m, bool visivel, const QStringList &erros) const;
    void resumo(const ResumoDaMedida &r) const;

private:
    std::string numero(long double valor) const { return formataFixo(valor, 18, 1, separador_); }
    void escreve(const std::string &linha) const { escreveLinha(saida_, linha); }

    std::FILE *saida_;
    bool json_;
    char separador_;
    bool comRotor_;
};

void Linhas::passagem(const std::string &nome, const Acompanhamento &a, const EscutaDoRadio &escuta) const
{
    const Passagem &p = a.passagem();
    // In Hz. JSON gets it as it is, while the text divides by 1e6: 145800000 is shown as 145.8
    // MHz.
    const long double descida = a.sintonia().descidaNoSatelite();
    if (json_) {
        EscritorJson j(true);
        j.abreObjeto();
        j.chave("passagem").abreObjeto();
        j.chave("satelite").texto(nome);
        j.chave("aos").texto(escreveInstante(p.aos.instante));
        j.chave("los").texto(escreveInstante(p.los.instante));
        j.chave("descida").numero(descida);
        j.chave("modo").texto(escuta.modo.toStdString());
        j.chave("virado").logico(a.virado());
        j.fechaObjeto();
        j.fechaObjeto();
        escreve(j.termina());
        return;
    }
    escreve("acompanhando " + textoLegivel(nome) + ": AOS " + escreveInstante(p.aos.instante) + ", LOS "
            + escreveInstante(p.los.instante) + ", descida " + formataFixo(descida / 1e6L, 18, 6, separador_) + " MHz "
            + escuta.modo.toStdString() + (a.virado() ? ", rotor pelo outro lado do zênite" : ""));
}

// JSON writes the same keys in each cycle, with null for what is absent, so a reader can rely on
// them; the text drops the absent part. The errors go only into the JSON line, as the text reader
// gets them from Avisos.
void Linhas::ciclo(const Medicao &m, bool visivel, const QStringList &erros) const
{
    const CicloDoAcompanhamento &c = m.ciclo;
    if (json_) {
        EscritorJson j(true);
        j.abreObjeto();
        j.chave("ciclo").abreObjeto();
        j.chave("instante").texto(escreveInstante(c.instante));
        j.chave("azimute").numero(c.visada.azimute);
        j.chave("elevacao").numero(c.visada.elevacao);
        j.chave("descida").inteiro(c.radio.descida);
        j.chave("subida");
        if (c.radio.subida)
            j.inteiro(*c.radio.subida);
        else
            j.nulo();
        j.chave("rotor");
        // A cycle can carry a rotator position even when no rotator was asked for, so both
        // conditions are needed.
        if (c.rotor && comRotor_) {
            j.abreObjeto();
            j.chave("azimute").numero(c.rotor->azimute);
            j.chave("elevacao").numero(c.rotor->elevacao);
            j.fechaObjeto();
        } else {
            j.nulo();
        }
        j.chave("previsto");
        if (visivel)
            j.numero(c.previsto);
        else
            j.nulo();
        j.chave("medido").numeroOuNulo(m.medido);
        j.chave("erros").abreLista();
        for (const QString &erro : erros)
            j.texto(erro.toStdString());
        j.fechaLista();
        j.fechaObjeto();
        j.fechaObjeto();
        escreve(j.termina());
        return;
    }
    std::string linha = escreveInstante(c.instante) + "  az " + numero(c.visada.azimute) + "°  el "
        + numero(c.visada.elevacao) + "°  descida " + std::to_string(c.radio.descida) + " Hz";
    if (c.radio.subida)
        linha += "  subida " + std::to_string(*c.radio.subida) + " Hz";
    if (c.rotor && comRotor_)
        linha += "  rotor " + numero(c.rotor->azimute) + "° " + numero(c.rotor->elevacao) + "°";
    if (visivel)
        linha += "  previsto " + numero(c.previsto) + " dBm";
    if (m.medido)
        linha += "  medido " + numero(*m.medido) + " dBm";
    escreve(linha);
}

// With no summary text JSON gets a null, and the text output a fixed sentence, so the run still
// ends with a line.
void Linhas::resumo(const ResumoDaMedida &r) const
{
    const std::optional<std::string> texto = r.texto(separador_);
    if (json_) {
        EscritorJson j(true);
        j.abreObjeto();
        j.chave("resumo").abreObjeto();
        j.chave("leituras").inteiro(r.leituras());
        j.chave("diferencaMedia").numeroOuNulo(r.diferencaMedia());
        j.chave("texto").textoOuNulo(texto);
        j.fechaObjeto();
        j.fechaObjeto();
        escreve(j.termina());
        return;
    }
    escreve(texto.value_or("nenhum nível medido na passagem"));
}

// The clock of the run: the system's, or for a rehearsal from --start, one
// that starts there and runs `velocidade` times faster.
Acompanhador::Relogio relogioDo(const PedidoDeAcompanhamento &pedido)
{
    if (!pedido.ensaio)
        return [] { return agora(); };
    // The steady clock measures the elapsed time, so a change of the system's time during a
    // rehearsal does not make it jump.
    const auto partida = std::chrono::steady_clock::now();
    const Instante inicio = pedido.passagens.previsao.inicio;
    const int velocidade = pedido.velocidade;
    // Captured by value, as the returned clock outlives this function's locals.
    return [partida, inicio, velocidade] {
        const auto decorrido = std::chrono::steady_clock::now() - partida;
        // Multiplied before the cut to milliseconds, so fractions are not lost: at speed 60, 0.5
        // ms of real time gives 30 ms, not 0.
        return inicio + std::chrono::duration_cast<std::chrono::milliseconds>(decorrido * velocidade);
    };
}

// A device's messages once each, until they change.
class Avisos {
public:
    explicit Avisos(std::FILE *erros) : erros_(erros) {}
    void diz(const QString &mensagem) const
    {
        std::fprintf(erros_, "downlink-calc: %s\n", mensagem.toUtf8().constData());
        std::fflush(erros_);
    }
    // Compares the whole list with the last one, so one new message repeats the others beside it.
    // An empty list prints nothing but is remembered: a failure that clears and comes back is said
    // again.
    void dizSeMudou(const QStringList &erros)
    {
        if (erros == ultimos_)
            return;
        ultimos_ = erros;
        for (const QString &erro : erros)
            diz(erro);
    }

private:
    std::FILE *erros_;
    QStringList ultimos_;
};

} // namespace

int acompanhaAPassagem(const PedidoDeAcompanhamento &pedido, std::FILE *saida, std::FILE *erros)
{
    const PedidoDasPassagens &passagens = pedido.passagens;
    const PedidoDePassagens &previsao = passagens.previsao;
    const ConjuntoLido &conjunto = conjuntoPedido(pedido);
    Avisos avisos(erros);
    // Holds just the chosen set, hence front() below. The satellite and the pass are used by
    // reference or pointer, so the agenda must stay alive while they are.
    const AgendaDePassagens agenda({conjunto}, passagens.estacao, previsao.inicio, previsao.fim,
                                   previsao.elevacaoMinima);
    const SateliteDaAgenda &satelite = agenda.satelites().front();
    // Must come before sgp4 is dereferenced below.
    if (satelite.erro) {
        avisos.diz(QString::fromStdString(textoLegivel(satelite.nome) + ": " + *satelite.erro));
        return SaidaSemPassagem;
    }
    const GeometriaDaPassagem *passagem = passagemAAcompanhar(satelite.passagens, previsao.inicio);
    if (!passagem) {
        avisos.diz(QString::fromStdString("nenhuma passagem de " + textoLegivel(satelite.nome) + " até "
                                          + escreveInstante(previsao.fim)));
        return SaidaSemPassagem;
    }

    const RadioEscolhido escolhido = radioDo(satelite, passagens);
    RadioDoAcompanhamento doAcompanhamento =
        radioDoAcompanhamento(escolhido.radio, passagens.radio.dados.frequencia, passagens.modo,
                              passagens.radio.receptor.larguraBanda, passagens.radio.escala);
    // Copied out because both the opening line and the Acompanhador need it.
    const EscutaDoRadio escuta = doAcompanhamento.escuta;
    Acompanhamento acompanhamento(*satelite.sgp4, agenda.observador(), passagem->passagem,
                                  escolhido.julgamento.orcamento, std::move(doAcompanhamento.sintonia),
                                  pedido.opcoesDoRotor);
    const Linhas linhas(saida, passagens.radio.json, passagens.radio.separador, pedido.rotor.has_value());
    // Printed while acompanhamento is still here: it is moved into the Acompanhador further down.
    linhas.passagem(nomeDoConjunto(conjunto), acompanhamento, escuta);

    // Both objects are always built, but only a device asked for is connected and handed on; the
    // other goes as a null pointer. They are declared before the Acompanhador, so they are
    // destroyed after it.
    RadioHamlib radio;
    RotorHamlib rotor;
    // Hooked up before conecta, so that a failure during the connection is reported too.
    for (ConexaoHamlib *c : {&radio.conexao(), &rotor.conexao()})
        QObject::connect(c, &ConexaoHamlib::caiu, c, [&avisos](const QString &m) { avisos.diz(m); });
    if (pedido.rig)
        radio.conexao().conecta(QString::fromStdString(pedido.rig->host), static_cast<quint16>(pedido.rig->porta));
    if (pedido.rotor)
        rotor.conexao().conecta(QString::fromStdString(pedido.rotor->host), static_cast<quint16>(pedido.rotor->porta));

    // A rehearsal's time starts running at this call.
    const Acompanhador::Relogio relogio = relogioDo(pedido);
    Acompanhador acompanhador(std::move(acompanhamento), escuta, pedido.rig ? &radio : nullptr,
                              pedido.rotor ? &rotor : nullptr, relogio);
    QEventLoop laco;
    // These lambdas capture locals by reference, which holds because the function stays in
    // laco.exec() until the end. They ask the Acompanhador for the state, as the local one was
    // moved away.
    QObject::connect(&acompanhador, &Acompanhador::cicloFeito, &laco, [&](const Medicao &m, const QStringList &e) {
        avisos.dizSeMudou(e);
        const Acompanhamento &a = acompanhador.acompanhamento();
        const Instante t = m.ciclo.instante;
        linhas.ciclo(m, !a.antesDoAos(t) && !a.terminou(t), e);
    });
    QObject::connect(&acompanhador, &Acompanhador::terminou, &laco, [&] {
        linhas.resumo(acompanhador.acompanhamento().resumo());
        laco.exit(acompanhador.algumAparelhoRespondeu() ? 0 : SaidaSemAparelho);
    });
    QObject::connect(&acompanhador, &Acompanhador::falhou, &laco, [&](const QString &m) {
        avisos.diz(m);
        laco.exit(SaidaSemPassagem);
    });
    // In place before the wait begins, so a signal that comes ahead of the pass also ends the run
    // with a summary.
    SinaisDeParada sinais;
    QObject::connect(&sinais, &SinaisDeParada::parou, &laco, [&](int sinal) {
        acompanhador.para();
        linhas.resumo(acompanhador.acompanhamento().resumo());
        // SIGINT, 2, gives 130 and SIGTERM, 15, gives 143.
        laco.exit(128 + sinal);
    });

    // The wait is in the run's time and is divided by the speed for the real timer: 600 s at speed
    // 60 is 10 s. max(1, ...) rules out a division by zero, and a start already past gives a
    // negative wait, raised to 0 to begin at once.
    const auto espera = inicioDoAcompanhamento(passagem->passagem) - relogio();
    const auto esperaReal = std::max<std::chrono::milliseconds>(
        std::chrono::milliseconds(0),
        std::chrono::duration_cast<std::chrono::milliseconds>(espera / std::max(1, pedido.velocidade)));
    // Even a zero delay fires only once the loop runs, so inicia is called inside exec(), where
    // laco.exit() takes effect.
    QTimer::singleShot(esperaReal, &acompanhador, [&] { acompanhador.inicia(pedido.ciclo); });
    return laco.exec();
}
