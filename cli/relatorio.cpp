#include "relatorio.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// JSON key and window caption of each result, in the order of Resultado.
struct DescricaoResultado {
    const char *chave;
    const char *legenda;
};

const DescricaoResultado Resultados[NumeroDeResultados] = {
    {"raioCoberturaPior", "Raio da área de cobertura :"},
    {"distanciaMax", "Distância do satélite:"},
    {"atenuacaoPior", "Atenuação de propagação :"},
    {"sinalPior", "Sinal recebido :"},
    {"tensaoPior", "ou :"},
    {"sMeterPior", "ou :"},
    {"raioCoberturaMelhor", "Raio da área de cobertura :"},
    {"distanciaMin", "Distância do satélite :"},
    {"atenuacaoMelhor", "Atenuação de propagação :"},
    {"sinalMelhor", "Sinal recebido :"},
    {"tensaoMelhor", "ou :"},
    {"sMeterMelhor", "ou :"},
};

QString nomeDoSatelite(int indice)
{
    if (indice < 0 || indice >= NumeroDeSatelites)
        return {};
    return QString::fromUtf8(Satelites[static_cast<std::size_t>(indice)].nome);
}

QJsonValue textoOuNulo(const std::optional<std::string> &texto)
{
    return texto ? QJsonValue(QString::fromStdString(*texto)) : QJsonValue(QJsonValue::Null);
}

template <typename Inteiro>
QJsonValue numeroOuNulo(const std::optional<Inteiro> &numero)
{
    return numero ? QJsonValue(static_cast<qint64>(*numero)) : QJsonValue(QJsonValue::Null);
}

QJsonObject dadosJson(const TDadosEnlace &dados)
{
    QJsonObject objeto;
    for (const CampoDoEstado &campo : CamposDoEstado)
        objeto.insert(QLatin1String(campo.nome), static_cast<double>(dados.*campo.campo));
    return objeto;
}

QJsonObject textosJson(const Relatorio &r)
{
    QJsonObject objeto;
    for (int i = 0; i < NumeroDeResultados; ++i)
        objeto.insert(QLatin1String(Resultados[i].chave), textoOuNulo(r.textos.textos[static_cast<std::size_t>(i)]));
    objeto.insert(QStringLiteral("novaEirp"), textoOuNulo(r.novaEirp));
    return objeto;
}

QJsonValue orbitaJson(const std::optional<TGeometriaOrbita> &orbita)
{
    if (!orbita)
        return QJsonValue::Null;
    return QJsonObject{{QStringLiteral("semiEixoMaior"), static_cast<double>(orbita->semiEixoMaior)},
                       {QStringLiteral("distanciaFocal"), static_cast<double>(orbita->distanciaFocal)},
                       {QStringLiteral("excentricidade"), static_cast<double>(orbita->excentricidade)}};
}

QString linhasDaCondicao(const Relatorio &r, const char *titulo, int primeiro, const QString &barra)
{
    QString texto = QString::fromUtf8(titulo) + QLatin1Char('\n');
    for (int i = primeiro; i < primeiro + NumeroDeResultados / 2; ++i) {
        const std::optional<std::string> &resultado = r.textos.textos[static_cast<std::size_t>(i)];
        texto += QStringLiteral("  %1 %2\n").arg(QString::fromUtf8(Resultados[i].legenda),
                                                 resultado ? QString::fromStdString(*resultado) : QStringLiteral("—"));
    }
    return texto + QStringLiteral("  S meter do receptor : %1\n").arg(barra);
}

QString textoDaBarra(const std::optional<std::int64_t> &posicao)
{
    return posicao ? QString::number(*posicao) : QStringLiteral("—");
}

} // namespace

QString relatorioTexto(const Relatorio &r)
{
    const QString nome = nomeDoSatelite(r.indice);
    QString texto = QStringLiteral("Satélite : %1\n").arg(nome.isEmpty() ? QStringLiteral("—") : nome);
    texto += QStringLiteral("Nova EIRP = %1\n\n")
                 .arg(r.novaEirp ? QString::fromStdString(*r.novaEirp) : QStringLiteral("—"));
    texto += linhasDaCondicao(r, "Pior condição (satélite no apogeu e no horizonte)", 0,
                              textoDaBarra(r.textos.barras[0]));
    texto += QLatin1Char('\n');
    texto += linhasDaCondicao(r, "Melhor condição (satélite no perigeu e na vertical)", NumeroDeResultados / 2,
                              textoDaBarra(r.textos.barras[1]));
    return texto;
}

QString relatorioJson(const Relatorio &r)
{
    const QString nome = nomeDoSatelite(r.indice);
    QJsonObject objeto{
        {QStringLiteral("indice"), r.indice},
        {QStringLiteral("satelite"), nome.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(nome)},
        {QStringLiteral("dados"), dadosJson(r.dados)},
        {QStringLiteral("textos"), textosJson(r)},
        {QStringLiteral("barras"), QJsonObject{{QStringLiteral("pior"), numeroOuNulo(r.textos.barras[0])},
                                               {QStringLiteral("melhor"), numeroOuNulo(r.textos.barras[1])}}},
        {QStringLiteral("orbita"), orbitaJson(r.orbita)},
        {QStringLiteral("erro"), textoOuNulo(r.erro)},
    };
    return QString::fromUtf8(QJsonDocument(objeto).toJson(QJsonDocument::Indented));
}
