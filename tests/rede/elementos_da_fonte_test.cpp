#include "rede/elementos_da_fonte.h"

#include "tests/rede/apoio.h"
#include "tests/rede/servidor_de_teste.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

std::string mensagemDe(const QUrl &url, const CacheDeElementos &cache, const ComoBuscar &como)
{
    try {
        elementosDaFonte(url, cache, como);
    } catch (const ErroDaFonte &erro) {
        return erro.what();
    }
    return "nenhuma";
}

TEST(ElementosDaFonte, BaixaGuardaEDepoisServeOfflineComOServidorFora)
{
    QTemporaryDir pasta;
    const CacheDeElementos cache(pasta.path());
    ServidorDeTeste servidor;
    servidor.responde(QStringLiteral("/amateur.txt"), {200, amadores(), "\"v1\""});
    const QUrl url = servidor.url(QStringLiteral("/amateur.txt"));

    EXPECT_EQ(elementosDaFonte(url, cache), amadores().toStdString());
    // Within 2 hours the kept body serves, no request made.
    EXPECT_EQ(elementosDaFonte(url, cache), amadores().toStdString());
    EXPECT_EQ(servidor.pedidos(QStringLiteral("/amateur.txt")), 1);
    servidor.fecha();
    ComoBuscar offline;
    offline.offline = true;
    EXPECT_EQ(elementosDaFonte(url, cache, offline), amadores().toStdString());
}

TEST(ElementosDaFonte, RecusaAFonteQueFalhaOuQueOfflineNaoEstaGuardada)
{
    QTemporaryDir pasta;
    const CacheDeElementos cache(pasta.path());
    ServidorDeTeste servidor;
    const QUrl url = servidor.url(QStringLiteral("/ausente"));
    ComoBuscar offline;
    offline.offline = true;

    EXPECT_EQ(mensagemDe(url, cache, offline),
              url.toDisplayString().toStdString() + ": não há cópia no cache de elementos");
    EXPECT_EQ(mensagemDe(url, cache, {}), url.toDisplayString().toStdString() + ": o servidor respondeu HTTP 404");
    // Asked once: within 2 hours no request, and still nothing to give.
    EXPECT_EQ(mensagemDe(url, cache, {}).rfind(url.toDisplayString().toStdString() + ": pedido há menos de 2 horas", 0),
              0u);
    EXPECT_EQ(servidor.pedidos(QStringLiteral("/ausente")), 1);
}

TEST(ElementosDaFonte, SoEnderecosHttpHttpsEArquivoSaoFontes)
{
    EXPECT_TRUE(ehEnderecoDeFonte(QStringLiteral("https://celestrak.org/x")));
    EXPECT_TRUE(ehEnderecoDeFonte(QStringLiteral("HTTP://127.0.0.1:8/x")));
    EXPECT_TRUE(ehEnderecoDeFonte(QStringLiteral("file:///tmp/amateur.txt")));
    EXPECT_FALSE(ehEnderecoDeFonte(QStringLiteral("amateur.txt")));
    EXPECT_FALSE(ehEnderecoDeFonte(QStringLiteral("http:amateur.txt")));
    EXPECT_FALSE(ehEnderecoDeFonte(QStringLiteral("-")));
}

} // namespace
