#include "model/passagens/trechos_acima.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

// Each pair of neighbouring samples is settled or split. Each sample holds
// its side for as long as the cone's bounds give it on either hand; what
// lies between the two is unknown. When that is less than a second, two
// samples on the same side have no stretch of a second or more of the other
// side between them, and two on opposite sides have one crossing there,
// narrowed to a millisecond by regula falsi (the Illinois variant, each
// sample's bound narrowing it further). Otherwise the pair is split: in the
// middle of the unknown part, or where the straight line between the two
// meets the minimum when they lie on opposite sides; two samples above
// further apart than passoAcima, in the middle. The pairs are taken from the
// earliest, so the crossings come out in time order.

namespace {

using std::chrono::milliseconds;

// The shortest stretch above or below the minimum the search never misses.
constexpr milliseconds MaisCurto(1000);
constexpr milliseconds PrecisaoDoCruzamento(1);

Instante interpolado(Instante a, double ya, Instante b, double yb)
{
    const double fracao = ya / (ya - yb);
    return a + milliseconds(std::llround(static_cast<double>((b - a).count()) * fracao));
}

class Divisao {
public:
    Divisao(AmostrasDaBusca &amostras, milliseconds passoAcima, std::vector<Cruzamento> &cruzamentos)
        : amostras_(amostras), passoAcima_(passoAcima), cruzamentos_(cruzamentos)
    {
    }

    // The sample that splits the pair, or none when it is settled.
    const AmostraDaBusca *divide(const AmostraDaBusca &a, const AmostraDaBusca &b)
    {
        Instante certoAteA = std::min(a.instante + amostras_.lado(a).depois, b.instante);
        Instante certoDesdeB = std::max(b.instante - amostras_.lado(b).antes, a.instante);
        if (amostras_.acima(a) == amostras_.acima(b)) {
            if (amostras_.acima(a) && b.instante - a.instante > passoAcima_)
                return &amostras_.em(a.instante + (b.instante - a.instante) / 2);
            if (certoDesdeB - certoAteA < MaisCurto)
                return nullptr;
            return &amostras_.em(certoAteA + (certoDesdeB - certoAteA) / 2);
        }
        // The bounds of two samples on opposite sides cannot overlap but
        // by rounding.
        if (certoAteA > certoDesdeB) {
            certoAteA = a.instante;
            certoDesdeB = b.instante;
        }
        const milliseconds desconhecido = certoDesdeB - certoAteA;
        if (desconhecido >= MaisCurto) {
            const Instante reta = interpolado(a.instante, altura(a), b.instante, altura(b));
            return &amostras_.em(std::clamp(reta, certoAteA + desconhecido / 20, certoDesdeB - desconhecido / 20));
        }
        cruzamentos_.push_back(estreita(a, b, {certoAteA, certoDesdeB}));
        return nullptr;
    }

private:
    double altura(const AmostraDaBusca &a) const { return a.elevacao - amostras_.elevacaoMinima(); }

    Cruzamento estreita(const AmostraDaBusca &a, const AmostraDaBusca &b, Cruzamento c)
    {
        const AmostraDaBusca *deA = &a;
        const AmostraDaBusca *deB = &b;
        double alturaA = altura(a);
        double alturaB = altura(b);
        int ultimoLado = 0;
        while (c.depois - c.antes > PrecisaoDoCruzamento) {
            const Instante reta = interpolado(deA->instante, alturaA, deB->instante, alturaB);
            const AmostraDaBusca &s =
                amostras_.em(std::clamp(reta, c.antes + PrecisaoDoCruzamento, c.depois - PrecisaoDoCruzamento));
            if (amostras_.acima(s) == amostras_.acima(a)) {
                deA = &s;
                alturaA = altura(s);
                c.antes = std::min(s.instante + amostras_.lado(s).depois, c.depois);
                if (ultimoLado < 0)
                    alturaB /= 2;
                ultimoLado = -1;
            } else {
                deB = &s;
                alturaB = altura(s);
                c.depois = std::max(s.instante - amostras_.lado(s).antes, c.antes);
                if (ultimoLado > 0)
                    alturaA /= 2;
                ultimoLado = 1;
            }
        }
        return c;
    }

    AmostrasDaBusca &amostras_;
    milliseconds passoAcima_;
    std::vector<Cruzamento> &cruzamentos_;
};

} // namespace

AmostrasDaBusca::AmostrasDaBusca(const Sgp4 &satelite, const Observador &observador, double elevacaoMinima)
    : satelite_(satelite), observador_(observador), elevacaoMinima_(elevacaoMinima), cone_(observador, elevacaoMinima)
{
}

const AmostraDaBusca &AmostrasDaBusca::em(Instante instante)
{
    const auto depois = amostras_.lower_bound(instante);
    if (depois != amostras_.end() && depois->first == instante)
        return depois->second;
    const ResultadoSgp4 r = satelite_.propaga(satelite_.minutosDesdeAEpoca(instante));
    if (r.erro)
        throw FalhaDePropagacao{*r.erro};
    const VisadaComTaxa v = observador_.visada(r.estado, instante);
    return amostras_
        .emplace_hint(depois, instante,
                      AmostraDaBusca{instante, v.visada.azimute, v.visada.elevacao, r.estado, v, std::nullopt})
        ->second;
}

const LadoDoCone &AmostrasDaBusca::lado(const AmostraDaBusca &amostra) const
{
    if (!amostra.lado)
        amostra.lado = cone_.lado(amostra.estado, amostra.visada);
    return *amostra.lado;
}

std::optional<bool> TrechosAcima::acimaEm(Instante instante) const
{
    const auto depois = std::partition_point(cruzamentos.begin(), cruzamentos.end(),
                                             [&](const Cruzamento &c) { return c.depois <= instante; });
    if (depois != cruzamentos.end() && depois->antes < instante)
        return std::nullopt;
    const bool trocou = (depois - cruzamentos.begin()) % 2 == 1;
    return acimaNoInicio != trocou;
}

TrechosAcima::EmVolta TrechosAcima::emVolta(Instante instante) const
{
    const auto depois = std::partition_point(cruzamentos.begin(), cruzamentos.end(),
                                             [&](const Cruzamento &c) { return c.antes < instante; });
    EmVolta volta;
    if (depois != cruzamentos.begin())
        volta.antes = std::prev(depois)->antes;
    if (depois != cruzamentos.end())
        volta.depois = depois->depois;
    return volta;
}

TrechosAcima trechosAcima(AmostrasDaBusca &amostras, const std::vector<Instante> &instantes, milliseconds passoAcima)
{
    TrechosAcima trechos;
    std::vector<const AmostraDaBusca *> iniciais;
    for (const Instante t : instantes)
        iniciais.push_back(&amostras.em(t));
    trechos.acimaNoInicio = amostras.acima(*iniciais.front());
    std::vector<std::pair<const AmostraDaBusca *, const AmostraDaBusca *>> pares;
    for (std::size_t i = iniciais.size(); i-- > 1;)
        pares.emplace_back(iniciais[i - 1], iniciais[i]);
    Divisao divisao(amostras, passoAcima, trechos.cruzamentos);
    while (!pares.empty()) {
        const auto [a, b] = pares.back();
        pares.pop_back();
        if (const AmostraDaBusca *meio = divisao.divide(*a, *b)) {
            pares.emplace_back(meio, b);
            pares.emplace_back(a, meio);
        }
    }
    return trechos;
}
