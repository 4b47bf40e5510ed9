#pragma once

// The states the deep-space resonance integration (sgp4_profundo.cpp) keeps
// at its 720-minute steps, so that a propagation continues from the nearest
// one in place of integrating again from the epoch.

#include <atomic>
#include <cstddef>
#include <vector>

// The integrator at one of its steps: the resonant longitude and mean motion
// (the report's xli and xni). The time is the step's number times 720 minutes.
struct EstadoDaRessonancia {
    double longitude;
    double movimento;
};

// The latest steps reached, consecutive and on one side of the epoch. A
// step's state depends only on its number, so a propagation that starts from
// a kept one gives what it would from the epoch, whatever was asked before.
// Each copy keeps its own. A propagation holds them while it runs; another
// thread propagating the same object meanwhile integrates from the epoch and
// keeps nothing, so concurrent propagations stay safe.
class PassosDaRessonancia {
public:
    PassosDaRessonancia() = default;
    PassosDaRessonancia(const PassosDaRessonancia &outros);
    PassosDaRessonancia &operator=(const PassosDaRessonancia &outros);

    // Calls `uso` with these steps, or with an empty set of its own while
    // another thread is using them.
    template <class Uso>
    void usa(Uso &&uso);

    // The last step kept on that side of the epoch; 0 (the epoch) when none.
    std::size_t ultimo(bool depoisDaEpoca) const;

    // The kept step nearest to `passo` at or before it, its state in
    // `estado`; 0 when `passo` comes before them all, and then `estado` is
    // left as it was.
    std::size_t partida(bool depoisDaEpoca, std::size_t passo, EstadoDaRessonancia &estado) const;

    // Keeps the state just reached at `passo`: it continues the kept run when
    // it follows its last step, or starts a new one.
    void guarda(bool depoisDaEpoca, std::size_t passo, const EstadoDaRessonancia &estado);

private:
    // A month of steps: a search over days moves well within them, and a
    // set keeps a kilobyte however far from the epoch it is asked.
    static constexpr std::size_t Guardados = 64;

    bool depoisDaEpoca_ = true;
    std::size_t primeiro_ = 0; // the run of steps kept, 0 for none
    std::size_t ultimo_ = 0;
    std::vector<EstadoDaRessonancia> estados_; // step k at k % Guardados
    mutable std::atomic_flag emUso_ = ATOMIC_FLAG_INIT;
};

template <class Uso>
void PassosDaRessonancia::usa(Uso &&uso)
{
    if (emUso_.test_and_set(std::memory_order_acquire)) {
        PassosDaRessonancia avulsos;
        uso(avulsos);
        return;
    }
    struct Liberacao {
        std::atomic_flag &emUso;
        ~Liberacao() { emUso.clear(std::memory_order_release); }
    } liberacao{emUso_};
    uso(*this);
}
