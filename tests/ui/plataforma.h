#pragma once

// The platform the window suites and benchmarks run on, set the same way on
// every machine. Header only: the start-up benchmark's children use it
// without linking anything of the tests.

#include <QString>
#include <QtGlobal>

#include <cstdio>

// Repeatable runs need the same platform on every machine: offscreen,
// unless QT_QPA_PLATFORM names another. Call before the application object.
inline void usaPlataformaOffscreen()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The offscreen platform's notices (it cannot raise a window, it has no
// runtime directory) would bury a benchmark's figures; errors still show.
inline void mostraSoErros()
{
    qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext &, const QString &mensagem) {
        if (tipo == QtCriticalMsg || tipo == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(mensagem));
    });
}
