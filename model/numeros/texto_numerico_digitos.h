#pragma once

#include <cstdint>
#include <locale.h>

// The digit engine of the number texts, fenced here because it is a speed
// trick: formataFixo takes the first 18 significant digits of a value from
// its binary form with 128-bit integer arithmetic instead of the library's
// printf (about 3,200 instructions a text) or std::to_chars (about 800 more a
// text, calcula at 4 to 5.5 times its floor against under 3; see
// bench/README.md). printf stays for the values outside about 2E-12 to
// 2^128, which the programs never show; fuzz_formata checks the digits
// against printf's. Used only by the reading and writing of texto_numerico.h.
namespace digitos {

// The C locale, for the library's conversions, whatever the program's.
locale_t localeC();

// The first 18 significant digits of |valor| (nonzero, finite), correctly
// rounded with ties to even, as an integer with 10^17 <= digitos < 10^18,
// and the exponent X of 0.d1d2... x 10^X.
inline constexpr int DigitosExibiveis = 18;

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

inline constexpr std::uint64_t Potencias10[20] = {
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

Dezoito dezoitoDigitos(long double valor);

// Keeps `mantidos` (0 or more) of the 18 digits, adding one unit in the last
// kept place when the next digit is 5 or more; a carry out of the first
// digit leaves the single digit 1 and raises X by one. Trailing zeros go.
Digitos mantemDigitos(const Dezoito &d, int mantidos);

} // namespace digitos
