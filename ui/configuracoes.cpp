#include "configuracoes.h"

#include <QSettings>
#include <QtGlobal>

bool configuracoesLegiveis(const QSettings &configuracoes)
{
    if (configuracoes.status() == QSettings::NoError)
        return true;
    qWarning("downlink: as configurações em %s não puderam ser lidas e foram ignoradas",
             qPrintable(configuracoes.fileName()));
    return false;
}

void ignoraValor(const QSettings &configuracoes, const QString &chave)
{
    qWarning("downlink: valor inválido de %s em %s, ignorado", qPrintable(chave), qPrintable(configuracoes.fileName()));
}

QString textoParaGuardar(QString texto, char separador)
{
    return texto.replace(QLatin1Char(separador), QLatin1Char('.'));
}

std::optional<QString> leTextoGuardado(const QSettings &configuracoes, const QString &chave, char separador)
{
    const QVariant valor = configuracoes.value(chave);
    if (!valor.isValid())
        return std::nullopt;
    return valor.toString().replace(QLatin1Char('.'), QLatin1Char(separador));
}
