#include "radio/protocolo_hamlib.h"

#include <QHash>

#include <array>
#include <cstdlib>

namespace {

// Longer lines, or more of them, are no answer of the commands we send.
constexpr qsizetype LinhaMaxima = 256;
constexpr qsizetype ValoresMaximos = 8;

QString naoEhDoProtocolo(const QString &texto)
{
    return QStringLiteral("a resposta não é do protocolo do Hamlib: «%1»").arg(texto.left(60));
}

} // namespace

LeitorHamlib::LeitorHamlib(QString eco) : eco_(std::move(eco)) {}

std::optional<LeituraHamlib> LeitorHamlib::acrescenta(QByteArray &bytes)
{
    for (;;) {
        const qsizetype fim = bytes.indexOf('\n');
        if (fim < 0) {
            if (bytes.size() > LinhaMaxima)
                return naoEhDoProtocolo(QString::fromUtf8(bytes));
            return std::nullopt;
        }
        const QString texto = QString::fromUtf8(bytes.left(fim)).trimmed();
        bytes.remove(0, fim + 1);
        if (std::optional<LeituraHamlib> lida = linha(texto))
            return lida;
    }
}

std::optional<LeituraHamlib> LeitorHamlib::linha(const QString &texto)
{
    if (texto.size() > LinhaMaxima)
        return naoEhDoProtocolo(texto);
    if (texto.startsWith(QLatin1String("RPRT "))) {
        bool numero = false;
        resposta_.codigo = texto.mid(5).toInt(&numero);
        if (!numero || resposta_.codigo > 0)
            return naoEhDoProtocolo(texto);
        return resposta_;
    }
    if (!ecoVisto_) {
        if (texto.section(QLatin1Char(':'), 0, 0) != eco_)
            return naoEhDoProtocolo(texto);
        ecoVisto_ = true;
        return std::nullopt;
    }
    if (resposta_.valores.size() == ValoresMaximos)
        return naoEhDoProtocolo(texto);
    const qsizetype doisPontos = texto.indexOf(QLatin1String(": "));
    resposta_.valores << (doisPontos < 0 ? texto : texto.mid(doisPontos + 2).trimmed());
    return std::nullopt;
}

QString ecoDoComando(const QString &comando)
{
    static const QHash<QChar, QString> ecos = {
        {QLatin1Char('F'), QStringLiteral("set_freq")},       {QLatin1Char('f'), QStringLiteral("get_freq")},
        {QLatin1Char('M'), QStringLiteral("set_mode")},       {QLatin1Char('m'), QStringLiteral("get_mode")},
        {QLatin1Char('S'), QStringLiteral("set_split_vfo")},  {QLatin1Char('I'), QStringLiteral("set_split_freq")},
        {QLatin1Char('i'), QStringLiteral("get_split_freq")}, {QLatin1Char('l'), QStringLiteral("get_level")},
        {QLatin1Char('P'), QStringLiteral("set_pos")},        {QLatin1Char('p'), QStringLiteral("get_pos")},
    };
    return comando.isEmpty() ? QString() : ecos.value(comando.front());
}

// The errors as Hamlib's rig.h numbers them (enum rig_errcode_e, 4.5).
QString mensagemDoErroHamlib(int codigo)
{
    static const std::array<const char *, 21> mensagens = {
        "sem erro",
        "parâmetro inválido",
        "configuração inválida (porta serial, velocidade…)",
        "falta memória",
        "função ainda não implementada",
        "o aparelho não respondeu a tempo",
        "erro de entrada e saída (a porta não abre?)",
        "erro interno do Hamlib",
        "erro de protocolo com o aparelho",
        "o aparelho recusou o comando",
        "comando feito, mas o argumento foi truncado",
        "função indisponível neste aparelho",
        "o VFO não pode ser escolhido",
        "erro no barramento",
        "colisão no barramento",
        "argumento nulo ou inválido",
        "VFO inválido",
        "argumento fora do domínio da função",
        "função obsoleta",
        "erro de segurança",
        "o aparelho está desligado",
    };
    const int n = std::abs(codigo);
    const QString texto = n < static_cast<int>(mensagens.size()) ? QString::fromUtf8(mensagens[static_cast<size_t>(n)])
                                                                 : QStringLiteral("erro desconhecido");
    return QStringLiteral("%1 (RPRT %2)").arg(texto).arg(codigo);
}
