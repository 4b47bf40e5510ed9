/*
 * Builds a Qt Test program whose class declares no tests.
 */
#include <QtTest>

class Vazio : public QObject {
    Q_OBJECT
};

QTEST_MAIN(Vazio)
#include "tst_janelas_auxiliares.moc"
