// The passes window left open at the program's exit opens again at the next
// start, run after run, as the command line can ask for it too; closed by
// the user, it stays closed.
#include "tests/ui/apoio.h"
#include "ui/comum/chaves_das_configuracoes.h"
#include "ui/passagens/janela_passagens.h"

#include <QApplication>
#include <QSettings>
#include <QtTest>

#include <vector>

namespace {

const QString Amadores = QStringLiteral(AMADORES);

// What the user does in a run, after the start.
enum class Gesto { AbrePorCtrlN, FechaAMao };

// How a run ends: the user closes the main window, which ends the program
// and then closes the windows left open, as Qt's quit does; or a signal ends
// it with every window as it is.
enum class Fim { FechaAPrincipal, Sinal };

struct Execucao {
    PedidoDeAbertura pedido;
    bool abertaAoIniciar; // the passes window shown once the start is done
    std::vector<Gesto> gestos;
    Fim fim = Fim::FechaAPrincipal;
};

JanelaDasPassagens *janelaDasPassagens()
{
    for (QWidget *janela : QApplication::topLevelWidgets()) {
        if (auto *passagens = qobject_cast<JanelaDasPassagens *>(janela))
            return passagens;
    }
    return nullptr;
}

bool passagensVisiveis()
{
    const JanelaDasPassagens *janela = janelaDasPassagens();
    return janela && janela->isVisible();
}

// Ctrl+N on the main window, brought to the front, or the passes window's
// close button.
void faz(ProgramaDeTeste &s, Gesto gesto)
{
    if (gesto == Gesto::FechaAMao) {
        janelaDasPassagens()->close();
        return;
    }
    if (!ativa(s.principal()))
        qFatal("the main window does not become active");
    QTest::keyClick(s.principal(), Qt::Key_N, Qt::ControlModifier);
    if (!janelaDasPassagens() || !esperaAtiva(janelaDasPassagens()))
        qFatal("the passes window does not open");
}

void termina(ProgramaDeTeste &s, Fim fim)
{
    if (fim == Fim::FechaAPrincipal) {
        s.principal()->close();
        QApplication::closeAllWindows();
    }
}

PedidoDeAbertura pedePassagens()
{
    PedidoDeAbertura pedido;
    pedido.passagens = true;
    return pedido;
}

PedidoDeAbertura pedeArquivo()
{
    PedidoDeAbertura pedido;
    pedido.arquivo = Amadores;
    return pedido;
}

} // namespace

Q_DECLARE_METATYPE(std::vector<Execucao>)

class TestaJanelaLembrada : public QObject {
    Q_OBJECT

private slots:
    void init();
    void reabertura_data();
    void reabertura();
    void valorGuardadoInvalido();
};

void TestaJanelaLembrada::init()
{
    limpaConfiguracoes();
}

void TestaJanelaLembrada::reabertura_data()
{
    QTest::addColumn<std::vector<Execucao>>("execucoes");
    const Execucao abreENaoFecha{{}, false, {Gesto::AbrePorCtrlN}};
    const Execucao soInicia{{}, true, {}};
    const Execucao reabreEFecha{{}, true, {Gesto::FechaAMao}};
    const Execucao fechada{{}, false, {}};
    QTest::newRow("never opened") << std::vector<Execucao>{fechada, fechada};
    QTest::newRow("left open") << std::vector<Execucao>{abreENaoFecha, soInicia, soInicia};
    QTest::newRow("closed by hand") << std::vector<Execucao>{{{}, false, {Gesto::AbrePorCtrlN, Gesto::FechaAMao}},
                                                             fechada};
    QTest::newRow("reopened, then closed by hand") << std::vector<Execucao>{abreENaoFecha, reabreEFecha, fechada};
    QTest::newRow("closed and opened again")
        << std::vector<Execucao>{{{}, false, {Gesto::AbrePorCtrlN, Gesto::FechaAMao, Gesto::AbrePorCtrlN}}, soInicia};
    QTest::newRow("ended by a signal") << std::vector<Execucao>{{{}, false, {Gesto::AbrePorCtrlN}, Fim::Sinal},
                                                                soInicia};
    QTest::newRow("--passagens") << std::vector<Execucao>{{pedePassagens(), true, {}}, soInicia};
    QTest::newRow("--passagens, closed by hand")
        << std::vector<Execucao>{{pedePassagens(), true, {Gesto::FechaAMao}}, fechada};
    QTest::newRow("a file") << std::vector<Execucao>{{pedeArquivo(), true, {}}, soInicia};
    QTest::newRow("--passagens after closing by hand") << std::vector<Execucao>{
        {{}, false, {Gesto::AbrePorCtrlN, Gesto::FechaAMao}}, {pedePassagens(), true, {}}, soInicia};
}

void TestaJanelaLembrada::reabertura()
{
    QFETCH(std::vector<Execucao>, execucoes);
    for (std::size_t i = 0; i < execucoes.size(); ++i) {
        const Execucao &execucao = execucoes[i];
        ProgramaDeTeste s;
        s.programa().abreAoIniciar(execucao.pedido);
        QVERIFY2(passagensVisiveis() == execucao.abertaAoIniciar, qPrintable(QStringLiteral("run %1").arg(i + 1)));
        for (const Gesto gesto : execucao.gestos)
            faz(s, gesto);
        termina(s, execucao.fim);
        QCOMPARE(s.erros, QStringList());
        QCOMPARE(s.contexto().avisosDasConfiguracoes.resumo(), QString());
    }
}

// Edited by hand into something no boolean reads as: said once, and the
// window stays closed, as it does with nothing kept.
void TestaJanelaLembrada::valorGuardadoInvalido()
{
    QSettings().setValue(Chaves::PassagensAbertas, QStringLiteral("talvez"));
    ProgramaDeTeste s;
    s.programa().abreAoIniciar({});
    QVERIFY(!passagensVisiveis());
    QCOMPARE(s.contexto().avisosDasConfiguracoes.resumo(),
             QStringLiteral("Valores guardados inválidos, ignorados: passagens/aberta."));
}

int main(int argc, char *argv[])
{
    return executaSuite<TestaJanelaLembrada>(argc, argv);
}

#include "tst_janela_lembrada.moc"
