#include "model/formatos/xml.h"

#include "model/formatos/linhas_do_texto.h"
#include "model/formatos/utf8.h"

#include <charconv>

namespace {

bool branco(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

class Leitor {
public:
    explicit Leitor(std::string_view texto) : texto_(texto) {}

    ElementoXml documento()
    {
        pulaMiscelanea();
        if (!vem("<"))
            falha("era esperado um elemento");
        ElementoXml raiz = elemento(0);
        pulaMiscelanea();
        if (posicao_ != texto_.size())
            falha("há texto depois do fim do elemento raiz");
        return raiz;
    }

private:
    [[noreturn]] void falha(const std::string &problema) const
    {
        throw ErroXml("XML, linha " + std::to_string(numeroDaLinha(texto_, posicao_)) + ": " + problema, posicao_);
    }

    bool vem(std::string_view inicio) const { return texto_.substr(posicao_, inicio.size()) == inicio; }

    // Past the next `fim`, or a refusal naming what was left open.
    void pulaAte(std::string_view inicio, std::string_view fim)
    {
        const auto onde = texto_.find(fim, posicao_ + inicio.size());
        if (onde == std::string_view::npos)
            falha("\"" + std::string(inicio) + "\" sem \"" + std::string(fim) + "\"");
        posicao_ = onde + fim.size();
    }

    // Blanks, comments and processing instructions, the declaration among
    // them.
    void pulaMiscelanea()
    {
        for (;;) {
            while (posicao_ < texto_.size() && branco(texto_[posicao_]))
                ++posicao_;
            if (vem("<!--"))
                pulaAte("<!--", "-->");
            else if (vem("<?"))
                pulaAte("<?", "?>");
            else if (vem("<!DOCTYPE"))
                falha("declaração de tipo de documento não é aceita");
            else
                return;
        }
    }

    std::string nome()
    {
        const std::size_t inicio = posicao_;
        while (posicao_ < texto_.size() && !branco(texto_[posicao_]) && texto_[posicao_] != '/'
               && texto_[posicao_] != '>' && texto_[posicao_] != '<')
            ++posicao_;
        if (posicao_ == inicio)
            falha("elemento sem nome");
        const std::string_view lido = texto_.substr(inicio, posicao_ - inicio);
        const auto prefixo = lido.find(':');
        return std::string(prefixo == std::string_view::npos ? lido : lido.substr(prefixo + 1));
    }

    // Past the attributes to the end of the start tag; true for an empty
    // element ("/>").
    bool pulaAtributos()
    {
        for (; posicao_ < texto_.size(); ++posicao_) {
            const char c = texto_[posicao_];
            if (c == '"' || c == '\'') {
                const auto fecha = texto_.find(c, posicao_ + 1);
                if (fecha == std::string_view::npos)
                    break;
                posicao_ = fecha;
            } else if (c == '<') {
                falha("'<' dentro de uma marca");
            } else if (c == '>') {
                ++posicao_;
                return false;
            } else if (c == '/' && vem("/>")) {
                posicao_ += 2;
                return true;
            }
        }
        falha("marca sem fim");
    }

    void entidade(std::string &saida)
    {
        const auto fim = texto_.find(';', posicao_);
        const std::string_view nome =
            fim == std::string_view::npos ? std::string_view() : texto_.substr(posicao_ + 1, fim - posicao_ - 1);
        constexpr std::pair<std::string_view, char> Nomeadas[] = {
            {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
        for (const auto &[entidadeNomeada, caractere] : Nomeadas) {
            if (nome == entidadeNomeada) {
                saida += caractere;
                posicao_ = fim + 1;
                return;
            }
        }
        if (nome.substr(0, 1) != "#")
            falha("entidade desconhecida");
        unsigned long ponto = 0;
        const bool hexa = nome.substr(0, 2) == "#x";
        const std::string_view algarismos = nome.substr(hexa ? 2 : 1);
        const auto [final, erro] =
            std::from_chars(algarismos.data(), algarismos.data() + algarismos.size(), ponto, hexa ? 16 : 10);
        if (algarismos.empty() || erro != std::errc() || final != algarismos.data() + algarismos.size() || ponto == 0
            || ponto > 0x10FFFF || (ponto >= 0xD800 && ponto <= 0xDFFF))
            falha("entidade desconhecida");
        acrescentaUtf8(ponto, saida);
        posicao_ = fim + 1;
    }

    // The element whose start tag begins here.
    ElementoXml elemento(int profundidade)
    {
        if (profundidade >= ProfundidadeMaximaXml)
            falha("elementos aninhados a mais de " + std::to_string(ProfundidadeMaximaXml) + " níveis");
        ElementoXml lido;
        lido.inicio = posicao_;
        ++posicao_;
        lido.nome = nome();
        if (!pulaAtributos())
            conteudo(lido, profundidade);
        lido.fim = posicao_;
        return lido;
    }

    void conteudo(ElementoXml &lido, int profundidade)
    {
        for (;;) {
            if (posicao_ >= texto_.size())
                falha("o elemento " + lido.nome + " não se fecha");
            if (vem("</")) {
                posicao_ += 2;
                if (nome() != lido.nome)
                    falha("o elemento " + lido.nome + " se fecha com outro nome");
                while (posicao_ < texto_.size() && branco(texto_[posicao_]))
                    ++posicao_;
                if (!vem(">"))
                    falha("marca sem fim");
                ++posicao_;
                return;
            }
            if (vem("<!--"))
                pulaAte("<!--", "-->");
            else if (vem("<![CDATA[")) {
                const std::size_t inicio = posicao_ + 9;
                pulaAte("<![CDATA[", "]]>");
                lido.texto.append(texto_.substr(inicio, posicao_ - 3 - inicio));
            } else if (vem("<?"))
                pulaAte("<?", "?>");
            else if (vem("<!"))
                falha("declaração não aceita dentro de um elemento");
            else if (vem("<"))
                lido.filhos.push_back(elemento(profundidade + 1));
            else if (vem("&"))
                entidade(lido.texto);
            else
                lido.texto += texto_[posicao_++];
        }
    }

    std::string_view texto_;
    std::size_t posicao_ = 0;
};

} // namespace

ElementoXml leXml(std::string_view texto)
{
    return Leitor(texto).documento();
}
