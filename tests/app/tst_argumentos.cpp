// The file the desktop program is asked to open, from a shell or a file
// manager, as the absolute path the window reads.
#include "app/argumentos.h"

#include <QDir>
#include <QtTest>

class TestaArgumentos : public QObject {
    Q_OBJECT

private slots:
    void caminhoAbsoluto_data();
    void caminhoAbsoluto();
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

// Qt's QTEST_APPLESS_MAIN passes an empty variadic argument, which clang's
// -Wpedantic refuses.
int main(int argc, char *argv[])
{
    TestaArgumentos teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_argumentos.moc"
