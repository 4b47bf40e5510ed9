// Any bytes as a field's text: the conversion either accepts the text with
// the value strtold gives for the same number written the C way, or refuses
// it, and only when the grammar of numeric fields refuses it too.
//
// The first byte picks the separator (its low bit: 0 for ",", 1 for "."),
// the rest is the text.
#include "model/numeros/erros.h"
#include "model/numeros/extendido.h"
#include "model/numeros/texto_numerico.h"
#include "tests/fuzz/texto_escapado.h"

#include <regex.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The largest magnitude that still rounds to a finite single: halfway
// between FLT_MAX and 2^128 the tie goes to the even 2^128, that is infinity.
constexpr long double LimiteSingle = 0x1.ffffffp127L;

[[noreturn]] void falha(const std::string &texto, char separador, const char *motivo)
{
    std::fprintf(stderr, "separator '%c', text ", separador);
    escreveTextoEscapado(stderr, texto);
    std::fprintf(stderr, ": %s\n", motivo);
    std::abort();
}

// The grammar as one POSIX extended expression; regexec runs without
// recursion, so long texts are safe. Groups: 1 sign, 2 mantissa,
// 6 exponent mark with its sign, 7 exponent digits.
class Gramatica {
public:
    explicit Gramatica(char separador)
    {
        const std::string s = separador == '.' ? "\\." : ",";
        const std::string padrao = "^ *([+-]?)(([0-9]+(" + s + "[0-9]*)?|" + s + "[0-9]*))(([eE][+-]?)([0-9]*))? *$";
        if (regcomp(&regex_, padrao.c_str(), REG_EXTENDED) != 0)
            std::abort();
    }
    Gramatica(const Gramatica &) = delete;
    Gramatica &operator=(const Gramatica &) = delete;

    // What an accepted text says, in pieces.
    struct Partes {
        std::string sinal;
        std::string mantissa;
        std::string expoente; // with its sign, or empty
        std::string digitosExpoente;
    };

    bool casa(const std::string &texto, Partes &partes) const
    {
        if (texto.find('\0') != std::string::npos)
            return false;
        regmatch_t m[8];
        if (regexec(&regex_, texto.c_str(), 8, m, 0) != 0)
            return false;
        auto grupo = [&](int i) {
            if (m[i].rm_so < 0)
                return std::string();
            return texto.substr(static_cast<std::size_t>(m[i].rm_so),
                                static_cast<std::size_t>(m[i].rm_eo - m[i].rm_so));
        };
        partes.sinal = grupo(1);
        partes.mantissa = grupo(2);
        partes.digitosExpoente = grupo(7);
        const std::string marca = grupo(6);
        partes.expoente = marca.empty() ? "" : marca.substr(1) + partes.digitosExpoente;
        return true;
    }

private:
    regex_t regex_;
};

// Exponent digits are read only while the exponent so far is below 500: a
// text passes when every digit but the last leaves it below 500.
bool expoenteDentroDoLimite(const std::string &digitos)
{
    long valor = 0;
    for (std::size_t i = 0; i + 1 < digitos.size(); ++i) {
        valor = valor * 10 + (digitos[i] - '0');
        if (valor >= 500)
            return false;
    }
    return true;
}

// The number rewritten for strtold in the C locale: no blanks, "." as
// separator, a bare separator as 0, an exponent without digits dropped.
std::string formaC(const Gramatica::Partes &p, char separador)
{
    std::string mantissa = p.mantissa;
    const std::size_t pos = mantissa.find(separador);
    if (pos != std::string::npos)
        mantissa[pos] = '.';
    if (mantissa == ".")
        mantissa = "0";
    std::string texto = p.sinal + mantissa;
    if (!p.digitosExpoente.empty())
        texto += "e" + p.expoente;
    return texto;
}

bool mesmoValor(long double a, long double b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

void verifica(const std::string &texto, char separador)
{
    static const Gramatica virgula(',');
    static const Gramatica ponto('.');
    const Gramatica &gramatica = separador == ',' ? virgula : ponto;

    bool esperaAceito = false;
    long double esperado = 0;
    Gramatica::Partes partes;
    if (gramatica.casa(texto, partes) && expoenteDentroDoLimite(partes.digitosExpoente)) {
        // The program never calls setlocale, so strtold reads the C way.
        const std::string c = formaC(partes, separador);
        char *fim = nullptr;
        esperado = std::strtold(c.c_str(), &fim);
        if (fim != c.c_str() + c.size())
            falha(texto, separador, "the C form does not read whole");
        esperaAceito = !std::isinf(esperado);
    }

    long double valor = 0;
    bool aceito = false;
    try {
        valor = converteTexto(texto, separador);
        aceito = true;
    } catch (const EConvertError &erro) {
        // what() is a C string: a text with a NUL byte shows up to that byte.
        const std::string mensagem = "'" + texto + "' is not a valid floating point value";
        if (std::strcmp(erro.what(), mensagem.c_str()) != 0)
            falha(texto, separador, "conversion error without the whole text");
    }
    if (aceito && !esperaAceito)
        falha(texto, separador, "accepted, the grammar refuses it");
    if (!aceito && esperaAceito)
        falha(texto, separador, "refused, the grammar accepts it");
    if (aceito && !mesmoValor(valor, esperado))
        falha(texto, separador, "value differs from strtold's");

    // The field reading tells empty and lone minus apart before converting.
    const bool especial = texto.empty() || texto == "-";
    try {
        const LeituraCampo leitura = leCampo(texto, separador);
        if (especial != leitura.vazioOuMenos())
            falha(texto, separador, "leCampo misreads empty or lone minus");
        if (!especial && !(aceito && mesmoValor(leitura.valor, valor)))
            falha(texto, separador, "leCampo and converteTexto disagree");
    } catch (const EConvertError &) {
        if (especial || aceito)
            falha(texto, separador, "leCampo refused what converteTexto accepts");
    }

    // Storing the value in a single field overflows past the single range.
    if (aceito) {
        try {
            const float guardado = extendido::guarda(valor);
            if (fabsl(valor) >= LimiteSingle)
                falha(texto, separador, "stored beyond the single range");
            if (std::isinf(guardado))
                falha(texto, separador, "stored as infinity");
        } catch (const EOverflow &) {
            if (fabsl(valor) < LimiteSingle)
                falha(texto, separador, "overflow within the single range");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    if (tamanho == 0)
        return 0;
    const char separador = (dados[0] & 1) ? '.' : ',';
    verifica(std::string(reinterpret_cast<const char *>(dados) + 1, tamanho - 1), separador);
    return 0;
}
