#pragma once

#include <cstddef>
#include <cstdio>
#include <stdexcept>
#include <string>

// Reading and writing the command's streams, where a failure is an error
// the user is told of, never silence.

// A stream that could not be read or written, or an input too long; the
// message, in Portuguese, says which and why. Exit status 2.
class ErroDeEntradaOuSaida : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Everything `arquivo` holds, at most `limite` bytes; `nome` says what it is
// in the messages ("a entrada padrão", "'x.tle'"). Throws
// ErroDeEntradaOuSaida for a read error (a directory too) and for more than
// `limite` bytes, having read at most 64 kB past them: an endless input
// ends there.
std::string leTudo(std::FILE *arquivo, const std::string &nome, std::size_t limite);

// Throws ErroDeEntradaOuSaida, as leTudo does, when `texto`, which `nome`
// names, is longer than `limite` bytes.
void confereTamanho(const std::string &texto, const std::string &nome, std::size_t limite);

// The next line of `arquivo` into `linha`, without its line end, whatever
// bytes it holds (NUL too). Returns false at the end of the input, and
// throws ErroDeEntradaOuSaida when the input cannot be read.
bool leLinha(std::FILE *arquivo, std::string &linha);

// Writes `texto` and a line end to `saida` and sends them on at once, so
// that a program waiting for the line gets it. Throws ErroDeEntradaOuSaida
// when they cannot be written.
void escreveLinha(std::FILE *saida, const std::string &texto);

// Sends on what is written to `saida`; throws ErroDeEntradaOuSaida when any
// of it could not be written.
void confereEscrita(std::FILE *saida);

// A standard stream the command was started without (downlink-calc <&-,
// >&-) is held by /dev/null opened the other way round: its use fails as a
// closed stream's does, and no descriptor opened later takes its number (Qt's
// event notifier would, and the output would go into it). Call it first.
void seguraOsCanaisFechados();
