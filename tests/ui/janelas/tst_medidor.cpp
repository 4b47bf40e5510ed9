// The S-meter bars: a flicker step repaints only the strip that moved, not
// the group box behind it, and the flicker rests while the window cannot be
// seen.
#include "tests/ui/apoio.h"

#include <QPaintEvent>
#include <QProgressBar>
#include <QTimer>
#include <QWindow>
#include <QtTest>

namespace {

// The columns where two pictures of the same size differ, as a span.
QRect colunasDiferentes(const QImage &a, const QImage &b)
{
    int primeira = a.width();
    int ultima = -1;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                primeira = std::min(primeira, x);
                ultima = std::max(ultima, x);
            }
        }
    }
    return ultima < 0 ? QRect() : QRect(primeira, 0, ultima - primeira + 1, a.height());
}

// The region of every paint `alvo` gets while this lives.
class PinturasVistas : public QObject {
public:
    explicit PinturasVistas(QWidget &alvo) { alvo.installEventFilter(this); }

    QRegion regiao;

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::Paint)
            regiao += static_cast<QPaintEvent *>(evento)->region();
        return false;
    }
};

} // namespace

class TestaMedidor : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void oscilacaoRepintaSoAFaixaQueMudou_data();
    void oscilacaoRepintaSoAFaixaQueMudou();
    void oscilacaoDescansaComAJanelaEscondida();

private:
    std::unique_ptr<ProgramaDeTeste> programa_;
};

void TestaMedidor::init()
{
    programa_ = std::make_unique<ProgramaDeTeste>();
    QVERIFY(QTest::qWaitForWindowExposed(programa_->principal()));
}

void TestaMedidor::cleanup()
{
    QCOMPARE(programa_->erros, QStringList());
    programa_.reset();
}

void TestaMedidor::oscilacaoRepintaSoAFaixaQueMudou_data()
{
    QTest::addColumn<QString>("barra");
    QTest::addColumn<QString>("timer");
    QTest::newRow("pior") << "ProgressBar1"
                          << "Timer1";
    QTest::newRow("melhor") << "ProgressBar2"
                            << "Timer2";
}

void TestaMedidor::oscilacaoRepintaSoAFaixaQueMudou()
{
    QFETCH(QString, barra);
    QFETCH(QString, timer);
    auto *medidor = controle<QProgressBar>(programa_->principal(), barra);
    QCoreApplication::processEvents();
    const QImage antes = medidor->grab().toImage();
    // Watchers that go with this case: the program outlives it.
    PinturasVistas pinturasDaBarra(*medidor);
    PinturasVistas pinturasDoGrupo(*medidor->parentWidget());

    dispara(controle<QTimer>(programa_->principal(), timer));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QTRY_VERIFY(!pinturasDaBarra.regiao.isEmpty());
    // Grabbing the bar paints all of it: what the flicker repainted is read first.
    const QRect faixa = pinturasDaBarra.regiao.boundingRect();
    QVERIFY2(pinturasDoGrupo.regiao.isEmpty(), "the group box behind the bar was repainted");

    const QRect mudou = colunasDiferentes(antes, medidor->grab().toImage());
    QVERIFY(!mudou.isEmpty());
    QVERIFY2(faixa.contains(mudou), "a changed pixel was not repainted");
    QVERIFY(faixa.width() < medidor->width() / 4);
}

void TestaMedidor::oscilacaoDescansaComAJanelaEscondida()
{
    auto *pior = controle<QTimer>(programa_->principal(), QStringLiteral("Timer1"));
    auto *melhor = controle<QTimer>(programa_->principal(), QStringLiteral("Timer2"));
    pior->setInterval(321);
    programa_->principal()->hide();
    QTRY_VERIFY(!pior->isActive() && !melhor->isActive());

    programa_->principal()->show();
    QVERIFY(QTest::qWaitForWindowExposed(programa_->principal()));
    QTRY_VERIFY(pior->isActive() && melhor->isActive());
    QCOMPARE(pior->interval(), 321);
}

int main(int argc, char *argv[])
{
    return executaSuite<TestaMedidor>(argc, argv);
}

#include "tst_medidor.moc"
