#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A strict JSON reader for element files: arrays, objects, strings with
// their escapes, numbers, true, false and null, nested no deeper than
// ProfundidadeMaximaJson so that hostile input cannot exhaust the stack.

inline constexpr int ProfundidadeMaximaJson = 64;

struct ValorJson {
    enum class Tipo { Nulo, Logico, Numero, Texto, Lista, Objeto };
    Tipo tipo = Tipo::Nulo;
    std::string texto;                                      // a string's text, a number or true/false as written
    std::vector<ValorJson> itens;                           // a list's
    std::vector<std::pair<std::string, ValorJson>> membros; // an object's, in order
    std::size_t inicio = 0;                                 // where it starts in the text
    std::size_t fim = 0;                                    // one past where it ends
};

// A text that is not JSON; the message, in Portuguese, names the line.
class ErroJson : public std::runtime_error {
public:
    ErroJson(const std::string &mensagem, std::size_t onde) : std::runtime_error(mensagem), posicao(onde) {}
    std::size_t posicao; // where the text stops being JSON
};

// The one value `texto` holds, blanks around it allowed. Throws ErroJson.
ValorJson leJson(std::string_view texto);
