#include "model/acompanhamento/medido_nos_passos.h"

#include <algorithm>

namespace {

Instante::duration distanciaEntre(Instante a, Instante b)
{
    return a > b ? a - b : b - a;
}

// How far from step `i` a reading still belongs to it on the side of step
// `vizinho`: half the way there; with no step there, none.
Instante::duration metadeAte(const std::vector<Instante> &passos, std::size_t i, std::size_t vizinho)
{
    if (vizinho >= passos.size())
        return Instante::duration::zero();
    return distanciaEntre(passos[i], passos[vizinho]) / 2;
}

// The step nearest to `t`, the earlier one on a tie.
std::size_t passoMaisProximo(const std::vector<Instante> &passos, Instante t)
{
    const auto depois = std::lower_bound(passos.begin(), passos.end(), t);
    const auto i = static_cast<std::size_t>(depois - passos.begin());
    if (i == passos.size() || (i > 0 && t - passos[i - 1] <= passos[i] - t))
        return i - 1;
    return i;
}

} // namespace

std::vector<std::optional<long double>> medidoNosPassos(const std::vector<Instante> &passos,
                                                        const std::vector<Medicao> &medicoes)
{
    std::vector<std::optional<long double>> medido(passos.size());
    if (passos.empty())
        return medido;
    std::vector<Instante::duration> melhor(passos.size(), Instante::duration::max());
    for (const Medicao &m : medicoes) {
        if (!m.medido)
            continue;
        const Instante t = m.ciclo.instante;
        const std::size_t i = passoMaisProximo(passos, t);
        // Before the first step or after the last, the half-way of the inner
        // side bounds it.
        const bool antes = t < passos[i];
        const std::size_t vizinho = antes ? (i > 0 ? i - 1 : i + 1) : (i + 1 < passos.size() ? i + 1 : i - 1);
        const Instante::duration distancia = distanciaEntre(t, passos[i]);
        if (distancia > metadeAte(passos, i, vizinho) || distancia >= melhor[i])
            continue;
        melhor[i] = distancia;
        medido[i] = m.medido;
    }
    return medido;
}
