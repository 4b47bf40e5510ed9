// The program's own windows open wholly on the screen that holds their
// parent: the rule on rectangles, a window and a dialog shown larger than
// the screen or past its edge, and the passes window and its dialogs opened
// from windows at the screen's corner, on a narrow and a wide screen.
#include "tests/ui/apoio.h"
#include "ui/comum/na_tela.h"
#include "ui/passagens/janela_passagens.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

JanelaDasPassagens *janelaDasPassagens()
{
    for (QWidget *janela : QApplication::topLevelWidgets()) {
        if (auto *passagens = qobject_cast<JanelaDasPassagens *>(janela))
            return passagens;
    }
    return nullptr;
}

QDialog *dialogoAberto(const QWidget *dono)
{
    for (QDialog *dialogo : dono->findChildren<QDialog *>()) {
        if (dialogo->isVisible())
            return dialogo;
    }
    return nullptr;
}

QString fora(const QWidget &janela, const QRect &area)
{
    QString texto;
    QDebug(&texto) << janela.frameGeometry() << "not within" << area;
    return texto;
}

// The widget's bottom-right corner past `area`'s by a quarter of its size.
void alemDaBorda(QWidget &janela, const QRect &area)
{
    janela.move(area.bottomRight() - QPoint(janela.width(), janela.height()) * 3 / 4);
}

void maiorQue(QWidget &janela, const QRect &area)
{
    janela.resize(area.size() + QSize(600, 400));
}

} // namespace

class TestaNaTela : public QObject {
    Q_OBJECT

private slots:
    void init();

    void molduraNaArea_data();
    void molduraNaArea();
    void janelaNaTelaDaReferencia_data();
    void janelaNaTelaDaReferencia();
    void janelaDasPassagensNaTelaDaPrincipal_data();
    void janelaDasPassagensNaTelaDaPrincipal();
    void dialogosDasPassagensNaTelaDaJanela_data();
    void dialogosDasPassagensNaTelaDaJanela();
};

void TestaNaTela::init()
{
    limpaConfiguracoes();
}

void TestaNaTela::molduraNaArea_data()
{
    QTest::addColumn<QRect>("moldura");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("minima");
    QTest::addColumn<QRect>("esperada");
    const QRect estreita(0, 0, 1280, 1024);
    const QRect larga(1280, 0, 1920, 1080);
    QTest::newRow("inside, kept") << QRect(100, 100, 400, 300) << estreita << QSize() << QRect(100, 100, 400, 300);
    QTest::newRow("20 px past the bottom, the buttons cut")
        << QRect(479, 264, 801, 785) << estreita << QSize(790, 600) << QRect(479, 239, 801, 785);
    QTest::newRow("past the right edge") << QRect(1000, 100, 400, 300) << estreita << QSize()
                                         << QRect(880, 100, 400, 300);
    QTest::newRow("past the top-left corner")
        << QRect(-50, -20, 400, 300) << estreita << QSize() << QRect(0, 0, 400, 300);
    QTest::newRow("taller than the screen")
        << QRect(480, 100, 801, 1200) << estreita << QSize(790, 600) << QRect(479, 0, 801, 1024);
    QTest::newRow("larger both ways") << QRect(300, 200, 1500, 1200) << estreita << QSize() << estreita;
    QTest::newRow("its minimum larger: its title bar kept in")
        << QRect(500, 500, 1500, 1200) << estreita << QSize(1400, 1100) << QRect(0, 0, 1400, 1100);
    QTest::newRow("past the edge of a screen on the right")
        << QRect(3000, 900, 400, 300) << larga << QSize() << QRect(2800, 780, 400, 300);
    QTest::newRow("reaching back onto the screen on the left")
        << QRect(1000, 0, 400, 300) << larga << QSize() << QRect(1280, 0, 400, 300);
}

void TestaNaTela::molduraNaArea()
{
    QFETCH(QRect, moldura);
    QFETCH(QRect, area);
    QFETCH(QSize, minima);
    QFETCH(QRect, esperada);
    QCOMPARE(::molduraNaArea(moldura, area, minima), esperada);
}

// A window of its own, or a dialog, opens on the screen of the window it
// was opened from, larger than it or past its edge; shown again, it stays
// where the user left it, unless it was made larger than the screen since.
void TestaNaTela::janelaNaTelaDaReferencia_data()
{
    QTest::addColumn<bool>("dialogo");
    QTest::newRow("a window of its own") << false;
    QTest::newRow("a dialog") << true;
}

void TestaNaTela::janelaNaTelaDaReferencia()
{
    QFETCH(bool, dialogo);
    QScreen *tela = QGuiApplication::screens().constLast();
    const QRect area = tela->availableGeometry();
    QWidget referencia;
    referencia.resize(300, 200);
    referencia.show();
    referencia.windowHandle()->setScreen(tela);
    referencia.move(area.topLeft() + QPoint(50, 50));
    for (const auto &deixa : {alemDaBorda, maiorQue}) {
        std::unique_ptr<QWidget> janela =
            dialogo ? std::make_unique<QDialog>(&referencia) : std::make_unique<QWidget>();
        abreNaTela(*janela, &referencia);
        janela->resize(400, 300);
        deixa(*janela, area);
        janela->show();
        QVERIFY2(area.contains(janela->frameGeometry()), qPrintable(fora(*janela, area)));

        alemDaBorda(*janela, area);
        const QRect deixada = janela->geometry();
        janela->hide();
        janela->show();
        QCOMPARE(janela->geometry(), deixada);
        janela->hide();
        maiorQue(*janela, area);
        janela->show();
        QVERIFY2(area.contains(janela->frameGeometry()), qPrintable(fora(*janela, area)));
    }
}

// With the main window at the screen's bottom-right corner, the passes
// window opens wholly on that screen, beside it.
void TestaNaTela::janelaDasPassagensNaTelaDaPrincipal_data()
{
    QTest::addColumn<QScreen *>("tela");
    for (QScreen *tela : QGuiApplication::screens())
        QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(tela->availableGeometry().width()))) << tela;
}

void TestaNaTela::janelaDasPassagensNaTelaDaPrincipal()
{
    QFETCH(QScreen *, tela);
    ProgramaDeTeste s;
    const QRect area = tela->availableGeometry();
    s.principal()->windowHandle()->setScreen(tela);
    s.principal()->move(area.bottomRight() - QPoint(s.principal()->width(), s.principal()->height()));
    QTest::keyClick(s.principal(), Qt::Key_N, Qt::ControlModifier);
    JanelaDasPassagens *janela = janelaDasPassagens();
    QVERIFY(janela && esperaAtiva(janela));
    QVERIFY2(area.contains(janela->frameGeometry()), qPrintable(fora(*janela, area)));
    QVERIFY(s.erros.isEmpty());
}

void TestaNaTela::dialogosDasPassagensNaTelaDaJanela_data()
{
    QTest::addColumn<QScreen *>("tela");
    QTest::addColumn<QString>("botao");
    for (QScreen *tela : QGuiApplication::screens()) {
        const QString largura = QString::number(tela->availableGeometry().width());
        for (const QString botao : {"colar", "fontes", "bandas"})
            QTest::newRow(qPrintable(largura + " px, " + botao)) << tela << botao;
    }
}

// Each dialog of the passes window opens over it; with the window then
// taken past the screen's bottom-right edge, it opens wholly on its screen.
void TestaNaTela::dialogosDasPassagensNaTelaDaJanela()
{
    QFETCH(QScreen *, tela);
    QFETCH(QString, botao);
    ProgramaDeTeste s;
    const QRect area = tela->availableGeometry();
    s.principal()->windowHandle()->setScreen(tela);
    s.principal()->move(area.topLeft());
    QTest::keyClick(s.principal(), Qt::Key_N, Qt::ControlModifier);
    JanelaDasPassagens *janela = janelaDasPassagens();
    QVERIFY(janela && esperaAtiva(janela));
    QTest::mouseClick(controle<QPushButton>(janela, botao), Qt::LeftButton);
    QDialog *dialogo = dialogoAberto(janela);
    QVERIFY(dialogo);
    QVERIFY(janela->frameGeometry().contains(dialogo->frameGeometry()));
    dialogo->reject();

    alemDaBorda(*janela, area);
    QTest::mouseClick(controle<QPushButton>(janela, botao), Qt::LeftButton);
    QCOMPARE(dialogoAberto(janela), dialogo);
    QVERIFY2(area.contains(dialogo->frameGeometry()), qPrintable(fora(*dialogo, area)));
    dialogo->reject();
    QVERIFY(s.erros.isEmpty());
}

int main(int argc, char *argv[])
{
    return executaSuite<TestaNaTela>(argc, argv);
}

#include "tst_na_tela.moc"
