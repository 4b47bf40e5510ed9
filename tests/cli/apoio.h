#pragma once

// What the command tests share: the built command run as a script runs it,
// and the set of a JSON object's keys against the set they expect. Needs
// DOWNLINK_CALC, the command's path.
#include <QByteArray>
#include <QEventLoop>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QString>
#include <QStringList>

#include <initializer_list>

#include <unistd.h>

inline QSet<QString> chaves(const QJsonObject &objeto)
{
    const QStringList lista = objeto.keys();
    return QSet<QString>(lista.begin(), lista.end());
}

inline QSet<QString> conjunto(std::initializer_list<const char *> nomes)
{
    QSet<QString> resultado;
    for (const char *nome : nomes)
        resultado.insert(QString::fromLatin1(nome));
    return resultado;
}

struct Saida {
    int status = -1;
    QString saida;
    QString erro;
    QByteArray bytes; // of the standard output, as written
};

// What a finished run of the command wrote, and its status (-1 when it
// did not exit).
inline Saida saidaDe(QProcess &processo)
{
    Saida saida;
    if (processo.exitStatus() == QProcess::NormalExit)
        saida.status = processo.exitCode();
    saida.bytes = processo.readAllStandardOutput();
    saida.saida = QString::fromUtf8(saida.bytes);
    saida.erro = QString::fromUtf8(processo.readAllStandardError());
    return saida;
}

// Files in place of the standard input and output, when named.
struct Arquivos {
    const char *entrada = nullptr;
    const char *saida = nullptr;
    int fechado = -1; // a standard stream (0 or 1) closed, as <&- and >&- leave it
};

// A locale without a decimal comma, so that a test relying on the default
// separator says which one it wants; `entrada` is the standard input,
// `extras` variables set for the command. The test's event loop runs while
// the command does, so that a server of the test's own answers it.
inline Saida executa(const QStringList &argumentos, const QString &locale = QStringLiteral("C"),
                     const QByteArray &entrada = {}, const Arquivos &arquivos = {},
                     const QProcessEnvironment &extras = {})
{
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("LC_ALL"), locale);
    ambiente.insert(QStringLiteral("LANG"), locale);
    ambiente.insert(extras);
    processo.setProcessEnvironment(ambiente);
    QEventLoop espera;
    QObject::connect(&processo, &QProcess::finished, &espera, &QEventLoop::quit);
    QObject::connect(&processo, &QProcess::errorOccurred, &espera, [&espera](QProcess::ProcessError erro) {
        if (erro == QProcess::FailedToStart)
            espera.quit();
    });
    if (arquivos.entrada)
        processo.setStandardInputFile(QString::fromLatin1(arquivos.entrada));
    if (arquivos.saida)
        processo.setStandardOutputFile(QString::fromLatin1(arquivos.saida));
    if (arquivos.fechado >= 0)
        processo.setChildProcessModifier([canal = arquivos.fechado] { ::close(canal); });
    processo.start(QStringLiteral(DOWNLINK_CALC), argumentos);
    if (!arquivos.entrada) {
        processo.write(entrada);
        processo.closeWriteChannel();
    }
    if (processo.state() != QProcess::NotRunning)
        espera.exec();
    return saidaDe(processo);
}
