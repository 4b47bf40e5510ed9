#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The lines of a file of element sets, in whichever form it is written.

struct LinhaDoArquivo {
    int numero; // from 1
    std::string_view texto;
};

// The lines that are not blank, with their numbers.
std::vector<LinhaDoArquivo> linhasComTexto(std::string_view texto);

// `linha` without its trailing blanks, tabs and carriage return.
std::string_view semBrancosNoFim(std::string_view linha);

// The lines of `trecho`, each without its trailing blanks, blank ones left
// out: a set's own text as it is kept.
std::vector<std::string> linhasDoTrecho(std::string_view trecho);

// The number, from 1, of the line the character at `posicao` is on.
int numeroDaLinha(std::string_view texto, std::size_t posicao);
