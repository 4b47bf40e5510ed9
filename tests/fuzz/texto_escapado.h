#pragma once

#include <cstdio>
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
