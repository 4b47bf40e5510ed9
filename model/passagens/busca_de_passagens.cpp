#include "model/passagens/busca_de_passagens.h"

#include "model/passagens/trechos_acima.h"

#include <algorithm>
#include <cmath>
#include <set>

// Where the satellite is above the minimum comes from trechosAcima, with
// long steps. Each pass is then narrowed as the search always has: on a
// lattice of samples a thirtieth of a turn apart, the highest point by
// golden-section search between the samples about the highest one, and the
// crossings by bisection between the sample below the minimum beside the
// pass and that highest point. So every instant is the same to the
// millisecond as when the search sampled the whole interval on that
// lattice, which the tracks and reports written since rely on, but only the
// samples near each pass are propagated, and a bisection's midpoint already
// known to be above or below the minimum is not propagated at all.

namespace {

using std::chrono::milliseconds;

constexpr double Pi = 3.14159265358979323846;
constexpr milliseconds PrecisaoDoInstante(10);

// The step of the lattice: the time the satellite takes, at its fastest (at
// perigee), to sweep a thirtieth of a turn.
milliseconds passoDasAmostras(const Sgp4 &satelite)
{
    const ElementosSgp4 &e = satelite.elementos();
    const double beta2 = 1 - e.excentricidade * e.excentricidade;
    const double noPerigeu =
        e.movimentoMedio * (1 + e.excentricidade) * (1 + e.excentricidade) / (beta2 * std::sqrt(beta2)); // rad/min
    return milliseconds(std::llround(2 * Pi / 30 / noPerigeu * 60000));
}

// One turn of the satellite at its mean motion (rad/min).
milliseconds revolucao(const Sgp4 &satelite)
{
    return milliseconds(std::llround(2 * Pi / satelite.elementos().movimentoMedio * 60000));
}

// Whether the satellite is above the minimum at `instante`: as the stretches
// tell, else propagated.
bool acimaEm(AmostrasDaBusca &amostras, const TrechosAcima &trechos, Instante instante)
{
    const std::optional<bool> sabido = trechos.acimaEm(instante);
    return sabido ? *sabido : amostras.acima(amostras.em(instante));
}

// The lattice: every `passo` from `primeiro` while before `fim`, and `fim`.
class Reticulado {
public:
    Reticulado(Instante primeiro, Instante inicio, Instante fim, milliseconds passo)
        : primeiro_(primeiro), fim_(fim), passo_(passo),
          tamanho_(static_cast<std::size_t>((inicio - primeiro) / passo)
                   + static_cast<std::size_t>(fim > inicio ? (fim - inicio + passo - milliseconds(1)) / passo : 0) + 1)
    {
    }

    std::size_t tamanho() const { return tamanho_; }
    Instante operator[](std::size_t i) const
    {
        return i + 1 == tamanho_ ? fim_ : primeiro_ + passo_ * static_cast<milliseconds::rep>(i);
    }

    // The sample nearest `instante`.
    std::size_t perto(Instante instante) const
    {
        const long long i =
            std::llround(static_cast<double>((instante - primeiro_).count()) / static_cast<double>(passo_.count()));
        return static_cast<std::size_t>(std::clamp<long long>(i, 0, static_cast<long long>(tamanho_) - 1));
    }

    // The first sample after `instante`.
    std::size_t depois(Instante instante) const
    {
        if (instante < primeiro_)
            return 0;
        const auto i = static_cast<std::size_t>((instante - primeiro_) / passo_ + 1);
        return std::min(i, tamanho_ - 1 + static_cast<std::size_t>(fim_ <= instante));
    }

private:
    Instante primeiro_;
    Instante fim_;
    milliseconds passo_;
    std::size_t tamanho_;
};

class Busca {
public:
    Busca(AmostrasDaBusca &amostras, const TrechosAcima &trechos, const Reticulado &lista)
        : amostras_(amostras), trechos_(trechos), lista_(lista)
    {
    }

    PontoDaPassagem ponto(Instante instante)
    {
        const AmostraDaBusca &a = amostras_.em(instante);
        return {instante, a.azimute, a.elevacao};
    }

    double elevacao(Instante instante) { return amostras_.em(instante).elevacao; }

    bool acima(Instante instante) { return acimaEm(amostras_, trechos_, instante); }

    // The highest point between `a` and `b`, which hold one maximum.
    PontoDaPassagem maisAlto(Instante a, Instante b) { return ponto(topo(a, b, PrecisaoDoInstante)); }

    // Near the highest point between `a` and `b`, which hold one maximum:
    // the middle of the golden-section bracket once no wider than `largura`.
    Instante topo(Instante a, Instante b, milliseconds largura)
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
        while (b - a > largura) {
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
        return a + (b - a) / 2;
    }

    // The crossing of the minimum between `abaixo` (below it) and `emCima`
    // (above it), in either order of time.
    PontoDaPassagem cruzamento(Instante abaixo, Instante emCima)
    {
        while (std::chrono::abs(emCima - abaixo) > PrecisaoDoInstante) {
            const Instante meio = abaixo + (emCima - abaixo) / 2;
            (acima(meio) ? emCima : abaixo) = meio;
        }
        return ponto(emCima);
    }

    const Reticulado &lista() const { return lista_; }

    double valor(std::size_t i) { return elevacao(lista_[i]); }

    // Whether sample `i` is a maximum among the samples: as high as the one
    // before it and higher than the one after.
    bool maximo(std::size_t i) { return subiu(i) && desce(i); }

    // The maximum among the samples reached by climbing from sample `i`.
    std::size_t subindo(std::size_t i)
    {
        while (!maximo(i)) {
            const bool paraDepois = !desce(i) && (subiu(i) || valor(i + 1) >= valor(i - 1));
            i = paraDepois ? i + 1 : i - 1;
        }
        return i;
    }

    // The highest point near sample `i`, a maximum among the samples:
    // between its neighbours, or between an end of the interval and the one
    // sample beside it.
    PontoDaPassagem maximoPerto(std::size_t i)
    {
        const std::size_t antes = i == 0 ? 0 : i - 1;
        const std::size_t depois = std::min(i + 1, lista_.tamanho() - 1);
        if (antes == depois)
            return ponto(lista_[i]);
        return maisAlto(lista_[antes], lista_[depois]);
    }

    // The pass around the highest point `tca`: its crossings found from the
    // samples below the minimum nearest to it (or the stretch's ends, when the
    // satellite set and rose again between two samples), or the interval's
    // ends.
    Passagem passagemEm(const PontoDaPassagem &tca)
    {
        const TrechosAcima::EmVolta volta = trechos_.emVolta(tca.instante);
        Passagem p;
        p.tca = tca;
        const std::optional<Instante> antes = abaixo(tca.instante, volta.antes, -1);
        const std::optional<Instante> depois = abaixo(tca.instante, volta.depois, 1);
        p.aos = antes ? cruzamento(*antes, tca.instante) : ponto(lista_[0]);
        p.los = depois ? cruzamento(*depois, tca.instante) : ponto(lista_[lista_.tamanho() - 1]);
        p.sempreVisivel = !antes && !depois;
        return p;
    }

private:
    // The nearest sample below the minimum before (`sentido` -1) or after
    // (1) `instante`, or `limite` when a sample beyond it comes first.
    std::optional<Instante> abaixo(Instante instante, std::optional<Instante> limite, int sentido)
    {
        const auto tamanho = static_cast<std::ptrdiff_t>(lista_.tamanho());
        const auto depois = static_cast<std::ptrdiff_t>(lista_.depois(instante));
        for (std::ptrdiff_t i = sentido > 0 ? depois : depois - 1; 0 <= i && i < tamanho; i += sentido) {
            const Instante t = lista_[static_cast<std::size_t>(i)];
            if (!acima(t))
                return t;
            if (limite && (t - *limite) * sentido > milliseconds(0))
                return limite;
        }
        return std::nullopt;
    }

    bool subiu(std::size_t i) { return i == 0 || valor(i) >= valor(i - 1); }
    bool desce(std::size_t i) { return i + 1 == lista_.tamanho() || valor(i) > valor(i + 1); }

    AmostrasDaBusca &amostras_;
    const TrechosAcima &trechos_;
    const Reticulado &lista_;
};

// The samples' maxima the passes are narrowed from: from each highest point
// among the samples taken in a stretch above the minimum (its crossings'
// included), the lattice climbed to its maximum there.
std::set<std::size_t> maximosDosTrechos(Busca &busca, const AmostrasDaBusca &amostras, const TrechosAcima &trechos,
                                        Instante de, Instante ate, milliseconds passo)
{
    std::set<std::size_t> maximos;
    const auto doTrecho = [&](Instante desde, Instante fim) {
        std::vector<const AmostraDaBusca *> trecho;
        for (auto a = amostras.todas().lower_bound(std::max(desde, de));
             a != amostras.todas().end() && a->first <= std::min(fim, ate); ++a)
            trecho.push_back(&a->second);
        for (std::size_t k = 0; k < trecho.size(); ++k) {
            const bool subiu = k == 0 || trecho[k]->elevacao >= trecho[k - 1]->elevacao;
            const bool desce = k + 1 == trecho.size() || trecho[k]->elevacao > trecho[k + 1]->elevacao;
            if (!subiu || !desce)
                continue;
            const Instante a = trecho[k == 0 ? 0 : k - 1]->instante;
            const Instante b = trecho[std::min(k + 1, trecho.size() - 1)]->instante;
            const Instante topo = b - a > passo ? busca.topo(a, b, passo) : trecho[k]->instante;
            maximos.insert(busca.subindo(busca.lista().perto(topo)));
        }
    };
    bool acima = trechos.acimaNoInicio;
    Instante desde = de;
    for (const Cruzamento &c : trechos.cruzamentos) {
        if (acima)
            doTrecho(desde, c.depois);
        else
            desde = c.antes;
        acima = !acima;
    }
    if (acima)
        doTrecho(desde, ate);
    return maximos;
}

} // namespace

bool emCurso(const Passagem &passagem, Instante instante)
{
    return passagem.aos.instante <= instante && instante < passagem.los.instante;
}

ResultadoPassagens passagens(const Sgp4 &satelite, const Observador &observador, Instante inicio, Instante fim,
                             double elevacaoMinima)
{
    ResultadoPassagens resultado;
    if (fim <= inicio)
        return resultado;
    AmostrasDaBusca amostras(satelite, observador, elevacaoMinima);
    try {
        const milliseconds passo = passoDasAmostras(satelite);
        // A pass under way at `inicio` is looked for back to where it rose,
        // within a revolution, on the lattice.
        std::vector<Instante> instantes{inicio, fim};
        const milliseconds::rep atras = amostras.acima(amostras.em(inicio)) ? revolucao(satelite) / passo : 0;
        if (atras > 0)
            instantes.insert(instantes.begin(), inicio - passo * atras);
        const TrechosAcima trechos = trechosAcima(amostras, instantes, revolucao(satelite) / 6);
        Instante primeiro = inicio;
        for (milliseconds::rep k = 1; k <= atras; ++k) {
            if (!acimaEm(amostras, trechos, inicio - passo * k)) {
                primeiro = inicio - passo * k;
                break;
            }
        }
        const Reticulado lista(primeiro, inicio, fim, passo);
        Busca busca(amostras, trechos, lista);
        for (const std::size_t i : maximosDosTrechos(busca, amostras, trechos, primeiro, fim, passo)) {
            const PontoDaPassagem tca = busca.maximoPerto(i);
            if (tca.elevacao <= elevacaoMinima)
                continue;
            const Passagem p = busca.passagemEm(tca);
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
    resultado.propagacoes = amostras.todas().size();
    return resultado;
}
