#include "model/passagens/tarefas_em_ordem.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace {

bool foiCancelado(const Paralelismo &paralelismo)
{
    return paralelismo.cancelado && paralelismo.cancelado->load(std::memory_order_relaxed);
}

// What the threads and the calling thread share: which task starts next,
// which is handed over next, and the tasks ended and not yet handed over,
// each in its slot (index modulo the slots).
class Fila {
public:
    Fila(std::size_t quantas, const Paralelismo &paralelismo, const std::function<void(std::size_t)> &calcula)
        : quantas_(quantas), paralelismo_(paralelismo), calcula_(calcula),
          prontas_(tarefasAdiantadas(paralelismo.linhas)), falhas_(prontas_.size())
    {
    }

    // A thread's work: the next task while there is one and room for it.
    void trabalha()
    {
        for (;;) {
            std::unique_lock<std::mutex> trava(mutex_);
            vaga_.wait(trava,
                       [this] { return parar_ || proxima_ >= quantas_ || proxima_ < entregues_ + prontas_.size(); });
            if (parar_ || proxima_ >= quantas_)
                return;
            if (foiCancelado(paralelismo_)) {
                paraTravada();
                return;
            }
            const std::size_t i = proxima_++;
            trava.unlock();
            std::exception_ptr falha;
            try {
                calcula_(i);
            } catch (...) {
                falha = std::current_exception();
            }
            trava.lock();
            falhas_[i % prontas_.size()] = falha;
            prontas_[i % prontas_.size()] = true;
            pronta_.notify_one();
        }
    }

    // Waits for task i to end; false when the run stopped before it.
    // Rethrows its exception.
    bool espera(std::size_t i)
    {
        std::unique_lock<std::mutex> trava(mutex_);
        const std::size_t slot = i % prontas_.size();
        pronta_.wait(trava, [&] { return prontas_[slot] || parar_; });
        if (!prontas_[slot])
            return false;
        if (std::exception_ptr falha = std::move(falhas_[slot]))
            std::rethrow_exception(falha);
        return true;
    }

    // Task i was handed over: its slot takes the next task.
    void entregou(std::size_t i)
    {
        std::lock_guard<std::mutex> trava(mutex_);
        prontas_[i % prontas_.size()] = false;
        entregues_ = i + 1;
        vaga_.notify_all();
    }

    void para()
    {
        std::lock_guard<std::mutex> trava(mutex_);
        paraTravada();
    }

private:
    // With mutex_ held.
    void paraTravada()
    {
        parar_ = true;
        vaga_.notify_all();
        pronta_.notify_all();
    }

    const std::size_t quantas_;
    const Paralelismo &paralelismo_;
    const std::function<void(std::size_t)> &calcula_;
    std::mutex mutex_;
    std::condition_variable vaga_;   // a thread waits for room for the next task
    std::condition_variable pronta_; // the calling thread waits for the next task to end
    std::size_t proxima_ = 0;
    std::size_t entregues_ = 0;
    bool parar_ = false;
    std::vector<bool> prontas_;
    std::vector<std::exception_ptr> falhas_;
};

// The threads of one run: stopped and joined however the run ends.
class Linhas {
public:
    Linhas(Fila &fila, unsigned quantas) : fila_(fila)
    {
        try {
            for (unsigned k = 0; k < quantas; ++k)
                linhas_.emplace_back([&fila] { fila.trabalha(); });
        } catch (...) {
            junta();
            throw;
        }
    }
    Linhas(const Linhas &) = delete;
    Linhas &operator=(const Linhas &) = delete;
    ~Linhas() { junta(); }

private:
    void junta()
    {
        fila_.para();
        for (std::thread &linha : linhas_)
            linha.join();
    }

    Fila &fila_;
    std::vector<std::thread> linhas_;
};

bool emSequencia(std::size_t quantas, const Paralelismo &paralelismo, const std::function<void(std::size_t)> &calcula,
                 const std::function<bool(std::size_t)> &entrega)
{
    for (std::size_t i = 0; i < quantas; ++i) {
        if (foiCancelado(paralelismo))
            return false;
        calcula(i);
        if (foiCancelado(paralelismo) || !entrega(i))
            return false;
    }
    return true;
}

} // namespace

unsigned linhasDaMaquina()
{
    return std::clamp(std::thread::hardware_concurrency(), 1u, LinhasMaximas);
}

unsigned linhasParaConjuntos(std::size_t conjuntos)
{
    constexpr std::size_t ConjuntosPorLinha = 32;
    const std::size_t valem = (conjuntos + ConjuntosPorLinha - 1) / ConjuntosPorLinha;
    return static_cast<unsigned>(std::clamp<std::size_t>(valem, 1, linhasDaMaquina()));
}

// Four tasks a thread: a set much slower than the others holds back the
// hand-over, not the threads, until that many are waiting behind it.
std::size_t tarefasAdiantadas(unsigned linhas)
{
    return 4 * static_cast<std::size_t>(std::max(linhas, 1u));
}

bool tarefasEmOrdem(std::size_t quantas, const Paralelismo &paralelismo,
                    const std::function<void(std::size_t)> &calcula, const std::function<bool(std::size_t)> &entrega)
{
    const auto linhas = static_cast<unsigned>(std::min<std::size_t>(paralelismo.linhas, quantas));
    if (linhas <= 1)
        return emSequencia(quantas, paralelismo, calcula, entrega);
    Fila fila(quantas, paralelismo, calcula);
    const Linhas trabalhando(fila, linhas);
    for (std::size_t i = 0; i < quantas; ++i) {
        if (!fila.espera(i) || foiCancelado(paralelismo) || !entrega(i))
            return false;
        fila.entregou(i);
    }
    return true;
}
