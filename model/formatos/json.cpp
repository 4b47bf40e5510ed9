#include "model/formatos/json.h"

#include "model/formatos/linhas_do_texto.h"
#include "model/formatos/utf8.h"

namespace {

class Leitor {
public:
    explicit Leitor(std::string_view texto) : texto_(texto) {}

    ValorJson documento()
    {
        ValorJson valor = this->valor(0);
        pulaBrancos();
        if (posicao_ != texto_.size())
            falha("há texto depois do fim do valor");
        return valor;
    }

private:
    [[noreturn]] void falha(const std::string &problema) const
    {
        throw ErroJson("JSON, linha " + std::to_string(numeroDaLinha(texto_, posicao_)) + ": " + problema, posicao_);
    }

    void pulaBrancos()
    {
        while (posicao_ < texto_.size()
               && (texto_[posicao_] == ' ' || texto_[posicao_] == '\t' || texto_[posicao_] == '\n'
                   || texto_[posicao_] == '\r'))
            ++posicao_;
    }

    char atual() const
    {
        if (posicao_ >= texto_.size())
            falha("o texto acaba antes do fim do valor");
        return texto_[posicao_];
    }

    void espera(char c)
    {
        pulaBrancos();
        if (atual() != c)
            falha(std::string("era esperado '") + c + "'");
        ++posicao_;
    }

    ValorJson valor(int profundidade)
    {
        if (profundidade >= ProfundidadeMaximaJson)
            falha("valores aninhados a mais de " + std::to_string(ProfundidadeMaximaJson) + " níveis");
        pulaBrancos();
        ValorJson lido;
        lido.inicio = posicao_;
        const char c = atual();
        if (c == '{')
            objeto(lido, profundidade);
        else if (c == '[')
            lista(lido, profundidade);
        else if (c == '"') {
            lido.tipo = ValorJson::Tipo::Texto;
            lido.texto = texto();
        } else if (c == '-' || (c >= '0' && c <= '9'))
            numero(lido);
        else
            palavra(lido);
        lido.fim = posicao_;
        return lido;
    }

    void objeto(ValorJson &lido, int profundidade)
    {
        lido.tipo = ValorJson::Tipo::Objeto;
        ++posicao_;
        pulaBrancos();
        if (atual() == '}') {
            ++posicao_;
            return;
        }
        do {
            pulaBrancos();
            if (atual() != '"')
                falha("era esperado o nome de um membro, entre aspas");
            std::string nome = texto();
            espera(':');
            lido.membros.emplace_back(std::move(nome), valor(profundidade + 1));
            pulaBrancos();
        } while (atual() == ',' && ++posicao_);
        espera('}');
    }

    void lista(ValorJson &lido, int profundidade)
    {
        lido.tipo = ValorJson::Tipo::Lista;
        ++posicao_;
        pulaBrancos();
        if (atual() == ']') {
            ++posicao_;
            return;
        }
        do {
            lido.itens.push_back(valor(profundidade + 1));
            pulaBrancos();
        } while (atual() == ',' && ++posicao_);
        espera(']');
    }

    void palavra(ValorJson &lido)
    {
        for (const std::string_view palavra : {"true", "false", "null"}) {
            if (texto_.substr(posicao_, palavra.size()) == palavra) {
                lido.tipo = palavra == "null" ? ValorJson::Tipo::Nulo : ValorJson::Tipo::Logico;
                lido.texto = std::string(palavra);
                posicao_ += palavra.size();
                return;
            }
        }
        falha("valor inesperado");
    }

    std::size_t algarismos()
    {
        const std::size_t inicio = posicao_;
        while (posicao_ < texto_.size() && texto_[posicao_] >= '0' && texto_[posicao_] <= '9')
            ++posicao_;
        return posicao_ - inicio;
    }

    bool aqui(char c) const { return posicao_ < texto_.size() && texto_[posicao_] == c; }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, kept as written.
    void numero(ValorJson &lido)
    {
        const std::size_t inicio = posicao_;
        if (aqui('-'))
            ++posicao_;
        const bool zero = aqui('0');
        const std::size_t inteiros = algarismos();
        bool bom = inteiros > 0 && !(zero && inteiros > 1);
        if (aqui('.')) {
            ++posicao_;
            bom = bom && algarismos() > 0;
        }
        if (aqui('e') || aqui('E')) {
            ++posicao_;
            if (aqui('+') || aqui('-'))
                ++posicao_;
            bom = bom && algarismos() > 0;
        }
        if (!bom)
            falha("número mal escrito");
        lido.tipo = ValorJson::Tipo::Numero;
        lido.texto = std::string(texto_.substr(inicio, posicao_ - inicio));
    }

    unsigned quatroHexa()
    {
        unsigned valor = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = atual();
            ++posicao_;
            valor <<= 4;
            if (c >= '0' && c <= '9')
                valor |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                valor |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                valor |= static_cast<unsigned>(c - 'A' + 10);
            else
                falha("escape \\u sem quatro algarismos hexadecimais");
        }
        return valor;
    }

    // The code point of a \u escape, a surrogate pair joined.
    unsigned pontoDeCodigo()
    {
        const unsigned primeiro = quatroHexa();
        if (primeiro >= 0xDC00 && primeiro <= 0xDFFF)
            falha("escape \\u de um substituto sem par");
        if (primeiro < 0xD800 || primeiro > 0xDBFF)
            return primeiro;
        if (texto_.substr(posicao_, 2) != "\\u")
            falha("escape \\u de um substituto sem par");
        posicao_ += 2;
        const unsigned segundo = quatroHexa();
        if (segundo < 0xDC00 || segundo > 0xDFFF)
            falha("escape \\u de um substituto sem par");
        return 0x10000 + ((primeiro - 0xD800) << 10) + (segundo - 0xDC00);
    }

    void escape(std::string &saida)
    {
        const char c = atual();
        ++posicao_;
        constexpr std::string_view Escapes = "\"\\/bfnrt";
        constexpr std::string_view Valores = "\"\\/\b\f\n\r\t";
        if (c == 'u')
            acrescentaUtf8(pontoDeCodigo(), saida);
        else if (Escapes.find(c) != std::string_view::npos)
            saida += Valores[Escapes.find(c)];
        else
            falha("escape desconhecido em um texto");
    }

    std::string texto()
    {
        ++posicao_;
        std::string saida;
        for (char c = atual(); c != '"'; c = atual()) {
            ++posicao_;
            if (static_cast<unsigned char>(c) < 0x20)
                falha("caractere de controle dentro de um texto");
            if (c == '\\')
                escape(saida);
            else
                saida += c;
        }
        ++posicao_;
        return saida;
    }

    std::string_view texto_;
    std::size_t posicao_ = 0;
};

} // namespace

ValorJson leJson(std::string_view texto)
{
    return Leitor(texto).documento();
}
