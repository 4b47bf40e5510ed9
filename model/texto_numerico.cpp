#include "texto_numerico.h"

#include "erros.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace {

bool ehDigito(char c)
{
    return c >= '0' && c <= '9';
}

// The exponent stops taking digits once it reaches this value; a digit left
// over then makes the text fail.
constexpr int ExpoenteLimite = 500;

// The parts of a text that passed the grammar, ready to be written in the
// C locale's form.
struct NumeroLido {
    bool negativo = false;
    std::string inteiros;
    std::string decimais;
    char sinalExpoente = '+';
    std::string expoente;
};

class Leitor {
public:
    Leitor(const std::string &texto, char separador) : texto_(texto), separador_(separador) {}

    std::optional<NumeroLido> le()
    {
        NumeroLido numero;
        pulaBrancos();
        if (!aceita('+'))
            numero.negativo = aceita('-');
        numero.inteiros = digitos();
        const bool temSeparador = aceita(separador_);
        if (temSeparador)
            numero.decimais = digitos();
        if (numero.inteiros.empty() && !temSeparador)
            return std::nullopt;
        if (aceita('E') || aceita('e')) {
            if (!aceita('+') && aceita('-'))
                numero.sinalExpoente = '-';
            numero.expoente = digitosDeExpoente();
        }
        pulaBrancos();
        if (pos_ != texto_.size())
            return std::nullopt;
        return numero;
    }

private:
    bool aceita(char c)
    {
        if (pos_ < texto_.size() && texto_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    void pulaBrancos()
    {
        while (aceita(' ')) {
        }
    }

    std::string digitos()
    {
        const std::size_t inicio = pos_;
        while (pos_ < texto_.size() && ehDigito(texto_[pos_]))
            ++pos_;
        return texto_.substr(inicio, pos_ - inicio);
    }

    std::string digitosDeExpoente()
    {
        const std::size_t inicio = pos_;
        int valor = 0;
        while (valor < ExpoenteLimite && pos_ < texto_.size() && ehDigito(texto_[pos_])) {
            valor = valor * 10 + (texto_[pos_] - '0');
            ++pos_;
        }
        return texto_.substr(inicio, pos_ - inicio);
    }

    const std::string &texto_;
    char separador_;
    std::size_t pos_ = 0;
};

locale_t localeC()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

// The nearest extended value of the unsigned decimal number, or nothing when
// it lies beyond the extended range.
std::optional<long double> valorDecimal(const NumeroLido &numero)
{
    std::string canonico =
        (numero.inteiros.empty() ? "0" : numero.inteiros) + "." + (numero.decimais.empty() ? "0" : numero.decimais);
    if (!numero.expoente.empty())
        canonico += std::string("e") + numero.sinalExpoente + numero.expoente;
    const long double valor = strtold_l(canonico.c_str(), nullptr, localeC());
    if (std::isinf(valor))
        return std::nullopt;
    return valor;
}

// The first 18 significant digits of |valor| (nonzero, finite), correctly
// rounded with ties to even, as an integer with 10^17 <= digitos < 10^18,
// and the exponent X of 0.d1d2... x 10^X.
constexpr int DigitosExibiveis = 18;

struct Dezoito {
    std::uint64_t digitos = 0;
    int expoente = 0;
};

// The digits kept for display, as an integer of `quantos` digits, and X.
struct Digitos {
    std::uint64_t valor = 0;
    int quantos = 0;
    int expoente = 0;
};

__extension__ typedef unsigned __int128 u128;

constexpr std::uint64_t Potencias10[20] = {
    1ULL,
    10ULL,
    100ULL,
    1000ULL,
    10000ULL,
    100000ULL,
    1000000ULL,
    10000000ULL,
    100000000ULL,
    1000000000ULL,
    10000000000ULL,
    100000000000ULL,
    1000000000000ULL,
    10000000000000ULL,
    100000000000000ULL,
    1000000000000000ULL,
    10000000000000000ULL,
    100000000000000000ULL,
    1000000000000000000ULL,
    10000000000000000000ULL,
};

// How many decimal digits n (nonzero) has: 1233 / 4096 is just above
// log10(2), so the estimate from the bit length is exact or one short.
int quantosDigitos(std::uint64_t n)
{
    const int bits = 64 - __builtin_clzll(n);
    const int estimativa = (bits * 1233) >> 12;
    return estimativa + (n >= Potencias10[estimativa]);
}

// The first 19 significant digits of a value as an integer S with
// 10^18 <= S < 10^19, its exponent X, and whether any nonzero digit follows.
struct Significando {
    std::uint64_t digitos = 0;
    int expoente = 0;
    bool resto = false;
};

// Exact digits straight from the binary value, without printf: |valor| is
// m x 2^q with a 64-bit m; the integers up to 2^128 and the fractions of at
// most 64 bits after the point (every single from about 2E-12 up) need only
// 128-bit products. Returns false for the rest.
// The library alone is too slow here: its cheapest exact conversion,
// std::to_chars of a double, adds about 800 instructions a text and puts
// calcula at 4 to 5.5 times its floor, against under 3 (bench/README.md).
bool significandoExato(long double magnitude, Significando &r)
{
    std::uint64_t m;
    int q;
    if (magnitude <= DBL_MAX && static_cast<double>(magnitude) == magnitude) {
        // Most values shown are singles, or singles times a power of ten,
        // exact as doubles. Their bits come through a double: the unit
        // stores it and the integer side reloads it at the same width,
        // where a partial read of the 80-bit layout would stall.
        const double duplo = static_cast<double>(magnitude);
        std::uint64_t bits;
        std::memcpy(&bits, &duplo, sizeof bits);
        const int expoenteBinario = static_cast<int>(bits >> 52);
        m = bits & ((std::uint64_t(1) << 52) - 1);
        if (expoenteBinario != 0)
            m |= std::uint64_t(1) << 52;
        q = std::max(expoenteBinario, 1) - 1023 - 52;
    } else {
        // The x87 format: 64-bit mantissa with its integer bit, then the
        // biased exponent; a denormal has the exponent of the smallest
        // normal.
        std::uint16_t expoenteBinario;
        std::memcpy(&m, &magnitude, sizeof m);
        std::memcpy(&expoenteBinario, reinterpret_cast<const char *>(&magnitude) + sizeof m, sizeof expoenteBinario);
        q = std::max(expoenteBinario & 0x7fff, 1) - 16383 - 63;
    }
    const int zerosBinarios = __builtin_ctzll(m);
    m >>= zerosBinarios;
    q += zerosBinarios;

    if (q >= 0) {
        if (64 - __builtin_clzll(m) + q > 128)
            return false;
        const u128 n = static_cast<u128>(m) << q;
        if (n <= UINT64_MAX) {
            const std::uint64_t n64 = static_cast<std::uint64_t>(n);
            const int quantos = quantosDigitos(n64);
            r.expoente = quantos;
            if (quantos <= 19) {
                r.digitos = n64 * Potencias10[19 - quantos];
            } else {
                r.digitos = n64 / 10;
                r.resto = n64 % 10 != 0;
            }
            return true;
        }
        // Above 2^64: from 20 up to 39 digits (2^128 < 10^39); the 19 first
        // are n divided by 10^cortados.
        int cortados = 1;
        u128 divisor = 10;
        while (cortados < 20 && n / divisor >= Potencias10[19]) {
            ++cortados;
            divisor *= 10;
        }
        const int quantos = 19 + cortados;
        r.digitos = static_cast<std::uint64_t>(n / divisor);
        r.resto = n % divisor != 0;
        r.expoente = quantos;
        return true;
    }

    const int k = -q;
    if (k > 64)
        return false;
    // The value is inteira + fracao / 2^k; fracao < 2^64, so fracao times
    // up to 10^19 fits 128 bits, and what remains below the point after
    // each product is again below 2^k.
    const std::uint64_t inteira = k < 64 ? m >> k : 0;
    const std::uint64_t fracao = k < 64 ? m & ((std::uint64_t(1) << k) - 1) : m;
    const u128 mascara = (static_cast<u128>(1) << k) - 1;
    if (inteira != 0) {
        const int quantos = quantosDigitos(inteira);
        r.expoente = quantos;
        if (quantos == 20) {
            r.digitos = inteira / 10;
            r.resto = inteira % 10 != 0 || fracao != 0;
        } else {
            const int faltam = 19 - quantos;
            const u128 produto = static_cast<u128>(fracao) * Potencias10[faltam];
            r.digitos = inteira * Potencias10[faltam] + static_cast<std::uint64_t>(produto >> k);
            r.resto = (produto & mascara) != 0;
        }
        return true;
    }
    // Below 1: the first 19 digits after the point, then as many more as
    // there were zeros before the first significant one.
    u128 produto = static_cast<u128>(fracao) * Potencias10[19];
    std::uint64_t bloco = static_cast<std::uint64_t>(produto >> k);
    u128 resto = produto & mascara;
    if (bloco == 0) {
        // Only below 1E-19, which 64 bits after the point reach (2^-64).
        produto = resto * Potencias10[19];
        bloco = static_cast<std::uint64_t>(produto >> k);
        resto = produto & mascara;
        r.expoente = -19;
    }
    const int zeros = 19 - quantosDigitos(bloco);
    r.expoente -= zeros;
    if (zeros > 0) {
        produto = resto * Potencias10[zeros];
        bloco = bloco * Potencias10[zeros] + static_cast<std::uint64_t>(produto >> k);
        resto = produto & mascara;
    }
    r.digitos = bloco;
    r.resto = resto != 0;
    return true;
}

Dezoito dezoitoDigitos(long double valor)
{
    Dezoito resultado;
    Significando s;
    if (significandoExato(fabsl(valor), s)) {
        resultado.digitos = s.digitos / 10;
        const unsigned ultimo = static_cast<unsigned>(s.digitos % 10);
        if (ultimo > 5 || (ultimo == 5 && (s.resto || resultado.digitos % 2 != 0)))
            ++resultado.digitos;
        resultado.expoente = s.expoente;
        if (resultado.digitos == Potencias10[DigitosExibiveis]) {
            resultado.digitos = Potencias10[DigitosExibiveis - 1];
            ++resultado.expoente;
        }
        return resultado;
    }
    char buffer[64];
    // printf writes the locale's decimal point; the digits are read in "C".
    const locale_t anterior = uselocale(localeC());
    std::snprintf(buffer, sizeof buffer, "%.17Le", fabsl(valor));
    uselocale(anterior);
    resultado.digitos = static_cast<std::uint64_t>(buffer[0] - '0');
    for (int i = 2; i < DigitosExibiveis + 1; ++i)
        resultado.digitos = resultado.digitos * 10 + static_cast<std::uint64_t>(buffer[i] - '0');
    resultado.expoente = std::atoi(buffer + 20) + 1;
    return resultado;
}

// Keeps `mantidos` (0 or more) of the 18 digits, adding one unit in the last
// kept place when the next digit is 5 or more; a carry out of the first
// digit leaves the single digit 1 and raises X by one. Trailing zeros go.
Digitos mantemDigitos(const Dezoito &d, int mantidos)
{
    Digitos resultado;
    resultado.expoente = d.expoente;
    resultado.valor = d.digitos;
    resultado.quantos = DigitosExibiveis;
    if (mantidos < DigitosExibiveis) {
        const std::uint64_t unidade = Potencias10[DigitosExibiveis - mantidos];
        resultado.valor = d.digitos / unidade;
        if (d.digitos % unidade >= unidade / 2)
            ++resultado.valor;
        resultado.quantos = mantidos;
        if (resultado.valor == Potencias10[mantidos]) {
            resultado.valor = 1;
            resultado.quantos = 1;
            ++resultado.expoente;
        }
    }
    while (resultado.quantos > 0 && resultado.valor % 10 == 0) {
        resultado.valor /= 10;
        --resultado.quantos;
    }
    return resultado;
}

// Writes the digits of d straight to their places in the text: the first
// `antesDoSeparador` from `inteiros` on, the others from `fracao` on, at most
// `cabem` of them (the last ones dropped). Written from the last digit back.
void escreveDigitos(const Digitos &d, char *inteiros, int antesDoSeparador, char *fracao, int cabem)
{
    std::uint64_t valor = d.valor;
    int quantos = d.quantos;
    for (; quantos > cabem; --quantos)
        valor /= 10;
    for (int j = quantos - 1; j >= 0; --j, valor /= 10) {
        const char digito = static_cast<char>('0' + valor % 10);
        if (j < antesDoSeparador)
            inteiros[j] = digito;
        else
            fracao[j - antesDoSeparador] = digito;
    }
}

// Both forms are written, with the texts around them, into a buffer on the
// stack, and the string is made once from it: twelve of them are made on
// every keystroke. Only a precision or a count of decimals far beyond those
// in use needs the heap for the buffer.
struct Moldura {
    std::string_view antes;
    std::string_view depois;
};

class Escrita {
public:
    Escrita(std::size_t tamanhoNumero, Moldura moldura)
        : tamanho_(moldura.antes.size() + tamanhoNumero + moldura.depois.size())
    {
        if (tamanho_ > sizeof local_)
            grande_.resize(tamanho_);
        inicio_ = tamanho_ > sizeof local_ ? &grande_[0] : local_;
        std::memset(inicio_, '0', tamanho_);
        moldura.antes.copy(inicio_, moldura.antes.size());
        moldura.depois.copy(inicio_ + moldura.antes.size() + tamanhoNumero, moldura.depois.size());
        numero_ = inicio_ + moldura.antes.size();
    }
    Escrita(const Escrita &) = delete;
    Escrita &operator=(const Escrita &) = delete;

    // Where the number goes, already filled with "0".
    char *numero() const { return numero_; }

    std::string texto() { return tamanho_ > sizeof local_ ? std::move(grande_) : std::string(local_, tamanho_); }

private:
    std::size_t tamanho_;
    char local_[64];
    std::string grande_;
    char *inicio_;
    char *numero_;
};

std::string formaFixa(const Digitos &d, bool negativo, int decimais, char separador, Moldura moldura)
{
    const int x = d.expoente;
    const int inteiros = std::max(x, 1);
    const int fracao = std::max(decimais, 0);
    Escrita escrita(static_cast<std::size_t>(negativo + inteiros + (fracao > 0 ? 1 + fracao : 0)), moldura);
    char *p = escrita.numero();
    if (negativo)
        *p++ = '-';
    const int antesDoSeparador = x > 0 ? std::min(x, d.quantos) : 0;
    const int zeros = std::min(std::max(-x, 0), fracao);
    char *decimaisEscritos = p;
    if (fracao > 0) {
        p[inteiros] = separador;
        decimaisEscritos = p + inteiros + 1 + zeros;
    }
    escreveDigitos(d, p, antesDoSeparador, decimaisEscritos, antesDoSeparador + fracao - zeros);
    return escrita.texto();
}

std::string formaCientifica(const Digitos &d, bool negativo, char separador, Moldura moldura)
{
    char expoente[16];
    const int tamanhoExpoente =
        static_cast<int>(std::to_chars(expoente, expoente + sizeof expoente, d.expoente - 1).ptr - expoente);
    const int depois = d.quantos - 1;
    Escrita escrita(static_cast<std::size_t>(negativo + 1 + (depois > 0 ? 1 + depois : 0) + 1 + tamanhoExpoente),
                    moldura);
    char *p = escrita.numero();
    if (negativo)
        *p++ = '-';
    escreveDigitos(d, p, 1, p + 2, d.quantos);
    if (depois > 0) {
        p[1] = separador;
        p += 1 + depois;
    }
    p[1] = 'E';
    std::memcpy(p + 2, expoente, static_cast<std::size_t>(tamanhoExpoente));
    return escrita.texto();
}

// The value comes by reference: copied between calls it would be moved as
// two integers and then reloaded whole by the unit, which stalls.
std::string formataFixo(const long double &valor, int precisao, int decimais, char separador, Moldura moldura)
{
    if (std::isnan(valor) || std::isinf(valor)) {
        const char *texto = std::isnan(valor) ? "NAN" : valor < 0 ? "-INF" : "INF";
        return std::string(moldura.antes) + texto + std::string(moldura.depois);
    }
    Digitos d;
    if (valor != 0) {
        const Dezoito dezoito = dezoitoDigitos(valor);
        const int significativos = dezoito.expoente + decimais;
        // No digit reaches the last decimal: zero. Exactly none: the first
        // digit decides between zero and one unit of the last decimal.
        if (significativos == 0) {
            d.quantos = dezoito.digitos >= 5 * Potencias10[DigitosExibiveis - 1] ? 1 : 0;
            d.valor = 1;
            d.expoente = dezoito.expoente + 1;
        } else if (significativos > 0) {
            d = mantemDigitos(dezoito, std::max(std::min(precisao, significativos), 0));
        }
    }
    if (d.quantos == 0)
        return formaFixa(Digitos{}, false, decimais, separador, moldura);
    const bool negativo = valor < 0;
    if (d.expoente > precisao)
        return formaCientifica(d, negativo, separador, moldura);
    return formaFixa(d, negativo, decimais, separador, moldura);
}

} // namespace

std::optional<char32_t> filtroTecla(char32_t tecla)
{
    const bool aceita = tecla == 8 || tecla == ',' || tecla == '-' || tecla == '.' || (tecla >= '0' && tecla <= '9');
    if (aceita)
        return tecla;
    return std::nullopt;
}

long double converteTexto(const std::string &texto, char separador)
{
    const std::optional<NumeroLido> numero = Leitor(texto, separador).le();
    if (!numero)
        throw EConvertError(texto);
    const std::optional<long double> valor = valorDecimal(*numero);
    if (!valor)
        throw EConvertError(texto);
    return numero->negativo ? -*valor : *valor;
}

LeituraCampo leCampo(const std::string &texto, char separador)
{
    if (texto.empty())
        return {LeituraCampo::Tipo::Vazio, 0};
    if (texto == "-")
        return {LeituraCampo::Tipo::Menos, 0};
    return {LeituraCampo::Tipo::Numero, converteTexto(texto, separador)};
}

std::string formataFixo(long double valor, int precisao, int decimais, char separador)
{
    return formataFixo(valor, precisao, decimais, separador, Moldura{});
}

std::string formataFixo(long double valor, int precisao, int decimais, char separador, std::string_view antes,
                        std::string_view depois)
{
    return formataFixo(valor, precisao, decimais, separador, Moldura{antes, depois});
}

std::string formataCurto(long double valor, char separador)
{
    char texto[64];
    std::string curto(texto, std::to_chars(texto, texto + sizeof texto, valor).ptr);
    std::replace(curto.begin(), curto.end(), '.', separador);
    return curto;
}

char separadorDecimal(const std::string &pontoDecimalDoLocale)
{
    if (pontoDecimalDoLocale.size() == 1 && static_cast<unsigned char>(pontoDecimalDoLocale[0]) < 0x80)
        return pontoDecimalDoLocale[0];
    return '.';
}
