#include "escritor_json.h"

#include <charconv>
#include <cmath>

EscritorJson::EscritorJson(bool compacto) : compacto_(compacto)
{
    saida_.reserve(compacto ? 2048 : 4096);
}

void EscritorJson::quebraLinha()
{
    if (compacto_)
        return;
    saida_ += '\n';
    saida_.append(4 * vazio_.size(), ' ');
}

// A value in an array or at the top needs its separator and line; a member's
// value follows its key.
void EscritorJson::antesDoValor()
{
    if (depoisDaChave_) {
        depoisDaChave_ = false;
        return;
    }
    if (vazio_.empty())
        return;
    if (!vazio_.back())
        saida_ += ',';
    vazio_.back() = false;
    quebraLinha();
}

EscritorJson &EscritorJson::chave(std::string_view nome)
{
    antesDoValor();
    escreveTexto(nome);
    saida_ += compacto_ ? ":" : ": ";
    depoisDaChave_ = true;
    return *this;
}

void EscritorJson::abre(char sinal)
{
    antesDoValor();
    saida_ += sinal;
    vazio_.push_back(true);
}

void EscritorJson::fecha(char sinal)
{
    const bool vazio = vazio_.back();
    vazio_.pop_back();
    if (!vazio)
        quebraLinha();
    saida_ += sinal;
}

void EscritorJson::abreObjeto()
{
    abre('{');
}

void EscritorJson::fechaObjeto()
{
    fecha('}');
}

void EscritorJson::abreLista()
{
    abre('[');
}

void EscritorJson::fechaLista()
{
    fecha(']');
}

void EscritorJson::numero(float valor)
{
    if (!std::isfinite(valor))
        return nulo();
    antesDoValor();
    char texto[32];
    saida_.append(texto, std::to_chars(texto, texto + sizeof texto, valor).ptr);
}

void EscritorJson::numero(double valor)
{
    if (!std::isfinite(valor))
        return nulo();
    antesDoValor();
    char texto[32];
    saida_.append(texto, std::to_chars(texto, texto + sizeof texto, valor).ptr);
}

void EscritorJson::numero(long double valor)
{
    numero(static_cast<double>(valor));
}

void EscritorJson::inteiro(long long valor)
{
    antesDoValor();
    char texto[24];
    saida_.append(texto, std::to_chars(texto, texto + sizeof texto, valor).ptr);
}

void EscritorJson::texto(std::string_view valor)
{
    antesDoValor();
    escreveTexto(valor);
}

// Runs of characters that need no escape are copied whole.
void EscritorJson::escreveTexto(std::string_view valor)
{
    saida_ += '"';
    std::size_t inicio = 0;
    for (std::size_t i = 0; i < valor.size(); ++i) {
        const char c = valor[i];
        if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20)
            continue;
        saida_.append(valor.data() + inicio, i - inicio);
        inicio = i + 1;
        if (c == '"' || c == '\\') {
            saida_ += '\\';
            saida_ += c;
        } else {
            static const char hexa[] = "0123456789abcdef";
            saida_ += "\\u00";
            saida_ += hexa[(c >> 4) & 0xf];
            saida_ += hexa[c & 0xf];
        }
    }
    saida_.append(valor.data() + inicio, valor.size() - inicio);
    saida_ += '"';
}

void EscritorJson::nulo()
{
    antesDoValor();
    saida_ += "null";
}

void EscritorJson::textoOuNulo(const std::optional<std::string> &valor)
{
    if (valor)
        texto(*valor);
    else
        nulo();
}

std::string EscritorJson::termina()
{
    if (!compacto_)
        saida_ += '\n';
    return std::move(saida_);
}
