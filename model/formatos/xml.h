#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A small XML reader for element files: elements and their text, comments,
// processing instructions and the XML declaration skipped, CDATA taken as
// text, the five named entities and character references decoded,
// attributes read past and ignored. A document type declaration is refused,
// so no entity of the file's own is ever expanded; nesting deeper than
// ProfundidadeMaximaXml is refused so that hostile input cannot exhaust the
// stack.

inline constexpr int ProfundidadeMaximaXml = 64;

struct ElementoXml {
    std::string nome;                // without a namespace prefix
    std::string texto;               // its own text, outside the elements within it
    std::vector<ElementoXml> filhos; // the elements within it, in order
    std::size_t inicio = 0;          // where its start tag starts in the text
    std::size_t fim = 0;             // one past where its end tag ends
};

// A text that is not such XML; the message, in Portuguese, names the line.
class ErroXml : public std::runtime_error {
public:
    ErroXml(const std::string &mensagem, std::size_t onde) : std::runtime_error(mensagem), posicao(onde) {}
    std::size_t posicao; // where the text stops being XML
};

// The root element of `texto`. Throws ErroXml.
ElementoXml leXml(std::string_view texto);
