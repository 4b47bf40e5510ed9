// The passes window on a fresh program per case, its clock fixed at the
// sets' epoch: its list against the command's report for the same inputs,
// the countdown's timer, the calendar and image export, bad element files
// and locators, what it remembers, what it follows, and a field left
// mid-edit as it goes.
#include "cli/opcoes_passagens.h"
#include "cli/pedido.h"
#include "tests/rede/fifo_de_teste.h"
#include "tests/ui/apoio.h"
#include "ui/comum/tabela_de_textos.h"
#include "ui/passagens/elementos_das_passagens.h"
#include "ui/passagens/exportacao_das_passagens.h"
#include "ui/passagens/janela_passagens.h"
#include "ui/passagens/lista_passagens.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTime>
#include <QTimeZone>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <cmath>
#include <ctime>

namespace {

const QString Amadores = QStringLiteral(AMADORES);
const QString Locator = QStringLiteral("GG66rm");
const QString Inicio = QStringLiteral("2024-04-09T12:00:00Z");

Instante instanteDe(const QString &texto)
{
    return leInstante(texto.toStdString());
}

JanelaDasPassagens *janelaDasPassagens()
{
    for (QWidget *janela : QApplication::topLevelWidgets()) {
        if (auto *passagens = qobject_cast<JanelaDasPassagens *>(janela))
            return passagens;
    }
    return nullptr;
}

// Ctrl+N on the main window, its clock fixed at the start before the window
// is first made, and the window once it is active.
JanelaDasPassagens *abreProximas(ProgramaDeTeste &s)
{
    s.contexto().agora = [] { return instanteDe(Inicio); };
    QTest::keyClick(s.principal(), Qt::Key_N, Qt::ControlModifier);
    JanelaDasPassagens *janela = janelaDasPassagens();
    if (!janela || !esperaAtiva(janela))
        qFatal("the passes window does not open");
    return janela;
}

void digitaLocator(JanelaDasPassagens *janela, const QString &locator)
{
    auto *campo = controle<QLineEdit>(janela, QStringLiteral("locator"));
    digita(campo, locator);
    QTest::keyClick(campo, Qt::Key_Return);
}

// The window open over GG66rm with the fixture's sets.
JanelaDasPassagens *abreComAmadores(ProgramaDeTeste &s)
{
    JanelaDasPassagens *janela = abreProximas(s);
    digitaLocator(janela, Locator);
    janela->abreArquivo(Amadores);
    return janela;
}

// The mode `chave` chosen in the window, as the user chooses it.
void escolheModo(JanelaDasPassagens *janela, const QString &chave)
{
    auto *modo = controle<QComboBox>(janela, QStringLiteral("modo"));
    escolhe(modo, modo->findData(chave));
}

QTableView *tabela(const JanelaDasPassagens *janela)
{
    return controle<QTableView>(janela, QStringLiteral("passagens"));
}

const ListaDePassagens &modeloDaLista(const JanelaDasPassagens *janela)
{
    const auto *ordenada = qobject_cast<const QSortFilterProxyModel *>(tabela(janela)->model());
    return dynamic_cast<const ListaDePassagens &>(*ordenada->sourceModel());
}

// The list as shown, row by row in the order shown.
QList<QStringList> linhasMostradas(const JanelaDasPassagens *janela)
{
    return celulasDoModelo(*tabela(janela)->model());
}

// The satellites' check list: each entry's text and whether it is ticked.
QStringList satelitesMostrados(const JanelaDasPassagens *janela)
{
    const auto *lista = controle<QListWidget>(janela, QStringLiteral("satelites"));
    QStringList entradas;
    for (int i = 0; i < lista->count(); ++i)
        entradas << lista->item(i)->text() + (lista->item(i)->checkState() == Qt::Checked ? " [x]" : " [ ]");
    return entradas;
}

QListWidgetItem *entradaDoSatelite(const JanelaDasPassagens *janela, const QString &nome)
{
    const auto *lista = controle<QListWidget>(janela, QStringLiteral("satelites"));
    const QList<QListWidgetItem *> achadas = lista->findItems(nome, Qt::MatchExactly);
    if (achadas.size() != 1)
        qFatal("no single entry %s in the satellites' list", qPrintable(nome));
    return achadas.constFirst();
}

// Each cell of column `coluna` of the list that the view, in bold, as it
// shows the pass under way and the next, would cut: "row: text, needs n px
// of m". The width a cell needs is its delegate's size hint, as the view
// asks it, and the grid line the cell leaves.
QStringList celulasCortadasEmNegrito(const JanelaDasPassagens *janela, int coluna)
{
    // The option the view gives its delegate is the view's to make.
    struct Vista : QTableView {
        using QTableView::initViewItemOption;
    };
    const QTableView *vista = tabela(janela);
    QStyleOptionViewItem opcao;
    (vista->*&Vista::initViewItemOption)(&opcao);
    opcao.font.setBold(true);
    opcao.fontMetrics = QFontMetrics(opcao.font);
    const int largura = vista->columnWidth(coluna);
    QStringList cortadas;
    for (int l = 0; l < vista->model()->rowCount(); ++l) {
        const QModelIndex celula = vista->model()->index(l, coluna);
        const int precisa =
            vista->itemDelegateForIndex(celula)->sizeHint(opcao, celula).width() + (vista->showGrid() ? 1 : 0);
        if (precisa > largura)
            cortadas << QStringLiteral("%1: %2, needs %3 px of %4")
                            .arg(l)
                            .arg(celula.data().toString())
                            .arg(precisa)
                            .arg(largura);
    }
    if (largura < vista->horizontalHeader()->sectionSizeHint(coluna))
        cortadas << QStringLiteral("the title");
    return cortadas;
}

QDateTime local(const QJsonValue &instante)
{
    return QDateTime::fromString(instante.toString(), Qt::ISODateWithMs).toLocalTime();
}

QString hora(const QJsonValue &instante)
{
    return local(instante).toString(QStringLiteral("HH:mm:ss"));
}

// "12:34", or "1:02:03" from an hour on.
QString duracao(double segundos)
{
    const int inteiros = static_cast<int>(std::lround(segundos));
    const QTime tempo = QTime(0, 0).addSecs(inteiros);
    return tempo.toString(inteiros < 3600 ? QStringLiteral("mm:ss") : QStringLiteral("H:mm:ss"));
}

// downlink-calc --passes --json over GG66rm with the fixture's sets from the
// fixed start, run in process with `extras` added.
QJsonObject relatorioDoComando(const QStringList &extras = {})
{
    const QStringList argumentos = QStringList{QStringLiteral("downlink-calc"), QStringLiteral("--passes"),
                                               QStringLiteral("--locator"),     Locator,
                                               QStringLiteral("--tle"),         Amadores,
                                               QStringLiteral("--start"),       Inicio,
                                               QStringLiteral("--json")}
        + extras;
    const SaidaDasPassagens saida = passagensPedidas(leLinhaDeComando(argumentos).opcoes, ',', false);
    if (saida.falhou)
        qFatal("the command failed: %s", saida.erro.value_or("a satellite's error").c_str());
    return QJsonDocument::fromJson(QByteArray::fromStdString(saida.relatorio)).object();
}

// The columns the command's report fixes, as the list shows them: the
// satellite, the date and time of AOS, the duration, the copy interval (the
// times of its first and last instant) and, when copiable, the margin.
QList<QStringList> linhasDoComando(const QJsonObject &relatorio)
{
    QList<QStringList> linhas;
    for (const QJsonValue &valor : relatorio[QStringLiteral("passagens")].toArray()) {
        const QJsonObject p = valor.toObject();
        const QJsonValue aos = p[QStringLiteral("aos")][QStringLiteral("instante")];
        const QJsonValue copia = p[QStringLiteral("copia")];
        QString margem;
        if (!copia.isNull()) {
            const double m = copia[QStringLiteral("margemMaxima")].toDouble();
            margem = QStringLiteral("%1%2 dB").arg(
                m < 0 ? QStringLiteral("−") : QStringLiteral("+"),
                QString::number(std::fabs(m), 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')));
        }
        linhas << QStringList{p[QStringLiteral("satelite")].toString(),
                              local(aos).toString(QStringLiteral("dd/MM/yyyy")),
                              hora(aos),
                              duracao(p[QStringLiteral("duracao")].toDouble()),
                              copia.isNull()
                                  ? QStringLiteral("não copiável")
                                  : QStringLiteral("de %1 a %2")
                                        .arg(hora(copia[QStringLiteral("de")]), hora(copia[QStringLiteral("ate")])),
                              margem};
    }
    return linhas;
}

// The same columns of the window's list; the margin of a pass not copiable
// is left out, as the report has none.
QList<QStringList> linhasDaJanela(const JanelaDasPassagens *janela)
{
    QList<QStringList> linhas;
    for (const QStringList &celulas : linhasMostradas(janela)) {
        const bool copiavel = celulas[ListaDePassagens::Copia] != QStringLiteral("não copiável");
        linhas << QStringList{
            celulas[ListaDePassagens::Satelite], celulas[ListaDePassagens::Data],
            celulas[ListaDePassagens::Aos],      celulas[ListaDePassagens::Duracao],
            celulas[ListaDePassagens::Copia],    copiavel ? celulas[ListaDePassagens::Margem] : QString()};
    }
    return linhas;
}

// An iCalendar file's content lines: each ended by CRLF and at most 75
// octets, folded lines joined again. Empty when a line breaks the rules.
QStringList linhasDoCalendario(const QByteArray &bytes, QString &falha)
{
    QStringList linhas;
    qsizetype inicio = 0;
    while (inicio < bytes.size()) {
        const qsizetype fim = bytes.indexOf("\r\n", inicio);
        if (fim < 0) {
            falha = QStringLiteral("a line without CRLF at octet %1").arg(inicio);
            return {};
        }
        const QByteArray linha = bytes.mid(inicio, fim - inicio);
        if (linha.size() > 75 || linha.contains('\n') || linha.contains('\r')) {
            falha = QStringLiteral("a bad line: %1").arg(QString::fromUtf8(linha));
            return {};
        }
        if (linha.startsWith(' ') || linha.startsWith('\t'))
            linhas.last() += QString::fromUtf8(linha.mid(1));
        else
            linhas << QString::fromUtf8(linha);
        inicio = fim + 2;
    }
    return linhas;
}

// "20240409T183012Z" in local time, to the second.
QString horaDoCalendario(const QString &valor)
{
    QDateTime utc = QDateTime::fromString(valor, QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    utc.setTimeZone(QTimeZone::utc());
    return utc.toLocalTime().toString(QStringLiteral("HH:mm:ss"));
}

QByteArray conteudo(const QString &arquivo)
{
    QFile entrada(arquivo);
    if (!entrada.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(arquivo));
    return entrada.readAll();
}

void grava(const QString &arquivo, const QByteArray &bytes)
{
    QFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly) || saida.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(arquivo));
}

// The fixture's sets in the opposite order, as another file may hold them.
QByteArray amadoresAoContrario()
{
    const QList<QByteArray> linhas = conteudo(Amadores).trimmed().split('\n');
    QByteArray invertido;
    for (qsizetype i = linhas.size() - 3; i >= 0; i -= 3)
        invertido += linhas[i] + '\n' + linhas[i + 1] + '\n' + linhas[i + 2] + '\n';
    return invertido;
}

// `linha` (line 1 or 2 of a set) under another catalogue number, its
// checksum worked again: each digit counts, a minus sign counts 1.
QByteArray comOutroCatalogo(QByteArray linha, const QByteArray &numero)
{
    linha.replace(2, 5, numero);
    int soma = 0;
    for (qsizetype i = 0; i < 68; ++i)
        soma += linha[i] == '-' ? 1 : (linha[i] >= '0' && linha[i] <= '9' ? linha[i] - '0' : 0);
    linha[68] = static_cast<char>('0' + soma % 10);
    return linha;
}

enum class Escondida { PorEsc, Minimizada };

enum class ArquivoRuim { Ausente, Pasta, Fifo, Binario, Grande, SemConjuntos, SoTexto, Pagina };

} // namespace

Q_DECLARE_METATYPE(Escondida)
Q_DECLARE_METATYPE(ArquivoRuim)

class TestaPassagens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void listaIgualAoComando_data();
    void listaIgualAoComando();
    void colunaDaCopiaCabeEmNegrito_data();
    void colunaDaCopiaCabeEmNegrito();
    void contagemSoComAJanelaExposta_data();
    void contagemSoComAJanelaExposta();
    void calendarioUmEventoPorPassagemCopiavel();
    void calendarioDeSatelitesDeMesmoNomeComControles();
    void calendarioSemPassagemCopiavelRecusado_data();
    void calendarioSemPassagemCopiavelRecusado();
    void arquivoRuimMantemOsConjuntos_data();
    void arquivoRuimMantemOsConjuntos();
    void fifoGuardadoNaoPrendeAAbertura();
    void primeiraVezPedeOLocator();
    void estacaoEArquivoLembrados();
    void sateliteDesmarcadoSaiSemRecalcular();
    void sateliteDeForaPeloNumeroDeCatalogo();
    void teclaNaPrincipalReavaliaAsPassagens();
    void cadaSateliteJulgadoPeloSeuRadio();
    void radioDoSateliteEBandasLembrados();
    void valorGuardadoInutilizavelDitoEDeVoltaAoUsual_data();
    void valorGuardadoInutilizavelDitoEDeVoltaAoUsual();
    void tabelaDePassosDaPassagemEscolhida();
    void modoEHorasComoOComandoELembrados();
    void imagemSoDaPassagemEscolhida();
    void campoEmEdicaoQuandoAJanelaVai_data();
    void campoEmEdicaoQuandoAJanelaVai();
};

// The list's times are local: a zone away from UTC, with no summer time,
// shows a time or date taken as UTC.
void TestaPassagens::initTestCase()
{
    qputenv("TZ", "<-03>3");
    tzset();
}

// Each case starts with no settings kept.
void TestaPassagens::init()
{
    limpaConfiguracoes();
}

void TestaPassagens::listaIgualAoComando_data()
{
    QTest::addColumn<QString>("modo");
    QTest::newRow("default mode, SSB") << QString();
    QTest::newRow("FM, some passes not copiable") << QStringLiteral("fm");
}

// Same passes in the same order, satellites, times to the second in local
// time, copy intervals and margins as the command's report.
void TestaPassagens::listaIgualAoComando()
{
    QFETCH(QString, modo);
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreComAmadores(s);
    if (!modo.isEmpty())
        escolheModo(janela, modo);
    const QList<QStringList> esperadas =
        linhasDoComando(relatorioDoComando(modo.isEmpty() ? QStringList() : QStringList{"--mode", modo}));
    QVERIFY(esperadas.size() > 10);
    QCOMPARE(linhasDaJanela(janela), esperadas);
    QVERIFY(s.erros.isEmpty());
}

void TestaPassagens::colunaDaCopiaCabeEmNegrito_data()
{
    QTest::addColumn<QString>("modo");
    QTest::newRow("default mode, SSB") << QString();
    QTest::newRow("FM, some passes not copiable") << QStringLiteral("fm");
}

// Every copy interval and margin fits its column in bold, also after a
// keystroke in the main window judges the passes again: "de 10:04:15 a …"
// was cut on the bold rows, the column a pixel short of what the view's
// text line needs (its width rounded up, and the ink of a final 4). The
// window's extra width goes to the last column, the downlink's
// description, and leaves the copy and margin columns as they are.
void TestaPassagens::colunaDaCopiaCabeEmNegrito()
{
    QFETCH(QString, modo);
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreComAmadores(s);
    if (!modo.isEmpty())
        escolheModo(janela, modo);
    QVERIFY(linhasMostradas(janela).size() > 10);
    for (const int coluna : {ListaDePassagens::Copia, ListaDePassagens::Margem}) {
        const QStringList cortadas = celulasCortadasEmNegrito(janela, coluna);
        QVERIFY2(cortadas.isEmpty(), qPrintable(cortadas.join(QStringLiteral("; "))));
    }

    QVERIFY(ativa(s.principal()));
    digita(controle<QLineEdit>(s.principal(), QStringLiteral("Edit8")), QStringLiteral("14"));
    QCoreApplication::processEvents();
    for (const int coluna : {ListaDePassagens::Copia, ListaDePassagens::Margem}) {
        const QStringList cortadas = celulasCortadasEmNegrito(janela, coluna);
        QVERIFY2(cortadas.isEmpty(), qPrintable(cortadas.join(QStringLiteral("; "))));
    }

    const QTableView *vista = tabela(janela);
    QList<int> larguras;
    for (int c = 0; c < ListaDePassagens::NumeroDeColunas; ++c)
        larguras << vista->columnWidth(c);
    janela->resize(janela->width() + 400, janela->height());
    QCoreApplication::processEvents();
    for (int c = 0; c < ListaDePassagens::Descida; ++c)
        QCOMPARE(vista->columnWidth(c), larguras[c]);
    QVERIFY(vista->columnWidth(ListaDePassagens::Descida) > larguras[ListaDePassagens::Descida]);
    QVERIFY(s.erros.isEmpty());
}

void TestaPassagens::contagemSoComAJanelaExposta_data()
{
    QTest::addColumn<Escondida>("como");
    QTest::newRow("Esc") << Escondida::PorEsc;
    QTest::newRow("minimised") << Escondida::Minimizada;
}

// The countdown names the next pass and its time to AOS, moves on with the
// clock at each tick, and its timer runs only while the window is exposed.
void TestaPassagens::contagemSoComAJanelaExposta()
{
    QFETCH(Escondida, como);
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreComAmadores(s);
    const QList<QTimer *> timers = janela->findChildren<QTimer *>(Qt::FindDirectChildrenOnly);
    QCOMPARE(timers.size(), 1);
    QTimer *relogio = timers.constFirst();
    QVERIFY(QTest::qWaitForWindowExposed(janela));
    QTRY_VERIFY(relogio->isActive());

    const ListaDePassagens &lista = modeloDaLista(janela);
    QVERIFY(lista.proxima() >= 0);
    const Instante aos = lista.geometria(lista.proxima()).passagem.aos.instante;
    const QString nome = lista.nomeDoSatelite(lista.proxima());
    // From the second the clock shows to the second the AOS column shows.
    const auto contagem = [&](Instante agora) {
        const auto segundo = [](Instante t) { return std::chrono::floor<std::chrono::seconds>(t.time_since_epoch()); };
        const auto falta = static_cast<int>((segundo(aos) - segundo(agora)).count());
        return QStringLiteral("próxima: %1 em %2").arg(nome, QTime(0, 0).addSecs(falta).toString("HH:mm:ss"));
    };
    QCOMPARE(texto(janela, QStringLiteral("contagem")), contagem(instanteDe(Inicio)));
    const Instante depois = instanteDe(Inicio) + std::chrono::seconds(61);
    s.contexto().agora = [depois] { return depois; };
    dispara(relogio);
    QCOMPARE(texto(janela, QStringLiteral("contagem")), contagem(depois));

    if (como == Escondida::PorEsc)
        QTest::keyClick(janela, Qt::Key_Escape);
    else
        janela->showMinimized();
    // QSKIP with no further argument is refused by clang's -Wpedantic; this
    // is what it stands for.
    if (como == Escondida::Minimizada && !QTest::qWaitFor([janela] { return !janela->windowHandle()->isExposed(); })) {
        QTest::qSkip("this platform leaves a minimised window exposed", __FILE__, __LINE__);
        return;
    }
    QTRY_VERIFY(!relogio->isActive());

    janela->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(janela));
    QTRY_VERIFY(relogio->isActive());
    QVERIFY(s.erros.isEmpty());
}

// Every line ends in CRLF within 75 octets; unfolded, the file holds one
// event per copiable pass of the list, starting when its copy starts.
void TestaPassagens::calendarioUmEventoPorPassagemCopiavel()
{
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreComAmadores(s);
    escolheModo(janela, QStringLiteral("fm"));
    const QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("passagens.ics"));
    QCOMPARE(janela->exportacao().exportaCalendario(arquivo), std::nullopt);

    QString falha;
    const QStringList linhas = linhasDoCalendario(conteudo(arquivo), falha);
    QVERIFY2(falha.isEmpty(), qPrintable(falha));
    QCOMPARE(linhas.constFirst(), QStringLiteral("BEGIN:VCALENDAR"));
    QCOMPARE(linhas.constLast(), QStringLiteral("END:VCALENDAR"));
    QStringList eventos;
    QString inicio;
    for (const QString &linha : linhas) {
        if (linha.startsWith(QLatin1String("DTSTART:")))
            inicio = horaDoCalendario(linha.mid(8));
        else if (linha.startsWith(QLatin1String("SUMMARY:")))
            eventos << linha.mid(8).section(QStringLiteral("\\,"), 0, 0) + ' ' + inicio;
    }
    QCOMPARE(linhas.count(QStringLiteral("BEGIN:VEVENT")), eventos.size());
    QCOMPARE(linhas.count(QStringLiteral("END:VEVENT")), eventos.size());

    QStringList copiaveis;
    for (const QStringList &celulas : linhasMostradas(janela)) {
        const QString copia = celulas[ListaDePassagens::Copia];
        if (copia.startsWith(QLatin1String("de ")))
            copiaveis << celulas[ListaDePassagens::Satelite] + ' ' + copia.section(QLatin1Char(' '), 1, 1);
    }
    QVERIFY(!copiaveis.isEmpty());
    QVERIFY2(copiaveis.size() < linhasMostradas(janela).size(), "every pass copiable: none left out");
    QCOMPARE(eventos, copiaveis);
}

// Two sets of one name over the same minutes, as objects launched together
// ("TBA") or one set twice under two numbers: the UIDs came from the name
// and the minute, and a calendar keeps one event per UID. Each pass is now
// an event of its own, and the name's control characters reach SUMMARY as
// U+FFFD.
void TestaPassagens::calendarioDeSatelitesDeMesmoNomeComControles()
{
    const QList<QByteArray> linhas = conteudo(Amadores).split('\n');
    const QByteArray nome("TBA\x1b]0;x\x07");
    const QTemporaryDir pasta;
    const QString arquivoTle = pasta.filePath(QStringLiteral("tba.tle"));
    grava(arquivoTle,
          nome + '\n' + linhas[1] + '\n' + linhas[2] + '\n' + nome + '\n' + comOutroCatalogo(linhas[1], "90009") + '\n'
              + comOutroCatalogo(linhas[2], "90009") + '\n');
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreProximas(s);
    digitaLocator(janela, Locator);
    janela->abreArquivo(arquivoTle);
    QCOMPARE(satelitesMostrados(janela).size(), 2);
    escolheModo(janela, QStringLiteral("fm"));
    qsizetype copiaveis = 0;
    for (const QStringList &celulas : linhasMostradas(janela))
        copiaveis += celulas[ListaDePassagens::Copia].startsWith(QLatin1String("de ")) ? 1 : 0;
    QVERIFY(copiaveis >= 2);

    const QString arquivo = pasta.filePath(QStringLiteral("passagens.ics"));
    QCOMPARE(janela->exportacao().exportaCalendario(arquivo), std::nullopt);
    QString falha;
    const QStringList linhasDoArquivo = linhasDoCalendario(conteudo(arquivo), falha);
    QVERIFY2(falha.isEmpty(), qPrintable(falha));
    QSet<QString> uids;
    qsizetype resumos = 0;
    for (const QString &linha : linhasDoArquivo) {
        if (linha.startsWith(QLatin1String("UID:")))
            uids.insert(linha);
        if (!linha.startsWith(QLatin1String("SUMMARY:")))
            continue;
        ++resumos;
        QVERIFY2(linha.startsWith(QStringLiteral("SUMMARY:TBA\uFFFD]0\\;x\uFFFD\\, ")), qPrintable(linha));
    }
    QCOMPARE(resumos, copiaveis);
    QCOMPARE(uids.size(), copiaveis);
    QVERIFY(s.erros.isEmpty());
}

void TestaPassagens::calendarioSemPassagemCopiavelRecusado_data()
{
    QTest::addColumn<bool>("semSatelites");
    QTest::newRow("threshold over every pass") << false;
    QTest::newRow("every satellite left out") << true;
}

// With no copiable pass in the list the export says why and writes nothing.
void TestaPassagens::calendarioSemPassagemCopiavelRecusado()
{
    QFETCH(bool, semSatelites);
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreComAmadores(s);
    if (semSatelites) {
        auto *lista = controle<QListWidget>(janela, QStringLiteral("satelites"));
        for (int i = 0; i < lista->count(); ++i)
            lista->item(i)->setCheckState(Qt::Unchecked);
        QCOMPARE(linhasMostradas(janela).size(), 0);
    } else {
        escolheModo(janela, QStringLiteral("outro"));
        auto *cn0 = controle<QLineEdit>(janela, QStringLiteral("cn0"));
        digita(cn0, QStringLiteral("100"));
        QTest::keyClick(cn0, Qt::Key_Return);
        const QList<QStringList> linhas = linhasMostradas(janela);
        QVERIFY(!linhas.isEmpty());
        for (const QStringList &celulas : linhas)
            QCOMPARE(celulas[ListaDePassagens::Copia], QStringLiteral("não copiável"));
    }
    const QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("passagens.ics"));
    const std::optional<QString> falha = janela->exportacao().exportaCalendario(arquivo);
    QVERIFY(falha);
    QVERIFY2(falha->contains(QStringLiteral("nenhuma passagem da lista é copiável")), qPrintable(*falha));
    QVERIFY(!QFileInfo::exists(arquivo));
    QVERIFY(s.erros.isEmpty());
    QVERIFY(s.avisos.isEmpty());
}

void TestaPassagens::arquivoRuimMantemOsConjuntos_data()
{
    QTest::addColumn<ArquivoRuim>("arquivo");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("missing") << ArquivoRuim::Ausente << "o arquivo não existe";
    QTest::newRow("folder") << ArquivoRuim::Pasta << "é uma pasta";
    // mkfifo f; downlink f: opened, it held the window until someone wrote.
    QTest::newRow("FIFO") << ArquivoRuim::Fifo << "não é um arquivo comum";
    QTest::newRow("binary") << ArquivoRuim::Binario << "não é de texto";
    QTest::newRow("over 16 MB") << ArquivoRuim::Grande << "passa de 16 MB";
    QTest::newRow("no sets") << ArquivoRuim::SemConjuntos << "nenhum conjunto de elementos";
    QTest::newRow("text that is no sets")
        << ArquivoRuim::SoTexto << "nenhum conjunto de elementos do arquivo se lê (linha 1:";
    QTest::newRow("a web page saved in its place")
        << ArquivoRuim::Pagina << "o arquivo é uma página HTML, não elementos orbitais";
}

// The window says what is wrong with the file, and its sets, check list and
// passes stay as they were.
void TestaPassagens::arquivoRuimMantemOsConjuntos()
{
    QFETCH(ArquivoRuim, arquivo);
    QFETCH(QString, motivo);
    const QTemporaryDir pasta;
    QString caminho = pasta.filePath(QStringLiteral("elementos.tle"));
    FifoDeTeste fifo;
    switch (arquivo) {
    case ArquivoRuim::Ausente:
        break;
    case ArquivoRuim::Pasta:
        caminho = pasta.path();
        break;
    case ArquivoRuim::Fifo:
        QVERIFY(fifo.criado());
        caminho = fifo.caminho();
        break;
    case ArquivoRuim::Binario:
        grava(caminho, conteudo(Amadores).replace('\n', QByteArray("\n\0", 2)));
        break;
    case ArquivoRuim::Grande:
        grava(caminho, conteudo(Amadores).leftJustified(static_cast<qsizetype>(TamanhoMaximoDosConjuntos) + 1, '\n'));
        break;
    case ArquivoRuim::SemConjuntos:
        grava(caminho, "\n  \n\t\n");
        break;
    case ArquivoRuim::SoTexto:
        grava(caminho, "No GP data found\n");
        break;
    case ArquivoRuim::Pagina:
        grava(caminho, "<html><body>No GP data found</body></html>\n");
        break;
    }
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreComAmadores(s);
    const QList<QStringList> passagens = linhasMostradas(janela);
    const QStringList satelites = satelitesMostrados(janela);
    QVERIFY(!passagens.isEmpty());
    QVERIFY(controle<QLabel>(janela, QStringLiteral("mensagemElementos"))->isHidden());

    janela->abreArquivo(caminho);
    auto *mensagem = controle<QLabel>(janela, QStringLiteral("mensagemElementos"));
    QVERIFY(mensagem->isVisible());
    QVERIFY2(mensagem->text().contains(motivo), qPrintable(mensagem->text()));
    QVERIFY2(mensagem->text().contains(QDir::toNativeSeparators(caminho)), qPrintable(mensagem->text()));
    QCOMPARE(linhasMostradas(janela), passagens);
    QCOMPARE(satelitesMostrados(janela), satelites);
    QVERIFY(!fifo.foiAbertoParaLer());
    QVERIFY(s.erros.isEmpty());
}

// The file kept from the last run, a FIFO since: the window opens, says so,
// and never opened it.
void TestaPassagens::fifoGuardadoNaoPrendeAAbertura()
{
    FifoDeTeste fifo;
    QVERIFY(fifo.criado());
    QSettings().setValue(QStringLiteral("passagens/arquivo"), fifo.caminho());
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreProximas(s);
    auto *mensagem = controle<QLabel>(janela, QStringLiteral("mensagemElementos"));
    QVERIFY(mensagem->isVisible());
    QVERIFY2(mensagem->text().contains(QStringLiteral("não é um arquivo comum")), qPrintable(mensagem->text()));
    QVERIFY(!fifo.foiAbertoParaLer());
    QVERIFY(s.erros.isEmpty());
}

// With no station kept the locator takes the keys first; a locator and
// Enter list the passes at once. A locator that does not read leaves its
// message, the passes and the text typed.
void TestaPassagens::primeiraVezPedeOLocator()
{
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreProximas(s);
    auto *locator = controle<QLineEdit>(janela, QStringLiteral("locator"));
    QCOMPARE(QApplication::focusWidget(), locator);
    janela->abreArquivo(Amadores);
    QCOMPARE(linhasMostradas(janela).size(), 0);

    QTest::keyClicks(QApplication::focusWidget(), Locator);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    const QList<QStringList> passagens = linhasMostradas(janela);
    QCOMPARE(linhasDaJanela(janela), linhasDoComando(relatorioDoComando()));
    QVERIFY(controle<QLabel>(janela, QStringLiteral("mensagemEstacao"))->isHidden());

    digitaLocator(janela, QStringLiteral("ZZ99"));
    auto *mensagem = controle<QLabel>(janela, QStringLiteral("mensagemEstacao"));
    QVERIFY(mensagem->isVisible());
    QVERIFY2(mensagem->text().startsWith(QStringLiteral("Estação não mudou: ")), qPrintable(mensagem->text()));
    QCOMPARE(locator->text(), QStringLiteral("ZZ99"));
    QCOMPARE(linhasMostradas(janela), passagens);
    QVERIFY(s.erros.isEmpty());
}

// A program started again with the same settings opens the window on the
// station and the file of the last run, with the same passes.
void TestaPassagens::estacaoEArquivoLembrados()
{
    QList<QStringList> passagens;
    QStringList satelites;
    {
        ProgramaDeTeste s;
        JanelaDasPassagens *janela = abreComAmadores(s);
        passagens = linhasMostradas(janela);
        satelites = satelitesMostrados(janela);
    }
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreProximas(s);
    QCOMPARE(texto(janela, QStringLiteral("locator")), Locator);
    QCOMPARE(satelitesMostrados(janela), satelites);
    QCOMPARE(linhasMostradas(janela), passagens);
    QVERIFY(!passagens.isEmpty());
    QVERIFY(s.erros.isEmpty());
}

// Unticked, a satellite's passes leave the list and the others stay, from
// the geometry already worked out; the choice is kept by name, into
// another file that lists the sets in another order.
void TestaPassagens::sateliteDesmarcadoSaiSemRecalcular()
{
    const QString fora = QStringLiteral("SSO-CUBE-1");
    const auto semOSatelite = [&fora](QList<QStringList> linhas) {
        linhas.removeIf([&fora](const QStringList &celulas) { return celulas[ListaDePassagens::Satelite] == fora; });
        return linhas;
    };
    const QTemporaryDir pasta;
    const QString aoContrario = pasta.filePath(QStringLiteral("ao_contrario.tle"));
    grava(aoContrario, amadoresAoContrario());
    QList<QStringList> restantes;
    {
        ProgramaDeTeste s;
        JanelaDasPassagens *janela = abreComAmadores(s);
        const QList<QStringList> todas = linhasMostradas(janela);
        restantes = semOSatelite(todas);
        QVERIFY(!restantes.isEmpty() && restantes.size() < todas.size());
        const GeometriaDaPassagem *geometria = &modeloDaLista(janela).geometria(0);
        QVERIFY(modeloDaLista(janela).nomeDoSatelite(0) != fora);
        // Where a satellite is looked up by number.
        QCOMPARE(entradaDoSatelite(janela, fora)->toolTip(), QStringLiteral("catálogo 90001, 2024-001B"));

        entradaDoSatelite(janela, fora)->setCheckState(Qt::Unchecked);
        QCOMPARE(linhasMostradas(janela), restantes);
        QCOMPARE(&modeloDaLista(janela).geometria(0), geometria);
        janela->abreArquivo(aoContrario);
        QCOMPARE(entradaDoSatelite(janela, fora)->checkState(), Qt::Unchecked);
        QCOMPARE(linhasMostradas(janela), restantes);
    }
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreProximas(s);
    QCOMPARE(entradaDoSatelite(janela, fora)->checkState(), Qt::Unchecked);
    QCOMPARE(linhasMostradas(janela), restantes);
    entradaDoSatelite(janela, fora)->setCheckState(Qt::Checked);
    QVERIFY(semOSatelite(linhasMostradas(janela)) == restantes && linhasMostradas(janela).size() > restantes.size());
    QVERIFY(s.erros.isEmpty());
}

// A satellite left out stays out under a new name in a newer file: it is
// kept by its catalogue number. A name kept by an older run still counts,
// and becomes the number when the box changes.
void TestaPassagens::sateliteDeForaPeloNumeroDeCatalogo()
{
    const QString chave = QStringLiteral("passagens/excluidos");
    const QTemporaryDir pasta;
    const QString renomeado = pasta.filePath(QStringLiteral("renomeado.tle"));
    grava(renomeado, conteudo(Amadores).replace("SSO-CUBE-1\n", "SSO-CUBE-1 NOVO\n"));
    ProgramaDeTeste s;
    QSettings().setValue(chave, QStringList{QStringLiteral("SSO-CUBE-1")});
    JanelaDasPassagens *janela = abreComAmadores(s);
    QListWidgetItem *deFora = entradaDoSatelite(janela, QStringLiteral("SSO-CUBE-1"));
    QCOMPARE(deFora->checkState(), Qt::Unchecked);
    deFora->setCheckState(Qt::Checked);
    deFora->setCheckState(Qt::Unchecked);
    QCOMPARE(QSettings().value(chave).toStringList(), QStringList{QStringLiteral("90001")});

    janela->abreArquivo(renomeado);
    QCOMPARE(entradaDoSatelite(janela, QStringLiteral("SSO-CUBE-1 NOVO"))->checkState(), Qt::Unchecked);
    QVERIFY(s.erros.isEmpty());
}

// A keystroke in the main window's EIRP judges the listed passes again:
// their copy intervals and margins are the command's for the new EIRP.
void TestaPassagens::teclaNaPrincipalReavaliaAsPassagens()
{
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreComAmadores(s);
    const QList<QStringList> antes = linhasDaJanela(janela);
    QVERIFY(ativa(s.principal()));
    digita(controle<QLineEdit>(s.principal(), QStringLiteral("Edit8")), QStringLiteral("-7"));
    const QList<QStringList> esperadas = linhasDoComando(relatorioDoComando({QStringLiteral("--eirp=-7")}));
    QVERIFY(esperadas != antes);
    QTRY_COMPARE(linhasDaJanela(janela), esperadas);
    QVERIFY(s.erros.isEmpty());
}

// The satellites of the built-in list by their own downlinks, whatever the
// main window's frequency and EIRP; AO-7 copiable only in sunlight.
void TestaPassagens::cadaSateliteJulgadoPeloSeuRadio()
{
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreProximas(s);
    digitaLocator(janela, Locator);
    janela->abreArquivo(QStringLiteral(EMBUTIDOS));
    const QMap<QString, QString> descidas = {
        {QStringLiteral("ISS (ZARYA)"), QStringLiteral("145,800 MHz FM (voz), 36,0 dBm")},
        {QStringLiteral("SO-50"), QStringLiteral("436,795 MHz FM (voz), 24,0 dBm")},
        {QStringLiteral("AO-7"), QStringLiteral("145,925–145,975 MHz transponder linear, SSB (voz), 33,0 dBm")},
        {QStringLiteral("FO-29"), QStringLiteral("435,800–435,900 MHz transponder linear, SSB (voz), 27,0 dBm")}};
    const auto vereditos = [janela] {
        QList<QStringList> linhas;
        for (const QStringList &celulas : linhasMostradas(janela))
            linhas << QStringList{celulas[ListaDePassagens::Satelite], celulas[ListaDePassagens::Sol],
                                  celulas[ListaDePassagens::Copia], celulas[ListaDePassagens::Margem],
                                  celulas[ListaDePassagens::Descida]};
        return linhas;
    };
    const QList<QStringList> antes = vereditos();
    QVERIFY(antes.size() > 4);
    bool ao7NaSombra = false;
    for (const QStringList &linha : antes) {
        QCOMPARE(linha[4], descidas.value(linha[0]));
        if (linha[0] == QStringLiteral("AO-7") && linha[1] == QStringLiteral("na sombra")) {
            QCOMPARE(linha[2], QStringLiteral("na sombra"));
            ao7NaSombra = true;
        }
    }
    QVERIFY(ao7NaSombra);

    QVERIFY(ativa(s.principal()));
    digita(controle<QLineEdit>(s.principal(), QStringLiteral("Edit7")), QStringLiteral("1296,2"));
    digita(controle<QLineEdit>(s.principal(), QStringLiteral("Edit8")), QStringLiteral("-20"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    QCOMPARE(vereditos(), antes);
    QVERIFY(s.erros.isEmpty());
}

// The EIRP typed for a satellite in its dialog, and a row of the station's
// bands, judge its passes at once and are kept for the next run.
void TestaPassagens::radioDoSateliteEBandasLembrados()
{
    const auto descidaDaIss = [](const JanelaDasPassagens *janela) {
        for (const QStringList &celulas : linhasMostradas(janela))
            if (celulas[ListaDePassagens::Satelite] == QStringLiteral("ISS (ZARYA)"))
                return celulas[ListaDePassagens::Descida] + QLatin1Char(' ') + celulas[ListaDePassagens::Margem];
        return QString();
    };
    QString comAEirpEABanda;
    {
        ProgramaDeTeste s;
        JanelaDasPassagens *janela = abreProximas(s);
        digitaLocator(janela, Locator);
        janela->abreArquivo(QStringLiteral(EMBUTIDOS));
        const QString antes = descidaDaIss(janela);
        auto *satelites = controle<QListWidget>(janela, QStringLiteral("satelites"));
        satelites->setCurrentRow(0);
        emit satelites->itemActivated(satelites->item(0));
        auto *dialogo = janela->findChild<QDialog *>(QStringLiteral("DialogoRadio"));
        QVERIFY(dialogo && QTest::qWaitForWindowExposed(dialogo));
        digita(controle<QLineEdit>(dialogo, QStringLiteral("eirp")), QStringLiteral("30,5"));
        QTest::mouseClick(controle<QDialogButtonBox>(dialogo, QStringLiteral("botoes"))->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
        const QString comAEirp = descidaDaIss(janela);
        QVERIFY2(comAEirp.startsWith(QStringLiteral("145,800 MHz FM (voz), 30,5 dBm ")), qPrintable(comAEirp));
        QVERIFY(comAEirp != antes);

        QTest::mouseClick(controle<QPushButton>(janela, QStringLiteral("bandas")), Qt::LeftButton);
        auto *bandas = janela->findChild<QDialog *>(QStringLiteral("DialogoBandas"));
        QVERIFY(bandas && QTest::qWaitForWindowExposed(bandas));
        auto *tabela = controle<QTableWidget>(bandas, QStringLiteral("tabela"));
        tabela->item(0, 0)->setCheckState(Qt::Checked);
        tabela->item(0, 1)->setText(QStringLiteral("10"));
        QTest::mouseClick(controle<QDialogButtonBox>(bandas, QStringLiteral("botoes"))->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
        comAEirpEABanda = descidaDaIss(janela);
        QVERIFY(comAEirpEABanda != comAEirp);
        QVERIFY(s.erros.isEmpty());
    }
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreProximas(s);
    QCOMPARE(descidaDaIss(janela), comAEirpEABanda);
}

void TestaPassagens::valorGuardadoInutilizavelDitoEDeVoltaAoUsual_data()
{
    QTest::addColumn<QString>("chave");
    QTest::addColumn<QString>("guardado");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("usual");
    QTest::newRow("hours not offered") << "passagens/horas"
                                       << "999999"
                                       << "horas"
                                       << "24 h";
    QTest::newRow("unknown mode") << "passagens/modo"
                                  << "nada"
                                  << "modo"
                                  << "SSB (voz) (45,0 dB-Hz)";
    QTest::newRow("height no number") << "passagens/altitude"
                                      << "1e400"
                                      << "altitude"
                                      << "0";
    QTest::newRow("locator not the position's") << "passagens/locator"
                                                << "ZZ99"
                                                << "locator"
                                                << "GG66rm";
    QTest::newRow("locator elsewhere") << "passagens/locator"
                                       << "JO62"
                                       << "locator"
                                       << "GG66rm";
}

// A kept value the window cannot use is said among the settings ignored,
// and its field shows its usual value.
void TestaPassagens::valorGuardadoInutilizavelDitoEDeVoltaAoUsual()
{
    QFETCH(QString, chave);
    QFETCH(QString, guardado);
    QFETCH(QString, campo);
    QFETCH(QString, usual);
    {
        QSettings configuracoes;
        configuracoes.setValue(QStringLiteral("passagens/latitude"), QStringLiteral("-23.4792"));
        configuracoes.setValue(QStringLiteral("passagens/longitude"), QStringLiteral("-46.5417"));
        configuracoes.setValue(chave, guardado);
    }
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreProximas(s);
    QCOMPARE(texto(janela, campo), usual);
    QVERIFY2(s.contexto().avisosDasConfiguracoes.resumo().contains(chave),
             qPrintable(s.contexto().avisosDasConfiguracoes.resumo()));
    QCOMPARE(QSettings().value(chave).toString(), guardado);
}

int main(int argc, char *argv[])
{
    return executaSuite<TestaPassagens>(argc, argv);
}

// The step table shows the selected pass from AOS to LOS when its tab is
// chosen, and follows another selection while it is; what it shows is what
// Ctrl+C copies from it.
void TestaPassagens::tabelaDePassosDaPassagemEscolhida()
{
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreComAmadores(s);
    auto *passos = controle<QTableWidget>(janela, QStringLiteral("passos"));
    auto *lista = tabela(janela);
    const auto primeiraHora = [&] { return passos->item(0, 0)->text(); };
    controle<QTabWidget>(janela, QStringLiteral("abas"))->setCurrentIndex(1);
    QVERIFY(passos->rowCount() > 2);
    const auto aosDaLinha = [&](int linha) {
        return lista->model()->index(linha, ListaDePassagens::Aos).data().toString();
    };
    QCOMPARE(primeiraHora(), aosDaLinha(lista->currentIndex().row()));
    lista->setCurrentIndex(lista->model()->index(3, ListaDePassagens::Satelite));
    QCOMPARE(primeiraHora(), aosDaLinha(3));
    passos->setFocus();
    const QStringList copiadas = janela->exportacao().textoParaCopiar().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(copiadas.size(), passos->rowCount() + 1);
    QCOMPARE(copiadas.at(1).section(QLatin1Char('\t'), 0, 0), primeiraHora());
}

// "Outro" with a C/N0 typed and a span of 12 h list the command's passes for
// that C/N0 and span; a program started again shows the same choices and
// the same passes.
void TestaPassagens::modoEHorasComoOComandoELembrados()
{
    const QList<QStringList> esperadas = linhasDoComando(relatorioDoComando(
        {QStringLiteral("--cn0"), QStringLiteral("45"), QStringLiteral("--hours"), QStringLiteral("12")}));
    QVERIFY(!esperadas.isEmpty());
    QVERIFY(esperadas != linhasDoComando(relatorioDoComando()));
    {
        ProgramaDeTeste s;
        JanelaDasPassagens *janela = abreComAmadores(s);
        escolheModo(janela, QStringLiteral("outro"));
        auto *cn0 = controle<QLineEdit>(janela, QStringLiteral("cn0"));
        digita(cn0, QStringLiteral("45"));
        QTest::keyClick(cn0, Qt::Key_Return);
        auto *horas = controle<QComboBox>(janela, QStringLiteral("horas"));
        escolhe(horas, horas->findData(12));
        QCOMPARE(linhasDaJanela(janela), esperadas);
        QVERIFY(s.erros.isEmpty());
    }
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreProximas(s);
    QCOMPARE(texto(janela, QStringLiteral("modo")), QStringLiteral("Outro"));
    QCOMPARE(texto(janela, QStringLiteral("cn0")), QStringLiteral("45"));
    QCOMPARE(texto(janela, QStringLiteral("horas")), QStringLiteral("12 h"));
    QCOMPARE(linhasDaJanela(janela), esperadas);
    QVERIFY(s.erros.isEmpty());
}

// "Salvar imagem…" writes the selected pass's plots; once the list is
// emptied no pass is selected any more, and it says so.
void TestaPassagens::imagemSoDaPassagemEscolhida()
{
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreComAmadores(s);
    const QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("passagem.png"));
    QCOMPARE(janela->exportacao().salvaImagem(arquivo), std::nullopt);
    QVERIFY(!QImage(arquivo, "PNG").isNull());

    auto *lista = controle<QListWidget>(janela, QStringLiteral("satelites"));
    for (int i = 0; i < lista->count(); ++i)
        lista->item(i)->setCheckState(Qt::Unchecked);
    const std::optional<QString> falha = janela->exportacao().salvaImagem(arquivo);
    QVERIFY(falha);
    QVERIFY2(falha->contains(QStringLiteral("nenhuma passagem escolhida na lista")), qPrintable(*falha));
    QVERIFY(s.erros.isEmpty());
}

void TestaPassagens::campoEmEdicaoQuandoAJanelaVai_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("digitado");
    QTest::newRow("the locator") << QStringLiteral("locator") << QStringLiteral("FF78");
    QTest::newRow("the latitude") << QStringLiteral("latitude") << QStringLiteral("-20");
    QTest::newRow("the C/N0 of Outro") << QStringLiteral("cn0") << QStringLiteral("45");
    QTest::newRow("the minimum elevation") << QStringLiteral("elevacaoMinima") << QStringLiteral("10");
}

// A field whose edit has not ended when the program goes ends it as the
// window goes: nothing of the window, half destroyed by then, hears of it.
void TestaPassagens::campoEmEdicaoQuandoAJanelaVai()
{
    QFETCH(QString, campo);
    QFETCH(QString, digitado);
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreComAmadores(s);
    escolheModo(janela, QStringLiteral("outro"));
    auto *editado = controle<QLineEdit>(janela, campo);
    digita(editado, digitado);
    QCOMPARE(QApplication::focusWidget(), editado);
    QVERIFY(s.erros.isEmpty());
}

#include "tst_passagens.moc"
