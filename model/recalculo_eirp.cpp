#include "recalculo_eirp.h"

#include "extendido.h"
#include "texto_numerico.h"

std::string calc(TDadosEnlace &d, char separador)
{
    if (d.potenciaPA > 0)
        d.novaEirp =
            extendido::guarda(10 * extendido::log10(d.potenciaPA) + 30 + d.ganhoAntenaSat - d.perdaAcoplamento);
    else
        d.novaEirp = SemEirp;
    return formataFixo(d.novaEirp, 4, 2, separador, "", " dBm");
}
