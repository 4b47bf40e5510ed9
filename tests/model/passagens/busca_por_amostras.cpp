#include "tests/model/passagens/busca_por_amostras.h"

#include <algorithm>
#include <cmath>

// The search as it was before it took long steps: the elevation sampled
// every thirtieth of a turn over the whole interval, each sampled maximum
// narrowed by golden-section search and its crossings by bisection. Kept
// unchanged but for the count of propagations.

namespace {

using std::chrono::milliseconds;

constexpr double Pi = 3.14159265358979323846;
constexpr milliseconds PrecisaoDoInstante(10);

// A propagation error met while searching: it ends the search.
struct FalhaDePropagacao {
    ErroSgp4 erro;
};

class Busca {
public:
    Busca(const Sgp4 &satelite, const Observador &observador, double elevacaoMinima)
        : satelite_(satelite), observador_(observador), minima_(elevacaoMinima)
    {
    }

    std::size_t propagacoes() const { return propagacoes_; }

    PontoDaPassagem ponto(Instante instante) const
    {
        ++propagacoes_;
        const ResultadoVisada r = observador_.visada(satelite_, instante);
        if (r.erro)
            throw FalhaDePropagacao{*r.erro};
        return {instante, r.visada.azimute, r.visada.elevacao};
    }

    double elevacao(Instante instante) const { return ponto(instante).elevacao; }

    bool acima(Instante instante) const { return elevacao(instante) > minima_; }

    // The highest point between `a` and `b`, which hold one maximum.
    PontoDaPassagem maisAlto(Instante a, Instante b) const
    {
        const double razao = (std::sqrt(5.0) - 1) / 2;
        auto interno = [&](Instante x, Instante y, double fracao) {
            return x
                + milliseconds(static_cast<long long>(std::llround(static_cast<double>((y - x).count()) * fracao)));
        };
        Instante c = interno(a, b, 1 - razao);
        Instante d = interno(a, b, razao);
        double ec = elevacao(c);
        double ed = elevacao(d);
        while (b - a > PrecisaoDoInstante) {
            if (ec > ed) {
                b = d;
                d = c;
                ed = ec;
                c = interno(a, b, 1 - razao);
                ec = elevacao(c);
            } else {
                a = c;
                c = d;
                ec = ed;
                d = interno(a, b, razao);
                ed = elevacao(d);
            }
        }
        return ponto(a + (b - a) / 2);
    }

    // The crossing of the minimum between `abaixo` (below it) and `emCima`
    // (above it), in either order of time.
    PontoDaPassagem cruzamento(Instante abaixo, Instante emCima) const
    {
        while (std::chrono::abs(emCima - abaixo) > PrecisaoDoInstante) {
            const Instante meio = abaixo + (emCima - abaixo) / 2;
            (acima(meio) ? emCima : abaixo) = meio;
        }
        return ponto(emCima);
    }

private:
    const Sgp4 &satelite_;
    const Observador &observador_;
    double minima_;
    mutable std::size_t propagacoes_ = 0;
};

// The step of the samples: the time the satellite takes, at its fastest
// (at perigee), to sweep a thirtieth of a turn.
milliseconds passoDasAmostras(const Sgp4 &satelite)
{
    const ElementosSgp4 &e = satelite.elementos();
    const double beta2 = 1 - e.excentricidade * e.excentricidade;
    const double noPerigeu =
        e.movimentoMedio * (1 + e.excentricidade) * (1 + e.excentricidade) / (beta2 * std::sqrt(beta2)); // rad/min
    return milliseconds(std::llround(2 * Pi / 30 / noPerigeu * 60000));
}

struct Amostra {
    Instante instante;
    double elevacao;
};

std::vector<Amostra> amostras(const Busca &busca, Instante inicio, Instante fim, milliseconds passo)
{
    std::vector<Amostra> lista;
    for (Instante t = inicio; t < fim; t += passo)
        lista.push_back({t, busca.elevacao(t)});
    lista.push_back({fim, busca.elevacao(fim)});
    return lista;
}

// One turn of the satellite at its mean motion (rad/min).
milliseconds revolucao(const Sgp4 &satelite)
{
    return milliseconds(std::llround(2 * Pi / satelite.elementos().movimentoMedio * 60000));
}

// The samples before `inicio` at the same step, back to the first one below
// the minimum, in time order: where a pass under way at `inicio` rose. None
// when the satellite stays above the minimum for a revolution: it may be
// above it at every hour, and the pass is then cut at `inicio`.
std::vector<Amostra> amostrasAntes(const Busca &busca, Instante inicio, milliseconds passo, const Sgp4 &satelite,
                                   double elevacaoMinima)
{
    std::vector<Amostra> lista;
    for (milliseconds atras = passo; atras <= revolucao(satelite); atras += passo) {
        lista.push_back({inicio - atras, busca.elevacao(inicio - atras)});
        if (lista.back().elevacao <= elevacaoMinima) {
            std::reverse(lista.begin(), lista.end());
            return lista;
        }
    }
    return {};
}

// The pass around the highest point `tca`: its crossings found from the
// samples below the minimum nearest to it, or the interval's ends.
Passagem passagemEm(const Busca &busca, const std::vector<Amostra> &lista, const PontoDaPassagem &tca,
                    double elevacaoMinima)
{
    Passagem p;
    p.tca = tca;
    auto depois = std::find_if(lista.begin(), lista.end(), [&](const Amostra &a) {
        return a.instante > tca.instante && a.elevacao <= elevacaoMinima;
    });
    auto antes = std::find_if(
        std::make_reverse_iterator(std::upper_bound(lista.begin(), lista.end(), tca.instante,
                                                    [](Instante t, const Amostra &a) { return t < a.instante; })),
        lista.rend(), [&](const Amostra &a) { return a.elevacao <= elevacaoMinima; });
    p.aos =
        antes == lista.rend() ? busca.ponto(lista.front().instante) : busca.cruzamento(antes->instante, tca.instante);
    p.los =
        depois == lista.end() ? busca.ponto(lista.back().instante) : busca.cruzamento(depois->instante, tca.instante);
    p.sempreVisivel = antes == lista.rend() && depois == lista.end();
    return p;
}

// The highest point near sample `i`, a maximum among the samples: between
// its neighbours, or between an end of the interval and the one sample
// beside it.
PontoDaPassagem maximoPerto(const Busca &busca, const std::vector<Amostra> &lista, std::size_t i)
{
    const std::size_t antes = i == 0 ? 0 : i - 1;
    const std::size_t depois = std::min(i + 1, lista.size() - 1);
    if (antes == depois)
        return busca.ponto(lista[i].instante);
    return busca.maisAlto(lista[antes].instante, lista[depois].instante);
}

bool maximoEntreAsAmostras(const std::vector<Amostra> &lista, std::size_t i)
{
    const bool subiu = i == 0 || lista[i].elevacao >= lista[i - 1].elevacao;
    const bool desce = i + 1 == lista.size() || lista[i].elevacao > lista[i + 1].elevacao;
    return subiu && desce;
}

// Whether the maximum near sample `i` may reach `elevacaoMinima`. The curve
// is concave about its top, so it stays under the chords of the samples
// beside it carried one step on: the top is at most the sample plus the
// larger of its rises over its neighbours. At the interval's ends, always.
bool podeChegarA(const std::vector<Amostra> &lista, std::size_t i, double elevacaoMinima)
{
    if (i == 0 || i + 1 == lista.size())
        return true;
    const double subida =
        std::max(lista[i].elevacao - lista[i - 1].elevacao, lista[i].elevacao - lista[i + 1].elevacao);
    return lista[i].elevacao + subida > elevacaoMinima;
}

} // namespace

ResultadoPassagens passagensPorAmostras(const Sgp4 &satelite, const Observador &observador, Instante inicio,
                                        Instante fim, double elevacaoMinima)
{
    ResultadoPassagens resultado;
    const Busca busca(satelite, observador, elevacaoMinima);
    try {
        const milliseconds passo = passoDasAmostras(satelite);
        std::vector<Amostra> lista = amostras(busca, inicio, fim, passo);
        // The samples from `inicio` on stay as they are: a pass that rises
        // after it is found as before.
        if (lista.front().elevacao > elevacaoMinima) {
            const std::vector<Amostra> antes = amostrasAntes(busca, inicio, passo, satelite, elevacaoMinima);
            lista.insert(lista.begin(), antes.begin(), antes.end());
        }
        for (std::size_t i = 0; i < lista.size(); ++i) {
            if (!maximoEntreAsAmostras(lista, i) || !podeChegarA(lista, i, elevacaoMinima))
                continue;
            const PontoDaPassagem tca = maximoPerto(busca, lista, i);
            if (tca.elevacao <= elevacaoMinima)
                continue;
            const Passagem p = passagemEm(busca, lista, tca, elevacaoMinima);
            // A pass with two maxima is found twice: the higher one stays.
            if (!resultado.passagens.empty() && p.aos.instante <= resultado.passagens.back().los.instante) {
                if (p.tca.elevacao > resultado.passagens.back().tca.elevacao)
                    resultado.passagens.back() = p;
                continue;
            }
            resultado.passagens.push_back(p);
        }
    } catch (const FalhaDePropagacao &falha) {
        resultado.passagens.clear();
        resultado.erro = falha.erro;
    }
    resultado.propagacoes = busca.propagacoes();
    return resultado;
}
