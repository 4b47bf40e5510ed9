#include "model/formatos/utf8.h"

void acrescentaUtf8(unsigned long ponto, std::string &saida)
{
    if (ponto < 0x80) {
        saida += static_cast<char>(ponto);
    } else if (ponto < 0x800) {
        saida += static_cast<char>(0xC0 | (ponto >> 6));
        saida += static_cast<char>(0x80 | (ponto & 0x3F));
    } else if (ponto < 0x10000) {
        saida += static_cast<char>(0xE0 | (ponto >> 12));
        saida += static_cast<char>(0x80 | ((ponto >> 6) & 0x3F));
        saida += static_cast<char>(0x80 | (ponto & 0x3F));
    } else {
        saida += static_cast<char>(0xF0 | (ponto >> 18));
        saida += static_cast<char>(0x80 | ((ponto >> 12) & 0x3F));
        saida += static_cast<char>(0x80 | ((ponto >> 6) & 0x3F));
        saida += static_cast<char>(0x80 | (ponto & 0x3F));
    }
}
