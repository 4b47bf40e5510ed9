#pragma once

#include "model/passagens/agenda_passagens.h"

#include <QObject>

#include <atomic>
#include <cstddef>
#include <exception>
#include <memory>
#include <thread>
#include <vector>

// Where the satellites are over the station, worked out on a thread of its
// own so that the window stays responsive while a catalogue's sets are
// propagated: progress is told as the sets are done, and the agenda is
// handed over whole when they all are. A new request cancels the one under
// way, which ends on its own (at most a set per thread) and is dropped: a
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

    // Each run works its sets out on `linhas` threads (Paralelismo).
    explicit CalculoDaAgenda(unsigned linhas = linhasDaMaquina(), QObject *pai = nullptr);
    // Cancels what is under way and waits only for the sets being worked
    // out now.
    ~CalculoDaAgenda() override;

    // Starts `pedido` on a thread of its own, the run under way cancelled.
    void calcula(Pedido pedido);
    // The run under way ends with no agenda and no signal.
    void cancela();
    // The request of the run under way; none when nothing is.
    const Pedido *emCurso() const;

    // The agenda of the run that has just ended (terminou), once; rethrows
    // what the run threw.
    std::unique_ptr<AgendaDePassagens> tomaAgenda();

signals:
    // `feitos` of `total` sets done, on the window's thread.
    void progrediu(std::size_t feitos, std::size_t total);
    // Every set is done: tomaAgenda has them.
    void terminou();

private:
    struct Corrida;

    void trabalha(Corrida &corrida);
    void avisaProgresso(Corrida &corrida);
    void mostraProgresso(Corrida &corrida);
    void encerra(Corrida &corrida);

    unsigned linhas_;
    std::unique_ptr<Corrida> atual_;
    std::vector<std::unique_ptr<Corrida>> canceladas_; // ending on their own
    std::unique_ptr<AgendaDePassagens> pronta_;
    std::exception_ptr falha_;
};
