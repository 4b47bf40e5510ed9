#pragma once

#include "model/passagens/agenda_passagens.h"

#include <QObject>

#include <chrono>
#include <cstddef>
#include <exception>
#include <memory>
#include <vector>

// Where the satellites are over the station, worked out on a thread of its
// own so that the window stays responsive while a catalogue's sets are
// propagated: progress is told as the sets are done, and the agenda grows
// by the satellites done, at most once an interval, so that the list fills
// as they come. A new request cancels the one under way, which ends on its
// own (at most a set per thread) and is dropped with its agenda: a
// cancelled run leaves nothing behind.
class CalculoDaAgenda : public QObject {
    Q_OBJECT

public:
    struct Pedido {
        std::vector<ConjuntoLido> conjuntos; // a copy: the window's may change meanwhile
        Estacao estacao;
        Instante inicio;
        Instante fim;
        double elevacaoMinima = 0;
    };

    // Often enough for the list to be seen filling, seldom enough that
    // listing it again costs the window little.
    static constexpr std::chrono::milliseconds IntervaloDoCrescimento{200};

    // Each run works its sets out on `linhas` threads (Paralelismo), and
    // its agenda grows at most once every `intervalo`.
    explicit CalculoDaAgenda(unsigned linhas = linhasDaMaquina(),
                             std::chrono::milliseconds intervalo = IntervaloDoCrescimento, QObject *pai = nullptr);
    // Cancels what is under way and waits only for the sets being worked
    // out now.
    ~CalculoDaAgenda() override;

    // Starts `pedido` on a thread of its own, in place of the run under way
    // and of the agenda.
    void calcula(Pedido pedido);
    // The run under way ends with no signal; the agenda is dropped.
    void cancela();
    // The request of the run under way; none when nothing is.
    const Pedido *emCurso() const;

    // The satellites of the sets done so far, in set order (none before the
    // first has grown it), every set's once the run has ended; it stays
    // until the next calcula or cancela.
    const AgendaDePassagens *agenda() const { return agenda_.get(); }
    // What the run that ended threw (terminou), if anything: then its
    // agenda is a part, not to be listed.
    std::exception_ptr falha() const { return falha_; }

signals:
    // `feitos` of `total` sets done, on the window's thread.
    void progrediu(std::size_t feitos, std::size_t total);
    // The agenda has the satellites of more sets, and more are to come.
    void cresceu();
    // Every set is done, or the run failed (falha).
    void terminou();

private:
    struct Corrida;

    void trabalha(Corrida &corrida);
    void avisa(Corrida &corrida);
    void avanca(Corrida &corrida);
    bool cresce(Corrida &corrida);
    void encerra(Corrida &corrida);

    unsigned linhas_;
    std::chrono::milliseconds intervalo_;
    std::chrono::steady_clock::time_point crescida_; // when the agenda last grew
    std::unique_ptr<Corrida> atual_;
    std::vector<std::unique_ptr<Corrida>> canceladas_; // ending on their own
    std::unique_ptr<AgendaDePassagens> agenda_;
    std::exception_ptr falha_;
};
