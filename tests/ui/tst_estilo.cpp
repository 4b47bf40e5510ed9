// The program's look: the same hint timing in every window.
#include "app/aplicacao.h"
#include "app/programa.h"

#include <QStyle>
#include <QtTest>

class TestaEstilo : public QObject {
    Q_OBJECT

private slots:
    void dicasDespertamEmMeioSegundoEmTodaJanela();
};

void TestaEstilo::dicasDespertamEmMeioSegundoEmTodaJanela()
{
    Programa programa;
    for (QWidget *janela : QApplication::topLevelWidgets())
        QCOMPARE(janela->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, janela), 500);
}

int main(int argc, char *argv[])
{
    Aplicacao aplicacao(argc, argv);
    TestaEstilo teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_estilo.moc"
