#include "extendido.h"

#include "erros.h"

#include <cmath>

namespace extendido {

namespace {

// A result that became infinite from finite operands overflowed the
// extended range; the unit traps that as an overflow.
long double semEstouro(long double resultado)
{
    if (std::isinf(resultado))
        throw EOverflow();
    return resultado;
}

// Outside the 64-bit range the integer store of the unit is invalid.
bool cabeEmInt64(long double x)
{
    return x >= -9223372036854775808.0L && x < 9223372036854775808.0L;
}

} // namespace

long double divide(long double dividendo, long double divisor)
{
    if (std::isnan(dividendo) || std::isnan(divisor))
        throw EInvalidOp();
    if (divisor == 0) {
        if (dividendo == 0)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return semEstouro(dividendo / divisor);
}

long double log10(long double x)
{
    if (x == 0)
        throw EZeroDivide();
    if (!(x > 0))
        throw EInvalidOp();
    return log10l(x);
}

long double acos(long double x)
{
    if (!(x >= -1 && x <= 1))
        throw EInvalidOp();
    return acosl(x);
}

long double sqrt(long double x)
{
    if (!(x >= 0))
        throw EInvalidOp();
    return sqrtl(x);
}

long double exp(long double x)
{
    if (std::isnan(x))
        throw EInvalidOp();
    return semEstouro(expl(x));
}

float guarda(long double x)
{
    if (std::isnan(x))
        throw EInvalidOp();
    const float armazenado = static_cast<float>(x);
    if (std::isinf(armazenado) && !std::isinf(x))
        throw EOverflow();
    return armazenado;
}

std::int64_t arredonda(long double x)
{
    const long double inteiro = nearbyintl(x);
    if (!cabeEmInt64(inteiro))
        throw EInvalidOp();
    return static_cast<std::int64_t>(inteiro);
}

std::int64_t trunca(long double x)
{
    const long double inteiro = truncl(x);
    if (!cabeEmInt64(inteiro))
        throw EInvalidOp();
    return static_cast<std::int64_t>(inteiro);
}

} // namespace extendido
