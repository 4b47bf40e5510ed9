#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

// Every quantity is stored as a single and every step is computed in x87
// extended precision; the exact texts depend on both.
static_assert(LDBL_MANT_DIG == 64, "long double must be the x87 80-bit extended type");
static_assert(std::numeric_limits<float>::is_iec559 && FLT_MANT_DIG == 24, "float must be IEEE single precision");

// Checked extended-precision operations. Each raises the error the
// floating-point unit would trap at that operation (EZeroDivide, EInvalidOp,
// EOverflow from erros.h); underflow and inexact results pass silently.
//
// They are inline: a long double argument of an outside call goes through
// memory, and a dozen of them per calculation cost more than the checks.
namespace extendido {

namespace detalhe {

[[noreturn]] void lancaDivisaoPorZero();
[[noreturn]] void lancaOperacaoInvalida();
[[noreturn]] void lancaEstouro();

// A result that became infinite from finite operands overflowed the
// extended range; the unit traps that as an overflow.
inline long double semEstouro(long double resultado)
{
    if (std::isinf(resultado))
        lancaEstouro();
    return resultado;
}

// Outside the 64-bit range the integer store of the unit is invalid.
inline bool cabeEmInt64(long double x)
{
    return x >= -9223372036854775808.0L && x < 9223372036854775808.0L;
}

// The smallest magnitude that rounds to an infinite single: halfway between
// FLT_MAX and 2^128, where the tie goes to the even 2^128.
constexpr long double LimiteSingle = 0x1.ffffffp127L;

} // namespace detalhe

inline long double divide(long double dividendo, long double divisor)
{
    if (std::isnan(dividendo) || std::isnan(divisor))
        detalhe::lancaOperacaoInvalida();
    if (divisor == 0) {
        if (dividendo == 0)
            detalhe::lancaOperacaoInvalida();
        detalhe::lancaDivisaoPorZero();
    }
    return detalhe::semEstouro(dividendo / divisor);
}

inline long double log10(long double x)
{
    if (x == 0)
        detalhe::lancaDivisaoPorZero();
    if (!(x > 0))
        detalhe::lancaOperacaoInvalida();
    return log10l(x);
}

inline long double acos(long double x)
{
    if (!(x >= -1 && x <= 1))
        detalhe::lancaOperacaoInvalida();
    return acosl(x);
}

inline long double sqrt(long double x)
{
    if (!(x >= 0))
        detalhe::lancaOperacaoInvalida();
    return sqrtl(x);
}

inline long double exp(long double x)
{
    if (std::isnan(x))
        detalhe::lancaOperacaoInvalida();
    return detalhe::semEstouro(expl(x));
}

// Rounds to single for storing; throws EOverflow beyond the single range.
// The range is checked before the conversion, which would otherwise be
// undefined for a finite value that rounds to infinity.
inline float guarda(long double x)
{
    if (std::isnan(x))
        detalhe::lancaOperacaoInvalida();
    if (std::fabs(x) >= detalhe::LimiteSingle && !std::isinf(x))
        detalhe::lancaEstouro();
    return static_cast<float>(x);
}

// Rounds to the nearest integer, ties to even; throws EInvalidOp when the
// result does not fit a 64-bit signed integer.
//
// rintl rounds in the unit's mode, to nearest with ties to even; it may set
// the inexact flag, which passes silently, where nearbyintl would save and
// restore the whole environment at a hundred cycles. llrintl of a whole
// value is exact and spares the rounding-mode switch of a cast.
inline std::int64_t arredonda(long double x)
{
    const long double inteiro = rintl(x);
    if (!detalhe::cabeEmInt64(inteiro))
        detalhe::lancaOperacaoInvalida();
    return llrintl(inteiro);
}

// Truncates toward zero; throws EInvalidOp beyond 64 bits.
inline std::int64_t trunca(long double x)
{
    const long double inteiro = truncl(x);
    if (!detalhe::cabeEmInt64(inteiro))
        detalhe::lancaOperacaoInvalida();
    return llrintl(inteiro);
}

} // namespace extendido
