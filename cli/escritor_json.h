#pragma once

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Writes one JSON document into a string as it goes, indented with four
// blanks or compact. Numbers are shortest-exact (std::to_chars): a single is
// written as the shortest decimal that reads back to that single, a double
// likewise; zero, of either sign, as 0; a value that is not finite as null.
// Texts come out as valid UTF-8 whatever bytes they hold: U+FFFD for a byte
// that is no UTF-8, control characters escaped.
//
// QJsonDocument builds a tree of values and then walks it; the batch writes a
// few hundred values per line, and the tree cost ten times the calculation.
class EscritorJson {
public:
    explicit EscritorJson(bool compacto);

    // Objects and arrays; a member's key comes first with chave().
    void abreObjeto();
    void fechaObjeto();
    void abreLista();
    void fechaLista();
    // The key of the next member: a name of this program's, written as it is,
    // with no escapes.
    EscritorJson &chave(std::string_view nome);

    void numero(float valor);
    void numero(double valor);
    void numero(long double valor); // as the nearest double
    void inteiro(long long valor);
    void texto(std::string_view valor);
    void logico(bool valor);
    void nulo();

    template <typename T>
    void numeroOuNulo(const std::optional<T> &valor)
    {
        if (valor)
            numero(*valor);
        else
            nulo();
    }
    void textoOuNulo(const std::optional<std::string> &valor);

    // The document written, with a line end when indented.
    std::string termina();

private:
    // Room for `tamanho` more characters after what is written.
    char *espaco(std::size_t tamanho)
    {
        if (usado_ + tamanho > capacidade_)
            cresce(tamanho);
        return saida_.get() + usado_;
    }
    void escreve(std::string_view texto)
    {
        std::memcpy(espaco(texto.size()), texto.data(), texto.size());
        usado_ += texto.size();
    }
    void escreve(char c)
    {
        *espaco(1) = c;
        ++usado_;
    }
    void cresce(std::size_t tamanho);
    void antesDoValor();
    void escreveTexto(std::string_view valor);
    void escreveEscape(std::string_view caractere);
    template <typename Numero>
    void escreveNumero(Numero valor);
    void abre(char sinal);
    void fecha(char sinal);
    void quebraLinha();

    // Written up to usado_; the rest is room, left uninitialised, so that
    // each value is one bounds check and a copy. A report without the
    // profile is about 1.4 kB compact, 2 kB indented.
    std::size_t capacidade_ = 4096;
    std::unique_ptr<char[]> saida_{new char[capacidade_]};
    std::size_t usado_ = 0;
    bool compacto_;
    std::vector<unsigned char> vazio_; // per open level: nothing written in it yet
    bool depoisDaChave_ = false;
};
