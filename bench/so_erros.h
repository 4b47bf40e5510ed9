#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdio>

// The offscreen platform's notices (it cannot raise a window, it has no
// runtime directory) would bury the figures; errors still show.
inline void mostraSoErros()
{
    qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext &, const QString &mensagem) {
        if (tipo == QtCriticalMsg || tipo == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(mensagem));
    });
}
