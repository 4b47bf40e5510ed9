/*
 * Defines the receiver settings' limits, their texts and their storage. One table gives each
 * numeric field its key and its rule, so typed texts and kept values pass the same check in
 * `valorDoCampo()`. Settings start as the defaults, take over what `leAjustesDoReceptor()` can
 * use, and become the model's receiver in `receptorDosAjustes()`. Numbers are kept with '.'
 * whatever separator the screen uses, so reading and writing must both keep to it.
 */
#include "ui/receptor/ajustes_receptor.h"

#include "model/enlace/regras_entrada.h"
#include "model/numeros/texto_numerico.h"
#include "ui/comum/campos.h"
#include "ui/comum/chaves_das_configuracoes.h"
#include "ui/comum/configuracoes.h"

#include <QSettings>

#include <exception>
#include <iterator>
#include <limits>

namespace {

// One field's settings key and the check its value must pass. Entries are found by position, so a
// new field needs its entry at the index of its enumerator.
struct RegraDoCampo {
    QLatin1StringView chave;
    Veredito (*regra)(long double);
};

// In the order of CampoDoReceptor.
constexpr RegraDoCampo Regras[NumeroDeCamposDoReceptor] = {
    {Chaves::LarguraDeBanda, larguraDeBandaDe1HzA1MHz},
    {Chaves::FiguraDeRuido, figuraDeRuidoDe0a30},
    {Chaves::TemperaturaDaAntena, temperaturaDaAntenaDe0a10000},
    {Chaves::ElevacaoMinima, elevacaoMinimaDe0a90},
};

// Hz, in the order of the modes; 0 for "Outra", whose bandwidth is typed.
constexpr long double LargurasDosModos[] = {500, 2400, 15000, 0};

const RegraDoCampo &regra(CampoDoReceptor campo)
{
    return Regras[static_cast<std::size_t>(campo)];
}

// An index kept under `chave`, from 0 to `quantos` - 1; `padrao` when it is
// missing, and when it is not one, reported.
int indiceGuardado(const QSettings &configuracoes, AvisosDasConfiguracoes &avisos, const QString &chave, int quantos,
                   int padrao)
{
    const QVariant valor = configuracoes.value(chave);
    if (!valor.isValid())
        return padrao;
    bool numero = false;
    // A value with no numeric text becomes an empty string, which `toInt` refuses, so it is
    // reported like an index out of range. With `quantos` 4, a kept 3 is returned, while 4 is
    // reported and gives `padrao`.
    const int indice = textoDeNumero(valor).value_or(QString()).toInt(&numero);
    if (!numero || indice < 0 || indice >= quantos) {
        avisos.ignora(configuracoes, chave);
        return padrao;
    }
    return indice;
}

} // namespace

QList<ModoDeRecepcao> modosDeRecepcao(char separador)
{
    // The position is the mode number that is kept and later indexes `LargurasDosModos`, so
    // reordering the entries would change what a kept number means.
    return {{QStringLiteral("CW 500 Hz"), LargurasDosModos[0]},
            {QStringLiteral("SSB %1 kHz").arg(textoFixo(2.4L, 2, 1, separador)), LargurasDosModos[1]},
            {QStringLiteral("FM 15 kHz"), LargurasDosModos[2]},
            {QStringLiteral("Outra"), LargurasDosModos[ModoOutra]}};
}

QStringList nomesDasEscalas()
{
    const auto nome = [](const char *prefixo, EscalaS escala) {
        return QLatin1String(prefixo) + QString::fromStdString(textoDoNivelS9(escala));
    };
    // `leAjustesDoReceptor()` takes the length of this list as the limit for a kept scale index.
    return {nome("HF: ", EscalaS::HF), nome("VHF/UHF (IARU): ", EscalaS::VHF)};
}

std::optional<long double> valorDoCampo(CampoDoReceptor campo, const QString &texto, char separador)
{
    // A text without a number, a value the rule refuses and a conversion that throws all end in
    // the same empty result.
    try {
        const std::optional<long double> valor = numeroDoTexto(texto, separador, Destino::Estendido);
        if (valor && regra(campo).regra(*valor).aceito())
            return valor;
    } catch (const std::exception &) {
    }
    return std::nullopt;
}

QString avisoDoCampo(CampoDoReceptor campo)
{
    // A text that is no number is refused in the words of a value the rule
    // refuses, and every receiver rule refuses what is no number.
    return QString::fromUtf8(regra(campo).regra(std::numeric_limits<long double>::quiet_NaN()).motivo);
}

const char *semTemperaturaDoSistema(const AjustesDoReceptor &ajustes, CampoDoReceptor campo, long double valor)
{
    // Tried on a copy, so the caller's settings stay as they are. The two fields are judged
    // together because each may be 0 within its own range, yet a noise figure of 0 dB with an
    // antenna at 0 K leaves no noise at all.
    AjustesDoReceptor novos = ajustes;
    novos[campo] = valor;
    return temperaturaDoSistemaPositiva(novos[CampoDoReceptor::FiguraDeRuido],
                                        novos[CampoDoReceptor::TemperaturaDaAntena])
        .motivo;
}

AjustesDoReceptor ajustesPadrao()
{
    const EstacaoReceptora padrao;
    AjustesDoReceptor ajustes;
    // In the order of `CampoDoReceptor`. The struct gives `valores` no initial value, so all its
    // entries have to be set here.
    ajustes.valores = {padrao.receptor.larguraBanda, padrao.receptor.figuraRuido, padrao.receptor.temperaturaAntena,
                       padrao.elevacaoMinima};
    return ajustes;
}

AjustesDoReceptor leAjustesDoReceptor(AvisosDasConfiguracoes &avisos)
{
    // Starting from the defaults means that an early return or a skipped field still leaves a
    // usable value.
    AjustesDoReceptor ajustes = ajustesPadrao();
    const QSettings configuracoes;
    if (!avisos.legiveis(configuracoes))
        return ajustes;
    ajustes.modo = indiceGuardado(configuracoes, avisos, Chaves::ModoDeRecepcao,
                                  static_cast<int>(std::size(LargurasDosModos)), ajustes.modo);
    ajustes.escala = indiceGuardado(configuracoes, avisos, Chaves::EscalaDoMedidor,
                                    static_cast<int>(nomesDasEscalas().size()), ajustes.escala);
    for (std::size_t i = 0; i < NumeroDeCamposDoReceptor; ++i) {
        const QString chave = Regras[i].chave;
        const QVariant guardado = configuracoes.value(chave);
        if (!guardado.isValid())
            continue;
        const auto texto = textoDeNumero(guardado);
        // A kept noise figure of 31, above the limit of 30, lands in the else branch: the default
        // stays and the key is reported.
        if (const auto valor = texto ? valorDoCampo(static_cast<CampoDoReceptor>(i), *texto, '.') : std::nullopt)
            ajustes.valores[i] = *valor;
        else
            avisos.ignora(configuracoes, chave);
    }
    return ajustes;
}

void guardaAjustesDoReceptor(const AjustesDoReceptor &ajustes, const AjustesDoReceptor &guardados,
                             AvisosDasConfiguracoes &avisos)
{
    avisos.grava([&](QSettings &configuracoes) {
        // Only differences are written, so a kept value that could not be read stays in the
        // settings until the user changes that setting.
        if (ajustes.modo != guardados.modo)
            configuracoes.setValue(Chaves::ModoDeRecepcao, ajustes.modo);
        if (ajustes.escala != guardados.escala)
            configuracoes.setValue(Chaves::EscalaDoMedidor, ajustes.escala);
        for (std::size_t i = 0; i < NumeroDeCamposDoReceptor; ++i) {
            if (ajustes.valores[i] != guardados.valores[i])
                configuracoes.setValue(Regras[i].chave, textoDoAjuste(ajustes.valores[i], '.'));
        }
    });
}

EstacaoReceptora receptorDosAjustes(const AjustesDoReceptor &ajustes)
{
    EstacaoReceptora r;
    // The typed bandwidth counts only for "Outra": mode 1 gives 2400 Hz whatever the field holds.
    // Any other mode is used as an index unchecked, so it must be within the table.
    r.receptor.larguraBanda = ajustes.modo == ModoOutra ? ajustes[CampoDoReceptor::Largura]
                                                        : LargurasDosModos[static_cast<std::size_t>(ajustes.modo)];
    r.receptor.figuraRuido = ajustes[CampoDoReceptor::FiguraDeRuido];
    r.receptor.temperaturaAntena = ajustes[CampoDoReceptor::TemperaturaDaAntena];
    r.elevacaoMinima = ajustes[CampoDoReceptor::ElevacaoMinima];
    return r;
}

QString textoDoAjuste(long double valor, char separador)
{
    // No rounding to fixed decimals, as this text is also what gets kept and has to read back to
    // the same value.
    return QString::fromStdString(formataCurto(valor, separador));
}
