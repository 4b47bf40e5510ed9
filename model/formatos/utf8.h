#pragma once

#include <string>

// A Unicode code point (up to 0x10FFFF) appended to `saida` in UTF-8: what a
// JSON escape or an XML character reference stands for.
void acrescentaUtf8(unsigned long ponto, std::string &saida);
