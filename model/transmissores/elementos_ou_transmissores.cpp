#include "model/transmissores/elementos_ou_transmissores.h"

ElementosOuTransmissores leElementosOuTransmissores(std::string_view texto)
{
    if (ehListaDeTransmissores(texto))
        return leTransmissores(texto);
    return leConjuntos(texto);
}
