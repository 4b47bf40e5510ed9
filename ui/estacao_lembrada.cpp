#include "estacao_lembrada.h"

#include "campos.h"
#include "configuracoes.h"
#include "contexto.h"

#include <QSettings>

#include <array>
#include <exception>

namespace {

const QString ChaveLembrar = QStringLiteral("estacao/lembrar");

// In the order of the texts restaura gives and guarda takes.
const std::array<QString, 4> ChavesDosCampos = {
    QStringLiteral("estacao/ganhoAntena"), QStringLiteral("estacao/perdaCabo"),
    QStringLiteral("estacao/perdaConectores"), QStringLiteral("estacao/perdaAdicional")};

// Whether `texto` reads as a field's text does: a number, or none.
bool lidoSemErro(const QString &texto, char separador)
{
    try {
        numeroDoTexto(texto, separador, Destino::Estendido);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

// The flag as kept; anything but "true" and "false" is reported and off.
bool lembraGuardado(const QSettings &configuracoes)
{
    const QVariant valor = configuracoes.value(ChaveLembrar);
    if (!valor.isValid())
        return false;
    const QString texto = valor.toString();
    if (texto != QLatin1String("true") && texto != QLatin1String("false")) {
        ignoraValor(configuracoes, ChaveLembrar);
        return false;
    }
    return texto == QLatin1String("true");
}

} // namespace

EstacaoLembrada::EstacaoLembrada(ContextoDoEnlace &contexto) : contexto_(contexto)
{
    const QSettings configuracoes;
    lembra_ = configuracoesLegiveis(configuracoes) && lembraGuardado(configuracoes);
}

void EstacaoLembrada::defineLembrar(bool lembrar)
{
    lembra_ = lembrar;
    QSettings().setValue(ChaveLembrar, lembrar);
}

std::optional<QStringList> EstacaoLembrada::restaura() const
{
    if (!lembra_)
        return std::nullopt;
    const QSettings configuracoes;
    QStringList textos;
    for (const QString &chave : ChavesDosCampos) {
        const auto texto = leTextoGuardado(configuracoes, chave, contexto_.separador);
        if (!texto || !lidoSemErro(*texto, contexto_.separador)) {
            ignoraValor(configuracoes, chave);
            return std::nullopt;
        }
        textos << *texto;
    }
    return textos;
}

void EstacaoLembrada::guarda(const QStringList &textos)
{
    QSettings configuracoes;
    if (!lembra_) {
        // Only what is there is removed, so that a run that kept nothing
        // writes nothing.
        for (const QString &chave : ChavesDosCampos) {
            if (configuracoes.contains(chave))
                configuracoes.remove(chave);
        }
        return;
    }
    for (std::size_t i = 0; i < ChavesDosCampos.size(); ++i)
        configuracoes.setValue(ChavesDosCampos[i],
                               textoParaGuardar(textos[static_cast<qsizetype>(i)], contexto_.separador));
}
