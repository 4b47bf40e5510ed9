#include "ui/passagens/calculo_da_agenda.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

// What one run shares between the window's thread and its own. Its thread
// writes the failure; the window reads it only after joining it.
struct CalculoDaAgenda::Corrida {
    explicit Corrida(Pedido p) : pedido(std::move(p)) {}

    Pedido pedido;
    std::atomic<bool> cancelada{false};
    std::atomic<std::size_t> feitos{0};
    // A notice waits in the window's queue: the next set done needs none
    // of its own, so that the queue never fills with them.
    std::atomic<bool> avisoPendente{false};
    std::mutex trava;
    std::vector<SateliteDaAgenda> novos; // done and not yet in the agenda, under trava
    std::exception_ptr falha;
    std::thread linha;
};

CalculoDaAgenda::CalculoDaAgenda(unsigned linhas, std::chrono::milliseconds intervalo, QObject *pai)
    : QObject(pai), linhas_(linhas), intervalo_(intervalo)
{
}

CalculoDaAgenda::~CalculoDaAgenda()
{
    cancela();
    for (const std::unique_ptr<Corrida> &corrida : canceladas_)
        corrida->linha.join();
}

void CalculoDaAgenda::calcula(Pedido pedido)
{
    cancela();
    // Kept only once its thread runs: a thread that cannot start leaves
    // nothing to join.
    auto corrida = std::make_unique<Corrida>(std::move(pedido));
    corrida->linha = std::thread([this, c = corrida.get()] { trabalha(*c); });
    atual_ = std::move(corrida);
    crescida_ = std::chrono::steady_clock::now();
}

void CalculoDaAgenda::cancela()
{
    agenda_.reset();
    falha_ = nullptr;
    if (!atual_)
        return;
    atual_->cancelada = true;
    canceladas_.push_back(std::move(atual_));
}

const CalculoDaAgenda::Pedido *CalculoDaAgenda::emCurso() const
{
    return atual_ ? &atual_->pedido : nullptr;
}

// On the run's own thread. Its last notice is its end: the window's thread
// handles the notices of a run in the order they were posted, so none
// reaches a run already dropped.
void CalculoDaAgenda::trabalha(Corrida &corrida)
{
    const Pedido &p = corrida.pedido;
    // Cancelled, the run ends with fewer satellites, which no one reads.
    try {
        satelitesDaAgenda(p.conjuntos, p.estacao, p.inicio, p.fim, p.elevacaoMinima,
                          Paralelismo{linhas_, &corrida.cancelada}, [&](std::size_t i, SateliteDaAgenda &&satelite) {
                              {
                                  const std::lock_guard<std::mutex> travada(corrida.trava);
                                  corrida.novos.push_back(std::move(satelite));
                              }
                              corrida.feitos = i + 1;
                              avisa(corrida);
                              return true;
                          });
    } catch (...) {
        corrida.falha = std::current_exception();
    }
    QMetaObject::invokeMethod(
        this, [this, &corrida] { encerra(corrida); }, Qt::QueuedConnection);
}

void CalculoDaAgenda::avisa(Corrida &corrida)
{
    if (!corrida.avisoPendente.exchange(true))
        QMetaObject::invokeMethod(
            this, [this, &corrida] { avanca(corrida); }, Qt::QueuedConnection);
}

void CalculoDaAgenda::avanca(Corrida &corrida)
{
    corrida.avisoPendente = false;
    if (&corrida != atual_.get())
        return;
    emit progrediu(corrida.feitos, corrida.pedido.conjuntos.size());
    if (std::chrono::steady_clock::now() - crescida_ >= intervalo_ && cresce(corrida))
        emit cresceu();
}

// Whether the agenda took satellites.
bool CalculoDaAgenda::cresce(Corrida &corrida)
{
    std::vector<SateliteDaAgenda> novos;
    {
        const std::lock_guard<std::mutex> travada(corrida.trava);
        novos.swap(corrida.novos);
    }
    crescida_ = std::chrono::steady_clock::now();
    if (novos.empty())
        return false;
    if (agenda_) {
        agenda_->acrescenta(std::move(novos));
    } else {
        const Pedido &p = corrida.pedido;
        agenda_ = std::make_unique<AgendaDePassagens>(p.estacao, p.inicio, p.fim, p.elevacaoMinima, std::move(novos));
    }
    return true;
}

void CalculoDaAgenda::encerra(Corrida &corrida)
{
    corrida.linha.join();
    if (&corrida != atual_.get()) {
        canceladas_.erase(std::find_if(canceladas_.begin(), canceladas_.end(),
                                       [&](const std::unique_ptr<Corrida> &c) { return c.get() == &corrida; }));
        return;
    }
    const std::unique_ptr<Corrida> terminada = std::move(atual_);
    falha_ = terminada->falha;
    if (!falha_ && !cresce(*terminada) && !agenda_) {
        const Pedido &p = terminada->pedido;
        agenda_ = std::make_unique<AgendaDePassagens>(p.estacao, p.inicio, p.fim, p.elevacaoMinima,
                                                      std::vector<SateliteDaAgenda>());
    }
    emit terminou();
}
