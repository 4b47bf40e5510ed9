// Reaching the program without the mouse and through a screen reader: keys
// for the windows, Esc to close them, every control announced by its
// caption, the clickable headings announced as buttons.
#include "apoio.h"

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QtTest>

namespace {

// Stops the whole program when there is no interface, so callers use the result without a null
// check. Qt keeps the interface in its own cache: callers must not delete it.
QAccessibleInterface *acessivel(QWidget *widget)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(widget);
    if (!interface)
        qFatal("%s has no accessible interface", qPrintable(widget->objectName()));
    return interface;
}

} // namespace

// Qt Test calls init, the test function and cleanup once for each data row, so every row drives a
// program of its own. Each `_data` function fills the table that the function of the same name
// fetches, and the column names must match the QFETCH variables.
class TestaAcesso : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nomesDosControles_data();
    void nomesDosControles();
    void resultadosDescritosPeloQueMedem_data();
    void resultadosDescritosPeloQueMedem();
    void cabecalhosSaoBotoes_data();
    void cabecalhosSaoBotoes();
    void atalhosAbremAsJanelas_data();
    void atalhosAbremAsJanelas();
    void enterAceitaOEirp_data();
    void enterAceitaOEirp();
    void escFechaAsJanelasAuxiliares_data();
    void escFechaAsJanelasAuxiliares();
    void linkNaCorDeLinkDaPaleta();

private:
    QWidget *janela(int numero);

    // Lives for one row: created in init, destroyed in cleanup. Pointers to its windows and
    // controls must not be kept beyond that.
    std::unique_ptr<ProgramaDeTeste> programa_;
};

void TestaAcesso::init()
{
    programa_ = std::make_unique<ProgramaDeTeste>();
}

void TestaAcesso::cleanup()
{
    // An error report collected during the row fails it even when its own checks passed. The list
    // belongs to the program, so it is read before the reset.
    QCOMPARE(programa_->erros, QStringList());
    programa_.reset();
}

// Window numbers start at 1, as in the form names: 2 becomes index 1, Form2. Numbers outside 1 to
// 6 throw from at(), 0 included, since -1 turns into a huge index.
QWidget *TestaAcesso::janela(int numero)
{
    const JanelasDoEnlace &c = programa_->janelas();
    const std::array<QWidget *, 6> janelas = {c.Form1, c.Form2, c.Form3, c.Form4, c.Form5, c.Form6};
    return janelas.at(static_cast<std::size_t>(numero - 1));
}

void TestaAcesso::nomesDosControles_data()
{
    QTest::addColumn<int>("janela");
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QString>("nome");
    QTest::newRow("apogeu") << 1 << "Edit6"
                            << "Apogeu";
    QTest::newRow("perigeu") << 1 << "Edit5"
                             << "Perigeu";
    // The expected name is compared letter by letter, so the "ü" of the caption counts; the row's
    // title is only a label for the test log.
    QTest::newRow("frequência") << 1 << "Edit7"
                                << "Freqüência";
    QTest::newRow("EIRP") << 1 << "Edit8"
                          << "EIRP";
    QTest::newRow("ganho") << 1 << "Edit1"
                           << "Ganho da antena";
    QTest::newRow("cabo") << 1 << "Edit2"
                          << "Perda no cabo";
    QTest::newRow("conectores") << 1 << "Edit4"
                                << "Perda nos conectores";
    QTest::newRow("adicional") << 1 << "Edit3"
                               << "Perda adicional";
    // Control names repeat between windows: Edit1 is the antenna gain in window 1 and the PA power
    // in window 2, so each row needs the window's number too.
    QTest::newRow("potência do PA") << 2 << "Edit1"
                                    << "Potência do PA";
    QTest::newRow("acoplamento") << 2 << "Edit2"
                                 << "Perda de acoplamento";
    QTest::newRow("ganho do satélite") << 2 << "Edit3"
                                       << "Ganho da antena";
    QTest::newRow("excentricidade") << 6 << "TrackBar1"
                                    << "Excentricidade";
    QTest::newRow("perigeu na órbita") << 6 << "TrackBar2"
                                       << "Perigeu";
}

void TestaAcesso::nomesDosControles()
{
    QFETCH(int, janela);
    QFETCH(QString, controle);
    QFETCH(QString, nome);
    // The fetched variables hide the member function janela and the free function controle, hence
    // `this->` and `::`.
    QCOMPARE(acessivel(::controle(this->janela(janela), controle))->text(QAccessible::Name), nome);
}

// These controls show values, and a label's accessible name is by default its own text. What the
// value measures is therefore expected in the description, not in the name.
void TestaAcesso::resultadosDescritosPeloQueMedem_data()
{
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("descricao");
    QTest::newRow("raio, pior") << "Label6"
                                << "Raio da área de cobertura";
    QTest::newRow("sinal, melhor") << "Label15"
                                   << "Sinal recebido";
    QTest::newRow("tensão, pior") << "Label10"
                                  << "Tensão na entrada do receptor, em 50 ohms";
    QTest::newRow("S, melhor") << "Label17"
                               << "Unidades S (signal Strength)";
    QTest::newRow("barra") << "ProgressBar1"
                           << "S meter do receptor";
}

void TestaAcesso::resultadosDescritosPeloQueMedem()
{
    QFETCH(QString, valor);
    QFETCH(QString, descricao);
    QAccessibleInterface *interface = acessivel(controle(programa_->principal(), valor));
    QCOMPARE(interface->text(QAccessible::Description), descricao);
}

void TestaAcesso::cabecalhosSaoBotoes_data()
{
    QTest::addColumn<QString>("cabecalho");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("abre");
    QTest::newRow("pior") << "StaticText9"
                          << "Satélite no apogeu e no horizonte" << 4;
    QTest::newRow("melhor") << "StaticText10"
                            << "Satélite no perigeu e na vertical" << 5;
}

// Three things make a heading usable as a button: its role, its name and a press that works.
void TestaAcesso::cabecalhosSaoBotoes()
{
    QFETCH(QString, cabecalho);
    QFETCH(QString, nome);
    QFETCH(int, abre);
    QAccessibleInterface *interface = acessivel(controle(programa_->principal(), cabecalho));
    QCOMPARE(interface->role(), QAccessible::Button);
    QCOMPARE(interface->text(QAccessible::Name), nome);
    // Null for an interface that offers no actions, so it is checked before the press.
    QAccessibleActionInterface *acoes = interface->actionInterface();
    QVERIFY(acoes);
    // Presses through the accessibility interface, as a screen reader does, with no mouse event;
    // the heading's window must then become the active one.
    acoes->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(esperaAtiva(janela(abre)));
}

void TestaAcesso::atalhosAbremAsJanelas_data()
{
    QTest::addColumn<QString>("foco");
    QTest::addColumn<QKeyCombination>("tecla");
    QTest::addColumn<int>("abre");
    QTest::newRow("F1, ajuda") << "ComboBox1" << QKeyCombination(Qt::Key_F1) << 3;
    QTest::newRow("Ctrl+E, EIRP") << "ComboBox1" << QKeyCombination(Qt::ControlModifier, Qt::Key_E) << 2;
    QTest::newRow("Ctrl+O, órbita") << "ComboBox1" << QKeyCombination(Qt::ControlModifier, Qt::Key_O) << 6;
    // X11's line edits take Ctrl+E as "end of line".
    QTest::newRow("Ctrl+E in a field, EIRP") << "Edit7" << QKeyCombination(Qt::ControlModifier, Qt::Key_E) << 2;
    QTest::newRow("F1 in a field, ajuda") << "Edit2" << QKeyCombination(Qt::Key_F1) << 3;
}

void TestaAcesso::atalhosAbremAsJanelas()
{
    QFETCH(QString, foco);
    QFETCH(QKeyCombination, tecla);
    QFETCH(int, abre);
    // The key goes to the focused control itself, so a field that handles the combination first
    // would keep the window from opening.
    QWidget *focado = controle(programa_->principal(), foco);
    focado->setFocus();
    // Taken before the key for the comparison at the end. In the row that focuses Edit7, a
    // shortcut that also typed would show here.
    const QString antes = texto(programa_->principal(), QStringLiteral("Edit7"));
    QTest::keyClick(focado, tecla.key(), tecla.keyboardModifiers());
    QVERIFY(esperaAtiva(janela(abre)));
    // A shortcut types nothing into the field that had the focus.
    QCOMPARE(texto(programa_->principal(), QStringLiteral("Edit7")), antes);
}

void TestaAcesso::enterAceitaOEirp_data()
{
    QTest::addColumn<QString>("foco");
    QTest::addColumn<QKeyCombination>("tecla");
    QTest::newRow("Return in the power") << "Edit1" << QKeyCombination(Qt::Key_Return);
    // The keypad's Enter is a key code apart from Return and carries a modifier, so the dialog has
    // to answer to both.
    QTest::newRow("keypad Enter in the loss") << "Edit2" << QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter);
    QTest::newRow("Return in the gain") << "Edit3" << QKeyCombination(Qt::Key_Return);
}

// The dialog's buttons take no focus: Enter does what "Aceita" does from
// any field.
void TestaAcesso::enterAceitaOEirp()
{
    QFETCH(QString, foco);
    QFETCH(QKeyCombination, tecla);
    QWidget *dialogo = janela(2);
    QVERIFY(programa_->abre(dialogo, QStringLiteral("SpeedButton1")));
    // Only the power is typed. The 40,00 expected below also rests on the loss and gain the dialog
    // already holds.
    digita(controle<QLineEdit>(dialogo, QStringLiteral("Edit1")), QStringLiteral("10"));
    QWidget *focado = controle(dialogo, foco);
    focado->setFocus();
    QTest::keyClick(focado, tecla.key(), tecla.keyboardModifiers());
    // Keeps running the event loop until the dialog closes or the wait runs out, so the closing
    // need not happen within the key press.
    QTRY_VERIFY(!dialogo->isVisible());
    QCOMPARE(texto(programa_->principal(), QStringLiteral("Edit8")), QStringLiteral("40,00"));
    // The field's text and the stored quantity are checked apart: either could be updated without
    // the other.
    QCOMPARE(programa_->dados().eirp, 40.0f);
    QCOMPARE(programa_->resultadosDiferentes(), QStringList());
}

void TestaAcesso::escFechaAsJanelasAuxiliares_data()
{
    QTest::addColumn<int>("numero");
    QTest::newRow("EIRP, como Cancela") << 2;
    QTest::newRow("ajuda") << 3;
    QTest::newRow("pior condição") << 4;
    QTest::newRow("melhor condição") << 5;
    QTest::newRow("órbita") << 6;
}

void TestaAcesso::escFechaAsJanelasAuxiliares()
{
    QFETCH(int, numero);
    QWidget *auxiliar = janela(numero);
    // Shown through the context rather than by its button, so one path serves all five windows.
    programa_->contexto().mostra(auxiliar);
    QVERIFY(esperaAtiva(auxiliar));
    const float eirp = programa_->dados().eirp;
    // Esc goes where a user's key would, to the control with the focus, and has to reach the
    // window from there. With no focused control the window gets it directly.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : auxiliar, Qt::Key_Escape);
    QTRY_VERIFY(!auxiliar->isVisible());
    // Esc discards: for the EIRP dialog this tells cancelling from accepting.
    QCOMPARE(programa_->dados().eirp, eirp);
}

void TestaAcesso::linkNaCorDeLinkDaPaleta()
{
    const QPalette original = QApplication::palette();
    QPalette escura = original;
    // A link colour chosen by the test, so that the label can match it only by following the
    // palette.
    escura.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    QApplication::setPalette(escura);
    auto *link = controle<QLabel>(janela(3), QStringLiteral("Label1"));
    // The palette reaches the windows through the event queue.
    QCoreApplication::processEvents();
    // A label paints its text with WindowText, so this role must hold the palette's Link colour.
    const QColor cor = link->palette().color(QPalette::WindowText);
    // The palette belongs to the whole application. It is restored before the comparison because a
    // failing QCOMPARE returns at once and would leave the test colour to later tests.
    QApplication::setPalette(original);
    QCOMPARE(cor, QColor(0x8a, 0xb4, 0xf8));
}

int main(int argc, char *argv[])
{
    return executaSuite<TestaAcesso>(argc, argv);
}

#include "tst_acesso.moc"
