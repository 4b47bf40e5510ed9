// The passes window's element sets fetched from their sources, against a
// server of the suite's own on 127.0.0.1, the program's clock fixed at the
// sets' epoch and moved by the case: the progress and "Cancelar" in the
// status line, the sets taken only whole, a failure that keeps them, the
// 2-hour rule, the update as the window opens, and the sources' dialog.
#include "tests/rede/servidor_de_teste.h"
#include "tests/ui/apoio.h"
#include "ui/comum/chaves_das_configuracoes.h"
#include "ui/passagens/dialogo_fontes.h"
#include "ui/passagens/janela_passagens.h"
#include "ui/passagens/lista_passagens.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>
#include <QtTest>

#include <chrono>
#include <ctime>

namespace {

using namespace std::chrono_literals;

const QString Amadores = QStringLiteral(AMADORES);
const QString Caminho = QStringLiteral("/amateur.txt");
const Instante Inicio = leInstante("2024-04-09T12:00:00Z");

QByteArray conteudo(const QString &caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        qFatal("no %s", qPrintable(caminho));
    return arquivo.readAll();
}

QByteArray amadores()
{
    return conteudo(Amadores);
}

void guardaFontes(const QList<QUrl> &urls)
{
    QStringList textos;
    for (const QUrl &url : urls)
        textos << url.toString();
    QSettings().setValue(Chaves::FontesDeElementos, textos);
}

JanelaDasPassagens *janelaDasPassagens()
{
    for (QWidget *janela : QApplication::topLevelWidgets())
        if (auto *passagens = qobject_cast<JanelaDasPassagens *>(janela))
            return passagens;
    return nullptr;
}

// Ctrl+N on the main window with the program's clock at `*agora`, which
// the case may move on.
JanelaDasPassagens *abreProximas(ProgramaDeTeste &s, const Instante *agora)
{
    s.contexto().agora = [agora] { return *agora; };
    QTest::keyClick(s.principal(), Qt::Key_N, Qt::ControlModifier);
    JanelaDasPassagens *janela = janelaDasPassagens();
    if (!janela || !esperaAtiva(janela))
        qFatal("the passes window does not open");
    return janela;
}

QPushButton *botao(const JanelaDasPassagens *janela, const char *nome)
{
    return controle<QPushButton>(janela, QString::fromLatin1(nome));
}

QString situacao(const JanelaDasPassagens *janela)
{
    return controle<QStatusBar>(janela, QStringLiteral("situacao"))->currentMessage();
}

QStringList satelites(const JanelaDasPassagens *janela)
{
    const auto *lista = controle<QListWidget>(janela, QStringLiteral("satelites"));
    QStringList nomes;
    for (int i = 0; i < lista->count(); ++i)
        nomes << lista->item(i)->text();
    return nomes;
}

// Until the update under way ends: the button comes back with it.
bool esperaOFim(const JanelaDasPassagens *janela)
{
    QPushButton *atualizar = botao(janela, "atualizarElementos");
    return QTest::qWaitFor([atualizar] { return atualizar->isEnabled(); }, 10000);
}

// "Atualizar elementos" clicked, and the update run to its end.
bool atualiza(const JanelaDasPassagens *janela)
{
    QTest::mouseClick(botao(janela, "atualizarElementos"), Qt::LeftButton);
    return esperaOFim(janela);
}

const QStringList SatelitesDosAmadores = {QStringLiteral("ESTACAO-1"), QStringLiteral("SSO-CUBE-1"),
                                          QStringLiteral("FM-LEO-1"), QStringLiteral("LINEAR-1400-1"),
                                          QStringLiteral("ELIPTICO-1")};

} // namespace

class TestaAtualizacao : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void atualizaComProgressoNaLinhaDeSituacao();
    void falhaGuardaOsConjuntosEDizPorque_data();
    void falhaGuardaOsConjuntosEDizPorque();
    void cancelarGuardaOsConjuntos();
    void duasAtualizacoesEm2HorasFazemUmPedido();
    void atualizaAoAbrirSoElementosDeUmDia();
    void sateliteDoArquivoEDaFonteListadoUmaVez();
    void fontesMudadasNoDialogo();
    void transmissoresDeUmaFonteDaoAsDescidas();

private:
    Instante agora_ = Inicio;
};

// Times are said on the local clock: a zone away from UTC, with no summer
// time, shows a time taken as UTC.
void TestaAtualizacao::initTestCase()
{
    qputenv("TZ", "<-03>3");
    tzset();
}

void TestaAtualizacao::init()
{
    limpaConfiguracoes();
    agora_ = Inicio;
}

// While it runs, the bar and "Cancelar" show and the buttons that would
// start another wait; at its end the sets are listed, the line under the
// list says where they came from and how old they are, and the status line
// when the server may be asked again.
void TestaAtualizacao::atualizaComProgressoNaLinhaDeSituacao()
{
    ServidorDeTeste servidor;
    servidor.responde(Caminho, {200, amadores()});
    guardaFontes({servidor.url(Caminho)});
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreProximas(s, &agora_);
    QVERIFY(satelites(janela).isEmpty());
    QCOMPARE(texto(janela, QStringLiteral("idadeElementos")),
             QStringLiteral("127.0.0.1/amateur.txt: ainda não baixada"));

    QTest::mouseClick(botao(janela, "atualizarElementos"), Qt::LeftButton);
    QVERIFY(controle<QProgressBar>(janela, QStringLiteral("progresso"))->isVisible());
    QVERIFY(botao(janela, "cancelar")->isVisible());
    QVERIFY(!botao(janela, "fontes")->isEnabled());
    QCOMPARE(situacao(janela), QStringLiteral("Baixando elementos orbitais…"));
    QVERIFY(esperaOFim(janela));

    QVERIFY(controle<QProgressBar>(janela, QStringLiteral("progresso"))->isHidden());
    QVERIFY(botao(janela, "cancelar")->isHidden());
    QVERIFY(botao(janela, "fontes")->isEnabled());
    QCOMPARE(satelites(janela), SatelitesDosAmadores);
    QCOMPARE(texto(janela, QStringLiteral("idadeElementos")),
             QStringLiteral("127.0.0.1/amateur.txt: 5 conjuntos, elementos de hoje, atualizada há menos de 1 min"));
    QCOMPARE(situacao(janela),
             QStringLiteral("Elementos atualizados em 09/04/2024 09:00. Próxima atualização "
                            "possível a partir de 09/04/2024 11:00."));
    QVERIFY(controle<QLabel>(janela, QStringLiteral("mensagemElementos"))->isHidden());
    QVERIFY(s.erros.isEmpty());
}

void TestaAtualizacao::falhaGuardaOsConjuntosEDizPorque_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("corpo");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("HTTP 500") << 500 << amadores() << QStringLiteral("o servidor respondeu HTTP 500");
    QTest::newRow("HTML page") << 200 << QByteArray("<html><body>No GP data found</body></html>\n")
                               << QStringLiteral("o arquivo é uma página HTML, não elementos orbitais");
    QTest::newRow("no set") << 200 << QByteArray("No GP data found\n")
                            << QStringLiteral("o arquivo não traz nenhum conjunto de elementos");
}

// A source that fails keeps the sets it had, says why under the list, and
// the passes stay as they were.
void TestaAtualizacao::falhaGuardaOsConjuntosEDizPorque()
{
    QFETCH(int, status);
    QFETCH(QByteArray, corpo);
    QFETCH(QString, motivo);
    ServidorDeTeste servidor;
    servidor.responde(Caminho, {200, amadores()});
    const QUrl url = servidor.url(Caminho);
    guardaFontes({url});
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreProximas(s, &agora_);
    QVERIFY(atualiza(janela));
    const QStringList antes = satelites(janela);

    agora_ += 3h;
    servidor.responde(Caminho, {status, corpo});
    QVERIFY(atualiza(janela));

    QCOMPARE(servidor.pedidos(Caminho), 2);
    QCOMPARE(satelites(janela), antes);
    auto *mensagem = controle<QLabel>(janela, QStringLiteral("mensagemElementos"));
    QVERIFY(mensagem->isVisible());
    QCOMPARE(mensagem->text(),
             url.toDisplayString() + QStringLiteral(": ") + motivo
                 + QStringLiteral("\nOs elementos de antes continuam."));
    QVERIFY2(situacao(janela).startsWith(QStringLiteral("Nenhuma fonte pôde ser usada: os elementos de antes "
                                                        "continuam.")),
             qPrintable(situacao(janela)));
    QVERIFY(texto(janela, QStringLiteral("idadeElementos")).endsWith(QStringLiteral("atualizada há 3 h")));
}

// A server that never answers is left at the user's word: the sets and the
// buttons are as before.
void TestaAtualizacao::cancelarGuardaOsConjuntos()
{
    ServidorDeTeste servidor;
    Resposta muda(200, amadores());
    muda.modo = Resposta::Modo::Muda;
    servidor.responde(Caminho, muda);
    guardaFontes({servidor.url(Caminho)});
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreProximas(s, &agora_);

    QTest::mouseClick(botao(janela, "atualizarElementos"), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return servidor.pedidos(Caminho) == 1; }, 10000));
    QTest::mouseClick(botao(janela, "cancelar"), Qt::LeftButton);
    QVERIFY(esperaOFim(janela));

    QCOMPARE(situacao(janela), QStringLiteral("Atualização cancelada: os elementos de antes continuam."));
    QVERIFY(satelites(janela).isEmpty());
    QVERIFY(controle<QLabel>(janela, QStringLiteral("mensagemElementos"))->isHidden());
    QVERIFY(s.erros.isEmpty());
}

// CelesTrak's rule: within 2 hours the server is not asked again, and the
// status line says from when it may be.
void TestaAtualizacao::duasAtualizacoesEm2HorasFazemUmPedido()
{
    ServidorDeTeste servidor;
    servidor.responde(Caminho, {200, amadores(), "\"v1\""});
    guardaFontes({servidor.url(Caminho)});
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreProximas(s, &agora_);
    QVERIFY(atualiza(janela));

    agora_ += 1h;
    QVERIFY(atualiza(janela));
    QCOMPARE(servidor.pedidos(Caminho), 1);
    QVERIFY2(situacao(janela).startsWith(QStringLiteral("As fontes foram pedidas há menos de 2 horas")),
             qPrintable(situacao(janela)));
    QVERIFY(situacao(janela).contains(QStringLiteral("próxima atualização possível a partir de 09/04/2024"),
                                      Qt::CaseInsensitive));
    QVERIFY(controle<QLabel>(janela, QStringLiteral("mensagemElementos"))->isHidden());

    agora_ += 1h;
    QVERIFY(atualiza(janela));
    QCOMPARE(servidor.pedidos(Caminho), 2);
    QCOMPARE(servidor.cabecalho(Caminho, "If-None-Match"), QByteArray("\"v1\""));
    QCOMPARE(satelites(janela), SatelitesDosAmadores);
    QVERIFY(s.erros.isEmpty());
}

// On by default, the window fetches as it first shows when the sets were
// not found current for a day, and once per run; off, never.
void TestaAtualizacao::atualizaAoAbrirSoElementosDeUmDia()
{
    ServidorDeTeste servidor;
    servidor.responde(Caminho, {200, amadores()});
    const QUrl url = servidor.url(Caminho);
    const std::pair<std::chrono::hours, int> casos[] = {{0h, 1}, {23h, 1}, {25h, 2}};
    guardaFontes({url});
    QSettings().remove(Chaves::AtualizarAoAbrir);
    for (const auto &[depois, pedidos] : casos) {
        agora_ = Inicio + depois;
        ProgramaDeTeste s;
        JanelaDasPassagens *janela = abreProximas(s, &agora_);
        QVERIFY(esperaOFim(janela));
        QCOMPARE(servidor.pedidos(Caminho), pedidos);
        QCOMPARE(satelites(janela), SatelitesDosAmadores);
        janela->hide();
        QVERIFY(QTest::qWaitFor([janela] { return !janela->isVisible(); }));
        s.contexto().mostra(janela);
        QVERIFY(esperaOFim(janela));
        QCOMPARE(servidor.pedidos(Caminho), pedidos);
    }

    QSettings().setValue(Chaves::AtualizarAoAbrir, false);
    agora_ = Inicio + 72h;
    ProgramaDeTeste s;
    QVERIFY(botao(abreProximas(s, &agora_), "atualizarElementos")->isEnabled());
    QCOMPARE(servidor.pedidos(Caminho), 2);
}

// A satellite in the file and in a source is listed once, with the newer
// set: here the same sets, so the file's place and none twice.
void TestaAtualizacao::sateliteDoArquivoEDaFonteListadoUmaVez()
{
    ServidorDeTeste servidor;
    servidor.responde(Caminho, {200, amadores()});
    guardaFontes({servidor.url(Caminho)});
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreProximas(s, &agora_);
    janela->abreArquivo(Amadores);
    QVERIFY(atualiza(janela));

    QCOMPARE(satelites(janela), SatelitesDosAmadores);
    QCOMPARE(texto(janela, QStringLiteral("idadeElementos")),
             QStringLiteral("amateur.txt: 5 conjuntos, elementos de hoje\n"
                            "127.0.0.1/amateur.txt: 5 conjuntos, elementos de hoje, atualizada há menos de 1 min"));
}

// A URL that cannot be a source keeps the dialog open with the reason; a
// good one is kept for the next runs and fetched at once.
void TestaAtualizacao::fontesMudadasNoDialogo()
{
    ServidorDeTeste servidor;
    servidor.responde(Caminho, {200, amadores()});
    guardaFontes({});
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreProximas(s, &agora_);
    QCOMPARE(texto(janela, QStringLiteral("idadeElementos")), QStringLiteral("nenhum conjunto de elementos"));

    QTest::mouseClick(botao(janela, "fontes"), Qt::LeftButton);
    auto *dialogo = janela->findChild<DialogoFontes *>();
    QVERIFY(dialogo && QTest::qWaitForWindowExposed(dialogo));
    auto *lista = controle<QListWidget>(dialogo, QStringLiteral("fontes"));
    QCOMPARE(lista->count(), 0);
    QTest::mouseClick(controle<QPushButton>(dialogo, QStringLiteral("adicionar")), Qt::LeftButton);
    auto *edicao = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(edicao);
    QCOMPARE(edicao->text(), QStringLiteral("https://"));
    edicao->selectAll();
    QTest::keyClicks(edicao, QStringLiteral("ftp://127.0.0.1/amateur.txt"));
    QTest::keyClick(edicao, Qt::Key_Return);
    auto *botoes = controle<QDialogButtonBox>(dialogo, QStringLiteral("botoes"));
    QTest::mouseClick(botoes->button(QDialogButtonBox::Ok), Qt::LeftButton);

    QVERIFY(dialogo->isVisible());
    QCOMPARE(texto(dialogo, QStringLiteral("motivo")),
             QStringLiteral("ftp://127.0.0.1/amateur.txt: endereço não suportado: use http://, https:// ou file://"));
    lista->item(0)->setText(servidor.url(Caminho).toString());
    QTest::mouseClick(botoes->button(QDialogButtonBox::Ok), Qt::LeftButton);

    QVERIFY(!dialogo->isVisible());
    QCOMPARE(QSettings().value(Chaves::FontesDeElementos).toStringList(),
             QStringList{servidor.url(Caminho).toString()});
    QVERIFY(esperaOFim(janela));
    QCOMPARE(servidor.pedidos(Caminho), 1);
    QCOMPARE(satelites(janela), SatelitesDosAmadores);
    QVERIFY(s.erros.isEmpty());
}

// A source may hold SatNOGS DB's transmitters in place of sets: told by
// its content, they give the satellites their downlinks.
void TestaAtualizacao::transmissoresDeUmaFonteDaoAsDescidas()
{
    ServidorDeTeste servidor;
    servidor.responde(Caminho, {200, amadores()});
    const QString transmissores = QStringLiteral("/transmitters/");
    servidor.responde(transmissores, {200, conteudo(QStringLiteral(TRANSMISSORES))});
    guardaFontes({servidor.url(Caminho), servidor.url(transmissores)});
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreProximas(s, &agora_);
    auto *locator = controle<QLineEdit>(janela, QStringLiteral("locator"));
    digita(locator, QStringLiteral("GG66rm"));
    QTest::keyClick(locator, Qt::Key_Return);
    QVERIFY(atualiza(janela));

    QVERIFY2(texto(janela, QStringLiteral("idadeElementos"))
                 .endsWith(QStringLiteral("127.0.0.1/transmitters/: 6 transmissores, atualizada há menos de 1 min")),
             qPrintable(texto(janela, QStringLiteral("idadeElementos"))));
    esperaAsPassagens(janela);
    const QAbstractItemModel &lista = *controle<QTableView>(janela, QStringLiteral("passagens"))->model();
    QStringList descidasDoFmLeo;
    for (int linha = 0; linha < lista.rowCount(); ++linha)
        if (lista.index(linha, ListaDePassagens::Satelite).data().toString() == QStringLiteral("FM-LEO-1"))
            descidasDoFmLeo << lista.index(linha, ListaDePassagens::Descida).data().toString();
    QVERIFY(!descidasDoFmLeo.isEmpty());
    for (const QString &descida : descidasDoFmLeo)
        QCOMPARE(descida, QStringLiteral("437,250 MHz GMSK 9600 Bd, 27,0 dBm (presumida)"));
    QVERIFY(controle<QLabel>(janela, QStringLiteral("mensagemElementos"))->isHidden());
    QVERIFY(s.erros.isEmpty());
}

int main(int argc, char *argv[])
{
    return executaSuite<TestaAtualizacao>(argc, argv);
}

#include "tst_atualizacao.moc"
