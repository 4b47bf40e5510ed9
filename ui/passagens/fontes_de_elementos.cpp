#include "ui/passagens/fontes_de_elementos.h"

#include "model/transmissores/elementos_ou_transmissores.h"
#include "rede/atualizador_de_elementos.h"
#include "rede/elementos_da_fonte.h"
#include "ui/comum/chaves_das_configuracoes.h"
#include "ui/comum/configuracoes.h"
#include "ui/comum/contexto.h"

#include <QSettings>
#include <QStringList>
#include <QTimeZone>

#include <algorithm>
#include <variant>

namespace {

constexpr qint64 UmDia = 24 * 3600;

QStringList textosDas(const QList<QUrl> &urls)
{
    QStringList textos;
    for (const QUrl &url : urls)
        textos << url.toString();
    return textos;
}

// A source's body is element sets or, for SatNOGS DB, transmitters, told by
// its content. Throws ErroTransmissores.
void leCorpo(const std::string &corpo, ConjuntosDaFonte &fonte)
{
    ElementosOuTransmissores lido = leElementosOuTransmissores(corpo);
    if (auto *transmissores = std::get_if<TransmissoresLidos>(&lido))
        fonte.transmissores = std::move(transmissores->transmissores);
    else
        fonte.conjuntos = std::get<std::vector<ConjuntoLido>>(std::move(lido));
}

} // namespace

QDateTime emUtc(Instante instante)
{
    return QDateTime::fromMSecsSinceEpoch(instante.time_since_epoch().count(), QTimeZone::utc());
}

FontesDeElementos::FontesDeElementos(ContextoDoEnlace &contexto)
    : contexto_(contexto), cache_(pastaDoCacheDeElementos())
{
    QSettings configuracoes;
    if (!contexto_.avisosDasConfiguracoes.legiveis(configuracoes))
        return;
    atualizaAoAbrir_ =
        booleanoGuardado(configuracoes, Chaves::AtualizarAoAbrir, true, contexto_.avisosDasConfiguracoes);
    if (!configuracoes.contains(Chaves::FontesDeElementos))
        return;
    // No source at all is kept as an empty value, which reads as invalid.
    const QVariant guardadas = configuracoes.value(Chaves::FontesDeElementos);
    if (guardadas.isValid() && !guardadas.canConvert<QStringList>()) {
        contexto_.avisosDasConfiguracoes.ignora(configuracoes, Chaves::FontesDeElementos);
        return;
    }
    urls_.clear();
    for (const QString &texto : guardadas.toStringList())
        urls_ << QUrl(texto);
}

void FontesDeElementos::defineUrls(const QList<QUrl> &urls)
{
    urls_ = urls;
    contexto_.avisosDasConfiguracoes.grava(
        [&](QSettings &configuracoes) { configuracoes.setValue(Chaves::FontesDeElementos, textosDas(urls_)); });
}

void FontesDeElementos::defineAtualizaAoAbrir(bool atualiza)
{
    atualizaAoAbrir_ = atualiza;
    contexto_.avisosDasConfiguracoes.grava(
        [atualiza](QSettings &configuracoes) { configuracoes.setValue(Chaves::AtualizarAoAbrir, atualiza); });
}

std::vector<ConjuntosDaFonte> FontesDeElementos::leDoCache() const
{
    std::vector<ConjuntosDaFonte> fontes;
    for (const QUrl &url : urls_) {
        ConjuntosDaFonte fonte{url, {}, {}, {}, {}};
        try {
            fonte.guardada = cache_.fonte(url);
            if (fonte.guardada && fonte.guardada->ultimaMudanca.isValid())
                leCorpo(cache_.corpo(url), fonte);
        } catch (const ErroDoCache &erro) {
            fonte.falha = QString::fromUtf8(erro.what());
        } catch (const ErroTransmissores &erro) {
            fonte.falha = QString::fromUtf8(erro.what());
        }
        fontes.push_back(std::move(fonte));
    }
    return fontes;
}

// A cache that cannot be read counts as never fetched.
std::optional<FonteGuardada> FontesDeElementos::guardada(const QUrl &url) const
{
    try {
        return cache_.fonte(url);
    } catch (const ErroDoCache &) {
        return std::nullopt;
    }
}

bool FontesDeElementos::desatualizadas(const QDateTime &agora) const
{
    return std::any_of(urls_.begin(), urls_.end(), [&](const QUrl &url) {
        const std::optional<FonteGuardada> fonte = guardada(url);
        return !fonte || !fonte->ultimaConfirmacao.isValid() || fonte->ultimaConfirmacao.secsTo(agora) >= UmDia;
    });
}

std::optional<QDateTime> FontesDeElementos::proximaAtualizacao(const QDateTime &agora) const
{
    std::optional<QDateTime> primeira;
    for (const QUrl &url : urls_) {
        if (!pedeAoServidor(url))
            continue;
        const std::optional<FonteGuardada> fonte = guardada(url);
        const std::optional<QDateTime> quando = fonte ? adiadaAte(*fonte, agora) : std::nullopt;
        if (!quando)
            return std::nullopt;
        primeira = std::min(primeira.value_or(*quando), *quando);
    }
    return primeira;
}
