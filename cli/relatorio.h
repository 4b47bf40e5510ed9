#pragma once

#include "calculo_enlace.h"
#include "geometria_orbita.h"

#include <QString>

#include <optional>
#include <string>

// Everything one run computed; what an error stopped is left empty.
struct Relatorio {
    int indice = 0;
    TDadosEnlace dados;
    TTextosResultado textos;
    std::optional<std::string> novaEirp;
    std::optional<TGeometriaOrbita> orbita;
    std::optional<std::string> erro; // as the error report shows it
};

// The captions of the main window with their result texts.
QString relatorioTexto(const Relatorio &relatorio);

// One JSON object with the state, the texts, the bars, the orbit and the error.
QString relatorioJson(const Relatorio &relatorio);
