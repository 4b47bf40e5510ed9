// Any bytes as a file of element sets, in whichever form: the reader throws
// nothing, each set is either an orbit that makes sense, set up for SGP4, or
// a refusal with its message; and an accepted set's own text, read alone,
// gives the same set.
#include "model/elementos/conjuntos_tle.h"
#include "tests/fuzz/texto_escapado.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

namespace {

std::vector<ConjuntoLido> le(const std::string &texto)
{
    try {
        return leConjuntos(texto);
    } catch (const std::exception &) {
        falhaNoTexto(texto, "an exception");
    }
}

void confereOrbita(const std::string &texto, const ElementosOrbitais &e)
{
    if (!(e.perigeu > 0) || !(e.apogeu >= e.perigeu))
        falhaNoTexto(texto, "a perigee not above the surface or above the apogee");
    if (!(e.excentricidade >= 0 && e.excentricidade < 1))
        falhaNoTexto(texto, "eccentricity outside 0 to 1");
    if (!(e.movimentoMedio > 0) || !std::isfinite(e.movimentoMedio))
        falhaNoTexto(texto, "mean motion not a positive number");
    if (e.nome.empty() || e.catalogo < 0 || e.catalogo > 999999999)
        falhaNoTexto(texto, "no name or a catalogue number outside 9 digits");
    if (!std::isfinite(e.sgp4.inclinacao) || !std::isfinite(e.sgp4.bstar) || !(e.sgp4.fracaoDaEpoca >= 0)
        || !(e.sgp4.fracaoDaEpoca < 1))
        falhaNoTexto(texto, "an element SGP4 cannot start from");
}

bool mesmosElementos(const ElementosSgp4 &a, const ElementosSgp4 &b)
{
    return a.diaDaEpoca == b.diaDaEpoca && a.fracaoDaEpoca == b.fracaoDaEpoca && a.bstar == b.bstar
        && a.inclinacao == b.inclinacao && a.nodo == b.nodo && a.excentricidade == b.excentricidade
        && a.argumentoDoPerigeu == b.argumentoDoPerigeu && a.anomaliaMedia == b.anomaliaMedia
        && a.movimentoMedio == b.movimentoMedio;
}

void confereConjunto(const std::string &texto, const ConjuntoLido &conjunto)
{
    if (conjunto.orbita.has_value() == conjunto.erro.has_value()
        || conjunto.orbita.has_value() != conjunto.sgp4.has_value())
        falhaNoTexto(texto, "a set neither read nor refused, or both");
    if (conjunto.erro) {
        if (conjunto.erro->empty())
            falhaNoTexto(texto, "a refusal without a message");
        return;
    }
    confereOrbita(texto, *conjunto.orbita);
    const std::vector<ConjuntoLido> deNovo = le(conjunto.texto());
    if (deNovo.size() != 1 || !deNovo[0].orbita || deNovo[0].orbita->catalogo != conjunto.orbita->catalogo
        || !mesmosElementos(deNovo[0].orbita->sgp4, conjunto.orbita->sgp4))
        falhaNoTexto(texto, "a set's own text read again is another set");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    const std::string texto(reinterpret_cast<const char *>(dados), tamanho);
    for (const ConjuntoLido &conjunto : le(texto))
        confereConjunto(texto, conjunto);
    return 0;
}
