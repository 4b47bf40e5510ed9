#pragma once

#include <cfloat>
#include <cstdint>
#include <limits>

// Every quantity is stored as a single and every step is computed in x87
// extended precision; the exact texts depend on both.
static_assert(LDBL_MANT_DIG == 64, "long double must be the x87 80-bit extended type");
static_assert(std::numeric_limits<float>::is_iec559 && FLT_MANT_DIG == 24,
              "float must be IEEE single precision");

// Checked extended-precision operations. Each raises the error the
// floating-point unit would trap at that operation (EZeroDivide, EInvalidOp,
// EOverflow from erros.h); underflow and inexact results pass silently.
namespace extendido {

long double divide(long double dividendo, long double divisor);
long double log10(long double x);
long double acos(long double x);
long double sqrt(long double x);
long double exp(long double x);

// Rounds to single for storing; throws EOverflow beyond the single range.
float guarda(long double x);

// Rounds to the nearest integer, ties to even; throws EInvalidOp when the
// result does not fit a 64-bit signed integer.
std::int64_t arredonda(long double x);

// Truncates toward zero; throws EInvalidOp beyond 64 bits.
std::int64_t trunca(long double x);

} // namespace extendido
