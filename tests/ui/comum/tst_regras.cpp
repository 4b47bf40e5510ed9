// Every input rule, case by case, through the model, the command and the
// window: the three give the same verdict in the same words. The verdict of
// each row is asked of the model's rule; the command runs in process, the
// windows are the real ones of a fresh program.
#include "cli/pedido.h"
#include "model/elementos/tle.h"
#include "model/enlace/regras_entrada.h"
#include "tests/ui/apoio.h"
#include "ui/janelas/Unit2.h"
#include "ui/receptor/ajustes_receptor.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTimer>
#include <QtTest>

#include <optional>
#include <string>

namespace {

enum class Janela { Principal, Eirp, Perfil };

// Where a quantity is typed and which option gives it.
struct Campo {
    Janela janela;
    const char *controle;
    const char *opcao;
    float TDadosEnlace::*quantidade; // nullptr for the receiver's, which the pass window keeps
};

const Campo Perigeu{Janela::Principal, "Edit5", "perigee", &TDadosEnlace::perigeu};
const Campo Apogeu{Janela::Principal, "Edit6", "apogee", &TDadosEnlace::apogeu};
const Campo Frequencia{Janela::Principal, "Edit7", "frequency", &TDadosEnlace::frequencia};
const Campo Eirp{Janela::Principal, "Edit8", "eirp", &TDadosEnlace::eirp};
const Campo Ganho{Janela::Principal, "Edit1", "gain", &TDadosEnlace::ganhoAntena};
const Campo Cabo{Janela::Principal, "Edit2", "cable-loss", &TDadosEnlace::perdaCabo};
const Campo Conectores{Janela::Principal, "Edit4", "connector-loss", &TDadosEnlace::perdaConectores};
const Campo Adicional{Janela::Principal, "Edit3", "extra-loss", &TDadosEnlace::perdaAdicional};
const Campo PotenciaPA{Janela::Eirp, "Edit1", "pa-power", &TDadosEnlace::potenciaPA};
const Campo Acoplamento{Janela::Eirp, "Edit2", "coupling-loss", &TDadosEnlace::perdaAcoplamento};
const Campo GanhoSat{Janela::Eirp, "Edit3", "sat-gain", &TDadosEnlace::ganhoAntenaSat};
const Campo Largura{Janela::Perfil, "largura", "bandwidth", nullptr};
const Campo FiguraRuido{Janela::Perfil, "figuraRuido", "noise-figure", nullptr};
const Campo Temperatura{Janela::Perfil, "temperaturaAntena", "antenna-temperature", nullptr};
const Campo ElevacaoMinima{Janela::Perfil, "elevacaoMinima", "min-elevation", nullptr};

// How the window applies the rule: at once with its warning; at once
// without a word (the main window cuts a value above 100, which the command
// refuses all the same); or when the deferred apogee check comes due.
enum class Aplica { Avisando, Calado, Adiado };

struct Caso {
    Campo campo;
    QString texto;
    Veredito veredito;
    Aplica aplica = Aplica::Avisando;
};

std::optional<long double> semNumero()
{
    return std::nullopt;
}

// The command's verdict: the message of the refusal, or nothing; and the
// request when accepted.
struct DoComando {
    std::optional<std::string> recusa;
    Pedido pedido;
};

DoComando doComando(const OpcoesDadas &opcoes)
{
    DoComando resultado;
    try {
        resultado.pedido = montaPedido(opcoes, ',');
    } catch (const ErroDeValor &erro) {
        resultado.recusa = erro.what();
    }
    return resultado;
}

std::string naOpcao(const char *opcao, const char *motivo)
{
    return std::string("--") + opcao + ": " + motivo;
}

QWidget *abrePerfil(ProgramaDeTeste &s)
{
    QTest::keyClick(s.principal(), Qt::Key_P, Qt::ControlModifier);
    for (QWidget *janela : QApplication::topLevelWidgets())
        if (janela->objectName() == QLatin1String("JanelaDoPerfil") && esperaAtiva(janela))
            return janela;
    qFatal("the pass window does not open");
}

// The field of the case, in its window opened and in front.
QLineEdit *campoAberto(ProgramaDeTeste &s, const Campo &campo)
{
    switch (campo.janela) {
    case Janela::Principal:
        return controle<QLineEdit>(s.principal(), QLatin1String(campo.controle));
    case Janela::Eirp:
        if (!s.abre(s.janelas().Form2, QStringLiteral("SpeedButton1")))
            qFatal("the EIRP dialog does not open");
        return controle<QLineEdit>(s.janelas().Form2, QLatin1String(campo.controle));
    case Janela::Perfil:
        break;
    }
    QWidget *perfil = abrePerfil(s);
    // The bandwidth is typed for the mode "Outra" only.
    escolhe(controle<QComboBox>(perfil, QStringLiteral("modo")), ModoOutra);
    return controle<QLineEdit>(perfil, QLatin1String(campo.controle));
}

} // namespace

Q_DECLARE_METATYPE(Caso)
Q_DECLARE_METATYPE(Campo)

class TestaRegras : public QObject {
    Q_OBJECT

private slots:
    void mesmoVeredito_data();
    void mesmoVeredito();
    void conjuntoDeElementos_data();
    void conjuntoDeElementos();
    void temperaturaDoSistema();
    void letraComModificador_data();
    void letraComModificador();
};

void TestaRegras::mesmoVeredito_data()
{
    QTest::addColumn<Caso>("caso");
    const auto linha = [](const char *nome, const Caso &caso) { QTest::newRow(nome) << caso; };
    // The fields that must be given.
    linha("perigee empty", {Perigeu, "", valorDoCampo(&TDadosEnlace::perigeu, semNumero())});
    linha("perigee lone minus", {Perigeu, "-", valorDoCampo(&TDadosEnlace::perigeu, semNumero())});
    linha("apogee empty", {Apogeu, "", valorDoCampo(&TDadosEnlace::apogeu, semNumero())});
    linha("frequency lone minus", {Frequencia, "-", valorDoCampo(&TDadosEnlace::frequencia, semNumero())});
    linha("frequency 0", {Frequencia, "0", valorDoCampo(&TDadosEnlace::frequencia, 0)});
    linha("PA power empty", {PotenciaPA, "", valorDoCampo(&TDadosEnlace::potenciaPA, semNumero())});
    linha("PA power 0", {PotenciaPA, "0", valorDoCampo(&TDadosEnlace::potenciaPA, 0)});
    linha("PA power -2", {PotenciaPA, "-2", valorDoCampo(&TDadosEnlace::potenciaPA, -2)});
    linha("satellite gain -5", {GanhoSat, "-5", valorDoCampo(&TDadosEnlace::ganhoAntenaSat, -5)});
    // The cap at 100.
    linha("gain 150", {Ganho, "150", ateCem(150), Aplica::Calado});
    linha("gain 100", {Ganho, "100", ateCem(100)});
    linha("gain -5", {Ganho, "-5", ateCem(-5)});
    linha("EIRP 101", {Eirp, "101", ateCem(101), Aplica::Calado});
    linha("cable loss 150", {Cabo, "150", ateCem(150), Aplica::Calado});
    // Losses not negative.
    linha("cable loss -5", {Cabo, "-5", perdaNaoNegativa(-5)});
    linha("connector loss -0,5", {Conectores, "-0,5", perdaNaoNegativa(-0.5f)});
    linha("extra loss 0", {Adicional, "0", perdaNaoNegativa(0)});
    linha("coupling loss -1", {Acoplamento, "-1", perdaNaoNegativa(-1)});
    linha("coupling loss 3", {Acoplamento, "3", perdaNaoNegativa(3)});
    // Perigee and apogee, against the start-up 600 and 650 km.
    linha("perigee 900", {Perigeu, "900", perigeuAteOApogeu(900, 650)});
    linha("perigee 650", {Perigeu, "650", perigeuAteOApogeu(650, 650)});
    linha("apogee 500", {Apogeu, "500", apogeuDesdeOPerigeu(500, 600), Aplica::Adiado});
    linha("apogee 600", {Apogeu, "600", apogeuDesdeOPerigeu(600, 600), Aplica::Adiado});
    // The receiver.
    linha("bandwidth 0", {Largura, "0", larguraDeBandaDe1HzA1MHz(0)});
    linha("bandwidth 500", {Largura, "500", larguraDeBandaDe1HzA1MHz(500)});
    linha("noise figure -1", {FiguraRuido, "-1", figuraDeRuidoDe0a30(-1)});
    linha("noise figure 0", {FiguraRuido, "0", figuraDeRuidoDe0a30(0)});
    linha("bandwidth 0,5", {Largura, "0,5", larguraDeBandaDe1HzA1MHz(0.5L)});
    linha("bandwidth 1", {Largura, "1", larguraDeBandaDe1HzA1MHz(1)});
    linha("bandwidth 1000000", {Largura, "1000000", larguraDeBandaDe1HzA1MHz(1e6L)});
    linha("bandwidth 1e4931", {Largura, "1e4931", larguraDeBandaDe1HzA1MHz(1e4931L)});
    linha("noise figure 30", {FiguraRuido, "30", figuraDeRuidoDe0a30(30)});
    linha("noise figure 30,5", {FiguraRuido, "30,5", figuraDeRuidoDe0a30(30.5L)});
    linha("noise figure 1e30", {FiguraRuido, "1e30", figuraDeRuidoDe0a30(1e30L)});
    linha("antenna temperature -3", {Temperatura, "-3", temperaturaDaAntenaDe0a10000(-3)});
    linha("antenna temperature 10000", {Temperatura, "10000", temperaturaDaAntenaDe0a10000(10000)});
    linha("antenna temperature 1e300", {Temperatura, "1e300", temperaturaDaAntenaDe0a10000(1e300L)});
    linha("minimum elevation 91", {ElevacaoMinima, "91", elevacaoMinimaDe0a90(91)});
    linha("minimum elevation -1", {ElevacaoMinima, "-1", elevacaoMinimaDe0a90(-1)});
    linha("minimum elevation 90", {ElevacaoMinima, "90", elevacaoMinimaDe0a90(90)});
}

void TestaRegras::mesmoVeredito()
{
    QFETCH(Caso, caso);
    const Veredito &v = caso.veredito;
    const Campo &c = caso.campo;

    const DoComando comando = doComando({{c.opcao, caso.texto.toStdString()}});
    if (v.aceito()) {
        QVERIFY2(!comando.recusa, comando.recusa->c_str());
        if (c.quantidade)
            QCOMPARE(static_cast<long double>(comando.pedido.dados.*c.quantidade), v.valor);
    } else {
        QCOMPARE(comando.recusa.value_or("accepted"), naOpcao(c.opcao, v.motivo));
    }

    ProgramaDeTeste s;
    QLineEdit *campo = campoAberto(s, c);
    const QString antes = campo->text();
    // The text arrives whole, as a paste brings it: typed key by key, a
    // minus typed first would meet the rules on its own.
    campo->setFocus();
    campo->selectAll();
    campo->insert(caso.texto);
    if (c.janela == Janela::Perfil)
        QTest::keyClick(campo, Qt::Key_Return);
    if (caso.aplica == Aplica::Adiado)
        dispara(controle<QTimer>(s.principal(), QStringLiteral("Timer3")));

    if (v.aceito() || caso.aplica == Aplica::Calado) {
        QCOMPARE(s.avisos, QStringList());
    } else {
        // A lone minus emptied by the refusal is read, and refused, again.
        QVERIFY(!s.avisos.isEmpty());
        for (const QString &aviso : s.avisos)
            QCOMPARE(aviso, QString::fromUtf8(v.motivo));
    }
    if (c.quantidade) {
        QCOMPARE(static_cast<long double>(s.dados().*c.quantidade), v.valor);
    } else {
        // The pass window keeps what it had instead of a refused text.
        QCOMPARE(campo->text(), v.aceito() ? caso.texto : antes);
    }
}

void TestaRegras::conjuntoDeElementos_data()
{
    QTest::addColumn<QByteArray>("conjunto");
    const QByteArray iss1 = "1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927\n";
    QTest::newRow("ISS") << QByteArray(iss1
                                       + "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537\n");
    // Number syntax the format does not have: an exponent, a nan.
    QTest::newRow("eccentricity 0067e3") << QByteArray(
        iss1 + "2 25544  51.6416 247.4627  0067e3 130.5360 325.0288 15.72125391563537\n");
    QTest::newRow("epoch day nan") << QByteArray(
        "1 25544U 98067A   08         nan -.00002182  00000-0 -11606-4 0  2927\n"
        "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537\n");
    // 17.5 revolutions a day: the orbit lies under the surface.
    QTest::newRow("decayed") << QByteArray(iss1
                                           + "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 17.50000000563534\n");
}

void TestaRegras::conjuntoDeElementos()
{
    QFETCH(QByteArray, conjunto);
    std::optional<std::string> recusa;
    try {
        leTle(conjunto.toStdString());
    } catch (const ErroTle &erro) {
        recusa = erro.what();
    }

    QTemporaryFile arquivo;
    QVERIFY(arquivo.open());
    arquivo.write(conjunto);
    arquivo.close();
    const DoComando comando = doComando({{"tle", arquivo.fileName().toStdString()}});
    QCOMPARE(comando.recusa.has_value(), recusa.has_value());
    if (recusa)
        QCOMPARE(*comando.recusa, naOpcao("tle", recusa->c_str()));

    ProgramaDeTeste s;
    controle<QAction>(s.principal(), QStringLiteral("acaoTle"))->trigger();
    auto *dialogo = controle<QDialog>(s.principal(), QStringLiteral("DialogoTle"));
    controle<QPlainTextEdit>(dialogo, QStringLiteral("texto"))->setPlainText(QString::fromLatin1(conjunto));
    QTest::mouseClick(dialogo->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(dialogo->isVisible(), recusa.has_value());
    if (recusa)
        QCOMPARE(controle<QLabel>(dialogo, QStringLiteral("motivo"))->text(), QString::fromStdString(*recusa));
}

// A noise figure and an antenna temperature both 0 leave no system
// temperature: the command refuses the pair, the pass window the second of
// the two, keeping the first.
void TestaRegras::temperaturaDoSistema()
{
    const char *motivo = temperaturaDoSistemaPositiva(0, 0).motivo;
    QVERIFY(motivo);
    const DoComando comando = doComando({{"noise-figure", "0"}, {"antenna-temperature", "0"}});
    QCOMPARE(comando.recusa.value_or("accepted"), naOpcao("noise-figure", motivo));

    ProgramaDeTeste s;
    QLineEdit *figura = campoAberto(s, FiguraRuido);
    auto *temperatura = controle<QLineEdit>(figura->window(), QLatin1String(Temperatura.controle));
    const QString antes = temperatura->text();
    for (QLineEdit *campo : {figura, temperatura}) {
        campo->setFocus();
        campo->selectAll();
        campo->insert(QStringLiteral("0"));
        QTest::keyClick(campo, Qt::Key_Return);
    }
    QCOMPARE(s.avisos, QStringList{QString::fromUtf8(motivo)});
    QCOMPARE(figura->text(), QStringLiteral("0"));
    QCOMPARE(temperatura->text(), antes);
}

void TestaRegras::letraComModificador_data()
{
    QTest::addColumn<Campo>("campo");
    QTest::addColumn<int>("modificadores");
    const std::pair<const char *, Campo> campos[] = {{"main window", Ganho}, {"EIRP", PotenciaPA}, {"pass", Largura}};
    const std::pair<const char *, Qt::KeyboardModifiers> modificadores[] = {
        {"Alt", Qt::AltModifier}, {"Meta", Qt::MetaModifier}, {"Alt+Shift", Qt::AltModifier | Qt::ShiftModifier}};
    for (const auto &[janela, campo] : campos)
        for (const auto &[nome, modificador] : modificadores)
            QTest::addRow("%s %s", janela, nome) << campo << static_cast<int>(modificador.toInt());
}

// The numeric fields' key filter refuses a letter whatever modifier comes
// with it; Ctrl's shortcuts still reach the field.
void TestaRegras::letraComModificador()
{
    QFETCH(Campo, campo);
    QFETCH(int, modificadores);
    ProgramaDeTeste s;
    QLineEdit *edicao = campoAberto(s, campo);
    const QString antes = edicao->text();
    edicao->setFocus();
    edicao->deselect();
    QTest::keyClick(edicao, Qt::Key_J,
                    Qt::KeyboardModifiers::fromInt(static_cast<Qt::KeyboardModifiers::Int>(modificadores)));
    QCOMPARE(edicao->text(), antes);
    QTest::keyClick(edicao, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(edicao->selectedText(), antes);
}

int main(int argc, char *argv[])
{
    return executaSuite<TestaRegras>(argc, argv);
}

#include "tst_regras.moc"
