#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Writes one JSON document into a string as it goes, indented with four
// blanks or compact. Numbers are shortest-exact (std::to_chars): a single is
// written as the shortest decimal that reads back to that single, a double
// likewise; a value that is not finite is written as null.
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
    EscritorJson &chave(std::string_view nome);

    void numero(float valor);
    void numero(double valor);
    void numero(long double valor); // as the nearest double
    void inteiro(long long valor);
    void texto(std::string_view valor);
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
    void antesDoValor();
    void escreveTexto(std::string_view valor);
    void abre(char sinal);
    void fecha(char sinal);
    void quebraLinha();

    std::string saida_;
    bool compacto_;
    std::vector<bool> vazio_; // per open level: nothing written in it yet
    bool depoisDaChave_ = false;
};
