#include "radio/radio_do_acompanhamento.h"

#include "model/passagens/orcamento_passagem.h"

#include <cmath>

namespace {

// The first word of a mode's name: "SSB (voz)" is SSB.
std::string primeiraPalavra(const std::string &texto)
{
    return texto.substr(0, texto.find(' '));
}

} // namespace

RadioDoAcompanhamento radioDoAcompanhamento(const RadioDoSatelite &radio, float megahertzSemDescida,
                                            const std::string &modoDaCopia, long double larguraDoReceptor,
                                            EscalaS escala)
{
    const long double largura = larguraDeBandaDa(radio, larguraDoReceptor);
    const int hertz = static_cast<int>(std::lround(largura));
    if (const Transmissor *descida = radio.descida())
        return {SintoniaDoAcompanhamento(faixaDe(*descida, largura), subidaDe(*descida)),
                {modoDoRadio(descida->modo, descida->tipo == TipoDeTransmissor::Transponder), hertz, escala}};
    return {SintoniaDoAcompanhamento(faixaEm(hertzDoDigitado(megahertzSemDescida), largura), std::nullopt),
            {modoDoRadio(primeiraPalavra(modoDaCopia), false), hertz, escala}};
}
