/*
 * Holds the rules of the receiver settings and carries them between the window's texts, QSettings
 * and the numbers of the calculation. The table Regras gives each numeric field its key, its test
 * and its warning, and valorDoCampo applies that test to typed text, to kept text and in the final
 * conversion alike. Loading starts from the defaults and replaces only what passes;
 * receptorDosAjustes then turns the result into a ReceptorDaPassagem. The numeric fields stay as
 * text until that last step, so the separator passed in must be the one they were written with.
 */
#include "ajustes_receptor.h"

#include "campos.h"
#include "configuracoes.h"
#include "texto_numerico.h"

#include <QSettings>

#include <cmath>
#include <exception>

namespace {

// One row of the table. `aceita` is a plain function pointer, so the model's functions and lambdas
// without captures can share the column. The bandwidth row adds isfinite to the model's test,
// which keeps an infinite width out.
struct RegraDoCampo {
    const char *chave;
    bool (*aceita)(long double);
    const char *aviso;
};

// In the order of CampoDoReceptor.
const RegraDoCampo Regras[NumeroDeCamposDoReceptor] = {
    {"receptor/larguraDeBanda", [](long double v) { return larguraDeBandaAceita(v) && std::isfinite(v); },
     "A largura de banda deve ser um número maior que zero !"},
    {"receptor/figuraDeRuido", figuraDeRuidoAceita, "A figura de ruído deve ser um número maior ou igual a zero !"},
    {"receptor/temperaturaDaAntena", temperaturaDaAntenaAceita,
     "A temperatura da antena deve ser um número maior ou igual a zero !"},
    {"receptor/elevacaoMinima", [](long double v) { return v >= 0 && v <= 90; },
     "A elevação mínima deve ser um número de 0 a 90 !"},
};

// Mode and scale are kept as positions in their lists, so reordering modosDeRecepcao or
// nomesDasEscalas would change what values already kept mean.
const QString ChaveModo = QStringLiteral("receptor/modo");
const QString ChaveEscala = QStringLiteral("receptor/escalaS");

const RegraDoCampo &regra(CampoDoReceptor campo)
{
    return Regras[static_cast<std::size_t>(campo)];
}

// An index kept under `chave`, from 0 to `quantos` - 1; `padrao` when it is
// missing, and when it is not one with a message on standard error.
int indiceGuardado(const QSettings &configuracoes, const QString &chave, int quantos, int padrao)
{
    const QVariant valor = configuracoes.value(chave);
    // An invalid QVariant means the key is not there, which is no error and gives no message.
    if (!valor.isValid())
        return padrao;
    bool numero = false;
    const int indice = valor.toString().toInt(&numero);
    // With four modes, 0 to 3 pass; "4", "-1" and "abc" are reported and give `padrao`.
    if (!numero || indice < 0 || indice >= quantos) {
        ignoraValor(configuracoes, chave);
        return padrao;
    }
    return indice;
}

} // namespace

QList<ModoDeRecepcao> modosDeRecepcao(char separador)
{
    // ModoPadrao and ModoOutra are positions in this list: 1 is SSB and 3 is "Outra". With ',' as
    // separator the second name reads "SSB 2,4 kHz".
    return {{QStringLiteral("CW 500 Hz"), 500},
            {QStringLiteral("SSB %1 kHz").arg(textoFixo(2.4L, 2, 1, separador)), 2400},
            {QStringLiteral("FM 15 kHz"), 15000},
            {QStringLiteral("Outra"), 0}};
}

QStringList nomesDasEscalas()
{
    return {QStringLiteral("HF: S 9 = −73 dBm"), QStringLiteral("VHF/UHF (IARU): S 9 = −93 dBm")};
}

std::optional<long double> valorDoCampo(CampoDoReceptor campo, const QString &texto, char separador)
{
    try {
        // A text that cannot be converted throws, and the empty catch turns that into the same
        // empty result as a number out of range. For the minimum elevation "90" gives 90, while
        // "95" gives nothing.
        const long double valor = converteTexto(texto.toStdString(), separador);
        if (regra(campo).aceita(valor))
            return valor;
    } catch (const std::exception &) {
    }
    return std::nullopt;
}

QString avisoDoCampo(CampoDoReceptor campo)
{
    return QString::fromUtf8(regra(campo).aviso);
}

AjustesDoReceptor ajustesPadrao(char separador)
{
    const ReceptorDaPassagem padrao;
    AjustesDoReceptor ajustes;
    // The numbers come from a default-built ReceptorDaPassagem, so they are not repeated here. The
    // order must follow CampoDoReceptor, because the texts are found by that index.
    ajustes.textos = {textoFixo(padrao.receptor.larguraBanda, 18, 0, separador),
                      textoFixo(padrao.receptor.figuraRuido, 18, 0, separador),
                      textoFixo(padrao.receptor.temperaturaAntena, 18, 0, separador),
                      textoFixo(padrao.elevacaoMinima, 18, 0, separador)};
    ajustes.escala = static_cast<int>(padrao.escala);
    return ajustes;
}

AjustesDoReceptor leAjustesDoReceptor(char separador)
{
    AjustesDoReceptor ajustes = ajustesPadrao(separador);
    const QSettings configuracoes;
    if (!configuracoesLegiveis(configuracoes))
        return ajustes;
    // The size of the list is the bound, so an index that passes can be used on it directly.
    ajustes.modo =
        indiceGuardado(configuracoes, ChaveModo, static_cast<int>(modosDeRecepcao(separador).size()), ajustes.modo);
    ajustes.escala =
        indiceGuardado(configuracoes, ChaveEscala, static_cast<int>(nomesDasEscalas().size()), ajustes.escala);
    for (std::size_t i = 0; i < NumeroDeCamposDoReceptor; ++i) {
        const QString chave = QString::fromLatin1(Regras[i].chave);
        const auto texto = leTextoGuardado(configuracoes, chave, separador);
        if (!texto)
            continue;
        // Kept text goes through the same rule as typed text. When it passes, the text itself is
        // taken, not the number read from it.
        if (valorDoCampo(static_cast<CampoDoReceptor>(i), *texto, separador))
            ajustes.textos[i] = *texto;
        else
            ignoraValor(configuracoes, chave);
    }
    return ajustes;
}

void guardaAjustesDoReceptor(const AjustesDoReceptor &ajustes, char separador)
{
    // Nothing is checked on the way out; loading puts every value through its rule.
    QSettings configuracoes;
    configuracoes.setValue(ChaveModo, ajustes.modo);
    configuracoes.setValue(ChaveEscala, ajustes.escala);
    for (std::size_t i = 0; i < NumeroDeCamposDoReceptor; ++i)
        configuracoes.setValue(QString::fromLatin1(Regras[i].chave), textoParaGuardar(ajustes.textos[i], separador));
}

ReceptorDaPassagem receptorDosAjustes(const AjustesDoReceptor &ajustes, char separador)
{
    const auto valor = [&](CampoDoReceptor campo) {
        // The 0 only fills in for a text that breaks the precondition; it is not a default, and
        // for the bandwidth it is not even an accepted value.
        return valorDoCampo(campo, ajustes.textos[static_cast<std::size_t>(campo)], separador).value_or(0);
    };
    ReceptorDaPassagem r;
    // `modo` indexes the list directly, so it must be from 0 to 3.
    const long double larguraDoModo = modosDeRecepcao(separador)[ajustes.modo].largura;
    // Mode 1 gives 2400 Hz whatever the bandwidth field says; in mode 3 a typed "3000" gives 3000
    // Hz.
    r.receptor.larguraBanda = ajustes.modo == ModoOutra ? valor(CampoDoReceptor::Largura) : larguraDoModo;
    r.receptor.figuraRuido = valor(CampoDoReceptor::FiguraDeRuido);
    r.receptor.temperaturaAntena = valor(CampoDoReceptor::TemperaturaDaAntena);
    r.escala = static_cast<EscalaS>(ajustes.escala);
    r.elevacaoMinima = valor(CampoDoReceptor::ElevacaoMinima);
    return r;
}
