#include "model/numeros/leitura_campo.h"

#include "model/numeros/extendido.h"
#include "model/numeros/texto_numerico.h"

std::optional<long double> leNumero(const std::string &texto, char separador, Destino destino)
{
    const LeituraCampo leitura = leCampo(texto, separador);
    if (leitura.vazioOuMenos())
        return std::nullopt;
    if (destino == Destino::Single)
        return extendido::guarda(leitura.valor);
    return leitura.valor;
}
