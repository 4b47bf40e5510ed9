#pragma once

// What the network suites share: the element sets they fetch, and an
// update run to its end.
#include "rede/atualizador_de_elementos.h"

#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

// tests/cli/amateur.txt, a body that holds sets.
inline QByteArray amadores()
{
    QFile arquivo(QStringLiteral(AMADORES));
    arquivo.open(QIODevice::ReadOnly);
    return arquivo.readAll();
}

// Runs `atualizador` on `fontes` until it ends; a guard of 20 s turns a
// hang into a failure instead of a stuck suite.
inline QList<ResultadoDaFonte> atualizaAteOFim(AtualizadorDeElementos &atualizador, const QList<QUrl> &fontes)
{
    QList<ResultadoDaFonte> resultados;
    QEventLoop espera;
    QObject::connect(&atualizador, &AtualizadorDeElementos::concluida, &espera,
                     [&](const QList<ResultadoDaFonte> &fim) {
                         resultados = fim;
                         espera.quit();
                     });
    QTimer guarda;
    guarda.setSingleShot(true);
    QObject::connect(&guarda, &QTimer::timeout, &espera, [&] {
        ADD_FAILURE() << "a atualização não terminou";
        espera.quit();
    });
    guarda.start(20000);
    EXPECT_TRUE(atualizador.atualiza(fontes));
    espera.exec();
    return resultados;
}
