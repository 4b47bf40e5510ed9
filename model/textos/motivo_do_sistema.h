#pragma once

#include <string>

// The reasons the system gives (errno) for a file or a stream that could not
// be opened, read or written, in Portuguese: the command and the windows say
// them the same way, whatever the locale.

// What was asked of the file or stream.
enum class Acesso { Leitura, Escrita };

// The reason of `erro`, an errno value, for an `acesso` that failed ("há um
// ciclo de ligações simbólicas", "sem permissão de leitura"); a value outside
// the usual ones by its number and the system's own text.
std::string motivoDoSistema(int erro, Acesso acesso);
