#pragma once

#include <optional>
#include <string>

// How the text of a field, a kept setting or a command option becomes its
// number: one reading for every window and the command. What a text that
// says no number means (counted as 0, or a required field's refusal) is the
// field's rule, valorDoCampo in regras_entrada.h.

// Where the number read goes.
enum class Destino {
    Single,    // a quantity of the link state: rounded to single as it is stored
    Estendido, // kept in extended precision, as read
};

// The number `texto` says, read with `separador` as its decimal mark;
// nothing for a text that says none, empty or exactly "-". Throws
// EConvertError for any other text that is no number, and, for
// Destino::Single, EOverflow for one beyond the single range.
std::optional<long double> leNumero(const std::string &texto, char separador, Destino destino);
