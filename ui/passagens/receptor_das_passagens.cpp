#include "ui/passagens/receptor_das_passagens.h"

#include "ui/comum/campos.h"
#include "ui/comum/contexto.h"
#include "ui/comum/dialogos.h"
#include "ui/comum/relatando.h"
#include "ui/receptor/ajustes_receptor.h"
#include "ui/receptor/receptor_compartilhado.h"

#include <QLabel>
#include <QLineEdit>

ReceptorDasPassagens::ReceptorDasPassagens(const Campos &campos, ReceptorCompartilhado &receptor,
                                           ContextoDoEnlace &contexto)
    : campos_(campos), receptor_(receptor), contexto_(contexto)
{
    campos_.elevacaoMinima.setText(
        textoDoAjuste(receptor_.ajustes()[CampoDoReceptor::ElevacaoMinima], contexto_.separador));
    filtraTeclasNumericas(campos_.elevacaoMinima);
    mostraReceptor();
    connect(&campos_.elevacaoMinima, &QLineEdit::editingFinished, this,
            relatando(this, &ReceptorDasPassagens::elevacaoEditada));
    connect(&receptor_, &ReceptorCompartilhado::mudou, this, relatando(this, &ReceptorDasPassagens::receptorMudou));
}

void ReceptorDasPassagens::mostraReceptor()
{
    const EstacaoReceptora receptor = receptorDosAjustes(receptor_.ajustes());
    const char separador = contexto_.separador;
    campos_.receptor.setText(
        QStringLiteral("Receptor: %1 Hz, figura de ruído %2 dB, antena a %3 K (Ctrl+P na janela principal muda)")
            .arg(textoDoAjuste(receptor.receptor.larguraBanda, separador),
                 textoDoAjuste(receptor.receptor.figuraRuido, separador),
                 textoDoAjuste(receptor.receptor.temperaturaAntena, separador)));
}

// The minimum elevation is the shared receiver's: the other window follows.
void ReceptorDasPassagens::elevacaoEditada()
{
    AjustesDoReceptor ajustes = receptor_.ajustes();
    long double &aceita = ajustes[CampoDoReceptor::ElevacaoMinima];
    const std::optional<long double> valor =
        valorDoCampo(CampoDoReceptor::ElevacaoMinima, campos_.elevacaoMinima.text(), contexto_.separador);
    if (!valor) {
        campos_.elevacaoMinima.setText(textoDoAjuste(aceita, contexto_.separador));
        mostraAviso(avisoDoCampo(CampoDoReceptor::ElevacaoMinima));
        return;
    }
    aceita = *valor;
    receptor_.define(ajustes);
}

// The field keeps the text typed while it reads as the elevation set.
void ReceptorDasPassagens::receptorMudou()
{
    const long double elevacao = receptor_.ajustes()[CampoDoReceptor::ElevacaoMinima];
    if (valorDoCampo(CampoDoReceptor::ElevacaoMinima, campos_.elevacaoMinima.text(), contexto_.separador) != elevacao)
        campos_.elevacaoMinima.setText(textoDoAjuste(elevacao, contexto_.separador));
    mostraReceptor();
    emit mudou();
}
