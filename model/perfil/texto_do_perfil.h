#pragma once

#include "model/enlace/calculo_enlace.h"
#include "model/perfil/perfil.h"

#include <array>
#include <cstddef>
#include <string>

// The texts of a pass profile, made where they are shown: the pass window's
// table and clipboard text, and the command's reports. Numbers with the
// precisions of precisoes.h and `separador`.

// The columns of a profile table, in this order: elevation, distance, path
// loss, signal, voltage, S reading, S/N, Doppler.
constexpr std::size_t NumeroDeColunasDoPerfil = 8;
using TextosDoPerfil = std::array<std::string, NumeroDeColunasDoPerfil>;

// The column titles ("Distância"), each with its unit in brackets when
// `comUnidades` ("Distância (km)").
TextosDoPerfil titulosDoPerfil(bool comUnidades);

// The two heights of a row. The apogee column's lowest S rung reads as the
// main window's worst condition's, the perigee column's as its best's.
enum class AlturaDoPerfil { Apogeu, Perigeu };

const CondicaoNaElevacao &condicaoNaAltura(const LinhaDoPerfil &linha, AlturaDoPerfil altura);

// The S-meter reading of one height's signal on `escala`.
std::string textoDoSMeter(const CondicaoNaElevacao &condicao, AlturaDoPerfil altura, EscalaS escala, char separador);

// Whole degrees bare, a typed mask with two decimals.
std::string textoDaElevacao(long double graus, char separador);

// The cells of one height of `linha`: bare numbers under a header with the
// units, or each with its unit (the voltage in the unit that reads best, as
// the main window writes it); an em dash for an S/N or a Doppler there is
// none of.
TextosDoPerfil celulasDoPerfil(const LinhaDoPerfil &linha, AlturaDoPerfil altura, EscalaS escala, char separador,
                               bool comUnidades);
