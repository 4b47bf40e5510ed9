#pragma once

// What the window benchmarks share about the platform they run on.

#include <QString>
#include <QtGlobal>

#include <cstdio>

// Repeatable figures need the same platform on every machine: offscreen,
// unless QT_QPA_PLATFORM names another.
inline void usaPlataformaOffscreen()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The offscreen platform's notices (it cannot raise a window, it has no
// runtime directory) would bury the figures; errors still show.
inline void mostraSoErros()
{
    qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext &, const QString &mensagem) {
        if (tipo == QtCriticalMsg || tipo == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(mensagem));
    });
}
