// Reaching the program without the mouse and through a screen reader: keys
// for the windows, Esc to close them, every control announced by its
// caption, the clickable headings announced as buttons.
#include "tests/ui/apoio.h"

#include "ui/janelas/Unit1.h"
#include "ui/janelas/Unit2.h"
#include "ui/janelas/Unit3.h"
#include "ui/janelas/Unit4.h"
#include "ui/janelas/Unit5.h"
#include "ui/janelas/Unit6.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QPalette>
#include <QtTest>

#include <algorithm>
#include <iterator>

namespace {

// The returned interface is never null: a widget without one ends the run through qFatal, named by
// its objectName, so callers dereference the result at once. Qt keeps the interface in its own
// cache, so callers must not delete it.
QAccessibleInterface *acessivel(QWidget *widget)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(widget);
    if (!interface)
        qFatal("%s has no accessible interface", qPrintable(widget->objectName()));
    return interface;
}

} // namespace

// QtTest runs each private slot as a test, once per row of the slot with the same name plus
// "_data". Each row gets a program of its own, reaches a window through one of the janela
// overloads, and then either reads what the accessible interface says or sends keys to the
// widgets.
class TestaAcesso : public QObject {
    Q_OBJECT

private slots:
    // QtTest finds these two by their names and calls them around every test row; under other
    // names they would run once, as tests of their own.
    void init();
    void cleanup();

    void nomesDosControles_data();
    void nomesDosControles();
    void papeisDasJanelas_data();
    void papeisDasJanelas();
    void linhasECabecalhosDasTabelas();
    void colunasDaListaDePassagensDitasPorInteiro();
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
    // Only looks the window up, without showing it; a test that needs it on the screen has to open
    // it first.
    QWidget *janela(int numero);
    // Unlike the overload by number, a name opens the window as a side effect and waits for it to
    // become active.
    QWidget *janela(const QString &nome);

    // Null until init runs; pointers to windows and controls taken from it must not be kept from
    // one row to the next.
    std::unique_ptr<ProgramaDeTeste> programa_;
};

void TestaAcesso::init()
{
    // A fresh program for every row, so a window opened or a field filled by one row cannot change
    // what the next one finds.
    programa_ = std::make_unique<ProgramaDeTeste>();
}

void TestaAcesso::cleanup()
{
    // Checked after every row, so a test fails on an error the program recorded even when its own
    // comparisons passed.
    QCOMPARE(programa_->erros, QStringList());
    programa_.reset();
}

QWidget *TestaAcesso::janela(int numero)
{
    const JanelasDoEnlace &c = programa_->janelas();
    // The order gives the numbering: 1 is at index 0 and 6 at index 5. A number outside 1 to 6
    // makes at() throw instead of reading past the array; 0 becomes a huge index after the cast
    // and throws too.
    const std::array<QWidget *, 6> janelas = {c.Form1, c.Form2, c.Form3, c.Form4, c.Form5, c.Form6};
    return janelas.at(static_cast<std::size_t>(numero - 1));
}

// A window by its number, or "passagem", "passagens" and "tle" for the pass
// window, the passes window and the element-set dialog, opened by their
// shortcuts.
QWidget *TestaAcesso::janela(const QString &nome)
{
    bool numero = false;
    // toInt tells the two kinds of name apart: "6" sets the flag and goes to the overload by
    // number, while "tle" clears it and goes on to the shortcuts.
    const int indice = nome.toInt(&numero);
    if (numero)
        return janela(indice);
    // The name the rows use, the key pressed together with Ctrl, and the objectName of the window
    // it opens. Despite its name, classe is compared with objectName, not with the C++ class.
    struct Atalho {
        QString nome;
        Qt::Key tecla;
        QString classe;
    };
    static const Atalho atalhos[] = {{QStringLiteral("tle"), Qt::Key_T, QStringLiteral("DialogoTle")},
                                     {QStringLiteral("passagem"), Qt::Key_P, QStringLiteral("JanelaDoPerfil")},
                                     {QStringLiteral("passagens"), Qt::Key_N, QStringLiteral("JanelaDasPassagens")}};
    const auto atalho =
        std::find_if(std::begin(atalhos), std::end(atalhos), [&](const Atalho &a) { return a.nome == nome; });
    // A misspelt name in a row stops here, before the end iterator would be dereferenced below.
    if (atalho == std::end(atalhos))
        qFatal("no window %s", qPrintable(nome));
    // The shortcut goes to the main window, so that window has to handle it whichever control has
    // the focus.
    QTest::keyClick(programa_->principal(), atalho->tecla, Qt::ControlModifier);
    const QString &classe = atalho->classe;
    // The list of top-level widgets also holds hidden windows and those of other kinds. The name
    // is tested first, so that the wait for activation is spent only on a window that matches.
    for (QWidget *aberta : QApplication::topLevelWidgets()) {
        if (aberta->objectName() == classe && esperaAtiva(aberta))
            return aberta;
    }
    // Reached when no window of that name became active. qFatal does not return, which is why no
    // value follows it.
    qFatal("no window %s", qPrintable(nome));
}

void TestaAcesso::nomesDosControles_data()
{
    // The values of each row below must follow the order and types of these columns, and QFETCH
    // asks for them by these same names. An empty descricao is checked too: the control must then
    // have no description.
    QTest::addColumn<QString>("janela");
    QTest::addColumn<QString>("controle"); // "nome/editor": the line edit inside it
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("descricao");
    QTest::newRow("lista, editor") << "1"
                                   << "ComboBox1/editor"
                                   << "Satélite"
                                   << "";
    QTest::newRow("apogeu") << "1"
                            << "Edit6"
                            << "Apogeu, km"
                            << "Mínimo de 1 km !";
    QTest::newRow("perigeu") << "1"
                             << "Edit5"
                             << "Perigeu, km"
                             << "Mínimo de 1 km !";
    // The names are compared character by character, so the trema of "Freqüência" has to stay as
    // the window writes it, although the row's own title is spelt without it.
    QTest::newRow("frequência") << "1"
                                << "Edit7"
                                << "Freqüência, MHz"
                                << "Mínimo de 1 MHz !";
    QTest::newRow("EIRP") << "1"
                          << "Edit8"
                          << "EIRP, dBm"
                          << "";
    QTest::newRow("ganho") << "1"
                           << "Edit1"
                           << "Ganho da antena, dBi"
                           << "";
    QTest::newRow("cabo") << "1"
                          << "Edit2"
                          << "Perda no cabo, dB"
                          << "";
    QTest::newRow("conectores") << "1"
                                << "Edit4"
                                << "Perda nos conectores, dB"
                                << "";
    QTest::newRow("adicional") << "1"
                               << "Edit3"
                               << "Perda adicional, dB"
                               << "";
    // Object names repeat between windows: Edit1 is the antenna gain in window 1 and the
    // amplifier's power in window 2. The first column decides which of them is meant.
    QTest::newRow("potência do PA") << "2"
                                    << "Edit1"
                                    << "Potência do PA, W"
                                    << "";
    QTest::newRow("acoplamento") << "2"
                                 << "Edit2"
                                 << "Perda de acoplamento, dB"
                                 << "";
    QTest::newRow("ganho do satélite") << "2"
                                       << "Edit3"
                                       << "Ganho da antena do satélite, dBi"
                                       << "";
    QTest::newRow("excentricidade") << "6"
                                    << "TrackBar1"
                                    << "Excentricidade"
                                    << "";
    QTest::newRow("perigeu na órbita") << "6"
                                       << "TrackBar2"
                                       << "Perigeu"
                                       << "";
    QTest::newRow("desenho da órbita") << "6"
                                       << "Image1"
                                       << "Desenho da órbita"
                                       << "Orbita do satélite em relação a terra na escala exata";
    // From here on the windows are given by name, so each row first opens its window with the
    // shortcut: Ctrl+T here, Ctrl+P and Ctrl+N below.
    QTest::newRow("elementos colados") << "tle"
                                       << "texto"
                                       << "Elementos orbitais (TLE)"
                                       << "Cole as duas linhas do conjunto de elementos, com ou sem a linha do "
                                          "nome antes delas";
    QTest::newRow("gráfico") << "passagem"
                             << "grafico"
                             << "Gráfico do sinal ao longo da passagem"
                             << "Sinal recebido (dBm) pela elevação (°), no apogeu e no perigeu, com o ruído do "
                                "receptor e a escala do S meter";
    QTest::newRow("tabela do apogeu") << "passagem"
                                      << "tabelaApogeu"
                                      << "Tabela do apogeu"
                                      << "";
    QTest::newRow("tabela do perigeu") << "passagem"
                                       << "tabelaPerigeu"
                                       << "Tabela do perigeu"
                                       << "";
    QTest::newRow("locator") << "passagens"
                             << "locator"
                             << "Locator"
                             << "Locator Maidenhead de 4, 6 ou 8 caracteres; Enter calcula";
    QTest::newRow("latitude") << "passagens"
                              << "latitude"
                              << "Latitude, °"
                              << "Graus decimais, sul negativo";
    QTest::newRow("altitude") << "passagens"
                              << "altitude"
                              << "Altitude, m"
                              << "Metros acima do elipsoide";
    QTest::newRow("satélites") << "passagens"
                               << "satelites"
                               << "Satélites"
                               << "Marque os satélites a incluir na lista";
    QTest::newRow("procura de satélites")
        << "passagens"
        << "procura"
        << "Procurar satélites"
        << "Mostra só os satélites cujo nome ou número de catálogo tem o texto (Ctrl+F; Esc limpa)";
    QTest::newRow("início da lista") << "passagens"
                                     << "inicio"
                                     << "Início"
                                     << "Data e hora local em que a lista começa";
    // The slash in "C/N0" does no harm in the expected texts, since only the controle column is
    // split at slashes.
    QTest::newRow("C/N0") << "passagens"
                          << "cn0"
                          << "C/N0, dB-Hz"
                          << "C/N0 que o modo \"Outro\" precisa";
    // "passagens" stands twice with different meanings: first the window opened by Ctrl+N, then
    // the list inside it.
    QTest::newRow("lista de passagens") << "passagens"
                                        << "passagens"
                                        << "Lista de passagens"
                                        << "";
    QTest::newRow("tabela de passos") << "passagens"
                                      << "passos"
                                      << "Tabela de passos"
                                      << "";
    QTest::newRow("gráfico do céu") << "passagens"
                                    << "ceu"
                                    << "Gráfico do céu"
                                    << "";
}

void TestaAcesso::nomesDosControles()
{
    QFETCH(QString, janela);
    QFETCH(QString, controle);
    QFETCH(QString, nome);
    QFETCH(QString, descricao);
    const QStringList caminho = controle.split(QLatin1Char('/'));
    // The fetched strings janela and controle hide the method and the function of the same names;
    // this-> and :: are needed to reach them.
    QWidget *alvo = ::controle(this->janela(janela), caminho.constFirst());
    // The word after the slash is never read; its presence alone moves the check from the combo
    // box to its line edit. "ComboBox1/editor" splits into two parts and takes this branch,
    // "Edit6" into one and does not.
    if (caminho.size() > 1)
        alvo = ::controle<QLineEdit>(alvo, QString());
    QAccessibleInterface *interface = acessivel(alvo);
    QCOMPARE(interface->text(QAccessible::Name), nome);
    QCOMPARE(interface->text(QAccessible::Description), descricao);
}

// AT-SPI announces a Window as a frame and a Dialog as a dialog; a plain
// widget would be a filler.
void TestaAcesso::papeisDasJanelas_data()
{
    // Text rather than a number, so that one column holds both "1" to "6" and the names opened by
    // shortcut.
    QTest::addColumn<QString>("janela");
    QTest::addColumn<QAccessible::Role>("papel");
    QTest::newRow("principal") << "1" << QAccessible::Window;
    QTest::newRow("EIRP") << "2" << QAccessible::Dialog;
    QTest::newRow("ajuda") << "3" << QAccessible::Window;
    QTest::newRow("pior condição") << "4" << QAccessible::Window;
    QTest::newRow("melhor condição") << "5" << QAccessible::Window;
    QTest::newRow("órbita") << "6" << QAccessible::Window;
    QTest::newRow("passagem") << "passagem" << QAccessible::Window;
    QTest::newRow("elementos") << "tle" << QAccessible::Dialog;
    QTest::newRow("próximas passagens") << "passagens" << QAccessible::Window;
}

void TestaAcesso::papeisDasJanelas()
{
    QFETCH(QString, janela);
    QFETCH(QAccessible::Role, papel);
    // Windows given by number are asked for their role without being opened by this test, those
    // given by name only after they have become active.
    QCOMPARE(acessivel(this->janela(janela))->role(), papel);
}

// Each row of the pass tables is named by its elevation, each column by its
// title on one line.
void TestaAcesso::linhasECabecalhosDasTabelas()
{
    auto *tabela = controle<QTableWidget>(janela(QStringLiteral("passagem")), QStringLiteral("tabelaApogeu"));
    QAccessibleTableInterface *celulas = acessivel(tabela)->tableInterface();
    // tableInterface is null for a widget that is not exposed as a table; without this check the
    // loops below would dereference it.
    QVERIFY(celulas);
    // The header row must not count as a row of data. Equal counts also keep the item lookups in
    // the loop within the widget's rows.
    QCOMPARE(celulas->rowCount(), tabela->rowCount());
    for (int linha = 0; linha < celulas->rowCount(); ++linha) {
        const QString elevacao = tabela->item(linha, 0)->text();
        QCOMPARE(celulas->rowDescription(linha), QStringLiteral("Elevação (°): ") + elevacao);
        // The row header is reached from the cell in column 1, not from the elevation in column 0,
        // as when a reader stands on a value and asks which row it is in. The name is thus checked
        // by two routes, the table's row description and the cell's header.
        const QList<QAccessibleInterface *> cabecalhos =
            celulas->cellAt(linha, 1)->tableCellInterface()->rowHeaderCells();
        QCOMPARE(cabecalhos.size(), 1);
        // The name is copied before the header cell is deleted, and compared only afterwards: a
        // failing QCOMPARE returns at once and would skip the deletion.
        const QString nome = cabecalhos.constFirst()->text(QAccessible::Name);
        // Qt makes a new header cell at each call and keeps it nowhere: its
        // cache takes it, to delete it.
        for (QAccessibleInterface *cabecalho : cabecalhos)
            QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(cabecalho));
        QCOMPARE(nome, QStringLiteral("Elevação (°): ") + elevacao);
    }
    for (int coluna = 0; coluna < celulas->columnCount(); ++coluna)
        QVERIFY2(!celulas->columnDescription(coluna).contains(QLatin1Char('\n')),
                 qPrintable(celulas->columnDescription(coluna)));
}

// The list shows short column titles; its header cells, which a screen
// reader says as it moves along a row, say them whole.
void TestaAcesso::colunasDaListaDePassagensDitasPorInteiro()
{
    auto *lista = controle<QAbstractItemView>(janela(QStringLiteral("passagens")), QStringLiteral("passagens"));
    QAccessibleInterface *tabela = acessivel(lista);
    QStringList ditas;
    // The children of the table are its header cells and its data cells together; the role picks
    // out the column headers, in the order in which the table gives them.
    for (int filho = 0; filho < tabela->childCount(); ++filho) {
        QAccessibleInterface *celula = tabela->child(filho);
        if (celula->role() == QAccessible::ColumnHeader)
            ditas << celula->text(QAccessible::Name);
    }
    // Comparing the whole list fixes the number, the order and the wording of the columns. Commas
    // inside a title belong to it: "AOS, hora local" is one column. A column added, moved or
    // renamed in the window has to be changed here as well.
    QCOMPARE(ditas,
             (QStringList{"Situação", "Satélite", "Data do AOS", "AOS, hora local",
                          "Duração, horas, minutos e segundos", "Elevação máxima", "Azimute no AOS e no LOS",
                          "Satélite ao sol ou na sombra", "Cópia no modo da descida",
                          "Melhor margem sobre a C/N0 do modo", "Descida, modo e EIRP com que a passagem é julgada"}));
}

void TestaAcesso::resultadosDescritosPeloQueMedem_data()
{
    // Holds the object name of the widget that shows the result, not the result itself.
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("descricao");
    // Under AT-SPI Qt names a list by its value, leaving its caption to
    // relations.
    QTest::newRow("lista") << "ComboBox1"
                           << "Satélite";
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
    // Only the description is compared, because the accessible name may be the value shown, which
    // changes with the data.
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

void TestaAcesso::cabecalhosSaoBotoes()
{
    QFETCH(QString, cabecalho);
    QFETCH(QString, nome);
    QFETCH(int, abre);
    QAccessibleInterface *interface = acessivel(controle(programa_->principal(), cabecalho));
    // The role is what makes a reader announce the heading as something to press; the action below
    // proves that pressing it works.
    QCOMPARE(interface->role(), QAccessible::Button);
    QCOMPARE(interface->text(QAccessible::Name), nome);
    QAccessibleActionInterface *acoes = interface->actionInterface();
    // An interface without actions returns null here, so this must come before doAction.
    QVERIFY(acoes);
    acoes->doAction(QAccessibleActionInterface::pressAction());
    // janela(abre) only looks the window up, so it can become active only through the press above.
    // The number 4 stands for Form4.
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
    QWidget *focado = controle(programa_->principal(), foco);
    focado->setFocus();
    // Read before the key is sent, to have something to compare with once the window has opened.
    const QString antes = texto(programa_->principal(), QStringLiteral("Edit7"));
    // The key goes straight to the control with the focus, so a control that consumes the
    // combination itself would keep the window from opening and fail the row.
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
    // The keypad's Enter has a key code of its own, different from Key_Return, so a dialog that
    // handles only one of them fails one of these rows.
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
    // Every row types the power, whichever field then receives Enter, so all three expect the same
    // EIRP.
    digita(controle<QLineEdit>(dialogo, QStringLiteral("Edit1")), QStringLiteral("10"));
    QWidget *focado = controle(dialogo, foco);
    focado->setFocus();
    QTest::keyClick(focado, tecla.key(), tecla.keyboardModifiers());
    // Retries while events are processed, so the dialog may close a little after the key; the
    // results are read only once it is hidden.
    QTRY_VERIFY(!dialogo->isVisible());
    // 10 W is 10 000 mW, and 10 · log10(10 000) = 40 dBm, which is the EIRP when the coupling loss
    // and the satellite gain, left untouched here, cancel out. The text in the main window and the
    // stored value are checked separately.
    QCOMPARE(texto(programa_->principal(), QStringLiteral("Edit8")), QStringLiteral("40,00"));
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
    // Opened through the context rather than by a shortcut or a button, so a row depends on
    // nothing but the window and its Esc.
    programa_->contexto().mostra(auxiliar);
    QVERIFY(esperaAtiva(auxiliar));
    // Taken before Esc, because closing must leave the EIRP as it was; this matters most for
    // window 2, where Enter would have changed it.
    const float eirp = programa_->dados().eirp;
    // focusWidget is null when no control has the focus; the key then goes to the window itself.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : auxiliar, Qt::Key_Escape);
    QTRY_VERIFY(!auxiliar->isVisible());
    QCOMPARE(programa_->dados().eirp, eirp);
}

void TestaAcesso::linkNaCorDeLinkDaPaleta()
{
    // The application's palette belongs to the process, not to programa_, so a new program for the
    // next test would not bring it back.
    const QPalette original = QApplication::palette();
    QPalette escura = original;
    escura.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    QApplication::setPalette(escura);
    auto *link = controle<QLabel>(janela(3), QStringLiteral("Label1"));
    // The palette reaches the windows through the event queue.
    QCoreApplication::processEvents();
    // The label must carry the palette's Link colour in its WindowText role. The colour is copied
    // before the palette is restored, since the label follows the palette.
    const QColor cor = link->palette().color(QPalette::WindowText);
    // Restored before the comparison: a failing QCOMPARE leaves the function, and the changed
    // palette would stay for the tests that follow.
    QApplication::setPalette(original);
    QCOMPARE(cor, QColor(0x8a, 0xb4, 0xf8));
}

int main(int argc, char *argv[])
{
    // The value returned becomes the exit status of the test program.
    return executaSuite<TestaAcesso>(argc, argv);
}

#include "tst_acesso.moc"
