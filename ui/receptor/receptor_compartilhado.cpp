/*
 * Keeps the receiver settings in memory and in storage in step.
 */
#include "ui/receptor/receptor_compartilhado.h"

ReceptorCompartilhado::ReceptorCompartilhado(AvisosDasConfiguracoes &avisos)
    : avisos_(avisos), ajustes_(leAjustesDoReceptor(avisos))
{
}

void ReceptorCompartilhado::define(const AjustesDoReceptor &novos)
{
    if (novos == ajustes_)
        return;
    guardaAjustesDoReceptor(novos, ajustes_, avisos_);
    // Set before the signal, so slots calling ajustes() read the new values.
    ajustes_ = novos;
    emit mudou();
}
