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

// Where calcula delivers each text and meter position the moment it is
// computed, so that an error midway leaves the earlier ones shown.
class DestinoResultado {
public:
    virtual ~DestinoResultado() = default;
    virtual void mostraTexto(Resultado resultado, const std::string &texto) = 0;
    virtual void mostraBarra(Barra barra, std::int64_t posicao) = 0;
};

// The texts and positions of one run of calcula, without a window; a
// destination that was not reached stays empty.
struct TTextosResultado : DestinoResultado {
    std::array<std::optional<std::string>, NumeroDeResultados> textos;
    std::array<std::optional<std::int64_t>, 2> barras;

    void mostraTexto(Resultado resultado, const std::string &texto) override
    {
        textos[static_cast<std::size_t>(resultado)] = texto;
    }
    void mostraBarra(Barra barra, std::int64_t posicao) override
    {
        barras[static_cast<std::size_t>(barra)] = posicao;
    }
};

// The link budget for both conditions. Reads the inputs of `dados`, stores
// each result as it goes and delivers its text to `destino` at once.
// `indiceLista` is the list's current index (-1 for none); only the EME
// entry uses the moon-bounce loss. Throws the arithmetic errors at the step
// where they occur; what was stored and delivered before stays.
void calcula(TDadosEnlace &dados, int indiceLista, char separador, DestinoResultado &destino);

// The S-meter text of a received power in dBm; `ultimoTexto` is the text of
// the lowest rung.
std::string classificaS(long double potencia, const std::string &ultimoTexto, char separador);

// The voltage text with its unit, for a voltage in millivolts.
std::string textoTensao(long double milivolts, char separador);
