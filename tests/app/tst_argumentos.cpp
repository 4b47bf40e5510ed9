// What the desktop program is asked to open, from a shell, a file manager or
// the desktop entry's action: the passes window, and the file as the
// absolute path the window reads.
#include "app/argumentos.h"

#include <QDir>
#include <QtTest>

class TestaArgumentos : public QObject {
    Q_OBJECT

private slots:
    void caminhoAbsoluto_data();
    void caminhoAbsoluto();
    void pedidoDeAbertura_data();
    void pedidoDeAbertura();
};

void TestaArgumentos::caminhoAbsoluto_data()
{
    QTest::addColumn<QString>("argumento");
    QTest::addColumn<QString>("caminho");
    const auto linha = [](const char *nome, const char *argumento, const char *caminho) {
        QTest::newRow(nome) << QString::fromUtf8(argumento) << QString::fromUtf8(caminho);
    };
    linha("name", "amateur.tle", "/home/op/satelites/amateur.tle");
    linha("parent folder", "../amateur.tle", "/home/op/amateur.tle");
    linha("absolute", "/srv/tle/amateur.tle", "/srv/tle/amateur.tle");
    linha("file URL", "file:///srv/tle/meus%20elementos%C3%A9.tle", "/srv/tle/meus elementosé.tle");
    // Characters a URL reads as its parts, in plain file names.
    linha("hash and query", "lote#2?.tle", "/home/op/satelites/lote#2?.tle");
    linha("colon", "amsat:2026.tle", "/home/op/satelites/amsat:2026.tle");
    linha("percent", "100%25.tle", "/home/op/satelites/100%25.tle");
}

void TestaArgumentos::caminhoAbsoluto()
{
    QFETCH(QString, argumento);
    QFETCH(QString, caminho);
    QCOMPARE(::caminhoAbsoluto(argumento, QDir(QStringLiteral("/home/op/satelites"))), caminho);
}

void TestaArgumentos::pedidoDeAbertura_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("arquivo"); // empty: none
    QTest::addColumn<bool>("passagens");
    const auto linha = [](const char *nome, const QStringList &argumentos, const char *arquivo, bool passagens) {
        QTest::newRow(nome) << (QStringList{QStringLiteral("downlink")} + argumentos) << QString::fromUtf8(arquivo)
                            << passagens;
    };
    linha("nothing", {}, "", false);
    linha("--passagens", {QStringLiteral("--passagens")}, "", true);
    linha("-passagens", {QStringLiteral("-passagens")}, "", true);
    linha("a file", {QStringLiteral("amateur.tle")}, "/home/op/satelites/amateur.tle", false);
    linha("--passagens and a file", {QStringLiteral("--passagens"), QStringLiteral("amateur.tle")},
          "/home/op/satelites/amateur.tle", true);
    linha("a file and --passagens", {QStringLiteral("amateur.tle"), QStringLiteral("--passagens")},
          "/home/op/satelites/amateur.tle", true);
    linha("a file named --passagens", {QStringLiteral("--"), QStringLiteral("--passagens")},
          "/home/op/satelites/--passagens", false);
}

void TestaArgumentos::pedidoDeAbertura()
{
    QFETCH(QStringList, argumentos);
    QFETCH(QString, arquivo);
    QFETCH(bool, passagens);
    const PedidoDeAbertura pedido = ::pedidoDeAbertura(argumentos, QDir(QStringLiteral("/home/op/satelites")));
    QCOMPARE(pedido.arquivo.value_or(QString()), arquivo);
    QCOMPARE(pedido.arquivo.has_value(), !arquivo.isEmpty());
    QCOMPARE(pedido.passagens, passagens);
}

// Qt's QTEST_APPLESS_MAIN passes an empty variadic argument, which clang's
// -Wpedantic refuses.
int main(int argc, char *argv[])
{
    TestaArgumentos teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_argumentos.moc"
