/*
 * Lays out a profile row as eight texts whose positions are shared by the titles and the cells.
 * Each height of a row is worded on its own, and the same flag must go to titles and cells in
 * opposite senses: units in the header go with bare cells, and bare titles with cells that carry
 * their units.
 */
#include "model/perfil/texto_do_perfil.h"

#include "model/numeros/precisoes.h"
#include "model/numeros/texto_numerico.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view Graus = "°";

// The quantity of each column but the elevation and the S reading.
struct Coluna {
    const char *titulo;
    std::optional<Grandeza> grandeza;
};

// The order must match the list celulasDoPerfil returns, since only the position ties a title to
// its cell.
const Coluna Colunas[NumeroDeColunasDoPerfil] = {
    {"Elevação", {}},
    {"Distância", Grandeza::Distancia},
    {"Atenuação", Grandeza::Atenuacao},
    {"Sinal", Grandeza::Sinal},
    {"Tensão", Grandeza::Tensao},
    {"S meter", {}},
    {"S/R", Grandeza::RelacaoSinalRuido},
    {"Doppler", Grandeza::Doppler},
};

std::string comOuSem(Grandeza grandeza, long double valor, char separador, bool comUnidade)
{
    return comUnidade ? textoComUnidade(grandeza, valor, separador) : textoDe(grandeza, valor, separador);
}

} // namespace

TextosDoPerfil titulosDoPerfil(bool comUnidades)
{
    TextosDoPerfil titulos;
    for (std::size_t i = 0; i < NumeroDeColunasDoPerfil; ++i) {
        titulos[i] = Colunas[i].titulo;
        const std::optional<Grandeza> grandeza = Colunas[i].grandeza;
        // The elevation has no Grandeza, so its degree sign is chosen by index; the S reading has
        // neither and gets an empty symbol, which leaves its title without brackets.
        const std::string_view simbolo = i == 0 ? Graus : grandeza ? unidade(*grandeza) : std::string_view();
        if (comUnidades && !simbolo.empty())
            titulos[i].append(" (").append(simbolo).append(")");
    }
    return titulos;
}

const CondicaoNaElevacao &condicaoNaAltura(const LinhaDoPerfil &linha, AlturaDoPerfil altura)
{
    // The reference points into `linha`, so the row must outlive its use.
    return altura == AlturaDoPerfil::Apogeu ? linha.apogeu : linha.perigeu;
}

std::string textoDoSMeter(const CondicaoNaElevacao &c, AlturaDoPerfil altura, EscalaS escala, char separador)
{
    // The signal alone does not tell which height it belongs to, so `altura` picks the wording
    // below S1.
    return classificaS(c.sinal, altura == AlturaDoPerfil::Apogeu ? AbaixoDeS1Pior : AbaixoDeS1Melhor, separador,
                       escala);
}

std::string textoDaElevacao(long double graus, char separador)
{
    // 10 is written as 10, while 7.5 is written as 7.50 with the separator given.
    return formataFixo(graus, 18, graus == std::trunc(graus) ? 0 : 2, separador);
}

TextosDoPerfil celulasDoPerfil(const LinhaDoPerfil &linha, AlturaDoPerfil altura, EscalaS escala, char separador,
                               bool comUnidades)
{
    const CondicaoNaElevacao &c = condicaoNaAltura(linha, altura);
    std::string elevacao = textoDaElevacao(linha.elevacao, separador);
    if (comUnidades)
        elevacao.append(Graus);
    // textoTensao takes millivolts and picks the unit itself, hence the division by 1000; the bare
    // cell stays in microvolts so that the whole column shares the header's unit.
    return {std::move(elevacao),
            comOuSem(Grandeza::Distancia, c.distancia, separador, comUnidades),
            comOuSem(Grandeza::Atenuacao, c.atenuacao, separador, comUnidades),
            comOuSem(Grandeza::Sinal, c.sinal, separador, comUnidades),
            comUnidades ? textoTensao(c.microvolts / 1000, separador)
                        : textoDe(Grandeza::Tensao, c.microvolts, separador),
            textoDoSMeter(c, altura, escala, separador),
            textoOuTraco(Grandeza::RelacaoSinalRuido, c.relacaoSinalRuido, separador, comUnidades),
            textoOuTraco(Grandeza::Doppler, c.doppler, separador, comUnidades)};
}
