#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// Work spread over a pool of threads, one task per index, whose results are
// handed over in index order whatever order the tasks end in: the passes of
// many sets come out the same with one thread or with many.

// More threads than this gain a catalogue's sets nothing, and each one holds
// the geometry of the set it works on.
inline constexpr unsigned LinhasMaximas = 64;

// The machine's threads (std::thread::hardware_concurrency), at most
// LinhasMaximas; 1 when the machine does not say.
unsigned linhasDaMaquina();

// The threads worth starting for `conjuntos` sets when none are asked for:
// the machine's, but no more than one for every 32 sets. A thread warms
// memory of its own for the first sets it takes (the kernel's first touch
// of each page, some 5 ms of a core, as long as a near-Earth set takes over
// a week), which only many sets repay.
unsigned linhasParaConjuntos(std::size_t conjuntos);

struct Paralelismo {
    // The threads that run the tasks; 1 runs them on the calling thread, one
    // after the other. Never more than there are tasks.
    unsigned linhas = linhasDaMaquina();
    // Once it reads true, no task starts and no result is handed over. The
    // tasks under way end first: a set is never left half done.
    const std::atomic<bool> *cancelado = nullptr;
};

// The most tasks started and not yet handed over: what a run keeps in
// memory at once, whatever the number of tasks.
std::size_t tarefasAdiantadas(unsigned linhas);

// Calls calcula(i) for every i below `quantas` on paralelismo.linhas threads,
// and entrega(i) on the calling thread, in index order, each after its
// calcula(i) has ended (the results calcula leaves are seen whole). Task i
// starts only once the task tarefasAdiantadas(linhas) before it has been
// handed over. Returns true when every index was handed over; false when
// cancelled, or when entrega returned false: the tasks after it are dropped.
// An exception of calcula(i) is thrown from here at i's turn, and one of
// entrega at once; either way the threads are stopped first. `calcula` must
// be safe to run on several threads at once; `entrega` runs on one.
bool tarefasEmOrdem(std::size_t quantas, const Paralelismo &paralelismo,
                    const std::function<void(std::size_t)> &calcula, const std::function<bool(std::size_t)> &entrega);

// The same for tasks that return a value: calcula(i) gives a Resultado,
// handed to entrega(i, resultado) in index order. At most
// tarefasAdiantadas(linhas) results are kept at once.
template <class Resultado, class Calcula, class Entrega>
bool resultadosEmOrdem(std::size_t quantas, const Paralelismo &paralelismo, Calcula calcula, Entrega entrega)
{
    // Task i waits until i - tarefasAdiantadas was handed over, so slot
    // i % size is free by the time it fills it.
    std::vector<std::optional<Resultado>> prontos(tarefasAdiantadas(paralelismo.linhas));
    return tarefasEmOrdem(
        quantas, paralelismo, [&](std::size_t i) { prontos[i % prontos.size()].emplace(calcula(i)); },
        [&](std::size_t i) {
            std::optional<Resultado> &pronto = prontos[i % prontos.size()];
            Resultado resultado = std::move(*pronto);
            pronto.reset();
            return entrega(i, std::move(resultado));
        });
}
