#include "model/enlace/recalculo_eirp.h"

#include "model/numeros/extendido.h"
#include "model/numeros/texto_numerico.h"

bool temEirp(const TDadosEnlace &d)
{
    return d.potenciaPA > 0;
}

std::string calc(TDadosEnlace &d, char separador)
{
    if (temEirp(d))
        d.novaEirp =
            extendido::guarda(10 * extendido::log10(d.potenciaPA) + 30 + d.ganhoAntenaSat - d.perdaAcoplamento);
    else
        d.novaEirp = SemEirp;
    return formataFixo(d.novaEirp, 4, 2, separador, "", " dBm");
}
