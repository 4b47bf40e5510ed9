// The pass window, the element-set dialog and the remembered station,
// driven through the main window's context menu and shortcuts on a fresh
// program per case, and compared with the model.
#include "model/elementos/tle.h"
#include "model/enlace/ruido.h"
#include "model/numeros/erros.h"
#include "model/numeros/texto_numerico.h"
#include "model/perfil/calculo_perfil.h"
#include "model/perfil/perfil.h"
#include "model/perfil/texto_do_perfil.h"
#include "tests/ui/apoio.h"
#include "ui/graficos/legenda_da_imagem.h"
#include "ui/janelas/Unit1.h"
#include "ui/janelas/Unit2.h"
#include "ui/janelas/Unit6.h"
#include "ui/perfil/janela_perfil.h"
#include "ui/receptor/receptor_compartilhado.h"

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QXYSeries>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTableWidget>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

constexpr int AO7 = 1;
constexpr int NaLua = 7;

const QString AbrePerfil = QStringLiteral("Sinal ao longo da passagem…");
const QString AbreProximas = QStringLiteral("Próximas passagens…");
const QString ColaTle = QStringLiteral("Colar elementos orbitais (TLE)…");
const QString Lembrar = QStringLiteral("Lembrar esta estação");

const QString NomeIss = QStringLiteral("ISS (ZARYA)");
const std::string Iss1 = "1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927";
const std::string Iss2 = "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537";

// The first 68 columns of a line with the checksum they call for.
std::string comSoma(const std::string &linha)
{
    const std::string corpo = linha.substr(0, 68);
    return corpo + static_cast<char>('0' + somaDeVerificacao(corpo));
}

std::string issCom(const std::string &linha1, const std::string &linha2)
{
    return "ISS (ZARYA)\n" + linha1 + "\n" + linha2 + "\n";
}

// The entries of the context menu that `pede` opens, and `escolha` chosen in
// it (with none, the menu is closed). The main window's menu blocks in its
// own loop, a field's does not: the choice runs in either.
QStringList menuAberto(const std::function<void()> &pede, const QString &escolha = {})
{
    QStringList entradas;
    // A timer of this call's own: it cannot fire once the call has returned.
    QTimer escolhe;
    escolhe.setSingleShot(true);
    QObject::connect(&escolhe, &QTimer::timeout, &escolhe, [&entradas, escolha] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction *escolhida = nullptr;
        for (QAction *acao : menu->actions()) {
            entradas << acao->text();
            if (!escolha.isEmpty() && acao->text() == escolha)
                escolhida = acao;
        }
        if (!escolhida) {
            menu->close();
            return;
        }
        menu->setActiveAction(escolhida);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    escolhe.start(0);
    pede();
    QCoreApplication::processEvents();
    return entradas;
}

// Right click on `alvo`, and `escolha` chosen in the menu that opens.
QStringList cliqueDireito(QWidget *alvo, const QString &escolha = {})
{
    return menuAberto(
        [alvo] {
            const QPoint ponto(2, 2);
            QContextMenuEvent evento(QContextMenuEvent::Mouse, ponto, alvo->mapToGlobal(ponto));
            QApplication::sendEvent(alvo, &evento);
        },
        escolha);
}

QAction *acao(ProgramaDeTeste &s, const QString &nome)
{
    return controle<QAction>(s.principal(), nome);
}

JanelaDoPerfil *janelaDoPerfil()
{
    for (QWidget *janela : QApplication::topLevelWidgets()) {
        if (auto *perfil = qobject_cast<JanelaDoPerfil *>(janela))
            return perfil;
    }
    return nullptr;
}

// The points of each curve of the plot: apogee, perigee, noise floor,
// minimum elevation.
QList<qsizetype> pontosDasCurvas(JanelaDoPerfil *janela)
{
    QList<qsizetype> pontos;
    for (QAbstractSeries *serie : controle<QChartView>(janela, "grafico")->chart()->series())
        pontos << qobject_cast<QXYSeries *>(serie)->count();
    return pontos;
}

// Ctrl+P on the main window, and the pass window once it is active.
JanelaDoPerfil *abrePerfil(ProgramaDeTeste &s)
{
    QTest::keyClick(s.principal(), Qt::Key_P, Qt::ControlModifier);
    JanelaDoPerfil *janela = janelaDoPerfil();
    if (!janela || !esperaAtiva(janela))
        qFatal("the pass window does not open");
    return janela;
}

// The tables as "Copiar tabela" leaves them on the clipboard: for each
// height, its title, then its rows split into cells (header first).
struct TabelaCopiada {
    QString titulo;
    QList<QStringList> linhas;
};

QList<TabelaCopiada> tabelasCopiadas()
{
    QList<TabelaCopiada> tabelas;
    for (const QString &bloco : QApplication::clipboard()->text().split(QStringLiteral("\n\n"))) {
        QStringList linhas = bloco.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        TabelaCopiada tabela{linhas.takeFirst(), {}};
        for (const QString &linha : linhas)
            tabela.linhas << linha.split(QLatin1Char('\t'));
        tabelas << tabela;
    }
    return tabelas;
}

void copia(JanelaDoPerfil *janela)
{
    QApplication::clipboard()->clear();
    QTest::mouseClick(controle<QPushButton>(janela, "copiar"), Qt::LeftButton);
}

// The cells of each row of the model's pass for `receptor`, as the model's
// formatter writes them with `separador`: apogee table, then perigee table.
QList<QList<QStringList>> celulasDoModelo(const TDadosEnlace &d, int satelite, const EstacaoReceptora &receptor,
                                          char separador)
{
    const PerfilCalculado p = calculaPerfil(d, satelite, receptor, {elevacoesDaTabela(receptor.elevacaoMinima)});
    QList<QList<QStringList>> tabelas;
    for (const AlturaDoPerfil altura : {AlturaDoPerfil::Apogeu, AlturaDoPerfil::Perigeu}) {
        QList<QStringList> linhas;
        for (const LinhaDoPerfil &linha : p.perfis.front()) {
            QStringList celulas;
            for (const std::string &celula : celulasDoPerfil(linha, altura, EscalaS::HF, separador, false))
                celulas << QString::fromStdString(celula);
            linhas << celulas;
        }
        tabelas << linhas;
    }
    return tabelas;
}

struct CasoDeRecusa {
    const char *campo;
    QString texto;
    QString aviso;
};

struct CasoTleRecusado {
    std::string texto;
    std::optional<QString> motivo; // when the model's message is not the reason
};

enum class Seguimento { Tecla, Preset, Deslizador, Aceita };

// What is done to the receiver in the window, or by another holder.
enum class EscolhaDoReceptor { FiguraDigitada, MesmaFiguraDigitada, MesmoModo, MesmosAjustes };

} // namespace

Q_DECLARE_METATYPE(CasoDeRecusa)
Q_DECLARE_METATYPE(EscolhaDoReceptor)
Q_DECLARE_METATYPE(CasoTleRecusado)
Q_DECLARE_METATYPE(Seguimento)
Q_DECLARE_METATYPE(AssuntoDaImagem)

class TestaPerfil : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void menuDeContexto_data();
    void menuDeContexto();
    void atalhoAbreAoLadoEEscFecha_data();
    void atalhoAbreAoLadoEEscFecha();
    void segueAJanelaPrincipal_data();
    void segueAJanelaPrincipal();
    void tabelaCopiadaIgualAoModelo_data();
    void tabelaCopiadaIgualAoModelo();
    void menuPeloTeclado_data();
    void menuPeloTeclado();
    void umaParadaDeTabPorTabela();
    void tabelaInteiraNoTamanhoPadrao();
    void ctrlCCopiaSoSemSelecao_data();
    void ctrlCCopiaSoSemSelecao();
    void imagemSalvaEmPng();
    void legendaDaImagemDizOQueMostra_data();
    void legendaDaImagemDizOQueMostra();
    void imagemQueNaoSalvaDizPorque_data();
    void imagemQueNaoSalvaDizPorque();
    void nomeSemSufixoPerguntaAntesDeSubstituir();
    void paletaEscuraGraficoEscuro();
    void entradaRecusadaMantemAnterior_data();
    void entradaRecusadaMantemAnterior();
    void erroProprioRelatadoUmaVez();
    void erroDaPrincipalSemSegundaCaixa();
    void receptorLembrado();

    void tleAceito();
    void tleRecusado_data();
    void tleRecusado();

    void estacaoLembrada_data();
    void estacaoLembrada();
    void configuracoesHostis_data();
    void configuracoesHostis();
    void soOQueMudouGravadoAoMudar();
    void gravacaoQueFalhaDitaUmaVez();

    void receptorMudadoForaAparece();
    void mudancaDoReceptorAvisada_data();
    void mudancaDoReceptorAvisada();
};

// The settings file is named as the program names it, so that a case can
// write it before the program starts.
void TestaPerfil::initTestCase()
{
    QCoreApplication::setOrganizationName(QCoreApplication::applicationName());
}

// Each case starts with no settings kept.
void TestaPerfil::init()
{
    QSettings().clear();
}

void TestaPerfil::menuDeContexto_data()
{
    QTest::addColumn<QString>("alvo");
    QTest::addColumn<bool>("menuDoPrograma");
    QTest::newRow("result label") << "Label6" << true;
    QTest::newRow("group box") << "GroupBox1" << true;
    QTest::newRow("window background") << "TForm1" << true;
    QTest::newRow("field keeps its edit menu") << "Edit1" << false;
}

// A right click on the background, a group box or a label opens the menu,
// whose first entry opens the window; a field keeps its own.
void TestaPerfil::menuDeContexto()
{
    QFETCH(QString, alvo);
    QFETCH(bool, menuDoPrograma);
    ProgramaDeTeste s;
    QWidget *clicado = alvo == QLatin1String("TForm1") ? s.principal() : controle(s.principal(), alvo);

    const QStringList entradas = cliqueDireito(clicado, menuDoPrograma ? AbrePerfil : QString());
    QVERIFY(!entradas.isEmpty());
    QCOMPARE(entradas.contains(AbrePerfil), menuDoPrograma);
    if (!menuDoPrograma)
        return;
    QCOMPARE(entradas, (QStringList{AbrePerfil, AbreProximas, ColaTle, QString(), Lembrar}));
    JanelaDoPerfil *janela = janelaDoPerfil();
    QVERIFY(janela && esperaAtiva(janela));
    QCOMPARE(janela->windowTitle(), QStringLiteral(" Sinal ao longo da passagem"));
    QVERIFY(s.erros.isEmpty());
}

void TestaPerfil::atalhoAbreAoLadoEEscFecha_data()
{
    QTest::addColumn<QScreen *>("tela");
    QTest::addColumn<bool>("principalFica");
    // A 1920 px screen has room beside a centred main window; 1280 has not.
    for (QScreen *tela : QGuiApplication::screens()) {
        const int largura = tela->availableGeometry().width();
        QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(largura))) << tela << (largura >= 1920);
    }
}

// Ctrl+P opens it beside the main window centred on each screen, over no part
// of it (at 1280 px the main window slides aside to make room) and within the
// screen, with its curves drawn; Esc closes it; it opens again where the user
// left it, and it is not kept above.
void TestaPerfil::atalhoAbreAoLadoEEscFecha()
{
    QFETCH(QScreen *, tela);
    QFETCH(bool, principalFica);
    ProgramaDeTeste s;
    const QRect area = tela->availableGeometry();
    QRect centrada = s.principal()->frameGeometry();
    centrada.moveCenter(area.center());
    s.principal()->windowHandle()->setScreen(tela);
    s.principal()->move(centrada.topLeft());
    JanelaDoPerfil *janela = abrePerfil(s);
    const QRect principal = s.principal()->frameGeometry();
    const QRect aoLado = janela->frameGeometry();
    QVERIFY2(!aoLado.intersects(principal), "it covers the main window");
    QVERIFY2(area.contains(aoLado) && area.contains(principal), "off the screen");
    // Level with the main window, unless the screen's bottom lifts it.
    QCOMPARE(aoLado.top(), std::min(principal.top(), area.bottom() + 1 - aoLado.height()));
    QCOMPARE(principal == centrada, principalFica);
    QVERIFY(!(janela->windowFlags() & Qt::WindowStaysOnTopHint));
    QCOMPARE(janela->parent(), nullptr);
    QCOMPARE(pontosDasCurvas(janela), (QList<qsizetype>{46, 46, 2, 2}));

    QTest::keyClick(janela, Qt::Key_Escape);
    QVERIFY(!janela->isVisible());
    janela->move(aoLado.topLeft() + QPoint(40, 30));
    const QPoint deixada = janela->pos();
    QVERIFY(ativa(s.principal()));
    QCOMPARE(abrePerfil(s), janela);
    QCOMPARE(janela->pos(), deixada);
}

void TestaPerfil::segueAJanelaPrincipal_data()
{
    QTest::addColumn<Seguimento>("mudanca");
    QTest::newRow("keystroke") << Seguimento::Tecla;
    QTest::newRow("preset") << Seguimento::Preset;
    QTest::newRow("orbit slider") << Seguimento::Deslizador;
    QTest::newRow("EIRP dialog's Aceita") << Seguimento::Aceita;
}

// After each kind of change the horizon row at the apogee and the zenith row
// at the perigee read as the main window's worst and best condition.
void TestaPerfil::segueAJanelaPrincipal()
{
    QFETCH(Seguimento, mudanca);
    ProgramaDeTeste s;
    JanelaDoPerfil *janela = abrePerfil(s);
    const QStringList antes = s.resultadosMostrados();

    switch (mudanca) {
    case Seguimento::Tecla:
        QVERIFY(ativa(s.principal()));
        digita(controle<QLineEdit>(s.principal(), "Edit7"), QStringLiteral("435,8"));
        break;
    case Seguimento::Preset:
        escolhe(s.lista(), AO7);
        break;
    case Seguimento::Deslizador: {
        QVERIFY(s.abre(s.janelas().Form6, "SpeedButton3"));
        auto *perigeu = controle<QSlider>(s.janelas().Form6, "TrackBar2");
        perigeu->setSliderDown(true);
        perigeu->setSliderPosition(300);
        perigeu->setSliderDown(false);
        break;
    }
    case Seguimento::Aceita: {
        QWidget *dialogo = s.janelas().Form2;
        QVERIFY(s.abre(dialogo, "SpeedButton1"));
        digita(controle<QLineEdit>(dialogo, "Edit1"), QStringLiteral("10"));
        QTest::mouseClick(controle<QToolButton>(dialogo, "SpeedButton2"), Qt::LeftButton);
        break;
    }
    }
    QVERIFY(s.resultadosMostrados() != antes);
    QCoreApplication::processEvents();

    copia(janela);
    const QList<TabelaCopiada> tabelas = tabelasCopiadas();
    QCOMPARE(tabelas.size(), 2);
    const QStringList &horizonte = tabelas[0].linhas[1];
    const QStringList &zenite = tabelas[1].linhas.last();
    QCOMPARE(horizonte[0], QStringLiteral("0"));
    QCOMPARE(zenite[0], QStringLiteral("90"));
    const QStringList r = s.resultadosMostrados();
    QCOMPARE((QStringList{horizonte[1] + " km", horizonte[2] + " dB", horizonte[3] + " dBm", horizonte[5]}),
             (QStringList{r[1], r[2], r[3], r[5]}));
    QCOMPARE((QStringList{zenite[1] + " km", zenite[2] + " dB", zenite[3] + " dBm", zenite[5]}),
             (QStringList{r[7], r[8], r[9], r[11]}));
    QVERIFY(s.erros.isEmpty());
    QVERIFY(s.avisos.isEmpty());
}

void TestaPerfil::tabelaCopiadaIgualAoModelo_data()
{
    QTest::addColumn<int>("satelite");
    QTest::addColumn<QString>("elevacaoMinima");
    QTest::addColumn<QStringList>("elevacoes");
    const QStringList todas = {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90"};
    QTest::newRow("AO-7, no mask") << AO7 << "0" << todas;
    QTest::newRow("AO-7, mask 7,5") << AO7 << "7,5"
                                    << QStringList{"7,50", "10", "20", "30", "40", "50", "60", "70", "80", "90"};
    QTest::newRow("Moon, no Doppler") << NaLua << "0" << todas;
    QTest::newRow("mask 90") << AO7 << "90" << QStringList{"90"};
}

// Both heights' rows, apogee first, at the mask and every ten degrees above
// it, each as the model computes and writes it for the default receiver.
void TestaPerfil::tabelaCopiadaIgualAoModelo()
{
    QFETCH(int, satelite);
    QFETCH(QString, elevacaoMinima);
    QFETCH(QStringList, elevacoes);
    ProgramaDeTeste s;
    escolhe(s.lista(), satelite);
    JanelaDoPerfil *janela = abrePerfil(s);
    digita(controle<QLineEdit>(janela, "elevacaoMinima"), elevacaoMinima);
    QTest::keyClick(controle<QLineEdit>(janela, "elevacaoMinima"), Qt::Key_Return);
    copia(janela);

    const char separador = s.contexto().separador;
    const TDadosEnlace &d = s.dados();
    const QList<QList<QStringList>> modelo =
        celulasDoModelo(d, satelite, {Receptor{}, converteTexto(elevacaoMinima.toStdString(), separador)}, separador);
    const QList<TabelaCopiada> tabelas = tabelasCopiadas();
    QCOMPARE(tabelas.size(), 2);
    QCOMPARE(tabelas[0].titulo, QStringLiteral("Satélite no apogeu, %1 km").arg(s.fixo(d.apogeu, 8, 0)));
    QCOMPARE(tabelas[1].titulo, QStringLiteral("Satélite no perigeu, %1 km").arg(s.fixo(d.perigeu, 8, 0)));
    for (int altura = 0; altura < 2; ++altura) {
        const QList<QStringList> &linhas = tabelas[altura].linhas;
        QCOMPARE(linhas.first().first(), QStringLiteral("Elevação (°)"));
        QCOMPARE(linhas.size(), elevacoes.size() + 1);
        for (int i = 1; i < linhas.size(); ++i) {
            QCOMPARE(linhas[i][0], elevacoes[i - 1]);
            QCOMPARE(linhas[i], modelo[altura][i - 1]);
        }
    }
    QVERIFY(s.erros.isEmpty());
    QVERIFY(s.avisos.isEmpty());
}

void TestaPerfil::menuPeloTeclado_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<bool>("teclaMenu");
    QTest::newRow("Shift+F10 in a field") << "Edit1" << false;
    QTest::newRow("Menu key in the list") << "ComboBox1" << true;
}

// From the keyboard the focus is always in a field: its menu carries the
// window's entries after its own, and "Lembrar esta estação" is reached.
void TestaPerfil::menuPeloTeclado()
{
    QFETCH(QString, campo);
    QFETCH(bool, teclaMenu);
    ProgramaDeTeste s;
    QWidget *focado = controle(s.principal(), campo);
    focado->setFocus();
    const QStringList entradas = menuAberto(
        [focado, teclaMenu] {
            if (!teclaMenu) {
                QTest::keyClick(focado, Qt::Key_F10, Qt::ShiftModifier);
                return;
            }
            // What X11 sends the focused control for the Menu key.
            QContextMenuEvent evento(QContextMenuEvent::Keyboard, QPoint(2, 2), focado->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(focado, &evento);
        },
        Lembrar);
    QVERIFY(entradas.size() > 4);
    QCOMPARE(entradas.mid(entradas.size() - 5), (QStringList{AbrePerfil, AbreProximas, ColaTle, QString(), Lembrar}));
    QVERIFY(acao(s, "acaoLembrar")->isChecked());
}

// Tab stops once in the table in view, arrows move inside it, and the plot
// takes no stop.
void TestaPerfil::umaParadaDeTabPorTabela()
{
    ProgramaDeTeste s;
    JanelaDoPerfil *janela = abrePerfil(s);
    QWidget *primeiro = controle(janela, "modo");
    primeiro->setFocus();
    QStringList paradas;
    for (int i = 0; i < 30 && (paradas.isEmpty() || QApplication::focusWidget() != primeiro); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        paradas << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(paradas.count(QStringLiteral("tabelaApogeu")), 1);
    QVERIFY2(!paradas.contains(QStringLiteral("grafico")), qPrintable(paradas.join(' ')));
    QCOMPARE(paradas.last(), QStringLiteral("modo"));

    auto *tabela = controle<QTableWidget>(janela, "tabelaApogeu");
    tabela->setFocus();
    tabela->setCurrentCell(0, 0);
    QTest::keyClick(tabela, Qt::Key_Down);
    QTest::keyClick(tabela, Qt::Key_Right);
    QCOMPARE(tabela->currentRow(), 1);
    QCOMPARE(tabela->currentColumn(), 1);
    QCOMPARE(QApplication::focusWidget(), tabela);
}

// At the default size every row of the table shows, and every column is as
// wide as its widest text, its title included.
void TestaPerfil::tabelaInteiraNoTamanhoPadrao()
{
    ProgramaDeTeste s;
    escolhe(s.lista(), AO7);
    auto *tabela = controle<QTableWidget>(abrePerfil(s), "tabelaApogeu");
    const int ultima = tabela->rowCount() - 1;
    QCOMPARE(tabela->rowCount(), 10);
    QVERIFY(tabela->rowViewportPosition(0) >= 0);
    QVERIFY(tabela->rowViewportPosition(ultima) + tabela->rowHeight(ultima) <= tabela->viewport()->height());
    for (int coluna = 0; coluna < tabela->columnCount(); ++coluna) {
        const QString titulo = tabela->horizontalHeaderItem(coluna)->text();
        QVERIFY(!titulo.contains(QLatin1Char('\n')));
        QVERIFY2(tabela->columnWidth(coluna) >= tabela->horizontalHeader()->sectionSizeHint(coluna),
                 qPrintable(titulo));
        for (int linha = 0; linha <= ultima; ++linha) {
            const int largura = tabela->fontMetrics().horizontalAdvance(tabela->item(linha, coluna)->text());
            QVERIFY2(tabela->columnWidth(coluna) > largura, qPrintable(titulo));
        }
    }
}

void TestaPerfil::ctrlCCopiaSoSemSelecao_data()
{
    QTest::addColumn<QString>("foco");
    QTest::addColumn<bool>("porTab");
    QTest::addColumn<bool>("selecionado");
    QTest::newRow("field, nothing selected") << "figuraRuido" << false << false;
    QTest::newRow("field, text selected") << "figuraRuido" << false << true;
    QTest::newRow("field just reached by Tab") << "figuraRuido" << true << false;
    QTest::newRow("table") << "tabelaApogeu" << false << false;
}

// Ctrl+C in the window copies the tables, but a field with text the user
// selected copies that text; what Tab selects as it enters a field is not
// the user's.
void TestaPerfil::ctrlCCopiaSoSemSelecao()
{
    QFETCH(QString, foco);
    QFETCH(bool, porTab);
    QFETCH(bool, selecionado);
    ProgramaDeTeste s;
    JanelaDoPerfil *janela = abrePerfil(s);
    QWidget *focado = controle(janela, foco);
    if (porTab) {
        controle(janela, "modo")->setFocus();
        for (int i = 0; i < 10 && QApplication::focusWidget() != focado; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), focado);
        QVERIFY(qobject_cast<QLineEdit *>(focado)->hasSelectedText());
    } else {
        focado->setFocus();
    }
    if (auto *campo = qobject_cast<QLineEdit *>(focado)) {
        if (selecionado)
            campo->selectAll();
        else if (!porTab)
            campo->deselect();
    }
    QApplication::clipboard()->clear();
    QTest::keyClick(focado, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             selecionado ? qobject_cast<QLineEdit *>(focado)->text() : janela->textoDaTabela());
}

// "Salvar imagem…" writes the plot as the window shows it, with its caption
// of three lines below.
void TestaPerfil::imagemSalvaEmPng()
{
    ProgramaDeTeste s;
    JanelaDoPerfil *janela = abrePerfil(s);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("passagem.png"));
    QCOMPARE(janela->salvaImagem(arquivo), std::nullopt);
    const QImage imagem(arquivo, "PNG");
    QWidget *grafico = controle(janela, "grafico");
    QCOMPARE(imagem.width(), grafico->width());
    QVERIFY2(imagem.height() >= grafico->height() + 3 * grafico->fontMetrics().lineSpacing(),
             qPrintable(QString::number(imagem.height())));
}

void TestaPerfil::legendaDaImagemDizOQueMostra_data()
{
    QTest::addColumn<AssuntoDaImagem>("assunto");
    QTest::addColumn<QString>("legenda");
    const Instante quando(std::chrono::milliseconds(QDateTime(QDate(2024, 5, 1), QTime(21, 7)).toMSecsSinceEpoch()));
    AjustesDoReceptor ssb = ajustesPadrao();
    QTest::newRow("preset, SSB, HF")
        << AssuntoDaImagem{"AO-7 modo B (U/V)", 145.95f, ssb, quando, ','}
        << "AO-7 modo B (U/V) — 145,950 MHz\n"
           "Receptor: SSB 2,4 kHz; figura de ruído 2,00 dB; temperatura da antena 290,0 K; escala HF: S 9 = -73 dBm\n"
           "01/05/2024 21:07";
    AjustesDoReceptor outra = ajustesPadrao();
    outra.modo = ModoOutra;
    outra[CampoDoReceptor::Largura] = 3000;
    outra[CampoDoReceptor::FiguraDeRuido] = 0.5L;
    outra[CampoDoReceptor::TemperaturaDaAntena] = 35;
    outra.escala = static_cast<int>(EscalaS::VHF);
    QTest::newRow("typed bandwidth, VHF, point") << AssuntoDaImagem{"ISS (ZARYA)", 437.8f, outra, quando, '.'}
                                                 << "ISS (ZARYA) — 437.800 MHz\n"
                                                    "Receptor: Outra, 3000 Hz; figura de ruído 0.50 dB; temperatura da "
                                                    "antena 35.0 K; escala VHF/UHF (IARU): S 9 = -93 dBm\n"
                                                    "01/05/2024 21:07";
}

void TestaPerfil::legendaDaImagemDizOQueMostra()
{
    QFETCH(AssuntoDaImagem, assunto);
    QFETCH(QString, legenda);
    QCOMPARE(legendaDaImagem(assunto), legenda);
}

void TestaPerfil::imagemQueNaoSalvaDizPorque_data()
{
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QString>("causa");
    QTest::newRow("missing folder") << "sem/passagem.png"
                                    << "a pasta %1/sem não existe";
    QTest::newRow("file for a folder") << "arquivo/passagem.png"
                                       << "%1/arquivo não é uma pasta";
    QTest::newRow("folder for the file") << "pasta.png"
                                         << "%1/pasta.png é uma pasta";
}

void TestaPerfil::imagemQueNaoSalvaDizPorque()
{
    QFETCH(QString, arquivo);
    QFETCH(QString, causa);
    ProgramaDeTeste s;
    JanelaDoPerfil *janela = abrePerfil(s);
    QTemporaryDir pasta;
    QFile ocupado(pasta.filePath(QStringLiteral("arquivo")));
    QVERIFY(ocupado.open(QIODevice::WriteOnly));
    QVERIFY(QDir(pasta.path()).mkdir(QStringLiteral("pasta.png")));
    const QString caminho = pasta.filePath(arquivo);
    QCOMPARE(janela->salvaImagem(caminho),
             QStringLiteral("Não foi possível salvar a imagem em %1: %2.").arg(caminho, causa.arg(pasta.path())));
}

// "x" typed where "x.png" exists: the question whether to replace it comes
// before anything is written, and "No" leaves the file as it was.
void TestaPerfil::nomeSemSufixoPerguntaAntesDeSubstituir()
{
    ProgramaDeTeste s;
    JanelaDoPerfil *janela = abrePerfil(s);
    QTemporaryDir pasta;
    QFile existente(pasta.filePath(QStringLiteral("x.png")));
    QVERIFY(existente.open(QIODevice::WriteOnly));
    existente.write("antes");
    existente.close();
    s.mostraCaixasReais(Qt::Key_Escape);
    bool digitado = false;
    QTimer::singleShot(0, janela, [&] {
        auto *dialogo = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialogo)
            return;
        dialogo->setDirectory(pasta.path());
        auto *nome = controle<QLineEdit>(dialogo, QStringLiteral("fileNameEdit"));
        nome->clear();
        QTest::keyClicks(nome, QStringLiteral("x"));
        QTest::keyClick(nome, Qt::Key_Return);
        digitado = true;
        dialogo->reject();
    });
    QTest::mouseClick(controle(janela, "salvar"), Qt::LeftButton);
    QVERIFY(digitado);
    QCOMPARE(s.caixas.size(), 4);
    QVERIFY2(s.caixas[1].contains(QStringLiteral("x.png")), qPrintable(s.caixas[1]));
    QVERIFY(existente.open(QIODevice::ReadOnly));
    QCOMPARE(existente.readAll(), QByteArray("antes"));
}

// A dark palette gets the chart's dark theme, a light one the light theme.
void TestaPerfil::paletaEscuraGraficoEscuro()
{
    ProgramaDeTeste s;
    auto *grafico = controle<QChartView>(abrePerfil(s), "grafico");
    QCOMPARE(grafico->chart()->theme(), QChart::ChartThemeLight);
    QPalette escura = grafico->palette();
    escura.setColor(QPalette::Window, Qt::black);
    escura.setColor(QPalette::WindowText, Qt::white);
    grafico->setPalette(escura);
    QCOMPARE(grafico->chart()->theme(), QChart::ChartThemeDark);
}

void TestaPerfil::entradaRecusadaMantemAnterior_data()
{
    QTest::addColumn<CasoDeRecusa>("caso");
    const QString figura = QStringLiteral("A figura de ruído deve ser um número de 0 a 30 dB !");
    const QString temperatura = QStringLiteral("A temperatura da antena deve ser um número de 0 a 10000 K !");
    const QString largura = QStringLiteral("A largura de banda deve ser um número de 1 Hz a 1 MHz !");
    const QString mascara = QStringLiteral("A elevação mínima deve ser um número de 0 a 90 !");
    QTest::newRow("noise figure -1") << CasoDeRecusa{"figuraRuido", "-1", figura};
    QTest::newRow("noise figure 1,2,3") << CasoDeRecusa{"figuraRuido", "1,2,3", figura};
    QTest::newRow("temperature empty") << CasoDeRecusa{"temperaturaAntena", "", temperatura};
    QTest::newRow("bandwidth 0") << CasoDeRecusa{"largura", "0", largura};
    QTest::newRow("mask 91") << CasoDeRecusa{"elevacaoMinima", "91", mascara};
    QTest::newRow("mask -") << CasoDeRecusa{"elevacaoMinima", "-", mascara};
}

// A refused text brings the warning and the field's previous text back; what
// was accepted in the other fields stays.
void TestaPerfil::entradaRecusadaMantemAnterior()
{
    QFETCH(CasoDeRecusa, caso);
    ProgramaDeTeste s;
    JanelaDoPerfil *janela = abrePerfil(s);
    auto *modo = controle<QComboBox>(janela, "modo");
    modo->setCurrentIndex(modo->count() - 1);
    emit modo->activated(modo->count() - 1);
    auto *outro =
        controle<QLineEdit>(janela, caso.campo == QLatin1String("figuraRuido") ? "temperaturaAntena" : "figuraRuido");
    digita(outro, QStringLiteral("15"));
    QTest::keyClick(outro, Qt::Key_Return);
    auto *campo = controle<QLineEdit>(janela, caso.campo);
    const QString anterior = campo->text();
    const QString tabela = janela->textoDaTabela();

    digita(campo, caso.texto);
    QTest::keyClick(campo, Qt::Key_Return);
    QCOMPARE(s.avisos, QStringList{caso.aviso});
    QCOMPARE(campo->text(), anterior);
    QCOMPARE(outro->text(), QStringLiteral("15"));
    QCOMPARE(janela->textoDaTabela(), tabela);
    QVERIFY(s.erros.isEmpty());
}

// A frequency so low that the rows nearer the station overflow what a
// single holds, while the main window's two conditions compute: one error
// report, the rows that computed still drawn.
void TestaPerfil::erroProprioRelatadoUmaVez()
{
    ProgramaDeTeste s;
    JanelaDoPerfil *janela = abrePerfil(s);
    auto *frequencia = controle<QLineEdit>(s.principal(), "Edit7");
    frequencia->selectAll();
    frequencia->insert(QStringLiteral("1E-24"));
    QCoreApplication::processEvents();
    QCOMPARE(s.erros, QStringList{QStringLiteral("Floating point overflow.")});
    QVERIFY(controle<QLabel>(janela, "falha")->isVisibleTo(janela));
    QCOMPARE(pontosDasCurvas(janela), (QList<qsizetype>{34, 34, 2, 2}));
    copia(janela);
    // The header, then the rows from 0 to 60 degrees; those above overflow.
    const auto linhas = tabelasCopiadas()[0].linhas;
    QCOMPARE(linhas.size(), 8);
    QCOMPARE(linhas.last()[0], QStringLiteral("60"));
}

// A frequency of 0 fails the main window's calculation, which reports it;
// the pass window says what failed in itself, with no box of its own.
void TestaPerfil::erroDaPrincipalSemSegundaCaixa()
{
    ProgramaDeTeste s;
    JanelaDoPerfil *janela = abrePerfil(s);
    QVERIFY(ativa(s.principal()));
    digita(controle<QLineEdit>(s.principal(), "Edit7"), QStringLiteral("0"));
    QCoreApplication::processEvents();
    QCOMPARE(s.erros.size(), 1);
    QCOMPARE(s.erros.first().toStdString(), mensagemDeErro(*s.calculoDoEstado().erro));
    auto *falha = controle<QLabel>(janela, "falha");
    QVERIFY(falha->isVisibleTo(janela));
    QVERIFY2(falha->text().contains(s.erros.first()), qPrintable(falha->text()));

    digita(controle<QLineEdit>(s.principal(), "Edit7"), QStringLiteral("145"));
    QCoreApplication::processEvents();
    QVERIFY(!falha->isVisibleTo(janela));
}

// The receiver settings come back at the next start.
void TestaPerfil::receptorLembrado()
{
    {
        ProgramaDeTeste s;
        JanelaDoPerfil *janela = abrePerfil(s);
        auto *escala = controle<QComboBox>(janela, "escala");
        escala->setCurrentIndex(1);
        emit escala->activated(1);
        auto *figura = controle<QLineEdit>(janela, "figuraRuido");
        digita(figura, QStringLiteral("0,8"));
        QTest::keyClick(figura, Qt::Key_Return);
    }
    ProgramaDeTeste s;
    JanelaDoPerfil *janela = abrePerfil(s);
    QCOMPARE(controle<QComboBox>(janela, "escala")->currentIndex(), 1);
    QCOMPARE(texto(janela, "figuraRuido"), QStringLiteral("0,8"));
    QCOMPARE(texto(janela, "temperaturaAntena"), QStringLiteral("290"));
}

// A good set: the heights as the orbit sliders set them, the set's name in
// the list with no preset, frequency and EIRP as they were, and the set
// named in the pass window.
void TestaPerfil::tleAceito()
{
    ProgramaDeTeste s;
    escolhe(s.lista(), AO7);
    JanelaDoPerfil *janela = abrePerfil(s);
    QVERIFY(ativa(s.principal()));
    const QStringList radio = {texto(s.principal(), "Edit7"), texto(s.principal(), "Edit8")};

    QTest::keyClick(s.principal(), Qt::Key_T, Qt::ControlModifier);
    auto *dialogo = controle<QDialog>(s.principal(), "DialogoTle");
    QVERIFY(dialogo->isVisible());
    controle<QPlainTextEdit>(dialogo, "texto")->setPlainText(QString::fromStdString(issCom(Iss1, Iss2)));
    QTest::mouseClick(dialogo->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QVERIFY(!dialogo->isVisible());
    QCoreApplication::processEvents();

    const ElementosOrbitais iss = leTle(issCom(Iss1, Iss2));
    QCOMPARE(s.dados().apogeu, static_cast<float>(iss.apogeu));
    QCOMPARE(s.dados().perigeu, static_cast<float>(iss.perigeu));
    QCOMPARE(texto(s.principal(), "Edit6"), s.fixo(s.dados().apogeu, 8, 0));
    QCOMPARE(texto(s.principal(), "Edit5"), s.fixo(s.dados().perigeu, 8, 0));
    QCOMPARE((QStringList{texto(s.principal(), "Edit7"), texto(s.principal(), "Edit8")}), radio);
    QCOMPARE(s.lista()->currentIndex(), -1);
    QCOMPARE(s.lista()->currentText(), NomeIss);
    QCOMPARE(s.resultadosDiferentes(), QStringList());
    QCOMPARE(texto(janela, "situacaoTle"),
             QStringLiteral("ISS (ZARYA) — época 2008-09-20 — apogeu %1 km, perigeu %2 km")
                 .arg(s.fixo(s.dados().apogeu, 8, 0), s.fixo(s.dados().perigeu, 8, 0)));
    QVERIFY(s.avisos.isEmpty());
    QVERIFY(s.erros.isEmpty());

    // Once the heights are no longer the set's, the window stops naming it.
    QVERIFY(ativa(s.principal()));
    digita(controle<QLineEdit>(s.principal(), "Edit5"), QStringLiteral("300"));
    QCoreApplication::processEvents();
    QVERIFY(!controle<QLabel>(janela, "situacaoTle")->isVisibleTo(janela));
}

void TestaPerfil::tleRecusado_data()
{
    QTest::addColumn<CasoTleRecusado>("caso");
    std::string semNumero = Iss1;
    semNumero[0] = '3';
    std::string outroCatalogo = Iss2;
    outroCatalogo.replace(2, 5, "25545");
    std::string reentrado = Iss2;
    reentrado.replace(52, 11, "17.50000000");
    QTest::newRow("nothing pasted") << CasoTleRecusado{"", {}};
    QTest::newRow("line 2 missing") << CasoTleRecusado{"ISS (ZARYA)\n" + Iss1, {}};
    QTest::newRow("line 1 cut short") << CasoTleRecusado{issCom(Iss1.substr(0, 60), Iss2), {}};
    QTest::newRow("checksum") << CasoTleRecusado{issCom(Iss1, Iss2.substr(0, 68) + "0"), {}};
    QTest::newRow("line number") << CasoTleRecusado{issCom(comSoma(semNumero), Iss2), {}};
    QTest::newRow("catalogue numbers differ") << CasoTleRecusado{issCom(Iss1, comSoma(outroCatalogo)), {}};
    QTest::newRow("perigee below the surface")
        << CasoTleRecusado{issCom(Iss1, comSoma(reentrado)),
                           QStringLiteral("TLE: o perigeu calculado não fica acima da superfície da Terra")};
}

// A set that is refused keeps the dialog open with the reason, and changes
// nothing in the main window.
void TestaPerfil::tleRecusado()
{
    QFETCH(CasoTleRecusado, caso);
    ProgramaDeTeste s;
    const QStringList antes = {texto(s.principal(), "Edit5"), texto(s.principal(), "Edit6"), s.lista()->currentText()};
    const TDadosEnlace dados = s.dados();

    cliqueDireito(s.principal(), ColaTle);
    auto *dialogo = controle<QDialog>(s.principal(), "DialogoTle");
    QVERIFY(dialogo->isVisible());
    controle<QPlainTextEdit>(dialogo, "texto")->setPlainText(QString::fromStdString(caso.texto));
    QTest::mouseClick(dialogo->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);

    QString motivo;
    if (caso.motivo) {
        motivo = *caso.motivo;
    } else {
        try {
            leTle(caso.texto);
            QFAIL("the model reads the set");
        } catch (const ErroTle &erro) {
            motivo = QString::fromUtf8(erro.what());
        }
    }
    QVERIFY(dialogo->isVisible());
    QCOMPARE(texto(dialogo, "motivo"), motivo);
    QCOMPARE((QStringList{texto(s.principal(), "Edit5"), texto(s.principal(), "Edit6"), s.lista()->currentText()}),
             antes);
    QCOMPARE(s.dados().apogeu, dados.apogeu);
    QCOMPARE(s.dados().perigeu, dados.perigeu);
    dialogo->reject();
    QVERIFY(s.avisos.isEmpty());
    QVERIFY(s.erros.isEmpty());
}

void TestaPerfil::estacaoLembrada_data()
{
    QTest::addColumn<bool>("lembrar");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

// The station typed in the first start comes back in the second only when
// remembered, through the fields' rules; turned off there, the third start
// is as usual.
void TestaPerfil::estacaoLembrada()
{
    QFETCH(bool, lembrar);
    const QStringList digitados = {"12,5", "1,5", "0,5", "200"};
    const char *campos[] = {"Edit1", "Edit2", "Edit4", "Edit3"};
    QStringList iniciais;
    {
        ProgramaDeTeste s;
        for (const char *campo : campos)
            iniciais << texto(s.principal(), campo);
        QVERIFY(!acao(s, "acaoLembrar")->isChecked());
        acao(s, "acaoLembrar")->setChecked(lembrar);
        for (int i = 0; i < 4; ++i)
            digita(controle<QLineEdit>(s.principal(), campos[i]), digitados[i]);
    }
    {
        ProgramaDeTeste s;
        QCOMPARE(acao(s, "acaoLembrar")->isChecked(), lembrar);
        QStringList mostrados;
        for (const char *campo : campos)
            mostrados << texto(s.principal(), campo);
        // 200 dB of additional loss is cut to 100 as typing it is.
        QCOMPARE(mostrados, (lembrar ? QStringList{"12,5", "1,5", "0,5", "100"} : iniciais));
        QCOMPARE(s.dados().perdaAdicional, lembrar ? 100.0f : 3.0f);
        QCOMPARE(s.resultadosDiferentes(), QStringList());
        QVERIFY(s.avisos.isEmpty());
        QVERIFY(s.erros.isEmpty());
        if (lembrar) {
            cliqueDireito(s.principal(), Lembrar);
            QVERIFY(!acao(s, "acaoLembrar")->isChecked());
        }
    }
    ProgramaDeTeste s;
    QStringList mostrados;
    for (const char *campo : campos)
        mostrados << texto(s.principal(), campo);
    QCOMPARE(mostrados, iniciais);
}

namespace {

// The settings file as the program names it.
QString arquivoDasConfiguracoes()
{
    return QSettings().fileName();
}

void escreveConfiguracoes(const QByteArray &conteudo)
{
    QFile arquivo(arquivoDasConfiguracoes());
    if (!QDir().mkpath(QFileInfo(arquivo).absolutePath()) || !arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || arquivo.write(conteudo) != conteudo.size())
        qFatal("cannot write the settings");
}

QByteArray conteudoDasConfiguracoes()
{
    QFile arquivo(arquivoDasConfiguracoes());
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    return arquivo.readAll();
}

QStringList textosDaEstacao(ProgramaDeTeste &s)
{
    return {texto(s.principal(), "Edit1"), texto(s.principal(), "Edit2"), texto(s.principal(), "Edit4"),
            texto(s.principal(), "Edit3")};
}

// The receiver's fields and choices as the pass window shows them.
QStringList receptorMostrado(JanelaDoPerfil *janela)
{
    return {texto(janela, "modo"),
            texto(janela, "escala"),
            texto(janela, "largura"),
            texto(janela, "figuraRuido"),
            texto(janela, "temperaturaAntena"),
            texto(janela, "elevacaoMinima")};
}

} // namespace

void TestaPerfil::configuracoesHostis_data()
{
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QStringList>("estacao");   // Edit1, Edit2, Edit4, Edit3 as shown
    QTest::addColumn<QStringList>("ignorados"); // what standard error and the pass window name
    const QStringList padrao = {"0", "0", "0", "3"};
    const QByteArray quatro = "ganhoAntena=12.5\nperdaCabo=1.5\nperdaConectores=0.5\nperdaAdicional=1\n";
    const QStringList lembrados = {"12,5", "1,5", "0,5", "1"};
    const QByteArray dezMega(10'000'000, '1');

    QTest::newRow("not a settings file") << QByteArray("[estacao\nlembrar=true\n") << padrao
                                         << QStringList{"não puderam ser lidas"};
    QTest::newRow("flag 1") << "[estacao]\nlembrar=1\n" + quatro << lembrados << QStringList();
    QTest::newRow("flag True") << "[estacao]\nlembrar=True\n" + quatro << lembrados << QStringList();
    // Qt reads it as true; it is no boolean, said and taken as not kept.
    QTest::newRow("flag talvez, no boolean")
        << "[estacao]\nlembrar=talvez\n" + quatro << padrao << QStringList{"estacao/lembrar"};
    QTest::newRow("flag 0, the values stay unused") << "[estacao]\nlembrar=0\n" + quatro << padrao << QStringList();
    QTest::newRow("cable loss abc") << QByteArray(
        "[estacao]\nlembrar=true\nganhoAntena=12.5\nperdaCabo=abc\nperdaConectores=0.5\nperdaAdicional=1\n")
                                    << QStringList{"12,5", "0", "0,5", "1"} << QStringList{"estacao/perdaCabo"};
    QTest::newRow("gain 1e400, beyond single")
        << QByteArray("[estacao]\nlembrar=true\nganhoAntena=1e400\nperdaCabo=1.5\nperdaConectores=0.5\n")
        << QStringList{"0", "1,5", "0,5", "3"} << QStringList{"estacao/ganhoAntena"};
    QTest::newRow("losses 1e39, beyond single")
        << QByteArray("[estacao]\nlembrar=true\nperdaCabo=1e39\nperdaConectores=-1e39\nperdaAdicional=1e39\n") << padrao
        << QStringList{"estacao/perdaAdicional", "estacao/perdaCabo", "estacao/perdaConectores"};
    QTest::newRow("negative losses") << QByteArray(
        "[estacao]\nlembrar=true\nganhoAntena=-3\nperdaCabo=-1\nperdaConectores=-0.5\nperdaAdicional=-3\n")
                                     << QStringList{"-3", "0", "0", "3"}
                                     << QStringList{"estacao/perdaAdicional", "estacao/perdaCabo",
                                                    "estacao/perdaConectores"};
    QTest::newRow("gain above 100, which the field would cut")
        << QByteArray("[estacao]\nlembrar=true\nganhoAntena=150\nperdaAdicional=100\n")
        << QStringList{"0", "0", "0", "100"} << QStringList{"estacao/ganhoAntena"};
    QTest::newRow("a list for a number") << QByteArray("[estacao]\nlembrar=true\nperdaCabo=1,5\n") << padrao
                                         << QStringList{"estacao/perdaCabo"};
    QTest::newRow("10 MB values") << "[estacao]\nlembrar=true\nperdaCabo=" + dezMega
            + "\n[receptor]\nfiguraDeRuido=" + dezMega
            + "\n" << padrao << QStringList{"estacao/perdaCabo", "receptor/figuraDeRuido"};
    QTest::newRow("receiver garbage") << QByteArray(
        "[receptor]\nfiguraDeRuido=-5\nmodo=9\nescalaS=x\nlarguraDeBanda=0\nelevacaoMinima=91\n"
        "temperaturaDaAntena=1e5000\n")
                                      << padrao
                                      << QStringList{"receptor/escalaS",        "receptor/figuraDeRuido",
                                                     "receptor/larguraDeBanda", "receptor/elevacaoMinima",
                                                     "receptor/modo",           "receptor/temperaturaDaAntena"};
}

// A hostile settings file: each value that cannot be used is said once on
// standard error and in the pass window's line, never in a box; the fields
// show the values that can be used and the defaults for the others; and a
// run in which the user changes nothing leaves the file as it was.
void TestaPerfil::configuracoesHostis()
{
    QFETCH(QByteArray, conteudo);
    QFETCH(QStringList, estacao);
    QFETCH(QStringList, ignorados);
    QStringList receptorPadrao;
    {
        ProgramaDeTeste padrao;
        receptorPadrao = receptorMostrado(abrePerfil(padrao));
    }
    escreveConfiguracoes(conteudo);

    QTest::failOnWarning(QRegularExpression("^downlink:"));
    for (const QString &ignorado : ignorados)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(ignorado));
    {
        ProgramaDeTeste s;
        QCOMPARE(textosDaEstacao(s), estacao);
        JanelaDoPerfil *janela = abrePerfil(s);
        QCOMPARE(receptorMostrado(janela), receptorPadrao);
        const QString linha = texto(janela, "avisoConfiguracoes");
        for (const QString &ignorado : ignorados)
            QVERIFY2(linha.contains(ignorado), qPrintable(linha));
        QCOMPARE(controle<QLabel>(janela, "avisoConfiguracoes")->isVisibleTo(janela), !ignorados.isEmpty());
        QCOMPARE(s.avisos, QStringList());
        QCOMPARE(s.erros, QStringList());
    }
    QVERIFY(conteudoDasConfiguracoes() == conteudo);
}

// What the user changes is in the file as soon as it changes, so that a run
// ended by a signal loses nothing; and only that: a kept value that could
// not be used stays as it was, the flag as it was written.
void TestaPerfil::soOQueMudouGravadoAoMudar()
{
    escreveConfiguracoes("[estacao]\nlembrar=True\nganhoAntena=12.5\nperdaCabo=abc\nperdaConectores=0.5\n"
                         "perdaAdicional=1\n\n[receptor]\nfiguraDeRuido=abc\ntemperaturaDaAntena=100\n");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("estacao/perdaCabo"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("receptor/figuraDeRuido"));
    ProgramaDeTeste s;
    digita(controle<QLineEdit>(s.principal(), "Edit1"), QStringLiteral("20,5"));
    // A text the field reports as an error is not kept.
    auto *conectores = controle<QLineEdit>(s.principal(), "Edit4");
    conectores->setFocus();
    conectores->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("1e39"));
    QTest::keyClick(conectores, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(s.erros.size(), 1);
    s.erros.clear();
    JanelaDoPerfil *janela = abrePerfil(s);
    auto *temperatura = controle<QLineEdit>(janela, "temperaturaAntena");
    digita(temperatura, QStringLiteral("150,5"));
    QTest::keyClick(temperatura, Qt::Key_Return);
    escolhe(controle<QComboBox>(janela, "escala"), 1);

    QStringList linhas = QString::fromUtf8(conteudoDasConfiguracoes()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    linhas.sort();
    QCOMPARE(
        linhas,
        (QStringList{"[estacao]", "[receptor]", "escalaS=1", "figuraDeRuido=abc", "ganhoAntena=20.5", "lembrar=True",
                     "perdaAdicional=1", "perdaCabo=abc", "perdaConectores=0.5", "temperaturaDaAntena=150.5"}));
    QCOMPARE(s.avisos, QStringList());
    QCOMPARE(s.erros, QStringList());
}

// Where the settings folder cannot be made, the first write that fails says
// so once in Portuguese, and the pass window's line keeps saying it.
void TestaPerfil::gravacaoQueFalhaDitaUmaVez()
{
    const QString pasta = QFileInfo(arquivoDasConfiguracoes()).absolutePath();
    QVERIFY(QDir(pasta).removeRecursively());
    {
        QFile bloqueio(pasta);
        QVERIFY(bloqueio.open(QIODevice::WriteOnly));
    }
    const auto desbloqueia = qScopeGuard([pasta] {
        QFile::remove(pasta);
        QDir().mkpath(pasta);
    });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Não foi possível gravar as configurações"));
    ProgramaDeTeste s;
    JanelaDoPerfil *janela = abrePerfil(s);
    escolhe(controle<QComboBox>(janela, "escala"), 1);
    QVERIFY(ativa(s.principal()));
    cliqueDireito(s.principal(), Lembrar);
    digita(controle<QLineEdit>(s.principal(), "Edit2"), QStringLiteral("2"));

    QCOMPARE(s.avisos.size(), 1);
    QVERIFY(s.avisos[0].startsWith(QStringLiteral("Não foi possível gravar as configurações em ")));
    QVERIFY(texto(janela, "avisoConfiguracoes").contains(QStringLiteral("não puderam ser gravadas")));
    QCOMPARE(s.erros, QStringList());
}

// A change another holder of the receiver makes shows at once in the open
// window, with no warning and no change announced back: its choices, its
// fields and its plot. A field being typed keeps the user's text and one that
// reads as its value keeps the way it was typed; once the edit ends, a text
// refused gives way to the shared value.
void TestaPerfil::receptorMudadoForaAparece()
{
    ProgramaDeTeste s;
    escolhe(s.lista(), AO7);
    JanelaDoPerfil *janela = abrePerfil(s);
    digita(controle<QLineEdit>(janela, "figuraRuido"), QStringLiteral("2,00"));
    auto *temperatura = controle<QLineEdit>(janela, "temperaturaAntena");
    digita(temperatura, QStringLiteral("-"));
    const QSignalSpy mudancas(&s.receptor(), &ReceptorCompartilhado::mudou);

    AjustesDoReceptor outros = s.receptor().ajustes();
    outros.modo = ModoOutra;
    outros.escala = static_cast<int>(EscalaS::VHF);
    outros[CampoDoReceptor::Largura] = 3000;
    outros[CampoDoReceptor::TemperaturaDaAntena] = 100;
    outros[CampoDoReceptor::ElevacaoMinima] = 10;
    s.receptor().define(outros);

    QCOMPARE(mudancas.size(), 1);
    QCOMPARE(receptorMostrado(janela),
             (QStringList{"Outra", "VHF/UHF (IARU): S 9 = -93 dBm", "3000", "2,00", "-", "10"}));
    QVERIFY(controle<QLineEdit>(janela, "largura")->isEnabled());
    // The noise floor, then the mask, as the model puts them for this receiver.
    const QList<QAbstractSeries *> series = controle<QChartView>(janela, "grafico")->chart()->series();
    const PerfilCalculado modelo = calculaPerfil(s.dados(), AO7, receptorDosAjustes(outros), {});
    QCOMPARE(qobject_cast<QXYSeries *>(series[2])->at(0).y(), static_cast<double>(modelo.ruido->ruido));
    QCOMPARE(qobject_cast<QXYSeries *>(series[3])->at(0).x(), 10.0);
    QVERIFY(s.avisos.isEmpty());

    QTest::keyClick(temperatura, Qt::Key_Return);
    QCOMPARE(s.avisos, QStringList{QStringLiteral("A temperatura da antena deve ser um número de 0 a 10000 K !")});
    QCOMPARE(temperatura->text(), QStringLiteral("100"));
    QCOMPARE(mudancas.size(), 1);
    QVERIFY(s.erros.isEmpty());
}

void TestaPerfil::mudancaDoReceptorAvisada_data()
{
    QTest::addColumn<EscolhaDoReceptor>("escolha");
    QTest::addColumn<bool>("muda");
    QTest::newRow("noise figure 0,8 typed") << EscolhaDoReceptor::FiguraDigitada << true;
    QTest::newRow("noise figure 2,0 typed, as it was") << EscolhaDoReceptor::MesmaFiguraDigitada << false;
    QTest::newRow("the same mode chosen") << EscolhaDoReceptor::MesmoModo << false;
    QTest::newRow("the settings defined as they are") << EscolhaDoReceptor::MesmosAjustes << false;
}

// A change made in the window reaches another holder of the receiver once,
// kept in the settings already when it arrives; what changes nothing is
// neither kept nor announced.
void TestaPerfil::mudancaDoReceptorAvisada()
{
    QFETCH(EscolhaDoReceptor, escolha);
    QFETCH(bool, muda);
    ProgramaDeTeste s;
    JanelaDoPerfil *janela = abrePerfil(s);
    ReceptorCompartilhado &receptor = s.receptor();
    QStringList vistos; // by the other holder: the noise figure it reads, and the one kept
    QObject::connect(&receptor, &ReceptorCompartilhado::mudou, &receptor, [&vistos, &receptor] {
        vistos << textoDoAjuste(receptor.ajustes()[CampoDoReceptor::FiguraDeRuido], '.')
               << QSettings().value(QStringLiteral("receptor/figuraDeRuido")).toString();
    });

    auto *figura = controle<QLineEdit>(janela, "figuraRuido");
    switch (escolha) {
    case EscolhaDoReceptor::FiguraDigitada:
    case EscolhaDoReceptor::MesmaFiguraDigitada:
        digita(figura, escolha == EscolhaDoReceptor::FiguraDigitada ? QStringLiteral("0,8") : QStringLiteral("2,0"));
        QTest::keyClick(figura, Qt::Key_Return);
        break;
    case EscolhaDoReceptor::MesmoModo:
        escolhe(controle<QComboBox>(janela, "modo"), ModoPadrao);
        break;
    case EscolhaDoReceptor::MesmosAjustes:
        receptor.define(receptor.ajustes());
        break;
    }

    QCOMPARE(vistos, (muda ? QStringList{"0.8", "0.8"} : QStringList()));
    QStringList linhas = QString::fromUtf8(conteudoDasConfiguracoes()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    linhas.sort();
    QCOMPARE(linhas, (muda ? QStringList{"[receptor]", "figuraDeRuido=0.8"} : QStringList()));
    QVERIFY(s.avisos.isEmpty());
    QVERIFY(s.erros.isEmpty());
}

int main(int argc, char *argv[])
{
    return executaSuite<TestaPerfil>(argc, argv);
}

#include "tst_perfil.moc"
