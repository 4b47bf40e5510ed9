#include "ui/comum/configuracoes.h"

#include "ui/comum/dialogos.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

#include <algorithm>

std::optional<QString> textoDeNumero(const QVariant &guardado)
{
    // Within a run, a value set as an integer reads back as one.
    if (guardado.metaType().id() == QMetaType::Int)
        return guardado.toString();
    if (guardado.metaType().id() != QMetaType::QString)
        return std::nullopt;
    // The variant's own string, shared: a long one is never copied.
    const QString texto = guardado.toString();
    if (texto.size() > TamanhoMaximoDeUmNumero)
        return std::nullopt;
    return texto;
}

namespace {

// A boolean as QSettings writes one ("true", "false"), as a hand may
// write one ("True", "1", "0"), or as it reads back within the run that set
// it. Anything else ("talvez") is no boolean, though Qt would read it as
// true.
std::optional<bool> booleano(const QVariant &guardado)
{
    if (guardado.metaType().id() == QMetaType::Bool)
        return guardado.toBool();
    if (guardado.metaType().id() != QMetaType::QString)
        return std::nullopt;
    const QString texto = guardado.toString().trimmed().toLower();
    if (texto == QLatin1String("true") || texto == QLatin1String("1"))
        return true;
    if (texto == QLatin1String("false") || texto == QLatin1String("0"))
        return false;
    return std::nullopt;
}

} // namespace

bool booleanoGuardado(const QSettings &configuracoes, QLatin1StringView chave, bool usual,
                      AvisosDasConfiguracoes &avisos)
{
    if (!configuracoes.contains(chave))
        return usual;
    const std::optional<bool> valor = booleano(configuracoes.value(chave));
    if (!valor)
        avisos.ignora(configuracoes, chave);
    return valor.value_or(usual);
}

std::optional<double> numeroGuardado(const QSettings &configuracoes, QLatin1StringView chave)
{
    bool ok = false;
    const double valor = textoDeNumero(configuracoes.value(chave)).value_or(QString()).toDouble(&ok);
    return ok ? std::optional(valor) : std::nullopt;
}

QString textoParaGuardar(QString texto, char separador)
{
    return texto.replace(QLatin1Char(separador), QLatin1Char('.'));
}

QString textoParaMostrar(QString texto, char separador)
{
    return texto.replace(QLatin1Char('.'), QLatin1Char(separador));
}

bool AvisosDasConfiguracoes::legiveis(const QSettings &configuracoes)
{
    if (configuracoes.status() == QSettings::NoError)
        return true;
    if (!ilegiveis_)
        qWarning("downlink: as configurações em %s não puderam ser lidas e foram ignoradas",
                 qPrintable(configuracoes.fileName()));
    ilegiveis_ = true;
    return false;
}

void AvisosDasConfiguracoes::ignora(const QSettings &configuracoes, const QString &chave)
{
    if (ignorados_.contains(chave))
        return;
    ignorados_.insert(chave);
    qWarning("downlink: valor inválido de %s em %s, ignorado", qPrintable(chave), qPrintable(configuracoes.fileName()));
}

void AvisosDasConfiguracoes::grava(const std::function<void(QSettings &)> &escreve)
{
    QSettings configuracoes;
    escreve(configuracoes);
    configuracoes.sync();
    if (configuracoes.status() != QSettings::AccessError || gravacaoFalhou_)
        return;
    gravacaoFalhou_ = true;
    const QString mensagem =
        QStringLiteral("Não foi possível gravar as configurações em %1: a estação lembrada e os ajustes do "
                       "receptor não serão guardados para a próxima vez.")
            .arg(configuracoes.fileName());
    qWarning("downlink: %s", qPrintable(mensagem));
    mostraAvisoSelecionavel(mensagem);
}

QString AvisosDasConfiguracoes::resumo() const
{
    QStringList partes;
    if (ilegiveis_)
        partes << QStringLiteral("As configurações guardadas não puderam ser lidas e foram ignoradas.");
    if (!ignorados_.isEmpty()) {
        QStringList chaves(ignorados_.cbegin(), ignorados_.cend());
        std::sort(chaves.begin(), chaves.end());
        partes << QStringLiteral("Valores guardados inválidos, ignorados: %1.").arg(chaves.join(QStringLiteral(", ")));
    }
    if (gravacaoFalhou_)
        partes << QStringLiteral("As configurações não puderam ser gravadas.");
    return partes.join(QLatin1Char(' '));
}
