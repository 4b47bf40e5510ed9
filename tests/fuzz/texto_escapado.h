#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// Writes a fuzz input's text between quotes, readable whatever its bytes:
// printable ASCII as it is, anything else, quote and backslash as \xNN.
inline void escreveTextoEscapado(std::FILE *saida, const std::string &texto)
{
    std::fputc('"', saida);
    for (const char caractere : texto) {
        const auto c = static_cast<unsigned char>(caractere);
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\')
            std::fputc(c, saida);
        else
            std::fprintf(saida, "\\x%02x", c);
    }
    std::fputc('"', saida);
}

// Stops the fuzzer at a text that breaks a property, naming the text and the
// property.
[[noreturn]] inline void falhaNoTexto(const std::string &texto, const char *motivo)
{
    std::fprintf(stderr, "text ");
    escreveTextoEscapado(stderr, texto);
    std::fprintf(stderr, ": %s\n", motivo);
    std::abort();
}
