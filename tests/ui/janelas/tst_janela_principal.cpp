// The main window driven as a user drives it: typed keys, list choices and
// clicks, on a fresh program for every case. Warnings and error reports are
// watched through the dialogs' seam, except where the real boxes are tested.
#include "model/enlace/dados_enlace.h"
#include "tests/ui/apoio.h"
#include "ui/janelas/Unit1.h"
#include "ui/janelas/Unit2.h"
#include "ui/janelas/Unit3.h"
#include "ui/janelas/Unit4.h"
#include "ui/janelas/Unit5.h"
#include "ui/janelas/Unit6.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QStyle>
#include <QtTest>

#include <memory>

namespace {

// These texts are compared whole against the recorded warnings and errors, so their accents, the
// old spelling of "freqüencia" and the blank before the exclamation mark belong to the
// expectation. Changing one here without the window's own text makes the matching rows fail.
const QString PerdaNegativa = QStringLiteral("A perda não pode ser negativa !");
const QString PerigeuNulo = QStringLiteral("O perigeu não pode ser negativo e nem nulo !");
const QString ApogeuNulo = QStringLiteral("O apogeu não pode ser negativo e nem nulo !");
const QString FrequenciaNula = QStringLiteral("A freqüencia não pode ser negativa e nem nula !");
const QString PerigeuMaior = QStringLiteral("O perigeu não pode ser maior que o apogeu !");
const QString ApogeuMenor = QStringLiteral("O apogeu não pode ser menor que o perigeu !");
// This one is an error text, not a warning: the cases look for it in the erros list, while the
// messages above turn up in avisos.
const QString DivisaoPorZero = QStringLiteral("Floating point division by zero.");

} // namespace

// Each case or data row works on the program that init builds, so nothing typed in one row reaches
// the next. Most cases act through digita, dispara or a mouse helper and then compare the
// control's text, the stored quantity and the recorded avisos and erros. A slot ending in _data
// supplies the rows for the slot of the same name, which QtTest pairs by that suffix.
class TestaJanelaPrincipal : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void textosIniciais_data();
    void textosIniciais();
    void inicioSemAvisoNemErro();
    void temporizadoresNaPartida_data();
    void temporizadoresNaPartida();
    void janelaFixaSemTextoCortado();
    void dicasSoOndeHaDica();
    void ordemDoFoco();
    void separadorRetomadoNaTrocaDeLocale();

    void regrasDosCampos_data();
    void regrasDosCampos();
    void filtroDeTeclas_data();
    void filtroDeTeclas();
    void teclasDeEdicaoPassam();

    void conferenciaAdiadaDoApogeu_data();
    void conferenciaAdiadaDoApogeu();
    void apogeuArmaAConferenciaSoComNumero_data();
    void apogeuArmaAConferenciaSoComNumero();
    void rearmarNaoReiniciaAContagem();

    void listaCompletaODigitado_data();
    void listaCompletaODigitado();
    void textoSemEntradaReescreveOsCampos_data();
    void textoSemEntradaReescreveOsCampos();
    void textoSemEntradaUsaEspacoLivre();
    void escolhaNaLista_data();
    void escolhaNaLista();
    void escolhaNaListaFechaAOrbita();
    void enterNaListaNaoRecarregaOPreset();

    void oscilacaoDasBarras_data();
    void oscilacaoDasBarras();
    void nivelAlemDe64BitsNaoFalhaNaOscilacao();

    void errosAritmeticos_data();
    void errosAritmeticos();
    void errosDeLeitura_data();
    void errosDeLeitura();
    void caixasReaisAparecemEFecham_data();
    void caixasReaisAparecemEFecham();

    void botoesAbremJanelas_data();
    void botoesAbremJanelas();
    void escreveEirpRodaOHandler();
    void mostraAlturasNaoRodaOsHandlers();

private:
    // The pointers and references handed out by these accessors belong to programa_, so they must
    // not be kept beyond the case: cleanup destroys what they point to.
    TForm1 *janela() const { return programa_->janelas().Form1; }
    TDadosEnlace &dados() const { return programa_->dados(); }
    template <typename Controle>
    Controle *controle(const QString &nome) const
    {
        // The leading :: is needed because inside the class the plain name finds this one-argument
        // member first and hides the free function that also takes the window.
        return ::controle<Controle>(janela(), nome);
    }
    QLineEdit *campo(const QString &nome) const { return controle<QLineEdit>(nome); }
    QComboBox *lista() const { return programa_->lista(); }
    QTimer *timer(const QString &nome) const { return controle<QTimer>(nome); }
    // Returns a reference into the live state, not a copy, so a case reads the value the window's
    // handlers last stored.
    float &quantidade(const QString &nomeDoCampo) const;
    QString textoDe(const QString &nome) const { return texto(janela(), nome); }

    void digitaNaLista(const QString &texto);
    void marcaResultados(const QString &marca);

    // Empty between cases; it is valid only from init to cleanup, and the accessors above
    // dereference it without a check.
    std::unique_ptr<ProgramaDeTeste> programa_;
};

void TestaJanelaPrincipal::initTestCase()
{
    // Every expected text is written with the Brazilian decimal comma.
    ProgramaDeTeste programa;
    // When a check in initTestCase fails, QtTest skips the remaining test functions, so a wrong
    // separator shows up as this one failure instead of as dozens of mismatched texts.
    QCOMPARE(programa.contexto().separador, ',');
}

void TestaJanelaPrincipal::init()
{
    // make_unique builds the new program before the assignment would release an old one. Because
    // cleanup has already emptied the pointer, two programs never exist side by side here.
    programa_ = std::make_unique<ProgramaDeTeste>();
}

void TestaJanelaPrincipal::cleanup()
{
    programa_.reset();
}

float &TestaJanelaPrincipal::quantidade(const QString &nomeDoCampo) const
{
    // The table of input fields links a field name to a member pointer in the link data. The
    // window number has to match as well as the name, since the table is not limited to this
    // window's fields by the loop itself.
    for (const CampoDeEntrada &c : camposDeEntrada())
        if (c.janela == 1 && nomeDoCampo == QLatin1String(c.nome))
            return dados().*c.quantidade;
    // qFatal ends the process, so a misspelt field name in a data row stops the run, and the
    // function needs no return value after the loop.
    qFatal("no quantity behind %s", qPrintable(nomeDoCampo));
}

void TestaJanelaPrincipal::digitaNaLista(const QString &texto)
{
    // Selecting everything first makes the first typed character replace the present entry. A case
    // that wants to extend the text already there must call QTest::keyClicks directly, as
    // textoSemEntradaReescreveOsCampos does.
    lista()->lineEdit()->selectAll();
    QTest::keyClicks(lista(), texto);
}

void TestaJanelaPrincipal::marcaResultados(const QString &marca)
{
    // Label6 to Label17 are the twelve result labels: 6 to 11 hold the worst condition and 12 to
    // 17 the best, in the same order of quantities except that the two distances of each half
    // differ in meaning.
    for (int i = 6; i <= 17; ++i)
        controle<QLabel>(QStringLiteral("Label%1").arg(i))->setText(marca);
}

// The rows agree with each other and can be checked by hand. An EIRP of 27,00 less the 145,20 dB
// path loss and the 3 dB additional loss gives -121,20 dBm in Label9, and 27,00 - 131,30 - 3 gives
// -107,30 dBm in Label15. Gain, cable and connectors add 0. The bars show the same two levels as
// whole numbers, -121 and -107.
void TestaJanelaPrincipal::textosIniciais_data()
{
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QString>("texto");
    const QList<std::pair<const char *, const char *>> linhas = {
        {"Edit6", "650"},
        {"Edit5", "600"},
        {"Edit7", "145,900"},
        {"Edit8", "27,00"},
        {"Edit1", "0"},
        {"Edit2", "0"},
        {"Edit4", "0"},
        {"Edit3", "3"},
        {"ComboBox1", "VO-52 Hamsat"},
        {"Label6", "2762,82 km"},
        {"Label7", "2950,17 km"},
        {"Label8", "145,20 dB"},
        {"Label9", "-121,20 dBm"},
        {"Label10", "0,195 microvolts"},
        {"Label11", "S 1"},
        {"Label12", "2662,44 km"},
        {"Label13", "600,00 km"},
        {"Label14", "131,30 dB"},
        {"Label15", "-107,30 dBm"},
        {"Label16", "0,960 microvolts"},
        {"Label17", "S 3"},
        {"ProgressBar1", "-121"},
        {"ProgressBar2", "-107"},
    };
    // fromLatin1 is enough for control names, while the expected texts go through fromUtf8, the
    // encoding of the source literals.
    for (const auto &[controle, texto] : linhas)
        QTest::newRow(controle) << QString::fromLatin1(controle) << QString::fromUtf8(texto);
}

void TestaJanelaPrincipal::textosIniciais()
{
    QFETCH(QString, controle);
    QFETCH(QString, texto);
    QCOMPARE(textoDe(controle), texto);
}

void TestaJanelaPrincipal::inicioSemAvisoNemErro()
{
    // Loading the first preset writes into the fields and so runs their handlers; the empty lists
    // prove that no intermediate state on the way trips a range check or a calculation error.
    QCOMPARE(lista()->currentIndex(), 0);
    QCOMPARE(programa_->avisos, QStringList());
    QCOMPARE(programa_->erros, QStringList());
}

void TestaJanelaPrincipal::temporizadoresNaPartida_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("intervalo");
    QTest::newRow("Timer1 oscila a barra da pior condição") << "Timer1" << 100;
    QTest::newRow("Timer2 oscila a barra da melhor condição") << "Timer2" << 1000;
    // Armed by the apogee the first preset writes.
    QTest::newRow("Timer3 confere o apogeu") << "Timer3" << 5000;
}

void TestaJanelaPrincipal::temporizadoresNaPartida()
{
    QFETCH(QString, nome);
    QFETCH(int, intervalo);
    // Nothing is typed or fired before this check, so an active Timer3 can only come from the
    // start-up itself.
    QVERIFY(timer(nome)->isActive());
    QCOMPARE(timer(nome)->interval(), intervalo);
}

void TestaJanelaPrincipal::janelaFixaSemTextoCortado()
{
    QCOMPARE(janela()->windowTitle(), QStringLiteral(" Enlace de descida de satélite (downlink)  V0.5"));
    // Equal minimum and maximum sizes are what keep the user from resizing the window. That is why
    // the loops below matter: a text wider than its control could not be uncovered by enlarging
    // the window.
    QCOMPARE(janela()->minimumSize(), QSize(473, 433));
    QCOMPARE(janela()->maximumSize(), QSize(473, 433));
    for (const QLabel *rotulo : janela()->findChildren<QLabel *>())
        QVERIFY2(rotulo->sizeHint().width() <= rotulo->width(), qPrintable(rotulo->objectName()));
    // A group box reports the room its title needs through minimumSizeHint, whereas a label's full
    // text width comes from sizeHint.
    for (const QGroupBox *grupo : janela()->findChildren<QGroupBox *>())
        QVERIFY2(grupo->minimumSizeHint().width() <= grupo->width(), qPrintable(grupo->objectName()));
}

void TestaJanelaPrincipal::dicasSoOndeHaDica()
{
    QStringList comDica;
    for (const QWidget *widget : janela()->findChildren<QWidget *>()) {
        if (widget->toolTip().isEmpty())
            continue;
        // A widget with a tool tip but no object name would enter the list as an empty string and
        // fail the comparison, so an unexpected tip is caught as surely as a missing one.
        comDica << widget->objectName();
        // The style is asked with the widget itself as argument, so the 500 ms delay is verified
        // for each control that has a tip and not just for the application's default.
        QCOMPARE(widget->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, widget), 500);
    }
    comDica.sort();
    QStringList esperadas = {
        "SpeedButton1", "StaticText2",  "StaticText4",  "StaticText3",  "SpeedButton3", "Edit5",        "Edit6",
        "Edit7",        "StaticText30", "StaticText14", "StaticText18", "StaticText9",  "StaticText10", "StaticText1",
        "StaticText7",  "StaticText8",  "StaticText22", "StaticText26", "StaticText27", "StaticText11", "StaticText12",
        "StaticText13", "StaticText23", "StaticText24", "StaticText25", "ProgressBar1", "ProgressBar2"};
    // The twelve result labels join the 27 names above, 39 in all. Both lists are sorted because
    // findChildren follows the object tree, whose order is irrelevant here.
    for (int i = 6; i <= 17; ++i)
        esperadas << QStringLiteral("Label%1").arg(i);
    esperadas.sort();
    QCOMPARE(comDica, esperadas);
    QCOMPARE(controle<QLabel>("Label9")->toolTip(), QStringLiteral("Potência na entrada do RX  ( 0 dBm = 1 mW ) "));
}

void TestaJanelaPrincipal::ordemDoFoco()
{
    janela()->activateWindow();
    // Keyboard focus depends on the window being active. Without this wait focusWidget could
    // return null, and the next line dereferences it.
    QVERIFY(QTest::qWaitForWindowActive(janela()));
    QStringList ordem = {QApplication::focusWidget()->objectName()};
    // Nine controls take part in the tab order, so the ninth Tab must come back to ComboBox1. Each
    // key goes to whichever widget holds the focus at that moment, which makes a wrong stop
    // visible in the rest of the list. Note that Edit3 comes before Edit4.
    for (int i = 0; i < 9; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ordem << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(ordem,
             QStringList(
                 {"ComboBox1", "Edit5", "Edit6", "Edit7", "Edit8", "Edit1", "Edit2", "Edit3", "Edit4", "ComboBox1"}));
}

void TestaJanelaPrincipal::separadorRetomadoNaTrocaDeLocale()
{
    // The wrong separator is planted by hand so that the comma found afterwards can only come from
    // the window's reaction to the event. sendEvent delivers synchronously, so no event loop has
    // to run before the comparison.
    programa_->contexto().separador = '.';
    QEvent troca(QEvent::LocaleChange);
    QApplication::sendEvent(janela(), &troca);
    QCOMPARE(programa_->contexto().separador, ',');
}

// Text is typed key by key and the field's handler runs on each change, so a row's warnings add up
// over all the intermediate texts. The final text and the stored value are separate columns
// because they may differ: an empty frequency field stores 1.
void TestaJanelaPrincipal::regrasDosCampos_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("textoFinal");
    QTest::addColumn<double>("valor");
    QTest::addColumn<QStringList>("avisos");

    // The limit acts on the third key: "1" and "10" pass, "101" is above 100 and is rewritten to
    // "100" without a warning.
    QTest::newRow("ganho 101 cortado") << "Edit1"
                                       << "101"
                                       << "100" << 100.0 << QStringList();
    // Gain and EIRP may be negative, unlike the losses, so here -5 stays as typed.
    QTest::newRow("ganho -5 aceito") << "Edit1"
                                     << "-5"
                                     << "-5" << -5.0 << QStringList();
    QTest::newRow("eirp 101 cortada") << "Edit8"
                                      << "101"
                                      << "100" << 100.0 << QStringList();
    // A lone minus counts as 0 and raises nothing, which lets the user go on to type a negative
    // number such as the -10,5 of the next row.
    QTest::newRow("eirp menos vale 0") << "Edit8"
                                       << "-"
                                       << "-" << 0.0 << QStringList();
    QTest::newRow("eirp -10,5 aceita") << "Edit8"
                                       << "-10,5"
                                       << "-10,5" << -10.5 << QStringList();
    QTest::newRow("cabo menos vale 0") << "Edit2"
                                       << "-"
                                       << "-" << 0.0 << QStringList();
    // The minus alone passes as 0; the 3 then makes the value -3, which brings the single warning
    // and puts "0" in the field.
    QTest::newRow("cabo -3 recusado") << "Edit2"
                                      << "-3"
                                      << "0" << 0.0 << QStringList{PerdaNegativa};
    QTest::newRow("cabo 101 cortado") << "Edit2"
                                      << "101"
                                      << "100" << 100.0 << QStringList();
    QTest::newRow("conectores -3 recusado") << "Edit4"
                                            << "-3"
                                            << "0" << 0.0 << QStringList{PerdaNegativa};
    QTest::newRow("adicional vazio vale 0") << "Edit3"
                                            << ""
                                            << "" << 0.0 << QStringList();
    QTest::newRow("adicional -3 recusado") << "Edit3"
                                           << "-3"
                                           << "0" << 0.0 << QStringList{PerdaNegativa};
    // The expected empty error list covers each step of the typing, so "435," with its trailing
    // comma must also read as a number. No warning is expected either, which shows that typing
    // over the old value does not pass through an empty field.
    QTest::newRow("frequencia 435,5") << "Edit7"
                                      << "435,5"
                                      << "435,5" << 435.5 << QStringList();
    // An empty loss field counts as 0, but an empty frequency stores 1 and warns. Storing 0 would
    // make the calculation divide by zero, the failure errosAritmeticos provokes by typing a 0.
    QTest::newRow("frequencia vazia") << "Edit7"
                                      << ""
                                      << "" << 1.0 << QStringList{FrequenciaNula};
    // The first warning answers the minus itself. The field is then emptied, and that change runs
    // the handler again, which warns a second time about the empty text.
    QTest::newRow("frequencia menos avisa duas vezes") << "Edit7"
                                                       << "-"
                                                       << "" << 1.0 << QStringList{FrequenciaNula, FrequenciaNula};
    QTest::newRow("apogeu vazio") << "Edit6"
                                  << ""
                                  << "" << 1.0 << QStringList{ApogeuNulo};
    QTest::newRow("apogeu menos avisa duas vezes") << "Edit6"
                                                   << "-"
                                                   << "" << 1.0 << QStringList{ApogeuNulo, ApogeuNulo};
    QTest::newRow("perigeu vazio") << "Edit5"
                                   << ""
                                   << "" << 1.0 << QStringList{PerigeuNulo};
    QTest::newRow("perigeu menos avisa duas vezes") << "Edit5"
                                                    << "-"
                                                    << "" << 1.0 << QStringList{PerigeuNulo, PerigeuNulo};
    // "7" and "70" are below the apogee of 650, so only the last key breaks the rule, and the
    // field takes the apogee's value. Perigee can be checked at once like this because typing a
    // number only makes it grow; the apogee needs a delayed check.
    QTest::newRow("perigeu 700 acima do apogeu 650") << "Edit5"
                                                     << "700"
                                                     << "650" << 650.0 << QStringList{PerigeuMaior};
    // Marks the boundary: equal heights, a circular orbit, are allowed without a warning.
    QTest::newRow("perigeu igual ao apogeu") << "Edit5"
                                             << "650"
                                             << "650" << 650.0 << QStringList();
}

void TestaJanelaPrincipal::regrasDosCampos()
{
    QFETCH(QString, campo);
    QFETCH(QString, digitado);
    QFETCH(QString, textoFinal);
    QFETCH(double, valor);
    QFETCH(QStringList, avisos);

    // The local variable campo hides the method of that name, hence the this-> in the call.
    digita(this->campo(campo), digitado);

    QCOMPARE(this->campo(campo)->text(), textoFinal);
    // The data column is a double while the state holds single precision; the cast gives QCOMPARE
    // two operands of the same type and the same rounding.
    QCOMPARE(quantidade(campo), static_cast<float>(valor));
    QCOMPARE(programa_->avisos, avisos);
    QCOMPARE(programa_->erros, QStringList());
    QCOMPARE(programa_->resultadosDiferentes(), QStringList());
}

void TestaJanelaPrincipal::filtroDeTeclas_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("textoFinal");
    // A refused key is dropped alone: the 2 typed after the letter still lands, giving "12".
    QTest::newRow("letra recusada") << "Edit1"
                                    << "1a2"
                                    << "12";
    QTest::newRow("branco recusado") << "Edit8"
                                     << "3 4"
                                     << "34";
    QTest::newRow("sinal e virgula passam") << "Edit1"
                                            << "-1,5"
                                            << "-1,5";
}

void TestaJanelaPrincipal::filtroDeTeclas()
{
    QFETCH(QString, campo);
    QFETCH(QString, digitado);
    QFETCH(QString, textoFinal);
    digita(this->campo(campo), digitado);
    QCOMPARE(this->campo(campo)->text(), textoFinal);
}

// Editing keys must get past the filter that drops letters and blanks. The text goes from "12" to
// "-12" after Home and minus, then to "-1" after End and Backspace. Control+A must select the text
// even though it is pressed with a letter key. The stored gain of -1 shows that deleting a
// character runs the handler like typing one does.
void TestaJanelaPrincipal::teclasDeEdicaoPassam()
{
    QLineEdit *ganho = campo("Edit1");
    digita(ganho, "12");
    QTest::keyClick(ganho, Qt::Key_Home);
    QTest::keyClick(ganho, Qt::Key_Minus);
    QTest::keyClick(ganho, Qt::Key_End);
    QTest::keyClick(ganho, Qt::Key_Backspace);
    QCOMPARE(ganho->text(), QStringLiteral("-1"));
    QTest::keyClick(ganho, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(ganho->selectedText(), QStringLiteral("-1"));
    QCOMPARE(dados().ganhoAntena, -1.0f);
}

void TestaJanelaPrincipal::conferenciaAdiadaDoApogeu_data()
{
    QTest::addColumn<QString>("perigeu");
    QTest::addColumn<QString>("apogeu");
    QTest::addColumn<QString>("apogeuDepois");
    QTest::addColumn<QStringList>("avisos");
    QTest::addColumn<QStringList>("erros");

    QTest::newRow("apogeu 5 abaixo do perigeu 600") << "600"
                                                    << "5"
                                                    << "600" << QStringList{ApogeuMenor} << QStringList();
    // Typing 700 passes through "7" and "70", both below the perigee of 600. An immediate check
    // would warn there; the check on Timer3 sees only the finished 700 and stays silent.
    QTest::newRow("apogeu 700 acima do perigeu") << "600"
                                                 << "700"
                                                 << "700" << QStringList() << QStringList();
    // The empty perigee (1 km) copied over the apogee empties it, which brings
    // the apogee's own warning first; the apogee of 0 failed the calculation.
    QTest::newRow("perigeu vazio copiado esvazia o apogeu")
        << ""
        << "0"
        << "" << QStringList{PerigeuNulo, ApogeuNulo, ApogeuMenor} << QStringList{DivisaoPorZero};
}

void TestaJanelaPrincipal::conferenciaAdiadaDoApogeu()
{
    QFETCH(QString, perigeu);
    QFETCH(QString, apogeu);
    QFETCH(QString, apogeuDepois);
    QFETCH(QStringList, avisos);
    QFETCH(QStringList, erros);

    // The perigee goes first because its own handler compares at once with the apogee, which is
    // still the preset's 650 at this point.
    digita(campo("Edit5"), perigeu);
    digita(campo("Edit6"), apogeu);
    QVERIFY(timer("Timer3")->isActive());
    dispara(timer("Timer3"));

    QCOMPARE(campo("Edit6")->text(), apogeuDepois);
    QCOMPARE(programa_->avisos, avisos);
    QCOMPARE(programa_->erros, erros);
    // The check works once per arming: after firing, the timer must be stopped, even when the
    // correction itself has just written a new apogee into the field.
    QVERIFY(!timer("Timer3")->isActive());
    QCOMPARE(programa_->resultadosDiferentes(), QStringList());
}

void TestaJanelaPrincipal::apogeuArmaAConferenciaSoComNumero_data()
{
    QTest::addColumn<QString>("apogeu");
    QTest::addColumn<bool>("armado");
    QTest::newRow("numero") << "5" << true;
    QTest::newRow("vazio") << "" << false;
    QTest::newRow("menos") << "-" << false;
}

void TestaJanelaPrincipal::apogeuArmaAConferenciaSoComNumero()
{
    QFETCH(QString, apogeu);
    QFETCH(bool, armado);
    dispara(timer("Timer3")); // the start-up check: nothing to do but disarm
    QVERIFY(!timer("Timer3")->isActive());
    // An empty field and a lone minus both end as an empty text with the stored apogee at 1,
    // already warned about, so they leave the timer stopped. Without the disarming above, the
    // start-up's own arming would hide the difference.
    digita(campo("Edit6"), apogeu);
    QCOMPARE(timer("Timer3")->isActive(), armado);
}

// A coarse timer may be scheduled up to 5 % early or late: once the countdown
// is below 95 % of its interval, a restart would show above it.
void TestaJanelaPrincipal::rearmarNaoReiniciaAContagem()
{
    QTimer *conferencia = timer("Timer3");
    // With the 5000 ms interval this is 4700 ms, below the 4750 ms that a freshly restarted coarse
    // timer could show at the least.
    const int abaixoDeUmReinicio = conferencia->interval() * 94 / 100;
    // Waits in real time for roughly the first 300 ms of the countdown, well within the default
    // limit of qWaitFor.
    QVERIFY(QTest::qWaitFor([&] { return conferencia->remainingTime() < abaixoDeUmReinicio; }));
    // A number is typed on purpose, since it is a text that would arm the timer if it were
    // stopped; while it runs, the countdown must simply go on.
    digita(campo("Edit6"), "7");
    QVERIFY(conferencia->isActive());
    QVERIFY(conferencia->remainingTime() < abaixoDeUmReinicio);
}

// The completed part stays selected, so the next key replaces it. For "fox" the text goes from
// "FO-29" with "-29" selected to "FOx", which begins no entry, and the index falls to -1. The
// typed letters take the case of the entry found, which is why the F and O stay capital.
void TestaJanelaPrincipal::listaCompletaODigitado_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("selecionado");
    QTest::newRow("a") << "a" << 1 << "AO-7 modo B (U/V)"
                       << "O-7 modo B (U/V)";
    QTest::newRow("fo") << "fo" << 2 << "FO-29"
                        << "-29";
    QTest::newRow("ari") << "ari" << 5 << "ARISS"
                         << "SS";
    QTest::newRow("e") << "e" << 8 << "EME"
                       << "ME";
    QTest::newRow("v volta ao primeiro") << "v" << 0 << "VO-52 Hamsat"
                                         << "O-52 Hamsat";
    // The \b is sent as a Backspace. It removes the selected completion and leaves "A"; completing
    // again at once would make the text impossible to delete. The index stays on entry 1.
    QTest::newRow("apagar o completado nao completa de novo") << "a\b" << 1 << "A"
                                                              << "";
    QTest::newRow("x nao comeca nenhuma") << "x" << -1 << "x"
                                          << "";
    QTest::newRow("fox deixa de comecar") << "fox" << -1 << "FOx"
                                          << "";
}

void TestaJanelaPrincipal::listaCompletaODigitado()
{
    QFETCH(QString, digitado);
    QFETCH(int, indice);
    QFETCH(QString, texto);
    QFETCH(QString, selecionado);

    digitaNaLista(digitado);

    QCOMPARE(lista()->currentIndex(), indice);
    QCOMPARE(janela()->textoDaLista(), texto);
    QCOMPARE(lista()->lineEdit()->selectedText(), selecionado);
    // An index of -1 means no entry and must not be used on the preset table. Otherwise the stored
    // apogee and EIRP prove that completing by keyboard loads the preset, not just its name.
    if (indice >= 0) {
        const SatelitePreset &preset = Satelites[static_cast<std::size_t>(indice)];
        QCOMPARE(dados().apogeu, preset.apogeu);
        QCOMPARE(dados().eirp, preset.eirp);
    }
    QCOMPARE(programa_->resultadosDiferentes(), QStringList());
}

void TestaJanelaPrincipal::textoSemEntradaReescreveOsCampos_data()
{
    QTest::addColumn<QString>("antes"); // typed into the list before the fields
    QTest::addColumn<QString>("digitado");
    QTest::newRow("x sobre a entrada selecionada") << ""
                                                   << "x";
    // Here the index is already -1 before the second letter and stays -1, so the row shows that
    // the handler runs on the character and not on a change of index.
    QTest::newRow("y depois de x, ja sem entrada") << "x"
                                                   << "y";
}

// Every character that begins no entry runs the list's handler, which writes
// the fields back from the state in their display formats.
void TestaJanelaPrincipal::textoSemEntradaReescreveOsCampos()
{
    QFETCH(QString, antes);
    QFETCH(QString, digitado);
    if (!antes.isEmpty())
        digitaNaLista(antes);
    digita(campo("Edit5"), "600,4");
    digita(campo("Edit8"), "33,33");
    // With earlier text present the letter is appended, so the list reads "xy". digitaNaLista
    // would select the "x" and replace it.
    if (antes.isEmpty())
        digitaNaLista(digitado);
    else
        QTest::keyClicks(lista(), digitado);

    QCOMPARE(janela()->textoDaLista(), antes + digitado);
    QCOMPARE(lista()->currentIndex(), -1);
    QCOMPARE(campo("Edit5")->text(), QStringLiteral("600"));
    QCOMPARE(campo("Edit8")->text(), QStringLiteral("33,30"));
    // The fields lose digits on the way back and their handlers store the shorter values: 600,4
    // becomes 600, and 33,33 becomes 33,3 shown as "33,30". The state therefore changes too, not
    // only the display.
    QCOMPARE(dados().perigeu, 600.0f);
    QCOMPARE(dados().eirp, 33.3f);
}

// With no entry selected the moon-bounce data take the free-space loss.
void TestaJanelaPrincipal::textoSemEntradaUsaEspacoLivre()
{
    // Entry 8 has to be chosen first so that its data are in the state. Typing "x" then keeps
    // those data but drops the index, and the loss falls from 253,40 to 188,10 dB, the value entry
    // 7 shows in escolhaNaLista.
    escolheComOMouse(lista(), 8);
    QCOMPARE(textoDe("Label8"), QStringLiteral("253,40 dB"));
    digitaNaLista("x");
    QCOMPARE(textoDe("Label8"), QStringLiteral("188,10 dB"));
}

// The rows cover the changes of unit and of wording: microvolts for a strong signal, nanovolts for
// a very weak one. Label11 carries two blanks after "S 0" and Label17 only one, so the two texts
// are not interchangeable.
void TestaJanelaPrincipal::escolhaNaLista_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("rotulo");
    QTest::addColumn<QString>("texto");
    const struct {
        const char *nome;
        int indice;
        const char *rotulo;
        const char *texto;
    } linhas[] = {
        {"ARISS Label15", 5, "Label15", "-93,40 dBm"},       {"ARISS Label17", 5, "Label17", "S 6"},
        {"ARISS Label16", 5, "Label16", "4,778 microvolts"}, {"Na LUA Label8", 7, "Label8", "188,10 dB"},
        {"Na LUA Label7", 7, "Label7", "413020,90 km"},      {"EME Label8", 8, "Label8", "253,40 dB"},
        {"EME Label14", 8, "Label14", "250,80 dB"},          {"EME Label9", 8, "Label9", "-196,40 dBm"},
        {"EME Label11", 8, "Label11", "S 0  ou menos !"},    {"EME Label17", 8, "Label17", "S 0 ou menos !"},
        {"EME Label10", 8, "Label10", "0,034 nanovolts"},    {"EME Label16", 8, "Label16", "0,046 nanovolts"},
    };
    for (const auto &linha : linhas)
        QTest::newRow(linha.nome) << linha.indice << linha.rotulo << QString::fromUtf8(linha.texto);
}

void TestaJanelaPrincipal::escolhaNaLista()
{
    QFETCH(int, indice);
    QFETCH(QString, rotulo);
    QFETCH(QString, texto);
    escolheComOMouse(lista(), indice);
    QCOMPARE(lista()->currentIndex(), indice);
    QCOMPARE(textoDe(rotulo), texto);
}

void TestaJanelaPrincipal::escolhaNaListaFechaAOrbita()
{
    QWidget *orbita = programa_->janelas().Form6;
    // The orbit window is put in its open state by hand, form shown and flag set, without going
    // through its button. Entry 8 is not the current one, so the click is a real change of choice.
    programa_->contexto().mostra(orbita);
    programa_->dados().orbitaVisivel = 1;
    escolheComOMouse(lista(), 8);
    QVERIFY(!orbita->isVisible());
}

// The user's own perigee stays: Enter chooses nothing.
void TestaJanelaPrincipal::enterNaListaNaoRecarregaOPreset()
{
    // 500 differs from the 600 of the first preset, so a reload triggered by Enter would show up
    // in both the field and the state.
    digita(campo("Edit5"), "500");
    QTest::keyClick(lista(), Qt::Key_Return);
    QCOMPARE(campo("Edit5")->text(), QStringLiteral("500"));
    QCOMPARE(dados().perigeu, 500.0f);
}

// A bar alternates 3 below and 3 above its rounded level and is held within -130 to -3. For the
// first preset, -121 gives -124 and -118. Near the minimum, -128 would give -131 and is held at
// -130, then gives -125; near the maximum, -5 gives -8, and -2 is held at -3.
void TestaJanelaPrincipal::oscilacaoDasBarras_data()
{
    QTest::addColumn<QString>("temporizador");
    QTest::addColumn<QString>("barra");
    QTest::addColumn<double>("sinal"); // NaN keeps the first preset's level
    QTest::addColumn<int>("primeira");
    QTest::addColumn<int>("segunda");
    QTest::addColumn<int>("intervaloMaximo");

    const double doPreset = qQNaN();
    QTest::newRow("pior no primeiro preset") << "Timer1"
                                             << "ProgressBar1" << doPreset << -124 << -118 << 1099;
    QTest::newRow("melhor no primeiro preset") << "Timer2"
                                               << "ProgressBar2" << doPreset << -110 << -104 << 1599;
    QTest::newRow("perto do minimo") << "Timer1"
                                     << "ProgressBar1" << -128.0 << -130 << -125 << 1099;
    QTest::newRow("perto do maximo") << "Timer2"
                                     << "ProgressBar2" << -5.0 << -8 << -3 << 1599;
    // 1e30 fits in a single but not in a 64-bit integer. Both swings must end on the limit on the
    // proper side, and without an error.
    QTest::newRow("abaixo de 64 bits") << "Timer1"
                                       << "ProgressBar1" << -1e30 << -130 << -130 << 1099;
    QTest::newRow("acima de 64 bits") << "Timer2"
                                      << "ProgressBar2" << 1e30 << -3 << -3 << 1599;
}

void TestaJanelaPrincipal::oscilacaoDasBarras()
{
    QFETCH(QString, temporizador);
    QFETCH(QString, barra);
    QFETCH(double, sinal);
    QFETCH(int, primeira);
    QFETCH(int, segunda);
    QFETCH(int, intervaloMaximo);

    // NaN never compares equal to anything, itself included, so the marker has to be tested with
    // qIsNaN. The level is written straight into the state, with no calculation run, because the
    // tick reads it from there.
    if (!qIsNaN(sinal))
        (temporizador == "Timer1" ? dados().sinalPior : dados().sinalMelhor) = static_cast<float>(sinal);
    QList<int> posicoes;
    // Three ticks are needed: two show both swings, and the third shows that the movement returns
    // to the first one. Each tick also sets a new interval, so its bounds are checked every time
    // round.
    for (int tique = 0; tique < 3; ++tique) {
        dispara(timer(temporizador));
        posicoes << controle<QProgressBar>(barra)->value();
        QVERIFY(timer(temporizador)->interval() >= 100);
        QVERIFY(timer(temporizador)->interval() <= intervaloMaximo);
    }
    QCOMPARE(posicoes, QList<int>({primeira, segunda, primeira}));
    QCOMPARE(programa_->erros, QStringList());
}

// Rounding such a level for a bar fails; calcula reports it once, the
// flicker never.
void TestaJanelaPrincipal::nivelAlemDe64BitsNaoFalhaNaOscilacao()
{
    // The typed number is -1 followed by 19 zeros. -10^18 still fits in 64 bits, whose lower limit
    // is about -9.22 x 10^18, so only the last zero goes beyond it and the whole typing brings a
    // single error.
    digita(campo("Edit8"), "-1" + QString(19, '0'));
    QCOMPARE(programa_->erros, QStringList{"Invalid floating point operation."});
    // Each timer fires twice so that both swings of both bars are tried; the error list compared
    // below must not have grown.
    for (const char *nome : {"Timer1", "Timer2", "Timer1", "Timer2"})
        dispara(timer(nome));
    QCOMPARE(programa_->erros, QStringList{"Invalid floating point operation."});
    QCOMPARE(controle<QProgressBar>("ProgressBar1")->value(), -130);
    QCOMPARE(controle<QProgressBar>("ProgressBar2")->value(), -130);
}

void TestaJanelaPrincipal::errosAritmeticos_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QStringList>("mostrados");
    QTest::addColumn<QString>("depois");

    // The four distances come first in the calculation, so they are renewed in both rows. A
    // frequency of 0 stops at the worst-condition loss. A perigee of 0 lets that loss, Label8,
    // through, because it depends on the apogee, and stops at the best-condition one.
    const QStringList geometria = {"Label6", "Label7", "Label12", "Label13"};
    QTest::newRow("frequencia 0 falha na atenuacao pior") << "Edit7"
                                                          << "0" << geometria << "145,9";
    QTest::newRow("perigeu 0 falha na atenuacao melhor") << "Edit5"
                                                         << "0" << geometria + QStringList{"Label8"} << "600";
}

// The error ends the calculation where it happens: the labels computed
// before it show their new texts, the others keep theirs, and the program
// goes on.
void TestaJanelaPrincipal::errosAritmeticos()
{
    QFETCH(QString, campo);
    QFETCH(QString, digitado);
    QFETCH(QStringList, mostrados);
    QFETCH(QString, depois);

    // The marker is a word no result can produce, so a label that still shows it was not written
    // by the calculation.
    marcaResultados("antes");
    digita(this->campo(campo), digitado);

    QCOMPARE(programa_->erros, QStringList{DivisaoPorZero});
    for (int i = 6; i <= 17; ++i) {
        const QString nome = QStringLiteral("Label%1").arg(i);
        // Comparing the two truth values checks both directions: a listed label must have changed,
        // and an unlisted one must not.
        QVERIFY2((textoDe(nome) != "antes") == mostrados.contains(nome), qPrintable(nome));
    }
    // Typing a valid value over the 0 must bring the results back with no further error, which
    // shows that the failure left nothing behind that blocks the next calculation.
    digita(this->campo(campo), depois);
    QCOMPARE(programa_->erros, QStringList{DivisaoPorZero});
    QCOMPARE(programa_->resultadosDiferentes(), QStringList());
}

void TestaJanelaPrincipal::errosDeLeitura_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("colado"); // written at once, as a paste does
    QTest::addColumn<QStringList>("erros");
    QTest::addColumn<double>("valor");

    // The dot gets past the key filter but is no decimal separator here. "1" reads and is stored;
    // "1." and "1.5" each fail, so two errors appear and the value stays 1.
    QTest::newRow("1.5 digitado sob virgula")
        << "Edit7"
        << "1.5" << false
        << QStringList{"'1.' is not a valid floating point value.", "'1.5' is not a valid floating point value."}
        << 1.0;
    // The value rests at the last text that could be read: "1,2" stores 1,2, and the second comma
    // and the 3 each add an error.
    QTest::newRow("1,2,3 digitado") << "Edit8"
                                    << "1,2,3" << false
                                    << QStringList{"'1,2,' is not a valid floating point value.",
                                                   "'1,2,3' is not a valid floating point value."}
                                    << 1.2;
    QTest::newRow("12.5 colado") << "Edit7"
                                 << "12.5" << true << QStringList{"'12.5' is not a valid floating point value."}
                                 << 145.9;
    // The text reads as a number, but the largest single is about 3.4e38. It has to be pasted
    // because the key filter would drop the letter e, leaving other digits in the field.
    QTest::newRow("1e39 colado") << "Edit1"
                                 << "1e39" << true << QStringList{"Floating point overflow."} << 0.0;
}

// A text that does not read as a number, or that no single holds, is
// reported; the quantity keeps its value and the typed text stays.
void TestaJanelaPrincipal::errosDeLeitura()
{
    QFETCH(QString, campo);
    QFETCH(QString, texto);
    QFETCH(bool, colado);
    QFETCH(QStringList, erros);
    QFETCH(double, valor);

    if (colado)
        this->campo(campo)->setText(texto);
    else
        digita(this->campo(campo), texto);

    QCOMPARE(programa_->erros, erros);
    QCOMPARE(this->campo(campo)->text(), texto);
    QCOMPARE(quantidade(campo), static_cast<float>(valor));
    QCOMPARE(programa_->resultadosDiferentes(), QStringList());
}

// The two rows differ in title, icon and closing key, since warnings and errors go to the user
// through different boxes.
void TestaJanelaPrincipal::caixasReaisAparecemEFecham_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<int>("icone");
    QTest::addColumn<int>("tecla");

    QTest::newRow("aviso fecha com Esc") << "Edit2"
                                         << "-3"
                                         << "Warning" << PerdaNegativa << int(QMessageBox::Warning)
                                         << int(Qt::Key_Escape);
    QTest::newRow("erro fecha com Enter") << "Edit7"
                                          << "0" << QStringLiteral("Calculo do downlink de satélite") << DivisaoPorZero
                                          << int(QMessageBox::Critical) << int(Qt::Key_Return);
}

void TestaJanelaPrincipal::caixasReaisAparecemEFecham()
{
    QFETCH(QString, campo);
    QFETCH(QString, digitado);
    QFETCH(QString, titulo);
    QFETCH(QString, mensagem);
    QFETCH(int, icone);
    QFETCH(int, tecla);

    // This must come before the typing: the box opens from inside the field's handler, so the key
    // that is to close it has to be arranged in advance.
    programa_->mostraCaixasReais(static_cast<Qt::Key>(tecla));
    const QStringList &vistas = programa_->caixas;

    digita(this->campo(campo), digitado);

    // The comparison is exact, so it also proves that a single box appeared. In the second row
    // that means a frequency of 0 brings the error alone, without a warning box before it.
    QCOMPARE(vistas, QStringList({titulo, mensagem, QString::number(icone), "1"}));
    QVERIFY(!QApplication::activeModalWidget());
}

void TestaJanelaPrincipal::botoesAbremJanelas_data()
{
    QTest::addColumn<QString>("controle");
    QTest::addColumn<int>("janela");
    QTest::newRow("EIRP") << "SpeedButton1" << 2;
    QTest::newRow("?") << "SpeedButton4" << 3;
    QTest::newRow("pior condicao") << "StaticText9" << 4;
    QTest::newRow("melhor condicao") << "StaticText10" << 5;
    QTest::newRow("Orbita") << "SpeedButton3" << 6;
}

void TestaJanelaPrincipal::botoesAbremJanelas()
{
    QFETCH(QString, controle);
    QFETCH(int, janela);
    const JanelasDoEnlace &janelas = programa_->janelas();
    const QWidget *const abertas[] = {janelas.Form2, janelas.Form3, janelas.Form4, janelas.Form5, janelas.Form6};
    // The controls are of different classes, buttons and static texts, so they are fetched as
    // plain QWidget. The this-> is needed because the fetched column controle hides the method.
    QTest::mouseClick(this->controle<QWidget>(controle), Qt::LeftButton);
    // Window n sits at index n - 2, as the array starts with Form2. Checking all five shows that a
    // click opens its own window and leaves the other four closed.
    for (int n = 2; n <= 6; ++n)
        QCOMPARE(abertas[n - 2]->isVisible(), n == janela);
}

// The EIRP dialog's hand-over goes through the field's own rules.
void TestaJanelaPrincipal::escreveEirpRodaOHandler()
{
    // 150,00 is above the limit of 100, so the shortened text and the stored 100 can only come
    // from the rule the field applies to typed text.
    janela()->escreveEirp("150,00");
    QCOMPARE(campo("Edit8")->text(), QStringLiteral("100"));
    QCOMPARE(dados().eirp, 100.0f);
    QCOMPARE(programa_->resultadosDiferentes(), QStringList());
}

// The orbit window's heights are shown without the fields' checks: no
// warning and no apogee check armed, but the results follow.
void TestaJanelaPrincipal::mostraAlturasNaoRodaOsHandlers()
{
    // Uses up the check armed at start-up; otherwise the timer would still be running at the end
    // and the last check on it would fail for the wrong reason.
    dispara(timer("Timer3"));
    // The heights are deliberately in the wrong order, 900 over 500. Typed into the fields, such a
    // perigee would bring the PerigeuMaior warning, so silence here shows that the handlers were
    // bypassed.
    dados().perigeu = 900;
    dados().apogeu = 500;
    janela()->mostraAlturas();
    QCOMPARE(campo("Edit5")->text(), QStringLiteral("900"));
    QCOMPARE(campo("Edit6")->text(), QStringLiteral("500"));
    QCOMPARE(programa_->avisos, QStringList());
    QVERIFY(!timer("Timer3")->isActive());
    QCOMPARE(programa_->resultadosDiferentes(), QStringList());
}

int main(int argc, char *argv[])
{
    // The suite's result becomes the exit code, which is how a test runner learns of a failure.
    return executaSuite<TestaJanelaPrincipal>(argc, argv);
}

#include "tst_janela_principal.moc"
