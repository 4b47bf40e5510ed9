// The program's look: the same hint timing in every window, and its icon.
#include "tests/ui/apoio.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QStyle>
#include <QtTest>

class TestaEstilo : public QObject {
    Q_OBJECT

private slots:
    void dicasDespertamEmMeioSegundoEmTodaJanela();
    void iconeDoDesenhoEmTodoTamanhoSemFundo();
};

void TestaEstilo::dicasDespertamEmMeioSegundoEmTodaJanela()
{
    ProgramaDeTeste programa;
    for (QWidget *janela : QApplication::topLevelWidgets())
        QCOMPARE(janela->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, janela), 500);
}

// The windows' icon comes from the drawing the menus use, rendered for the
// smallest and the largest place a desktop shows it, and the desktop's
// colour shows around the satellite.
void TestaEstilo::iconeDoDesenhoEmTodoTamanhoSemFundo()
{
    const QIcon icone = QApplication::windowIcon();
    for (const int lado : {16, 256}) {
        QVERIFY2(icone.availableSizes().contains(QSize(lado, lado)), qPrintable(QString::number(lado)));
        const QImage imagem = icone.pixmap(lado).toImage();
        QCOMPARE(imagem.pixelColor(lado - 1, 0).alpha(), 0);
    }
}

int main(int argc, char *argv[])
{
    return executaSuite<TestaEstilo>(argc, argv);
}

#include "tst_estilo.moc"
