// The program's look: the same hint timing in every window.
#include "apoio.h"

#include <QApplication>
#include <QStyle>
#include <QtTest>

class TestaEstilo : public QObject {
    Q_OBJECT

private slots:
    void dicasDespertamEmMeioSegundoEmTodaJanela();
};

void TestaEstilo::dicasDespertamEmMeioSegundoEmTodaJanela()
{
    ProgramaDeTeste programa;
    // Hidden windows are in this list too, so none has to be opened. Each window's own style is
    // asked, with the window as context, and must answer 500 milliseconds.
    for (QWidget *janela : QApplication::topLevelWidgets())
        QCOMPARE(janela->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, janela), 500);
}

int main(int argc, char *argv[])
{
    return executaSuite<TestaEstilo>(argc, argv);
}

#include "tst_estilo.moc"
