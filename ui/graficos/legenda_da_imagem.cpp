/*
 * Builds the three-line caption of a saved image from the subject handed in. The receiver line is
 * put together from the settings, with the mode's part made apart since one mode needs its typed
 * bandwidth added. The same separator goes through each of these steps, so that the numbers agree.
 */
#include "ui/graficos/legenda_da_imagem.h"

#include "model/numeros/precisoes.h"
#include "model/passagens/textos_das_passagens.h"
#include "ui/comum/campos.h"

namespace {

QString comUnidade(Grandeza grandeza, long double valor, char separador)
{
    return QString::fromStdString(textoComUnidade(grandeza, valor, separador));
}

// A mode's name says its bandwidth; "Outra" is followed by the one typed.
QString modoDaLegenda(const AjustesDoReceptor &ajustes, char separador)
{
    const QString nome = modosDeRecepcao(separador).at(ajustes.modo).nome;
    if (ajustes.modo != ModoOutra)
        return nome;
    return QStringLiteral("%1, %2").arg(
        nome, comUnidade(Grandeza::LarguraDeBanda, ajustes[CampoDoReceptor::Largura], separador));
}

QString receptorDaLegenda(const AjustesDoReceptor &ajustes, char separador)
{
    return QStringLiteral("Receptor: %1; figura de ruído %2; temperatura da antena %3; escala %4")
        .arg(modoDaLegenda(ajustes, separador),
             comUnidade(Grandeza::FiguraDeRuido, ajustes[CampoDoReceptor::FiguraDeRuido], separador),
             comUnidade(Grandeza::TemperaturaDaAntena, ajustes[CampoDoReceptor::TemperaturaDaAntena], separador),
             nomesDasEscalas().at(ajustes.escala));
}

} // namespace

QString legendaDaImagem(const AssuntoDaImagem &assunto)
{
    const char separador = assunto.separador;
    // The four texts are filled in by one arg() call: chained calls would take a "%1" inside the
    // satellite's name for a place to fill.
    return QStringLiteral("%1 — %2 MHz\n%3\n%4")
        .arg(assunto.satelite, textoFixo(assunto.frequencia, 8, 3, separador),
             receptorDaLegenda(assunto.ajustes, separador), QString::fromStdString(textoDaDataEMinuto(assunto.quando)));
}
