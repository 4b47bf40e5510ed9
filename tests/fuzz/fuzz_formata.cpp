// Any single and any precision and decimals the program shows with: the
// text has the fixed or the scientific shape, never a signed zero, and reads
// back to the value within half a unit of its last kept digit, a tie going
// away from zero.
//
// Bytes 0 to 3 are the single; byte 4 picks the row of Precisoes (low three
// bits) and the separator (bit 3: "," when clear, "." when set); bytes 5 to
// 14, when present, are an extended value for the 18-digit check.
#include "model/numeros/erros.h"
#include "model/numeros/texto_numerico.h"

#include <regex.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Precisao {
    int p;
    int d;
};

// Every precision and decimals the program displays with.
constexpr std::array<Precisao, 8> Precisoes = {{
    {7, 2}, // distances and coverage radii
    {4, 2}, // path losses, received powers, EIRP
    {3, 2}, // excess over S 9, EIRP field
    {6, 3}, // voltages
    {8, 0}, // apogee and perigee fields
    {8, 3}, // frequency field
    {5, 4}, // eccentricity
    {6, 0}, // orbit window heights
}};

// Powers of ten from 1e-60 to 1e60, read by strtold, not by the code under
// test; they bracket every single and every unit of a last kept digit.
constexpr int PotenciaMinima = -60;
constexpr int PotenciaMaxima = 60;

long double potenciaDeDez(int k)
{
    static const auto tabela = [] {
        std::array<long double, PotenciaMaxima - PotenciaMinima + 1> t{};
        for (int i = PotenciaMinima; i <= PotenciaMaxima; ++i)
            t[static_cast<std::size_t>(i - PotenciaMinima)] = std::strtold(("1e" + std::to_string(i)).c_str(), nullptr);
        return t;
    }();
    return tabela[static_cast<std::size_t>(k - PotenciaMinima)];
}

// X of |v| = 0.d1d2... x 10^X with d1 nonzero.
int expoenteDecimal(long double magnitude)
{
    int x = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    while (magnitude < potenciaDeDez(x - 1))
        --x;
    while (magnitude >= potenciaDeDez(x))
        ++x;
    return x;
}

[[noreturn]] void falha(float valor, Precisao pd, char separador, const std::string &texto, const char *motivo)
{
    std::fprintf(stderr, "%.9g (%a) with %d, %d and '%c' gives \"%s\": %s\n", static_cast<double>(valor),
                 static_cast<double>(valor), pd.p, pd.d, separador, texto.c_str(), motivo);
    std::abort();
}

class Forma {
public:
    explicit Forma(const std::string &padrao)
    {
        if (regcomp(&regex_, padrao.c_str(), REG_EXTENDED | REG_NOSUB) != 0)
            std::abort();
    }
    Forma(const Forma &) = delete;
    Forma &operator=(const Forma &) = delete;

    bool casa(const std::string &texto) const { return regexec(&regex_, texto.c_str(), 0, nullptr, 0) == 0; }

private:
    regex_t regex_;
};

std::string separadorRegex(char separador)
{
    return separador == '.' ? "\\." : ",";
}

// The fixed form: no leading zeros, exactly d decimals.
std::string padraoFixo(char separador, int decimais)
{
    std::string padrao = "^-?(0|[1-9][0-9]*)";
    if (decimais > 0)
        padrao += separadorRegex(separador) + "[0-9]{" + std::to_string(decimais) + "}";
    return padrao + "$";
}

// The scientific form: one digit, the other kept digits after the separator
// without trailing zeros, and a plain exponent.
std::string padraoCientifico(char separador)
{
    return "^-?[1-9](" + separadorRegex(separador) + "[0-9]*[1-9])?E(0|-?[1-9][0-9]*)$";
}

struct Formas {
    Forma fixaVirgula[5] = {Forma(padraoFixo(',', 0)), Forma(padraoFixo(',', 1)), Forma(padraoFixo(',', 2)),
                            Forma(padraoFixo(',', 3)), Forma(padraoFixo(',', 4))};
    Forma fixaPonto[5] = {Forma(padraoFixo('.', 0)), Forma(padraoFixo('.', 1)), Forma(padraoFixo('.', 2)),
                          Forma(padraoFixo('.', 3)), Forma(padraoFixo('.', 4))};
    Forma cientificaVirgula{padraoCientifico(',')};
    Forma cientificaPonto{padraoCientifico('.')};

    const Forma &fixa(char separador, int decimais) const
    {
        return (separador == '.' ? fixaPonto : fixaVirgula)[decimais];
    }
    const Forma &cientifica(char separador) const { return separador == '.' ? cientificaPonto : cientificaVirgula; }
};

// Significant digits written, without the zeros that only pad the decimals.
int digitosSignificativos(const std::string &texto)
{
    std::string digitos;
    for (char c : texto) {
        if (c == 'E')
            break;
        if (c >= '0' && c <= '9' && !(digitos.empty() && c == '0'))
            digitos += c;
    }
    while (!digitos.empty() && digitos.back() == '0')
        digitos.pop_back();
    return static_cast<int>(digitos.size());
}

void verifica(float valor, Precisao pd, char separador)
{
    const std::string texto = formataFixo(valor, pd.p, pd.d, separador);
    if (!std::isfinite(valor))
        return;

    static const Formas formas;
    const bool negativo = texto[0] == '-';
    const std::size_t posE = texto.find('E');
    if (posE != std::string::npos) {
        if (!formas.cientifica(separador).casa(texto))
            falha(valor, pd, separador, texto, "not the scientific form");
        if (std::atoi(texto.c_str() + posE + 1) + 1 <= pd.p)
            falha(valor, pd, separador, texto, "scientific form for a value that fits the precision");
    } else {
        if (!formas.fixa(separador, pd.d).casa(texto))
            falha(valor, pd, separador, texto, "not the fixed form");
        const std::size_t fimInteiros = std::min(texto.find(separador), texto.size());
        if (fimInteiros - negativo > static_cast<std::size_t>(pd.p))
            falha(valor, pd, separador, texto, "more integer digits than the precision");
    }
    if (negativo && texto.find_first_of("123456789") == std::string::npos)
        falha(valor, pd, separador, texto, "signed zero");
    if (digitosSignificativos(texto) > pd.p)
        falha(valor, pd, separador, texto, "more significant digits than the precision");

    long double lido = 0;
    try {
        lido = converteTexto(texto, separador);
    } catch (const EConvertError &) {
        falha(valor, pd, separador, texto, "does not read back");
    }
    if (lido != 0 && std::signbit(lido) != std::signbit(valor))
        falha(valor, pd, separador, texto, "sign lost");

    if (valor == 0) {
        if (lido != 0)
            falha(valor, pd, separador, texto, "zero shown as nonzero");
        return;
    }
    // The last kept digit is the P-th significant one, or the D-th decimal
    // when that comes first.
    const long double v = valor;
    const int x = expoenteDecimal(fabsl(v));
    const long double meiaUnidade = potenciaDeDez(std::max(x - pd.p, -pd.d)) / 2;
    const long double erro = fabsl(lido - v);
    // lido is the decimal text rounded to 64 bits; allow for that rounding.
    const long double folga = fabsl(lido) * 0x1p-62L;
    if (erro > meiaUnidade + folga)
        falha(valor, pd, separador, texto, "farther than half a unit of the last kept digit");
    if (erro + folga >= meiaUnidade && fabsl(lido) < fabsl(v))
        falha(valor, pd, separador, texto, "a tie rounded toward zero");

    // What is shown, typed back and shown again, stays the same.
    if (formataFixo(lido, pd.p, pd.d, separador) != texto)
        falha(valor, pd, separador, texto, "shows differently when read back and shown again");
}

// Every text starts from the first 18 significant digits of the exact
// value, rounded with ties to even. With precision 18 and enough decimals
// the text carries all of them, so it must read as the same number as
// printf's 18 digits. Checked on any extended value around the singles'
// range, where those digits come from integer arithmetic, not printf.
void verificaDezoitoDigitos(long double valor)
{
    const long double magnitude = fabsl(valor);
    if (!(magnitude >= 1e-25L && magnitude <= 1e45L))
        return;
    char referencia[64];
    std::snprintf(referencia, sizeof referencia, "%.17Le", valor);
    const int x = std::atoi(std::strchr(referencia, 'e') + 1) + 1;
    const std::string texto = formataFixo(valor, 18, std::max(18 - x, 0), '.');
    if (std::strtold(texto.c_str(), nullptr) != std::strtold(referencia, nullptr)) {
        std::fprintf(stderr, "%La: \"%s\", printf \"%s\": not its 18 digits\n", valor, texto.c_str(), referencia);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    if (tamanho < 5)
        return 0;
    float valor;
    std::memcpy(&valor, dados, sizeof valor);
    const Precisao pd = Precisoes[dados[4] & 7];
    const char separador = (dados[4] & 8) ? '.' : ',';
    verifica(valor, pd, separador);

    // Bytes 5 to 14, when present, are an extended value. Its integer bit
    // is set for a nonzero exponent: without it the unit refuses the value.
    if (tamanho >= 15) {
        unsigned char bytes[sizeof(long double)] = {};
        std::memcpy(bytes, dados + 5, 10);
        if ((bytes[8] | (bytes[9] & 0x7f)) != 0)
            bytes[7] |= 0x80;
        long double estendido;
        std::memcpy(&estendido, bytes, sizeof estendido);
        formataFixo(estendido, pd.p, pd.d, separador);
        verificaDezoitoDigitos(estendido);
    }
    return 0;
}
