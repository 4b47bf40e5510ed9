#include "ui/passagens/calculo_da_agenda.h"

#include <algorithm>

// What one run shares between the window's thread and its own. Its thread
// writes the satellites and the failure; the window reads them only after
// joining it.
struct CalculoDaAgenda::Corrida {
    explicit Corrida(Pedido p) : pedido(std::move(p)) {}

    Pedido pedido;
    std::atomic<bool> cancelada{false};
    std::atomic<std::size_t> feitos{0};
    // A progress notice waits in the window's queue: the next set done
    // needs none of its own, so that the queue never fills with them.
    std::atomic<bool> avisoPendente{false};
    std::vector<SateliteDaAgenda> satelites;
    std::exception_ptr falha;
    std::thread linha;
};

CalculoDaAgenda::CalculoDaAgenda(unsigned linhas, QObject *pai) : QObject(pai), linhas_(linhas) {}

CalculoDaAgenda::~CalculoDaAgenda()
{
    cancela();
    for (const std::unique_ptr<Corrida> &corrida : canceladas_)
        corrida->linha.join();
}

void CalculoDaAgenda::calcula(Pedido pedido)
{
    cancela();
    pronta_.reset();
    falha_ = nullptr;
    // Kept only once its thread runs: a thread that cannot start leaves
    // nothing to join.
    auto corrida = std::make_unique<Corrida>(std::move(pedido));
    corrida->linha = std::thread([this, c = corrida.get()] { trabalha(*c); });
    atual_ = std::move(corrida);
}

void CalculoDaAgenda::cancela()
{
    if (!atual_)
        return;
    atual_->cancelada = true;
    canceladas_.push_back(std::move(atual_));
}

const CalculoDaAgenda::Pedido *CalculoDaAgenda::emCurso() const
{
    return atual_ ? &atual_->pedido : nullptr;
}

std::unique_ptr<AgendaDePassagens> CalculoDaAgenda::tomaAgenda()
{
    if (falha_)
        std::rethrow_exception(std::exchange(falha_, nullptr));
    return std::move(pronta_);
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
                              corrida.satelites.push_back(std::move(satelite));
                              corrida.feitos = i + 1;
                              avisaProgresso(corrida);
                              return true;
                          });
    } catch (...) {
        corrida.falha = std::current_exception();
    }
    QMetaObject::invokeMethod(
        this, [this, &corrida] { encerra(corrida); }, Qt::QueuedConnection);
}

void CalculoDaAgenda::avisaProgresso(Corrida &corrida)
{
    if (!corrida.avisoPendente.exchange(true))
        QMetaObject::invokeMethod(
            this, [this, &corrida] { mostraProgresso(corrida); }, Qt::QueuedConnection);
}

void CalculoDaAgenda::mostraProgresso(Corrida &corrida)
{
    corrida.avisoPendente = false;
    if (&corrida == atual_.get())
        emit progrediu(corrida.feitos, corrida.pedido.conjuntos.size());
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
    if (!falha_) {
        Pedido &p = terminada->pedido;
        pronta_ = std::make_unique<AgendaDePassagens>(p.estacao, p.inicio, p.fim, p.elevacaoMinima,
                                                      std::move(terminada->satelites));
    }
    emit terminou();
}
