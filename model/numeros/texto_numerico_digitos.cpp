#include "model/numeros/texto_numerico_digitos.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace digitos {

namespace {

__extension__ typedef unsigned __int128 u128;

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

} // namespace

locale_t localeC()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

// The nearest extended value of the unsigned decimal number, or nothing when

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

} // namespace digitos
