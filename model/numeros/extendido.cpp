#include "model/numeros/extendido.h"

#include "model/numeros/erros.h"

// The throws stay out of line, so the inline checks stay small.
namespace extendido::detalhe {

void lancaDivisaoPorZero()
{
    throw EZeroDivide();
}

void lancaOperacaoInvalida()
{
    throw EInvalidOp();
}

void lancaEstouro()
{
    throw EOverflow();
}

} // namespace extendido::detalhe
