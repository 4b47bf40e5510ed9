#pragma once

#include "model/enlace/dados_enlace.h"

#include <string>

// Shared by the model's test tables.
namespace apoio {

// A test name from the input a row tries, so that a failing row names its
// case; characters a test name cannot hold are spelt out.
inline std::string nomeDoCaso(const std::string &entrada)
{
    if (entrada.empty())
        return "vazio";
    std::string nome;
    for (const char c : entrada) {
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            nome += c;
        else if (c == ' ')
            nome += "_";
        else if (c == '-')
            nome += "menos";
        else if (c == '+')
            nome += "mais";
        else if (c == ',')
            nome += "virgula";
        else if (c == '.')
            nome += "ponto";
        else if (c == '\t')
            nome += "tab";
        else if (c == '!')
            nome += "exclamacao";
        else if (c == ')')
            nome += "parentese";
        else if (c == '\'')
            nome += "aspa";
        else if (c == '/')
            nome += "barra";
        else
            nome += "x";
    }
    return nome;
}

// The record as the main window leaves it after start-up, before its first
// calculation: the ground-station values and the first preset.
inline TDadosEnlace estadoInicial()
{
    TDadosEnlace dados;
    valoresIniciais(dados);
    aplicaSatelite(dados, 0);
    return dados;
}

// ARISS on 145.8 MHz (preset 5) from the start-up station, sending
// `eirp` dBW: the link of the copy and calendar tables.
inline TDadosEnlace enlaceComEirp(float eirp)
{
    TDadosEnlace dados;
    valoresIniciais(dados);
    aplicaSatelite(dados, 5);
    dados.eirp = eirp;
    return dados;
}

} // namespace apoio
