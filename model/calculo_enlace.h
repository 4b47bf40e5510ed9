#pragma once

#include "dados_enlace.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The twelve result texts of the main window, in the order of its labels
// (Label6 to Label17): worst condition first, then best.
enum class Resultado {
    RaioCoberturaPior,
    DistanciaMax,
    AtenuacaoPior,
    SinalPior,
    TensaoPior,
    SMeterPior,
    RaioCoberturaMelhor,
    DistanciaMin,
    AtenuacaoMelhor,
    SinalMelhor,
    TensaoMelhor,
    SMeterMelhor,
};
constexpr int NumeroDeResultados = 12;

enum class Barra { Pior, Melhor };

// The texts and meter positions of one run of calcula, in the order of the
// main window's labels and bars; what the run did not reach stays empty.
struct TTextosResultado {
    std::array<std::optional<std::string>, NumeroDeResultados> textos;
    std::array<std::optional<std::int64_t>, 2> barras;

    std::optional<std::string> &operator[](Resultado resultado)
    {
        return textos[static_cast<std::size_t>(resultado)];
    }
    std::optional<std::int64_t> &operator[](Barra barra) { return barras[static_cast<std::size_t>(barra)]; }
};

// The link budget for both conditions. Reads the inputs of `dados`, stores
// each result as it goes and writes its text or meter position into
// `resultado` at once.
// `indiceLista` is the list's current index (-1 for none); only the EME
// entry uses the moon-bounce loss. Throws the arithmetic errors at the step
// where they occur; what was stored and written before stays.
void calcula(TDadosEnlace &dados, int indiceLista, char separador, TTextosResultado &resultado);

// The S-meter text of a received power in dBm; `ultimoTexto` is the text of
// the lowest rung.
std::string classificaS(long double potencia, const std::string &ultimoTexto, char separador);

// The voltage text with its unit, for a voltage in millivolts.
std::string textoTensao(long double milivolts, char separador);
