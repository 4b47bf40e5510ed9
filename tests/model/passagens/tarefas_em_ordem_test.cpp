#include "model/passagens/tarefas_em_ordem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// The pool that works out many sets: each result handed over once, in index
// order, on the calling thread, whatever order the tasks end in; stopped by
// its caller's flag, by its hand-over, or by a task's exception at its turn.

namespace {

// Tasks that end in the order a test decides, with no clock: task i waits
// until every task of `antes` (those it must end after) has ended.
class Ordem {
public:
    void espera(const std::vector<std::size_t> &antes)
    {
        std::unique_lock<std::mutex> trava(mutex_);
        mudou_.wait(trava, [&] {
            for (const std::size_t i : antes) {
                if (!terminou(i))
                    return false;
            }
            return true;
        });
    }

    void termina(std::size_t i)
    {
        const std::lock_guard<std::mutex> trava(mutex_);
        terminadas_.push_back(i);
        mudou_.notify_all();
    }

    std::vector<std::size_t> terminadas()
    {
        const std::lock_guard<std::mutex> trava(mutex_);
        return terminadas_;
    }

private:
    bool terminou(std::size_t i) const
    {
        for (const std::size_t t : terminadas_) {
            if (t == i)
                return true;
        }
        return false;
    }

    std::mutex mutex_;
    std::condition_variable mudou_;
    std::vector<std::size_t> terminadas_;
};

struct Entregas {
    std::vector<std::size_t> indices;
    std::vector<std::string> resultados;
    bool todasNaLinhaQueChamou = true;
};

// Ten tasks on four threads, the first four ending last to first: the
// hand-over still goes 0, 1, 2...
TEST(TarefasEmOrdem, EntreguesEmOrdemDeIndiceAindaQueTerminemForaDela)
{
    Ordem ordem;
    Entregas entregas;
    const std::thread::id chamou = std::this_thread::get_id();
    const bool todas = resultadosEmOrdem<std::string>(
        10, Paralelismo{4, nullptr},
        [&](std::size_t i) {
            if (i < 3)
                ordem.espera({i + 1});
            ordem.termina(i);
            return "resultado " + std::to_string(i);
        },
        [&](std::size_t i, std::string &&resultado) {
            entregas.indices.push_back(i);
            entregas.resultados.push_back(std::move(resultado));
            entregas.todasNaLinhaQueChamou = entregas.todasNaLinhaQueChamou && std::this_thread::get_id() == chamou;
            return true;
        });
    EXPECT_TRUE(todas);
    const std::vector<std::size_t> terminadas = ordem.terminadas();
    ASSERT_EQ(terminadas.size(), 10u);
    const auto posicao = [&](std::size_t i) { return std::find(terminadas.begin(), terminadas.end(), i); };
    EXPECT_LT(posicao(3), posicao(2));
    EXPECT_LT(posicao(2), posicao(1));
    EXPECT_LT(posicao(1), posicao(0));
    EXPECT_EQ(entregas.indices, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    for (std::size_t i = 0; i < entregas.resultados.size(); ++i)
        EXPECT_EQ(entregas.resultados[i], "resultado " + std::to_string(i));
    EXPECT_TRUE(entregas.todasNaLinhaQueChamou);
}

// One thread, or no more tasks than one: every task on the calling thread.
TEST(TarefasEmOrdem, UmaLinhaOuUmaTarefaNaLinhaQueChamou)
{
    const std::thread::id chamou = std::this_thread::get_id();
    for (const auto &[linhas, quantas] : {std::pair<unsigned, std::size_t>{1, 5}, {8, 1}, {8, 0}}) {
        std::vector<std::size_t> entregues;
        bool naLinhaQueChamou = true;
        EXPECT_TRUE(tarefasEmOrdem(
            quantas, Paralelismo{linhas, nullptr},
            [&](std::size_t) { naLinhaQueChamou = naLinhaQueChamou && std::this_thread::get_id() == chamou; },
            [&](std::size_t i) {
                entregues.push_back(i);
                return true;
            }));
        EXPECT_TRUE(naLinhaQueChamou) << linhas;
        EXPECT_EQ(entregues.size(), quantas) << linhas;
    }
}

// No task starts more than tarefasAdiantadas ahead of the last one handed
// over, however slow the hand-over: what a run holds does not grow with it.
TEST(TarefasEmOrdem, NenhumaTarefaAlemDasAdiantadas)
{
    for (const unsigned linhas : {2u, 3u, 8u}) {
        std::atomic<std::size_t> entregues{0};
        std::atomic<bool> alem{false};
        EXPECT_TRUE(tarefasEmOrdem(
            200, Paralelismo{linhas, nullptr},
            [&](std::size_t i) {
                if (i >= entregues.load() + tarefasAdiantadas(linhas))
                    alem = true;
            },
            [&](std::size_t i) {
                entregues = i + 1;
                return true;
            }));
        EXPECT_FALSE(alem) << linhas;
    }
}

// The run stops at the flag, at a hand-over that says no, or at a task's
// exception, which comes out at that task's turn: nothing after it is handed
// over, with one thread or many.
TEST(TarefasEmOrdem, ParaNaBandeiraNaRecusaOuNaExcecaoDaTarefa)
{
    enum class Parada { Bandeira, Recusa, Excecao };
    for (const unsigned linhas : {1u, 4u}) {
        for (const Parada parada : {Parada::Bandeira, Parada::Recusa, Parada::Excecao}) {
            std::atomic<bool> cancelado{false};
            std::vector<std::size_t> entregues;
            const auto roda = [&] {
                return tarefasEmOrdem(
                    50, Paralelismo{linhas, &cancelado},
                    [&](std::size_t i) {
                        if (parada == Parada::Excecao && i == 7)
                            throw std::runtime_error("tarefa 7");
                    },
                    [&](std::size_t i) {
                        entregues.push_back(i);
                        if (parada == Parada::Bandeira && i == 6)
                            cancelado = true;
                        return parada != Parada::Recusa || i != 6;
                    });
            };
            const std::string caso =
                std::to_string(linhas) + " linhas, parada " + std::to_string(static_cast<int>(parada));
            if (parada == Parada::Excecao)
                EXPECT_THROW(roda(), std::runtime_error) << caso;
            else
                EXPECT_FALSE(roda()) << caso;
            EXPECT_EQ(entregues, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6})) << caso;
        }
    }
}

TEST(TarefasEmOrdem, CanceladaAntesNenhumaTarefaComeca)
{
    for (const unsigned linhas : {1u, 4u}) {
        const std::atomic<bool> cancelado{true};
        std::atomic<int> comecadas{0};
        EXPECT_FALSE(tarefasEmOrdem(
            20, Paralelismo{linhas, &cancelado}, [&](std::size_t) { ++comecadas; }, [](std::size_t) { return true; }));
        EXPECT_EQ(comecadas.load(), 0) << linhas;
    }
}

TEST(TarefasEmOrdem, LinhasDaMaquinaLimitadas)
{
    EXPECT_GE(linhasDaMaquina(), 1u);
    EXPECT_LE(linhasDaMaquina(), LinhasMaximas);
    EXPECT_EQ(Paralelismo().linhas, linhasDaMaquina());
}

// A thread for every 32 sets, one at least, and never more than the
// machine has.
TEST(TarefasEmOrdem, LinhasParaOsConjuntos)
{
    const std::pair<std::size_t, unsigned> casos[] = {{0, 1},  {1, 1},   {32, 1},       {33, 2},
                                                      {64, 2}, {100, 4}, {100000, 3125}};
    for (const auto &[conjuntos, linhas] : casos)
        EXPECT_EQ(linhasParaConjuntos(conjuntos), std::min(linhas, linhasDaMaquina())) << conjuntos;
}

} // namespace
