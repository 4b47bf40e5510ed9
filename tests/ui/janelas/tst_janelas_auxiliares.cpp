// The EIRP dialog, the orbit window, the help window and the two condition
// pictures, driven through the real windows of a fresh program per test.
#include "model/enlace/geometria_orbita.h"
#include "tests/ui/apoio.h"
#include "ui/janelas/contato.h"
#include "ui/janelas/Unit1.h"
#include "ui/janelas/Unit2.h"
#include "ui/janelas/Unit3.h"
#include "ui/janelas/Unit4.h"
#include "ui/janelas/Unit5.h"
#include "ui/janelas/Unit6.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>
#include <QUrl>
#include <QtTest>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Positions of entries in the satellite list, as passed to escolhe. Reordering that list would
// make these tests pick another satellite. A test that chooses nothing runs on the VO-52 entry,
// which is why expectations such as 650 km or "VO-52 Hamsat" appear without a call to escolhe.
constexpr int VO52 = 0;
constexpr int AO7 = 1;
constexpr int Outro = 6;
constexpr int NaLua = 7;

// ------------------------------------------------------------ pixels

// Pixel rectangles with right and bottom exclusive, as the geometry gives them.
QRect retangulo(const Retangulo &r)
{
    // QRect built from two points takes the second one as inclusive, so the exclusive right and
    // bottom lose one pixel. With 177, 10, 631, 462 the result ends at x 630 and y 461, a width of
    // 454 and a height of 452.
    return QRect(QPoint(r.esquerda, r.topo), QPoint(r.direita - 1, r.base - 1));
}

// Shorthand for the tables below, whose numbers are therefore exclusive at the right and bottom
// too.
QRect retangulo(int esquerda, int topo, int direita, int base)
{
    return retangulo(Retangulo{esquerda, topo, direita, base});
}

// One expected pixel: where to look in the picture and the exact colour that must be there.
struct Amostra {
    QPoint ponto;
    QColor cor;
};

// An ellipse inscribed in `caixa`: its four extreme pixels have the colour
// `borda`, the pixels just outside them `fora`.
std::vector<Amostra> elipse(const QRect &caixa, const QColor &borda, const QColor &fora)
{
    // The centre is rounded to a whole pixel, so for a box from x 177 to 630 the top and bottom
    // are sampled at x 403. An ellipse is flat enough there for half a pixel not to matter.
    // Shifting or resizing the shape by one pixel makes an inner or an outer sample fail.
    const QPoint c = caixa.center();
    return {{{caixa.left(), c.y()}, borda},     {{caixa.left() - 1, c.y()}, fora},  {{caixa.right(), c.y()}, borda},
            {{caixa.right() + 1, c.y()}, fora}, {{c.x(), caixa.top()}, borda},      {{c.x(), caixa.top() - 1}, fora},
            {{c.x(), caixa.bottom()}, borda},   {{c.x(), caixa.bottom() + 1}, fora}};
}

// The yellow orbit and the blue Earth on black, where `orbita` and `terra`
// say: the first pixel of another colour, or nothing.
QString defeitoDoDesenho(const QImage &imagem, const QRect &orbita, const QRect &terra)
{
    // The samples just outside the Earth must be black as well, so a case fits this check only if
    // the orbit line doesn't pass through those pixels. The same holds for the pixels just outside
    // the orbit.
    std::vector<Amostra> amostras = elipse(orbita, Qt::yellow, Qt::black);
    for (const Amostra &a : elipse(terra, Qt::blue, Qt::black))
        amostras.push_back(a);
    // The centre shows that the Earth is filled and not just outlined, and the pixel near the
    // corner that the background is black.
    amostras.push_back({terra.center(), Qt::blue});
    amostras.push_back({{5, 5}, Qt::black});
    for (const Amostra &a : amostras) {
        // A sample outside the image reads as an invalid colour, which equals none of the expected
        // ones, so a shape that leaves the picture is reported too.
        const QColor lida = imagem.pixelColor(a.ponto);
        if (lida != a.cor)
            return QStringLiteral("(%1, %2) is %3, not %4")
                .arg(a.ponto.x())
                .arg(a.ponto.y())
                .arg(lida.name(), a.cor.name());
    }
    // The result is a text and not a QVERIFY in here because QVERIFY returns only from the
    // function it stands in. The caller compares with an empty string, so the failure message
    // names the wrong pixel.
    return {};
}

// The orbit and Earth rectangles of the state's heights in the orbit window's
// drawing area.
std::pair<QRect, QRect> desenhoDoEstado(const TDadosEnlace &dados, const QImage &imagem)
{
    // The geometry is built up in one object: the heights, then the eccentricity, then the scale
    // for the size of the picture. The two rectangles are read after the scale is set, since they
    // are in pixels of that picture.
    TGeometriaOrbita g;
    elipseDeAlturas(g, dados);
    elipseDeExcentricidade(g, dados);
    ajustaEscala(g, imagem.width(), imagem.height());
    return {retangulo(retanguloOrbita(g)), retangulo(quadradoTerra(g))};
}

// Takes the pixels from the picture the label holds, not from a screenshot, so window frames and
// screen scaling play no part.
QImage desenho(ProgramaDeTeste &s)
{
    return controle<QLabel>(s.janelas().Form6, "Image1")->pixmap().toImage();
}

// ------------------------------------------------------------ cases

struct Digitacao {
    // Object name of the line edit to type into. The entries of a case are typed in the order of
    // its vector, each on top of the state the previous one left.
    const char *campo;
    QString texto;
};

// One row for dialogoEirp: the entry to choose, what to type, and what the dialog must then show
// and report. An empty reativado means that the fields must come back exactly as in campos.
struct CasoDialogo {
    int satelite;
    std::vector<Digitacao> digitado;
    QStringList campos; // Edit1, Edit2, Edit3 after typing
    QString resultado;  // Label1
    QStringList avisos;
    QStringList erros;
    QStringList reativado; // the fields after a re-activation, when not as typed
};

struct CasoEntrega {
    // What is typed into the dialog before accepting. The expected text and the expected number
    // are kept apart because the main window's field shows a rounded text and the state holds a
    // float.
    std::vector<Digitacao> digitado;
    QString campoEirp; // the main window's Edit8
    float eirp;
};

// Expected readouts and slider positions right after opening. An empty orbita or terra means that
// the rectangle is computed from the state by desenhoDoEstado; a given one pins the pixels
// independently of that geometry code.
struct CasoAbertura {
    int satelite;
    QString excentricidade, perigeu, apogeu;
    int posicaoExcentricidade, posicaoPerigeu;
    std::optional<QRect> orbita, terra;
};

// One drag of one slider. When apogeuNoPasso is empty, the value during the drag isn't checked and
// only the one after the release counts.
struct Movimento {
    const char *deslizador;
    int posicao;
    std::optional<QString> apogeuNoPasso; // the stale apogee of the first step
    QString apogeuAoFim;
};

// Moves made one after the other in the same window, so a second move starts from the orbit the
// first one left. The remaining fields describe the window after the last release.
struct CasoMovimento {
    int satelite;
    std::vector<Movimento> movimentos;
    QString excentricidade, perigeu;
    std::optional<QRect> orbita, terra;
};

} // namespace

// The test tables carry these structs through Qt's metatype system, which addColumn and QFETCH
// need. The macro has to stand at global scope, hence after the unnamed namespace, and before the
// first use of the type there.
Q_DECLARE_METATYPE(CasoDialogo)
Q_DECLARE_METATYPE(CasoEntrega)
Q_DECLARE_METATYPE(CasoAbertura)
Q_DECLARE_METATYPE(CasoMovimento)

class JanelasAuxiliares : public QObject {
    Q_OBJECT

private slots:
    // QtTest pairs a slot with its table by name: dialogoEirp_data fills the rows and dialogoEirp
    // then runs once per row. Rename both together, or the test runs without its data.
    void dialogoEirp_data();
    void dialogoEirp();
    void aceitaEntregaAEirp_data();
    void aceitaEntregaAEirp();
    void cancelaNaoEntrega();
    void voltaMostraOEstado_data();
    void voltaMostraOEstado();

    void aberturaDaOrbita_data();
    void aberturaDaOrbita();
    void movimentoDosDeslizadores_data();
    void movimentoDosDeslizadores();
    void teclaDaUmPassoEAssenta();
    void alturasSeguemNaJanelaPrincipal();
    void alturasSeguemMesmoComErroNoDesenho();
    void fecharEReabrirMostraONome();

    void linkDaAjuda();
    void textoDaAjuda();
    void figurasDasCondicoes_data();
    void figurasDasCondicoes();
};

// --------------------------------------------------------------- EIRP dialog

void JanelasAuxiliares::dialogoEirp_data()
{
    QTest::addColumn<CasoDialogo>("caso");
    const QString perdaNegativa = QStringLiteral("A perda não pode ser negativa !");
    const QString semPotencia = QStringLiteral("A potência (em W) não pode ser negativa e nem nula !");
    // The power field's first text already reads as the state's 1 W and stays.
    QTest::newRow("abertura depois da partida") << CasoDialogo{VO52, {}, {"1", "0", "0"}, "30,00 dBm", {}, {}, {}};
    // 2 W is 10·log10(2000) = 33,01 dBm; with no loss and no gain that is the result. The text has
    // two decimals because the program wrote it, whereas typed text keeps its own form.
    QTest::newRow("AO-7 modo B (U/V)") << CasoDialogo{AO7, {}, {"2,00", "0", "0"}, "33,01 dBm", {}, {}, {}};
    // The gain the EME entry sets is shown, and the result follows from it.
    QTest::newRow("EME") << CasoDialogo{IndiceEME, {}, {"1000,00", "0", "30,00"}, "90,00 dBm", {}, {}, {}};
    // Zero has no logarithm, so the result is the fixed -999,90 dBm. Typing it raises no warning,
    // unlike the emptied field in the next row.
    QTest::newRow("potência 0") << CasoDialogo{VO52, {{"Edit1", "0"}}, {"0", "0", "0"}, "-999,90 dBm", {}, {}, {}};
    // The emptied field brings one warning and returns to 1, so the result remains the 30,00 dBm
    // of 1 W.
    QTest::newRow("potência apagada") << CasoDialogo{
        VO52, {{"Edit1", ""}}, {"1", "0", "0"}, "30,00 dBm", {semPotencia}, {}, {}};
    // The letter doesn't get into the field and the 2 before it counts, giving 33,01 dBm without a
    // message.
    QTest::newRow("letra recusada na potência")
        << CasoDialogo{VO52, {{"Edit1", "2a"}}, {"2", "0", "0"}, "33,01 dBm", {}, {}, {}};
    // The warning puts the loss back to 0, and the result stays as if nothing had been typed.
    QTest::newRow("perda negativa") << CasoDialogo{
        VO52, {{"Edit2", "-3"}}, {"1", "0", "0"}, "30,00 dBm", {perdaNegativa}, {}, {}};
    // Loss is subtracted and gain added: 30 - 3 + 6 = 33,00 dBm.
    QTest::newRow("1 W, 3 dB de perda, 6 dBi")
        << CasoDialogo{VO52, {{"Edit2", "3"}, {"Edit3", "6"}}, {"1", "3", "6"}, "33,00 dBm", {}, {}, {}};
    // What the user typed stays as typed, however often the dialog comes back.
    QTest::newRow("0,001 W") << CasoDialogo{VO52, {{"Edit1", "0,001"}}, {"0,001", "0", "0"}, "0,00 dBm", {}, {}, {}};
    // 10·log10(12345) is 40,91 dBW, and 30 more gives 70,91 dBm.
    QTest::newRow("12345 W") << CasoDialogo{VO52, {{"Edit1", "12345"}}, {"12345", "0", "0"}, "70,91 dBm", {}, {}, {}};
    // A text that is no number is reported; coming back shows the value the
    // result was computed from.
    QTest::newRow("ganho que não é número") << CasoDialogo{VO52,
                                                           {{"Edit3", "x"}},
                                                           {"1", "0", "x"},
                                                           "30,00 dBm",
                                                           {},
                                                           {"'x' is not a valid floating point value."},
                                                           {"1", "0", "0,00"}};
}

void JanelasAuxiliares::dialogoEirp()
{
    // The satellite is chosen before the dialog opens, so the first texts come from that entry.
    // The typing follows, and the fields, the result and both message lists are compared as a
    // whole, which also catches a surplus message.
    QFETCH(CasoDialogo, caso);
    ProgramaDeTeste s;
    escolhe(s.lista(), caso.satelite);
    QWidget *dialogo = s.janelas().Form2;
    QVERIFY(s.abre(dialogo, "SpeedButton1"));
    for (const Digitacao &d : caso.digitado)
        digita(controle<QLineEdit>(dialogo, d.campo), d.texto);

    const QStringList campos = {texto(dialogo, "Edit1"), texto(dialogo, "Edit2"), texto(dialogo, "Edit3")};
    QCOMPARE(campos, caso.campos);
    QCOMPARE(texto(dialogo, "Label1"), caso.resultado);
    QCOMPARE(s.avisos, caso.avisos);
    QCOMPARE(s.erros, caso.erros);

    // Coming back twice shows that re-activation settles: a field rewritten on the first return
    // must not change again on the second. The message lists are compared again below, so
    // returning must not repeat a warning or error.
    QVERIFY(s.reativa(dialogo));
    QVERIFY(s.reativa(dialogo));
    const QStringList reativados = {texto(dialogo, "Edit1"), texto(dialogo, "Edit2"), texto(dialogo, "Edit3")};
    QCOMPARE(reativados, caso.reativado.isEmpty() ? caso.campos : caso.reativado);
    QCOMPARE(texto(dialogo, "Label1"), caso.resultado);
    QCOMPARE(s.avisos, caso.avisos);
    QCOMPARE(s.erros, caso.erros);
}

void JanelasAuxiliares::aceitaEntregaAEirp_data()
{
    QTest::addColumn<CasoEntrega>("caso");
    QTest::newRow("30 dBm depois da partida") << CasoEntrega{{}, "30,00", 30};
    QTest::newRow("potência 0") << CasoEntrega{{{"Edit1", "0"}}, "-999,90", -999.9f};
    // The main window reads back the four-digit text, not the exact value.
    QTest::newRow("0,25 W") << CasoEntrega{{{"Edit1", "0,25"}}, "23,98", 23.98f};
    // 1000 W is 60 dBm, and 50 dBi more makes 110. The main window ends up with 100 in both the
    // field and the state, and the empty warning list checked by the test shows that this happens
    // silently.
    QTest::newRow("acima de 100 dBm") << CasoEntrega{{{"Edit1", "1000"}, {"Edit3", "50"}}, "100", 100};
}

void JanelasAuxiliares::aceitaEntregaAEirp()
{
    QFETCH(CasoEntrega, caso);
    ProgramaDeTeste s;
    QWidget *dialogo = s.janelas().Form2;
    QVERIFY(s.abre(dialogo, "SpeedButton1"));
    for (const Digitacao &d : caso.digitado)
        digita(controle<QLineEdit>(dialogo, d.campo), d.texto);

    // SpeedButton2 of the dialog accepts and closes it. The value must then be in the main
    // window's field and in the state, and the shown results must match those computed from the
    // state, so a field filled without a recalculation fails.
    QTest::mouseClick(controle<QToolButton>(dialogo, "SpeedButton2"), Qt::LeftButton);
    QVERIFY(!dialogo->isVisible());
    QCOMPARE(texto(s.principal(), "Edit8"), caso.campoEirp);
    QCOMPARE(s.dados().eirp, caso.eirp);
    QCOMPARE(s.resultadosMostrados(), s.resultadosDoEstado());
    QVERIFY(s.avisos.isEmpty());
}

void JanelasAuxiliares::cancelaNaoEntrega()
{
    ProgramaDeTeste s;
    QWidget *dialogo = s.janelas().Form2;
    QVERIFY(s.abre(dialogo, "SpeedButton1"));
    digita(controle<QLineEdit>(dialogo, "Edit1"), "5");
    // The dialog's own SpeedButton1 cancels, while the same name given to abre is the control that
    // opens the dialog. The EIRP must remain at its starting 27 dBm.
    QTest::mouseClick(controle<QToolButton>(dialogo, "SpeedButton1"), Qt::LeftButton);
    QVERIFY(!dialogo->isVisible());
    QCOMPARE(texto(s.principal(), "Edit8"), QStringLiteral("27,00"));
    QCOMPARE(s.dados().eirp, 27.0f);
    // What was typed is in the state, and shows again at the next opening.
    QCOMPARE(s.dados().potenciaPA, 5.0f);
    // 5 W is 36,99 dBm. The typed "5" comes back without decimals, since it already reads as the
    // power in the state.
    QVERIFY(s.abre(dialogo, "SpeedButton1"));
    QCOMPARE(texto(dialogo, "Edit1"), QStringLiteral("5"));
    QCOMPARE(texto(dialogo, "Label1"), QStringLiteral("36,99 dBm"));
}

void JanelasAuxiliares::voltaMostraOEstado_data()
{
    QTest::addColumn<QByteArray>("caminho");
    // The row's text selects a branch in the test; a value that matches neither "principal" nor
    // "ajuda" takes the reopening path.
    QTest::newRow("pela janela principal") << QByteArray("principal");
    QTest::newRow("pela ajuda") << QByteArray("ajuda");
    QTest::newRow("cancelado e reaberto") << QByteArray("reaberto");
}

// Each way back to the dialog shows the power and gain the "EME" entry set
// while the user was elsewhere.
void JanelasAuxiliares::voltaMostraOEstado()
{
    QFETCH(QByteArray, caminho);
    ProgramaDeTeste s;
    QWidget *dialogo = s.janelas().Form2;
    QVERIFY(s.abre(dialogo, "SpeedButton1"));
    // On this path the dialog is closed before the list changes; on the other two it stays open
    // behind the main window and has to pick up the new values on activation.
    if (caminho == "reaberto")
        QTest::mouseClick(controle<QToolButton>(dialogo, "SpeedButton1"), Qt::LeftButton);
    escolhe(s.lista(), IndiceEME);
    if (caminho == "principal")
        QVERIFY(s.reativa(dialogo));
    else if (caminho == "ajuda")
        QVERIFY(s.abre(s.janelas().Form3, "SpeedButton4") && ativa(dialogo));
    else
        QVERIFY(s.abre(dialogo, "SpeedButton1"));
    QCOMPARE(texto(dialogo, "Edit1"), QStringLiteral("1000,00"));
    QCOMPARE(texto(dialogo, "Edit3"), QStringLiteral("30,00"));
    QCOMPARE(texto(dialogo, "Label1"), QStringLiteral("90,00 dBm"));
}

// --------------------------------------------------------------- orbit window

void JanelasAuxiliares::aberturaDaOrbita_data()
{
    QTest::addColumn<CasoAbertura>("caso");
    // The eccentricity slider counts hundredths, so 0,0036 stands at 0, and 0,0648 further down at
    // 6. The sliders are thus coarser than the state, and writing a position back at the opening
    // would spoil the orbit.
    QTest::newRow("VO-52 Hamsat") << CasoAbertura{
        VO52, "0,0036", "600", "650", 0, 600, retangulo(177, 10, 631, 462), retangulo(197, 30, 609, 442)};
    QTest::newRow("AO-7 modo B (U/V)") << CasoAbertura{AO7, "0,0013", "1440",       "1460",
                                                       0,   1440,     std::nullopt, retangulo(219, 51, 589, 421)};
    // Above 5000 km the perigee slider stays where it was.
    QTest::newRow("Na LUA !") << CasoAbertura{NaLua, "0,0648", "356400", "406700", 6, 300, {}, {}};
    QTest::newRow("OUTRO...") << CasoAbertura{Outro, "0,6307", "3000", "35000", 63, 3000, {}, {}};
}

// Opening the window and coming back to it change nothing: the readouts,
// the drawing and the sliders show the state, and the name stays.
void JanelasAuxiliares::aberturaDaOrbita()
{
    QFETCH(CasoAbertura, caso);
    ProgramaDeTeste s;
    escolhe(s.lista(), caso.satelite);
    // A copy made before the window opens. Later passes compare with it and not with the current
    // state, so a small drift at each activation can't go unnoticed.
    const TDadosEnlace antes = s.dados();
    const QStringList alturas = {texto(s.principal(), "Edit5"), texto(s.principal(), "Edit6")};
    const QString nome = s.lista()->currentText();
    QWidget *orbita = s.janelas().Form6;

    QVERIFY(s.abre(orbita, "SpeedButton3"));
    // The three passes check the window after the opening and after the first two returns. The
    // re-activation that ends the last pass is covered only by the message lists after the loop.
    for (int vez = 0; vez < 3; ++vez) {
        QCOMPARE(texto(orbita, "StaticText1"), caso.excentricidade);
        QCOMPARE(texto(orbita, "StaticText3"), caso.perigeu);
        QCOMPARE(texto(orbita, "StaticText7"), caso.apogeu);
        QCOMPARE(texto(orbita, "Label1"), nome);
        QCOMPARE(controle<QSlider>(orbita, "TrackBar1")->value(), caso.posicaoExcentricidade);
        QCOMPARE(controle<QSlider>(orbita, "TrackBar2")->value(), caso.posicaoPerigeu);
        QCOMPARE(s.dados().apogeu, antes.apogeu);
        QCOMPARE(s.dados().perigeu, antes.perigeu);
        QCOMPARE(s.dados().orbitaVisivel, std::uint8_t{1});
        QCOMPARE(QStringList({texto(s.principal(), "Edit5"), texto(s.principal(), "Edit6")}), alturas);

        const QImage imagem = desenho(s);
        // The fixed rectangles in the table are pixels of a picture of exactly this size, so a
        // change of the drawing area shows here first and not as a puzzling colour mismatch.
        QCOMPARE(imagem.size(), QSize(809, 473));
        const auto [orbitaDoEstado, terraDoEstado] = desenhoDoEstado(antes, imagem);
        QCOMPARE(defeitoDoDesenho(imagem, caso.orbita.value_or(orbitaDoEstado), caso.terra.value_or(terraDoEstado)),
                 QString());
        QVERIFY(s.reativa(orbita));
    }
    QVERIFY(s.avisos.isEmpty());
    QVERIFY(s.erros.isEmpty());
}

void JanelasAuxiliares::movimentoDosDeslizadores_data()
{
    QTest::addColumn<CasoMovimento>("caso");
    // The first step computes the apogee from the semi-major axis held before
    // the move; the end of the move settles it.
    QTest::newRow("excentricidade 50") << CasoMovimento{VO52, {{"TrackBar1", 50, "4123", "14540"}}, "0,5000", "600", {},
                                                        {}};
    // The perigee's first step still uses the axis of 13940, so the apogee stays at 14540. The
    // release gives 7370 / 0,5 · 1,5 - 6370 = 15740.
    QTest::newRow("excentricidade 50, perigeu 1000")
        << CasoMovimento{VO52,
                         {{"TrackBar1", 50, "4123", "14540"}, {"TrackBar2", 1000, "14540", "15740"}},
                         "0,5000",
                         "1000",
                         retangulo(142, 10, 666, 462),
                         retangulo(160, 123, 386, 349)};
    // Wider than the window allows: the width limits the scale.
    QTest::newRow("excentricidade 90") << CasoMovimento{VO52,  {{"TrackBar1", 90, {}, "126060"}}, "0,9000",
                                                        "600", retangulo(9, 64, 799, 408),        {}};
    // 3 · (6370 + 356400) - 6370 = 1081940, which has more than six digits and so appears in
    // exponent form.
    QTest::newRow("Na LUA !, excentricidade 50")
        << CasoMovimento{NaLua, {{"TrackBar1", 50, {}, "1,08194E6"}}, "0,5000", "356400", {}, {}};
}

// A drag, as the slider does it: thumb pressed, moved, released.
void JanelasAuxiliares::movimentoDosDeslizadores()
{
    QFETCH(CasoMovimento, caso);
    ProgramaDeTeste s;
    escolhe(s.lista(), caso.satelite);
    QWidget *orbita = s.janelas().Form6;
    QVERIFY(s.abre(orbita, "SpeedButton3"));

    for (const Movimento &m : caso.movimentos) {
        auto *deslizador = controle<QSlider>(orbita, m.deslizador);
        // Pressing first makes the position change a step within a drag. Without it the window
        // wouldn't see a release, and the apogee of the unfinished move couldn't be read in
        // between.
        deslizador->setSliderDown(true);
        deslizador->setSliderPosition(m.posicao);
        if (m.apogeuNoPasso)
            QCOMPARE(texto(orbita, "StaticText7"), *m.apogeuNoPasso);
        deslizador->setSliderDown(false);
        QCOMPARE(texto(orbita, "StaticText7"), m.apogeuAoFim);
        // Once a slider has moved, the orbit is no longer that of the chosen satellite, so its
        // name must be gone.
        QCOMPARE(texto(orbita, "Label1"), QString());
    }
    QCOMPARE(texto(orbita, "StaticText1"), caso.excentricidade);
    QCOMPARE(texto(orbita, "StaticText3"), caso.perigeu);
    // The state is formatted with six digits, like the readout, because the stored float needn't
    // equal the rounded text.
    QCOMPARE(s.fixo(s.dados().apogeu, 6, 0), caso.movimentos.back().apogeuAoFim);
    QCOMPARE(s.fixo(s.dados().perigeu, 6, 0), caso.perigeu);

    const QImage imagem = desenho(s);
    const auto [orbitaDoEstado, terraDoEstado] = desenhoDoEstado(s.dados(), imagem);
    QCOMPARE(defeitoDoDesenho(imagem, caso.orbita.value_or(orbitaDoEstado), caso.terra.value_or(terraDoEstado)),
             QString());
    QVERIFY(s.avisos.isEmpty());
}

// A key press is one step, its release the end of the move.
void JanelasAuxiliares::teclaDaUmPassoEAssenta()
{
    ProgramaDeTeste s;
    QWidget *orbita = s.janelas().Form6;
    QVERIFY(s.abre(orbita, "SpeedButton3"));
    auto *deslizador = controle<QSlider>(orbita, "TrackBar1");
    deslizador->setFocus();

    // One page step moves the slider from 0 to 2, an eccentricity of 0,02. As in a drag, the step
    // uses the old axis: 6995 · 1,02 - 6370 = 764,9, shown as 765. Releasing the key gives 6970 /
    // 0,98 · 1,02 - 6370, shown as 884.
    QTest::keyPress(deslizador, Qt::Key_PageUp);
    QCOMPARE(deslizador->value(), 2);
    QCOMPARE(texto(orbita, "StaticText1"), QStringLiteral("0,0200"));
    QCOMPARE(texto(orbita, "StaticText7"), QStringLiteral("765"));
    QTest::keyRelease(deslizador, Qt::Key_PageUp);
    QCOMPARE(texto(orbita, "StaticText7"), QStringLiteral("884"));
}

// The main window shows and computes with the heights the sliders set, and
// no warning of its fields interrupts the move.
void JanelasAuxiliares::alturasSeguemNaJanelaPrincipal()
{
    ProgramaDeTeste s;
    QWidget *orbita = s.janelas().Form6;
    QVERIFY(s.abre(orbita, "SpeedButton3"));
    auto *perigeu = controle<QSlider>(orbita, "TrackBar2");
    perigeu->setSliderDown(true);
    // Still the apogee of 650 km at the first step: the perigee lies above it.
    for (const bool fim : {false, true}) {
        if (fim)
            perigeu->setSliderDown(false);
        else
            perigeu->setSliderPosition(1000);
        // Checked once in the middle of the drag and once after the release. The fields are
        // compared with the state and not with fixed numbers, since the apogee differs between the
        // two moments.
        QCOMPARE(texto(s.principal(), "Edit5"), s.fixo(s.dados().perigeu, 8, 0));
        QCOMPARE(texto(s.principal(), "Edit6"), s.fixo(s.dados().apogeu, 8, 0));
        QCOMPARE(s.resultadosMostrados(), s.resultadosDoEstado());
    }
    QCOMPARE(texto(s.principal(), "Edit5"), QStringLiteral("1000"));
    QVERIFY(s.avisos.isEmpty());
    QVERIFY(s.erros.isEmpty());
}

// An apogee so far out that the eccentricity rounds to 1: the drawing fails
// with a division by zero at the opening and at every step, but the perigee
// a step stores still reaches the main window's field.
void JanelasAuxiliares::alturasSeguemMesmoComErroNoDesenho()
{
    ProgramaDeTeste s;
    // With an apogee of 3·10^22 km the perigee and the Earth's radius vanish in the rounding, so
    // apogee minus perigee over their sum plus the diameter comes out as exactly 1 and one minus
    // it as 0.
    digita(controle<QLineEdit>(s.principal(), "Edit6"), QStringLiteral("30000000000000000000000"));
    QWidget *orbita = s.janelas().Form6;
    QVERIFY(s.abre(orbita, "SpeedButton3"));
    auto *perigeu = controle<QSlider>(orbita, "TrackBar2");
    perigeu->setSliderDown(true);
    perigeu->setSliderPosition(1000);
    perigeu->setSliderDown(false);

    QCOMPARE(s.dados().perigeu, 1000.0f);
    QCOMPARE(texto(s.principal(), "Edit5"), QStringLiteral("1000"));
    QCOMPARE(texto(s.principal(), "Edit6"), s.fixo(s.dados().apogeu, 8, 0));
    QCOMPARE(s.resultadosMostrados(), s.resultadosDoEstado());
    // The list must hold something before the next comparison means anything: with no errors, 0
    // would equal 0. Together the two lines demand at least one error and no error of another
    // kind.
    QVERIFY(!s.erros.isEmpty());
    QCOMPARE(s.erros.count(QStringLiteral("Floating point division by zero.")), s.erros.size());
}

void JanelasAuxiliares::fecharEReabrirMostraONome()
{
    ProgramaDeTeste s;
    QWidget *orbita = s.janelas().Form6;
    QVERIFY(s.abre(orbita, "SpeedButton3"));
    auto *excentricidade = controle<QSlider>(orbita, "TrackBar1");
    excentricidade->setSliderDown(true);
    excentricidade->setSliderPosition(50);
    excentricidade->setSliderDown(false);
    QCOMPARE(texto(orbita, "Label1"), QString());

    // Closing clears the visible flag in the state, which the opening had set to 1. Reopening
    // brings the satellite's name back even though the orbit is still the one the slider made,
    // with eccentricity 0,5 and an apogee of 14540 km.
    orbita->close();
    QVERIFY(!orbita->isVisible());
    QCOMPARE(s.dados().orbitaVisivel, std::uint8_t{0});
    QVERIFY(s.abre(orbita, "SpeedButton3"));
    QCOMPARE(texto(orbita, "Label1"), QStringLiteral("VO-52 Hamsat"));
    QCOMPARE(texto(orbita, "StaticText1"), QStringLiteral("0,5000"));
    QCOMPARE(texto(orbita, "StaticText7"), QStringLiteral("14540"));
}

// --------------------------------------------------------------- help and pictures

void JanelasAuxiliares::linkDaAjuda()
{
    ProgramaDeTeste s;
    QWidget *ajuda = s.janelas().Form3;
    QVERIFY(s.abre(ajuda, "SpeedButton4"));
    QCOMPARE(texto(ajuda, "StaticText4"), contato::Credito);
    QCOMPARE(texto(ajuda, "StaticText16"), contato::Email);
    QCOMPARE(texto(ajuda, "Label1"), contato::PaginaWeb);

    // The recorded addresses are compared as a list of one, so a click that opened the page twice
    // would fail as well.
    QTest::mouseClick(controle<QLabel>(ajuda, "Label1"), Qt::LeftButton);
    QCOMPARE(s.enderecos, QList<QUrl>{QUrl(QStringLiteral("https://example.org/downlink"))});
}

// The page's lines as they are read, top to bottom: its text as it always
// was, then the one line on the passes window, each whole in its width and
// none over another, then the credit and the contact.
void JanelasAuxiliares::textoDaAjuda()
{
    ProgramaDeTeste s;
    QWidget *ajuda = s.janelas().Form3;
    QVERIFY(s.abre(ajuda, "SpeedButton4"));
    // Every label below the window is collected, so a new label anywhere in it needs a line in the
    // expected list. The search order says nothing about the layout, hence the sort by y and then
    // x. Positions are relative to a label's parent, so this order holds only while the labels
    // share one.
    QList<QLabel *> rotulos = ajuda->findChildren<QLabel *>();
    std::sort(rotulos.begin(), rotulos.end(),
              [](const QLabel *a, const QLabel *b) { return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x()); });
    QStringList linhas;
    for (const QLabel *rotulo : rotulos)
        linhas << rotulo->text();
    const QStringList esperadas = {
        QStringLiteral("Permite calcular o enlace de descida satélite-terra, para as duas condições extremas,"),
        QStringLiteral("e de forma totalmente interativa: basta mudar qualquer dado de entrada para ver"),
        QStringLiteral("imediatamente o efeito nos resultados, mostrados na metade inferior da tela."),
        QStringLiteral("Fornece o resultado em dBm, tensão na entrada do receptor e em unidades S (S-meter)"),
        QStringLiteral("A medida em unidades S é baseada no padrão: S 9 = 50 microvolts em 50 ohms."),
        QStringLiteral("Uma unidade S vale 6 dB, ou uma relação de 2 vezes em tensão ou 4 vezes em potência."),
        QStringLiteral("Parar o mouse em cima dos textos para obter mais ajuda."),
        QStringLiteral("Obs. importante: em transponder linear, a potência de saída depende do sinal recebido"),
        QStringLiteral("pelo satélite no uplink, ou seja, se o sinal de subida for menor que a sensibilidade do TP,"),
        QStringLiteral("o sinal do downlink será menor na mesma proporção !"),
        QStringLiteral("Para satélite repetidor FM, a potência do PA é constante."),
        QStringLiteral("Os dados dos satélites disponíveis no programa são aproximados e para uma banda só,"),
        QStringLiteral("mas podem ser facilmente alterados, por dados reais ou hipotéticos."),
        QStringLiteral("Na lua:TX situado na lua.  EME: calculo da atenuação de propagação por reflexão lunar."),
        QStringLiteral("Próximas passagens: Ctrl+N, ou o menu do botão direito no fundo da janela."),
        contato::Credito,
        contato::Email,
        contato::PaginaWeb,
    };
    QCOMPARE(linhas, esperadas);

    const QLabel *passagens = controle<QLabel>(ajuda, "LinhaDasPassagens");
    // The added line must lie inside the window and its text must fit the label's width, or its
    // end would be cut off.
    QVERIFY(ajuda->rect().contains(passagens->geometry()));
    QVERIFY(passagens->fontMetrics().horizontalAdvance(passagens->text()) <= passagens->width());
    // The area the text itself covers, moved to the label's place in the window. Label boxes may
    // be larger than their text, so comparing the boxes would report overlaps that nobody sees.
    const auto areaDoTexto = [](const QLabel *rotulo) {
        return rotulo->fontMetrics()
            .boundingRect(rotulo->contentsRect(), int(rotulo->alignment()), rotulo->text())
            .translated(rotulo->pos());
    };
    for (const QLabel *rotulo : rotulos) {
        if (rotulo != passagens)
            QVERIFY2(!areaDoTexto(rotulo).intersects(areaDoTexto(passagens)), qPrintable(rotulo->objectName()));
    }
}

void JanelasAuxiliares::figurasDasCondicoes_data()
{
    QTest::addColumn<int>("janela");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QByteArray>("cabecalho");
    QTest::addColumn<QSize>("area");
    // The title starts with a space and is compared exactly. The two windows differ by one pixel
    // in height, 439 here and 438 in the next row.
    QTest::newRow("pior condição") << 4 << QStringLiteral(" Pior condição:") << QByteArray("StaticText9")
                                   << QSize(437, 439);
    QTest::newRow("melhor condição") << 5 << QStringLiteral(" Melhor condição:") << QByteArray("StaticText10")
                                     << QSize(437, 438);
}

void JanelasAuxiliares::figurasDasCondicoes()
{
    QFETCH(int, janela);
    QFETCH(QString, titulo);
    QFETCH(QByteArray, cabecalho);
    QFETCH(QSize, area);
    ProgramaDeTeste s;
    // The cast gives both branches the type QWidget *, as pointers to two different window classes
    // have no common type of their own. A number other than 4 selects Form5.
    QWidget *figura = janela == 4 ? static_cast<QWidget *>(s.janelas().Form4) : s.janelas().Form5;
    QVERIFY(s.abre(figura, cabecalho.constData()));
    QCOMPARE(figura->windowTitle(), titulo);
    QCOMPARE(figura->size(), area);
    QLabel *imagem = controle<QLabel>(figura, "Image1");
    // The label is exactly as large as its picture, so the picture is neither scaled nor cropped.
    // From the corner at 8, 8 it ends at 428, which leaves 9 pixels at the right of the 437 wide
    // window.
    QCOMPARE(imagem->geometry(), QRect(8, 8, 420, 420));
    QCOMPARE(imagem->pixmap().size(), QSize(420, 420));
}

int main(int argc, char *argv[])
{
    return executaSuite<JanelasAuxiliares>(argc, argv);
}

#include "tst_janelas_auxiliares.moc"
