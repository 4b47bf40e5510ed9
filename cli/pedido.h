#pragma once

#include "dados_enlace.h"

#include <QStringList>

#include <stdexcept>

// What the command line asks for: the list index, the state after the
// preset and the given options were stored, and the output form.
struct Pedido {
    int indice = 0;
    TDadosEnlace dados;
    char separador = '.';
    bool json = false;
};

// A command line the parser refuses: unknown option, bad preset or
// separator. Exit status 2.
class ErroDeUso : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the arguments into a request, starting from the start-up state.
// Prints help or version and exits when asked for them. Throws ErroDeUso,
// and the conversion and overflow errors of the option values.
Pedido interpretaArgumentos(const QStringList &argumentos);
