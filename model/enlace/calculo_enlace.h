#pragma once

#include "model/enlace/dados_enlace.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

    std::optional<std::string> &operator[](Resultado resultado) { return textos[static_cast<std::size_t>(resultado)]; }
    std::optional<std::int64_t> &operator[](Barra barra) { return barras[static_cast<std::size_t>(barra)]; }
};

// The link budget for both conditions. Reads the inputs of `dados`, stores
// each result as it goes and writes its text or meter position into
// `resultado` at once.
// `indiceLista` is the list's current index (-1 for none); only the EME
// entry uses the moon-bounce loss. Throws the arithmetic errors at the step
// where they occur; what was stored and written before stays.
void calcula(TDadosEnlace &dados, int indiceLista, char separador, TTextosResultado &resultado);

// The texts of the rung below S 1 in the worst and the best condition's
// column; the worst one has two blanks after the 0.
inline constexpr const char *AbaixoDeS1Pior = "S 0  ou menos !";
inline constexpr const char *AbaixoDeS1Melhor = "S 0 ou menos !";

// The S-meter scales: the HF one of the main window (S 9 = -73 dBm) and the
// IARU Region 1 VHF/UHF one (S 9 = -93 dBm). Both count 6 dB a unit.
enum class EscalaS { HF, VHF };

// The level of S 9 on `escala`, in dBm.
long double nivelS9(EscalaS escala);

// The level of S `unidade` (1 to 9) on `escala`, in dBm: a unit is 6 dB.
long double nivelDaUnidadeS(EscalaS escala, int unidade);

// "S 9 = -73 dBm": the level that names a scale.
std::string textoDoNivelS9(EscalaS escala);

// One mark of an S-meter scale: S `unidade`, `acimaDeS9` dB over it.
struct MarcaS {
    int unidade;
    int acimaDeS9;
    long double nivel; // dBm
};

// The marks of `escala` from the lowest: S 1 to S 9, then S 9 + 10, 20, 40
// and 60 dB, as meters print them.
std::vector<MarcaS> marcasDaEscalaS(EscalaS escala);

// An S-meter reading as a value: S `unidade` (0 below S 1), and above S 9
// the excess in dB.
struct LeituraS {
    int unidade;
    long double acimaDeS9;
};

// The reading of a received power in dBm on `escala`. S 9 covers its level
// and the 3 dB below; each lower rung reaches 3 dB below its unit's level.
LeituraS leituraS(long double potencia, EscalaS escala);

// The text of `leitura`: "S 5", "S 9 + 12,4 dB", or `ultimoTexto` below S 1.
std::string textoDaLeituraS(const LeituraS &leitura, const std::string &ultimoTexto, char separador);

// The S-meter text of a received power in dBm on `escala`: the text of its
// reading.
std::string classificaS(long double potencia, const std::string &ultimoTexto, char separador,
                        EscalaS escala = EscalaS::HF);

// The voltage text with its unit, for a voltage in millivolts.
std::string textoTensao(long double milivolts, char separador);

// The formulas of one condition, shared by calcula and the elevation profile.
// Each reads only its arguments, stores nothing and throws the arithmetic
// errors of extendido.h where an operation fails.

// True when the list entry `indiceLista` takes the moon-bounce path loss.
bool usaReflexaoLunar(int indiceLista);

// Path loss in dB at `frequencia` MHz over `distancia` km: the moon-bounce
// rule when `reflexaoLunar`, the free-space rule otherwise.
long double atenuacaoDoPercurso(long double frequencia, long double distancia, bool reflexaoLunar);

// Received power in dBm: the EIRP of `dados` less `atenuacao` and the three
// station losses, plus the station antenna gain, summed left to right.
long double sinalRecebido(const TDadosEnlace &dados, long double atenuacao);

// The received power in watts for `sinal` dBm, by this model's dB divisor.
long double potenciaEmWatts(long double sinal);

// The voltage in millivolts that `watts` make across the 50 ohm input.
long double tensaoEmMilivolts(long double watts);
