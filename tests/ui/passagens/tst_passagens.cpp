// The passes window on a fresh program per case, its clock fixed at the
// sets' epoch: its list against the command's report for the same inputs,
// the countdown's timer, the calendar and image export, bad element files
// and locators, the satellites' search and boxes, a start chosen, what it
// remembers, what it follows, and a field left mid-edit as it goes.
#include "cli/opcoes_passagens.h"
#include "cli/pedido.h"
#include "tests/model/apoio.h"
#include "tests/rede/fifo_de_teste.h"
#include "tests/ui/apoio.h"
#include "ui/comum/chaves_das_configuracoes.h"
#include "ui/comum/tabela_de_textos.h"
#include "ui/passagens/elementos_das_passagens.h"
#include "ui/passagens/exportacao_das_passagens.h"
#include "ui/passagens/janela_passagens.h"
#include "ui/passagens/lista_passagens.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QHeaderView>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QProgressBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTime>
#include <QTimeZone>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <cmath>
#include <ctime>

#include <unistd.h>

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

// Ctrl+N on the main window, its clock fixed at `inicio` (the fixture's
// start unless told) before the window is first made, and the window once it
// is active.
JanelaDasPassagens *abreProximas(ProgramaDeTeste &s, Instante inicio = instanteDe(Inicio))
{
    s.contexto().agora = [inicio] { return inicio; };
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
    esperaAsPassagens(janela);
}

// The window open over GG66rm with the fixture's sets.
JanelaDasPassagens *abreComAmadores(ProgramaDeTeste &s, Instante agora = instanteDe(Inicio))
{
    JanelaDasPassagens *janela = abreProximas(s, agora);
    digitaLocator(janela, Locator);
    janela->abreArquivo(Amadores);
    esperaAsPassagens(janela);
    return janela;
}

// The mode `chave` chosen in the window, as the user chooses it.
void escolheModo(JanelaDasPassagens *janela, const QString &chave)
{
    auto *modo = controle<QComboBox>(janela, QStringLiteral("modo"));
    escolhe(modo, modo->findData(chave));
}

// The list once the passes being found are, as a user reads it when the
// progress bar goes.
QTableView *tabela(const JanelaDasPassagens *janela)
{
    esperaAsPassagens(janela);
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
    esperaAsPassagens(janela);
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

// "0:12:34", "1:02:03": the hours always.
QString duracao(double segundos)
{
    return QTime(0, 0).addSecs(static_cast<int>(std::lround(segundos))).toString(QStringLiteral("H:mm:ss"));
}

// downlink-calc --passes --json over GG66rm with the fixture's sets from
// `inicio`, the fixed start unless given, run in process with `extras` added.
QJsonObject relatorioDoComando(const QStringList &extras = {}, const QString &inicio = Inicio)
{
    const QStringList argumentos = QStringList{QStringLiteral("downlink-calc"), QStringLiteral("--passes"),
                                               QStringLiteral("--locator"),     Locator,
                                               QStringLiteral("--tle"),         Amadores,
                                               QStringLiteral("--start"),       inicio,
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

// `quantos` sets of the fixture's orbits in turn, under the catalogue
// numbers from 91000 on, named "CUBO-00" on, save those `nomes` gives.
QByteArray conjuntosNumerados(int quantos, const QMap<int, QString> &nomes = {})
{
    const QList<QByteArray> linhas = conteudo(Amadores).trimmed().split('\n');
    QByteArray arquivo;
    for (int i = 0; i < quantos; ++i) {
        const qsizetype nome = (i % 5) * 3;
        const QByteArray numero = QByteArray::number(91000 + i);
        arquivo += nomes.value(i, QStringLiteral("CUBO-%1").arg(i, 2, 10, QLatin1Char('0'))).toUtf8() + '\n'
            + comOutroCatalogo(linhas[nome + 1], numero) + '\n' + comOutroCatalogo(linhas[nome + 2], numero) + '\n';
    }
    return arquivo;
}

// The names of the satellites the list shows.
QStringList satelitesVisiveis(const JanelaDasPassagens *janela)
{
    const auto *lista = controle<QListWidget>(janela, QStringLiteral("satelites"));
    QStringList nomes;
    for (int i = 0; i < lista->count(); ++i) {
        if (!lista->isRowHidden(i))
            nomes << lista->item(i)->text();
    }
    return nomes;
}

// The names of the satellites ticked, shown or not.
QStringList satelitesMarcados(const JanelaDasPassagens *janela)
{
    const auto *lista = controle<QListWidget>(janela, QStringLiteral("satelites"));
    QStringList nomes;
    for (int i = 0; i < lista->count(); ++i) {
        if (lista->item(i)->checkState() == Qt::Checked)
            nomes << lista->item(i)->text();
    }
    return nomes;
}

// The satellites of the pass list, once each.
QStringList satelitesDaLista(const JanelaDasPassagens *janela)
{
    QStringList nomes;
    for (const QStringList &celulas : linhasMostradas(janela))
        nomes << celulas[ListaDePassagens::Satelite];
    nomes.removeDuplicates();
    nomes.sort();
    return nomes;
}

// The window open over GG66rm with a file of `quantos` numbered sets.
JanelaDasPassagens *abreComNumerados(ProgramaDeTeste &s, const QTemporaryDir &pasta, int quantos,
                                     const QMap<int, QString> &nomes = {})
{
    const QString arquivo = pasta.filePath(QStringLiteral("numerados.tle"));
    grava(arquivo, conjuntosNumerados(quantos, nomes));
    JanelaDasPassagens *janela = abreProximas(s);
    digitaLocator(janela, Locator);
    janela->abreArquivo(arquivo);
    return janela;
}

// Types `texto` over the start field's, as "dd/MM/yyyy HH:mm", and Enter.
void escolheInicio(QDateTimeEdit *inicio, const QString &texto)
{
    inicio->setFocus();
    inicio->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(inicio, QString(texto).remove(QLatin1Char('/')).remove(QLatin1Char(' ')).remove(QLatin1Char(':')));
    QTest::keyClick(inicio, Qt::Key_Return);
    esperaAsPassagens(inicio->window());
}

enum class Escondida { PorEsc, Minimizada };

enum class ArquivoRuim { Ausente, Ciclo, SemLeitura, Pasta, Fifo, Binario, Grande, SemConjuntos, SoTexto, Pagina };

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
    void passagemEmCursoAoAbrirEComF5EraCortada();
    void conjuntoDe3265DiasDavaPassagensAoSegundo();
    void colunaDaCopiaCabeEmNegrito_data();
    void colunaDaCopiaCabeEmNegrito();
    void contagemSoComAJanelaExposta_data();
    void contagemSoComAJanelaExposta();
    void inicioEscolhidoComoOStartDoComando();
    void inicioMudadoDuranteOCalculoRecomeca();
    void fechadaDuranteOCalculo();
    void agoraVoltaASeguirORelogio();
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
    void listaLongaDaPrimeiraVezSemNenhumMarcado_data();
    void listaLongaDaPrimeiraVezSemNenhumMarcado();
    void marcadosDeUmaListaLongaLembrados();
    void listaQueCresceGuardaAsMarcasMostradas();
    void procuraPorNomeOuCatalogoSemCaixaNemAcento_data();
    void procuraPorNomeOuCatalogoSemCaixaNemAcento();
    void todosENenhumSoNosSatelitesMostrados();
    void ctrlFProcuraEEscLimpaAntesDeFechar();
    void procuraEInicioNaOrdemDoTab();
    void teclaNaPrincipalReavaliaAsPassagens();
    void cadaSateliteJulgadoPeloSeuRadio();
    void radiosRefeitosSoQuandoMudam();
    void radioDoSateliteEBandasLembrados();
    void booleanoGuardadoInvalidoDitoEUsual();
    void valorGuardadoInutilizavelDitoEDeVoltaAoUsual_data();
    void valorGuardadoInutilizavelDitoEDeVoltaAoUsual();
    void tabelaDePassosDaPassagemEscolhida();
    void trocaDeHoraComDeslocamento_data();
    void trocaDeHoraComDeslocamento();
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

// A pass under way at opening, or at F5, was listed from then: its AOS the
// start, its azimuth the one then, its highest point the rest's. It is
// listed whole, as the command lists it from the same start, marked "em
// curso" and selected, its copy from the start.
void TestaPassagens::passagemEmCursoAoAbrirEComF5EraCortada()
{
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreComAmadores(s);
    for (const QString &inicio : {Inicio, QStringLiteral("2024-04-09T15:58:00Z")}) {
        const Instante agora = instanteDe(inicio);
        s.contexto().agora = [agora] { return agora; };
        QTest::keyClick(janela, Qt::Key_F5);
        const QJsonObject relatorio = relatorioDoComando({}, inicio);
        QCOMPARE(linhasDaJanela(janela), linhasDoComando(relatorio));
        const QJsonObject primeira = relatorio[QStringLiteral("passagens")].toArray().first().toObject();
        QVERIFY(primeira[QStringLiteral("emCurso")].toBool());
        const ListaDePassagens &lista = modeloDaLista(janela);
        QCOMPARE(lista.emCurso(), 0);
        QCOMPARE(lista.index(0, ListaDePassagens::Situacao).data().toString(), QStringLiteral("em curso"));
        const Passagem &passagem = lista.geometria(0).passagem;
        QVERIFY(passagem.aos.instante < agora);
        QCOMPARE(QString::fromStdString(escreveInstante(passagem.aos.instante)),
                 primeira[QStringLiteral("aos")][QStringLiteral("instante")].toString());
        QCOMPARE(passagem.tca.elevacao, primeira[QStringLiteral("tca")][QStringLiteral("elevacao")].toDouble());
        QCOMPARE(lista.passagem(0).copia.intervalo->de.instante, agora);
        QCOMPARE(qobject_cast<const QSortFilterProxyModel *>(tabela(janela)->model())
                     ->mapToSource(tabela(janela)->currentIndex())
                     .row(),
                 0);
    }
    QVERIFY(s.erros.isEmpty());
}

// Sets 3265 days from their epoch gave passes to the second, with only a
// mark in the satellites' list. Past a year each is refused there with
// why, and none of its passes is listed; past the validity, each row of its
// passes carries a mark by the satellite and the set's age in its hint.
void TestaPassagens::conjuntoDe3265DiasDavaPassagensAoSegundo()
{
    const Instante epoca = instanteDe(Inicio);
    const auto dias = [](int n) { return std::chrono::hours(24 * n); };
    {
        ProgramaDeTeste s;
        JanelaDasPassagens *janela = abreComAmadores(s, epoca + dias(3265));
        QCOMPARE(linhasMostradas(janela).size(), 0);
        const QStringList satelites = satelitesMostrados(janela);
        QCOMPARE(satelites.size(), 5);
        for (const QString &entrada : satelites)
            QVERIFY2(entrada.endsWith(QStringLiteral(" — conjunto de 3266 dias: a mais de um ano (365 dias) da época "
                                                     "o SGP4 não prevê passagens; use um conjunto recente [x]")),
                     qPrintable(entrada));
        QVERIFY(s.erros.isEmpty());
    }
    const QRegularExpression idade(QStringLiteral("^conjunto de 4[01] dias: a previsão perde precisão$"));
    for (const auto &[agora, antigo] : {std::pair(epoca, false), std::pair(epoca + dias(40), true)}) {
        ProgramaDeTeste s;
        JanelaDasPassagens *janela = abreComAmadores(s, agora);
        const ListaDePassagens &lista = modeloDaLista(janela);
        QVERIFY(lista.rowCount() > 5);
        for (int l = 0; l < lista.rowCount(); ++l) {
            const QModelIndex satelite = lista.index(l, ListaDePassagens::Satelite);
            QCOMPARE(satelite.data(Qt::DecorationRole).value<QIcon>().isNull(), !antigo);
            const QString dica = satelite.data(Qt::ToolTipRole).toString();
            QVERIFY2(antigo ? idade.match(dica).hasMatch() : dica.isEmpty(), qPrintable(dica));
        }
        QVERIFY(s.erros.isEmpty());
    }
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

// A start typed in the field (local time) lists the command's passes for
// that --start; the countdown and the marks are as of it, and the clock
// moving on, for longer than a start that follows it lasts, leaves them.
void TestaPassagens::inicioEscolhidoComoOStartDoComando()
{
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreComAmadores(s);
    auto *inicio = controle<QDateTimeEdit>(janela, QStringLiteral("inicio"));
    QCOMPARE(inicio->text(), QStringLiteral("09/04/2024 09:00"));
    escolheInicio(inicio, QStringLiteral("09/04/2024 18:30"));
    const Instante escolhido = instanteDe(QStringLiteral("2024-04-09T21:30:00Z"));
    QCOMPARE(linhasDaJanela(janela), linhasDoComando(relatorioDoComando({}, QStringLiteral("2024-04-09T21:30:00Z"))));

    const ListaDePassagens &lista = modeloDaLista(janela);
    QVERIFY(lista.proxima() >= 0);
    const Instante aos = lista.geometria(lista.proxima()).passagem.aos.instante;
    QVERIFY(aos > escolhido);
    // The next is the first to rise after the start chosen.
    for (int linha = 0; linha < lista.rowCount(); ++linha) {
        const Instante aosDaLinha = lista.geometria(linha).passagem.aos.instante;
        QVERIFY(aosDaLinha <= escolhido || aosDaLinha >= aos);
    }
    const QString contagem =
        QStringLiteral("próxima: %1 em %2")
            .arg(lista.nomeDoSatelite(lista.proxima()),
                 QTime(0, 0)
                     .addSecs(
                         static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(aos - escolhido).count()))
                     .toString(QStringLiteral("HH:mm:ss")));
    QCOMPARE(texto(janela, QStringLiteral("contagem")), contagem);

    const QList<QStringList> escolhidas = linhasMostradas(janela);
    const Instante depois = instanteDe(Inicio) + std::chrono::hours(1);
    s.contexto().agora = [depois] { return depois; };
    dispara(janela->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly));
    QCOMPARE(texto(janela, QStringLiteral("contagem")), contagem);
    QCOMPARE(linhasMostradas(janela), escolhidas);
    QCOMPARE(inicio->text(), QStringLiteral("09/04/2024 18:30"));

    // A start inside a pass: that pass is the one under way.
    const Passagem &passagem = lista.geometria(lista.proxima()).passagem;
    const Instante minutoDentro(
        std::chrono::ceil<std::chrono::minutes>(passagem.aos.instante + std::chrono::seconds(30)));
    const QDateTime dentro = QDateTime::fromMSecsSinceEpoch(minutoDentro.time_since_epoch().count());
    QVERIFY(minutoDentro < passagem.los.instante);
    const QString nome = lista.nomeDoSatelite(lista.proxima());
    escolheInicio(inicio, dentro.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    QVERIFY(lista.emCurso() >= 0);
    QCOMPARE(lista.nomeDoSatelite(lista.emCurso()), nome);
    QCOMPARE(lista.index(lista.emCurso(), ListaDePassagens::Situacao).data().toString(), QStringLiteral("em curso"));
    QVERIFY(s.erros.isEmpty());
}

// While the passes are found the status line shows the progress and the
// countdown says so; a start chosen meanwhile is the one listed, as the
// command lists it.
void TestaPassagens::inicioMudadoDuranteOCalculoRecomeca()
{
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreProximas(s);
    digitaLocator(janela, Locator);
    janela->abreArquivo(Amadores);
    auto *barra = controle<QProgressBar>(janela, QStringLiteral("calculoDasPassagens"));
    QVERIFY(barra->isVisible());
    QCOMPARE(barra->value(), 0);
    QCOMPARE(barra->text(), QStringLiteral("Calculando passagens… 0%"));
    QCOMPARE(texto(janela, QStringLiteral("contagem")), QStringLiteral("Calculando passagens…"));
    QCOMPARE(celulasDoModelo(*controle<QTableView>(janela, QStringLiteral("passagens"))->model()).size(), 0);

    escolheInicio(controle<QDateTimeEdit>(janela, QStringLiteral("inicio")), QStringLiteral("09/04/2024 18:30"));
    QVERIFY(barra->isHidden());
    QCOMPARE(barra->value(), barra->maximum());
    QCOMPARE(linhasDaJanela(janela), linhasDoComando(relatorioDoComando({}, QStringLiteral("2024-04-09T21:30:00Z"))));
    QVERIFY(s.erros.isEmpty());
}

// Closed while the passes are found, the window lists them when opened
// again; closed again with them under way, the program ends cleanly.
void TestaPassagens::fechadaDuranteOCalculo()
{
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreProximas(s);
    digitaLocator(janela, Locator);
    janela->abreArquivo(Amadores);
    QTest::keyClick(janela, Qt::Key_Escape);
    QVERIFY(!janela->isVisible());
    janela->show();
    QVERIFY(QTest::qWaitForWindowExposed(janela));
    QCOMPARE(linhasDaJanela(janela), linhasDoComando(relatorioDoComando()));
    QTest::keyClick(janela, Qt::Key_F5);
    QTest::keyClick(janela, Qt::Key_Escape);
    QVERIFY(s.erros.isEmpty());
}

// "Agora" lists from the clock again and follows it: the field shows the
// clock's minute, and the countdown moves at each tick.
void TestaPassagens::agoraVoltaASeguirORelogio()
{
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreComAmadores(s);
    const QList<QStringList> doRelogio = linhasDaJanela(janela);
    auto *inicio = controle<QDateTimeEdit>(janela, QStringLiteral("inicio"));
    escolheInicio(inicio, QStringLiteral("10/04/2024 06:00"));
    QVERIFY(linhasDaJanela(janela) != doRelogio);

    QTest::mouseClick(controle<QPushButton>(janela, QStringLiteral("agora")), Qt::LeftButton);
    QCOMPARE(inicio->text(), QStringLiteral("09/04/2024 09:00"));
    QCOMPARE(linhasDaJanela(janela), doRelogio);
    const QString contagem = texto(janela, QStringLiteral("contagem"));
    const Instante depois = instanteDe(Inicio) + std::chrono::seconds(61);
    s.contexto().agora = [depois] { return depois; };
    dispara(janela->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly));
    QVERIFY(texto(janela, QStringLiteral("contagem")) != contagem);
    QCOMPARE(inicio->text(), QStringLiteral("09/04/2024 09:01"));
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
    // A loop was said to be missing; a file without permission to read got
    // the system's English text.
    QTest::newRow("symbolic link loop") << ArquivoRuim::Ciclo << "há um ciclo de ligações simbólicas";
    QTest::newRow("no permission to read") << ArquivoRuim::SemLeitura << "sem permissão de leitura";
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
    case ArquivoRuim::Ciclo:
        QVERIFY(QFile::link(caminho, caminho));
        break;
    case ArquivoRuim::SemLeitura:
        if (::geteuid() == 0) {
            QTest::qSkip("root reads whatever the permissions say", __FILE__, __LINE__);
            return;
        }
        grava(caminho, conteudo(Amadores));
        QVERIFY(QFile::setPermissions(caminho, QFileDevice::WriteOwner));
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

void TestaPassagens::listaLongaDaPrimeiraVezSemNenhumMarcado_data()
{
    QTest::addColumn<int>("conjuntos");
    QTest::addColumn<QStringList>("deForaAntes");
    QTest::addColumn<int>("marcados");
    QTest::newRow("20 sets, all ticked") << 20 << QStringList() << 20;
    QTest::newRow("21 sets, none ticked") << 21 << QStringList() << 0;
    QTest::newRow("21 sets, an older run left one out") << 21 << QStringList{QStringLiteral("91003")} << 20;
}

// A first file of more than 20 sets starts with no satellite ticked, and the
// line above the list says so; settings of older runs, which kept only the
// satellites left out, keep the others ticked.
void TestaPassagens::listaLongaDaPrimeiraVezSemNenhumMarcado()
{
    QFETCH(int, conjuntos);
    QFETCH(QStringList, deForaAntes);
    QFETCH(int, marcados);
    if (!deForaAntes.isEmpty())
        QSettings().setValue(QStringLiteral("passagens/excluidos"), deForaAntes);
    ProgramaDeTeste s;
    const QTemporaryDir pasta;
    JanelaDasPassagens *janela = abreComNumerados(s, pasta, conjuntos);
    QCOMPARE(satelitesMarcados(janela).size(), marcados);
    QCOMPARE(linhasMostradas(janela).isEmpty(), marcados == 0);
    if (marcados == 0)
        QCOMPARE(texto(janela, QStringLiteral("contagem")),
                 QStringLiteral("Nenhum satélite marcado: marque os que quer acompanhar."));
    else
        QVERIFY2(texto(janela, QStringLiteral("contagem")).startsWith(QStringLiteral("próxima: ")),
                 qPrintable(texto(janela, QStringLiteral("contagem"))));
    QVERIFY(s.erros.isEmpty());
}

// The satellites ticked in a long list are kept by catalogue number: the
// next run shows them ticked, and only them, with their passes.
void TestaPassagens::marcadosDeUmaListaLongaLembrados()
{
    const QTemporaryDir pasta;
    const QStringList escolhidos{QStringLiteral("CUBO-03"), QStringLiteral("CUBO-07")};
    {
        ProgramaDeTeste s;
        JanelaDasPassagens *janela = abreComNumerados(s, pasta, 30);
        for (const QString &nome : escolhidos)
            entradaDoSatelite(janela, nome)->setCheckState(Qt::Checked);
        QCOMPARE(satelitesDaLista(janela), escolhidos);
        QCOMPARE(QSettings().value(QStringLiteral("passagens/marcados")).toStringList(),
                 (QStringList{QStringLiteral("91003"), QStringLiteral("91007")}));
        QVERIFY(s.erros.isEmpty());
    }
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreProximas(s);
    QCOMPARE(satelitesMarcados(janela), escolhidos);
    QCOMPARE(satelitesDaLista(janela), escolhidos);
    QVERIFY(s.erros.isEmpty());
}

// A short file's satellites, ticked, stay ticked when a longer file that
// also holds them comes in its place; its new satellites come unticked.
void TestaPassagens::listaQueCresceGuardaAsMarcasMostradas()
{
    const QTemporaryDir pasta;
    const QString longo = pasta.filePath(QStringLiteral("longo.tle"));
    grava(longo, conteudo(Amadores) + conjuntosNumerados(20));
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreComAmadores(s);
    const QStringList curtos = satelitesMarcados(janela);
    QCOMPARE(curtos.size(), 5);
    janela->abreArquivo(longo);
    QCOMPARE(controle<QListWidget>(janela, QStringLiteral("satelites"))->count(), 25);
    QCOMPARE(satelitesMarcados(janela), curtos);
    QVERIFY(s.erros.isEmpty());
}

void TestaPassagens::procuraPorNomeOuCatalogoSemCaixaNemAcento_data()
{
    QTest::addColumn<QString>("procurado");
    QTest::addColumn<QStringList>("mostrados");
    QStringList cubos1;
    for (int i = 10; i < 20; ++i)
        cubos1 << QStringLiteral("CUBO-%1").arg(i);
    QTest::newRow("part of a name, lower case") << "cubo-1" << cubos1;
    QTest::newRow("no accent typed, the name's has") << "sao" << QStringList{QStringLiteral("SÃO-CARLOS-1")};
    QTest::newRow("accents typed, the name has none") << "Estação" << QStringList{QStringLiteral("ESTACAO-NOVA")};
    QTest::newRow("part of a catalogue number") << "9101" << cubos1;
    QTest::newRow("a whole catalogue number, spaces around") << " 91024 " << QStringList{QStringLiteral("CUBO-24")};
    QTest::newRow("nothing that matches") << "xyz" << QStringList();
}

// The list shows, as one types, the satellites whose name or catalogue
// number holds the text, case and accents aside; the boxes stay as they were.
void TestaPassagens::procuraPorNomeOuCatalogoSemCaixaNemAcento()
{
    QFETCH(QString, procurado);
    QFETCH(QStringList, mostrados);
    ProgramaDeTeste s;
    const QTemporaryDir pasta;
    JanelaDasPassagens *janela =
        abreComNumerados(s, pasta, 25, {{0, QStringLiteral("SÃO-CARLOS-1")}, {1, QStringLiteral("ESTACAO-NOVA")}});
    const QStringList todos = satelitesVisiveis(janela);
    QCOMPARE(todos.size(), 25);
    auto *procura = controle<QLineEdit>(janela, QStringLiteral("procura"));
    QCOMPARE(procura->placeholderText(), QStringLiteral("Procurar…"));
    procura->setFocus();
    // Key by key; QTest::keyClicks takes only ASCII.
    for (const QChar letra : procurado)
        QTest::sendKeyEvent(QTest::Click, procura, Qt::Key_unknown, QString(letra), Qt::NoModifier);
    QCOMPARE(satelitesVisiveis(janela), mostrados);
    QVERIFY(satelitesMarcados(janela).isEmpty());
    digita(procura, QString());
    QCOMPARE(satelitesVisiveis(janela), todos);
    QVERIFY(s.erros.isEmpty());
}

// "Todos" and "Nenhum" tick and untick only the satellites the search
// shows, and the choice is kept; the passes follow.
void TestaPassagens::todosENenhumSoNosSatelitesMostrados()
{
    ProgramaDeTeste s;
    const QTemporaryDir pasta;
    JanelaDasPassagens *janela = abreComNumerados(s, pasta, 25);
    auto *procura = controle<QLineEdit>(janela, QStringLiteral("procura"));
    digita(procura, QStringLiteral("cubo-1"));
    const QStringList cubos1 = satelitesVisiveis(janela);
    QCOMPARE(cubos1.size(), 10);
    QTest::mouseClick(controle<QPushButton>(janela, QStringLiteral("todos")), Qt::LeftButton);
    QCOMPARE(satelitesMarcados(janela), cubos1);
    QCOMPARE(satelitesDaLista(janela), cubos1);
    QCOMPARE(QSettings().value(QStringLiteral("passagens/marcados")).toStringList().size(), 10);

    digita(procura, QStringLiteral("cubo-15"));
    QTest::mouseClick(controle<QPushButton>(janela, QStringLiteral("nenhum")), Qt::LeftButton);
    QStringList semO15 = cubos1;
    semO15.removeOne(QStringLiteral("CUBO-15"));
    QCOMPARE(satelitesMarcados(janela), semO15);
    QCOMPARE(satelitesDaLista(janela), semO15);

    digita(procura, QString());
    QTest::mouseClick(controle<QPushButton>(janela, QStringLiteral("todos")), Qt::LeftButton);
    QCOMPARE(satelitesMarcados(janela).size(), 25);
    QTest::mouseClick(controle<QPushButton>(janela, QStringLiteral("nenhum")), Qt::LeftButton);
    QVERIFY(satelitesMarcados(janela).isEmpty());
    QVERIFY(linhasMostradas(janela).isEmpty());
    QVERIFY(s.erros.isEmpty());
}

// Ctrl+F from anywhere in the window brings the keys to the search; Esc
// there clears it and keeps the window open; Esc in the empty field closes
// it, as everywhere in the window.
void TestaPassagens::ctrlFProcuraEEscLimpaAntesDeFechar()
{
    ProgramaDeTeste s;
    const QTemporaryDir pasta;
    JanelaDasPassagens *janela = abreComNumerados(s, pasta, 25);
    auto *procura = controle<QLineEdit>(janela, QStringLiteral("procura"));
    tabela(janela)->setFocus();
    QTest::keyClick(tabela(janela), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), procura);
    QTest::keyClicks(procura, QStringLiteral("cubo-2"));
    QCOMPARE(satelitesVisiveis(janela).size(), 5);
    QTest::keyClick(procura, Qt::Key_Escape);
    QCOMPARE(procura->text(), QString());
    QCOMPARE(satelitesVisiveis(janela).size(), 25);
    QVERIFY(janela->isVisible());
    QTest::keyClick(procura, Qt::Key_Escape);
    QVERIFY(!janela->isVisible());
    QVERIFY(s.erros.isEmpty());
}

// Tab goes from the station through the search and the satellites to their
// buttons, and from the minimum elevation through the start (a Tab for
// each of its parts, as Qt's date fields take it) and "Agora" to the span.
void TestaPassagens::procuraEInicioNaOrdemDoTab()
{
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreComAmadores(s);
    const auto depoisDe = [janela](const QString &inicio, const QStringList &seguintes) {
        controle(janela, inicio)->setFocus(Qt::TabFocusReason);
        QStringList alcancados;
        for (int tecla = 0; tecla < 20 && alcancados.size() < seguintes.size(); ++tecla) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *foco = QApplication::focusWidget();
            while (foco && foco->objectName().isEmpty())
                foco = foco->parentWidget();
            const QString nome = foco ? foco->objectName() : QString();
            if (alcancados.isEmpty() || alcancados.constLast() != nome)
                alcancados << nome;
        }
        return alcancados;
    };
    const QStringList satelites{QStringLiteral("procura"), QStringLiteral("satelites"), QStringLiteral("todos"),
                                QStringLiteral("nenhum")};
    QCOMPARE(depoisDe(QStringLiteral("bandas"), satelites), satelites);
    const QStringList inicio{QStringLiteral("inicio"), QStringLiteral("agora"), QStringLiteral("horas")};
    QCOMPARE(depoisDe(QStringLiteral("elevacaoMinima"), inicio), inicio);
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

// Each satellite's radio is worked out with the list: a keystroke in the
// main window judges the passes again by the very same radios, while a new
// way of hearing linear transponders works them out again, and the
// downlink column says so.
void TestaPassagens::radiosRefeitosSoQuandoMudam()
{
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreProximas(s);
    digitaLocator(janela, Locator);
    janela->abreArquivo(QStringLiteral(EMBUTIDOS));
    const ListaDePassagens &lista = modeloDaLista(janela);
    const auto linhaDoAo7 = [&lista] {
        for (int l = 0; l < lista.rowCount(); ++l)
            if (lista.nomeDoSatelite(l) == QStringLiteral("AO-7"))
                return l;
        qFatal("no pass of AO-7");
    };
    const auto descidaDoAo7 = [&] { return lista.index(linhaDoAo7(), ListaDePassagens::Descida).data().toString(); };
    const QString ssb = QStringLiteral("145,925–145,975 MHz transponder linear, SSB (voz), 33,0 dBm");
    QCOMPARE(descidaDoAo7(), ssb);
    const RadioDoSatelite *radio = lista.radio(linhaDoAo7());
    QVERIFY(radio);

    QSignalSpy julgadas(&lista, &QAbstractItemModel::dataChanged);
    QVERIFY(ativa(s.principal()));
    digita(controle<QLineEdit>(s.principal(), QStringLiteral("Edit8")), QStringLiteral("-7"));
    QTRY_VERIFY(!julgadas.isEmpty());
    QCOMPARE(lista.radio(linhaDoAo7()), radio);
    QCOMPARE(descidaDoAo7(), ssb);

    auto *escuta = controle<QComboBox>(janela, QStringLiteral("escutaLinear"));
    escolhe(escuta, escuta->findData(QStringLiteral("cw")));
    QVERIFY2(descidaDoAo7().startsWith(QStringLiteral("145,925–145,975 MHz transponder linear, CW")),
             qPrintable(descidaDoAo7()));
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

// "talvez" kept under a boolean read as false without a word: each is said
// among the settings ignored, and its usual value holds.
void TestaPassagens::booleanoGuardadoInvalidoDitoEUsual()
{
    QSettings().setValue(Chaves::LembrarEstacao, QStringLiteral("talvez"));
    QSettings().setValue(Chaves::AtualizarAoAbrir, QStringLiteral("talvez"));
    ProgramaDeTeste s;
    abreProximas(s);
    const QString resumo = s.contexto().avisosDasConfiguracoes.resumo();
    for (const QLatin1StringView chave : {Chaves::LembrarEstacao, Chaves::AtualizarAoAbrir})
        QVERIFY2(resumo.contains(chave), qPrintable(resumo));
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

void TestaPassagens::trocaDeHoraComDeslocamento_data()
{
    QTest::addColumn<QByteArray>("fuso");
    QTest::addColumn<QString>("locator");
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QString>("inicio");
    QTest::addColumn<QString>("aos");
    QTest::addColumn<QString>("los");
    QTest::newRow("Helsinki, an hour back") << QByteArray("Europe/Helsinki") << QStringLiteral("KP20le")
                                            << QStringLiteral(TROCA_HELSINQUE) << QStringLiteral("2026-10-25T00:30:00Z")
                                            << QStringLiteral("03:55:09 +03:00") << QStringLiteral("03:05:56 +02:00");
    QTest::newRow("Lord Howe, half an hour back")
        << QByteArray("Australia/Lord_Howe") << QStringLiteral("QF98mk") << QStringLiteral(TROCA_LORD_HOWE)
        << QStringLiteral("2026-04-04T14:30:00Z") << QStringLiteral("01:56:36 +11:00")
        << QStringLiteral("01:37:36 +10:30");
}

// The night a clock is put back, the first pass read "de 03:55:09 a
// 03:05:56" and its steps went back an hour: each of its times, in the list,
// the step table and what is copied, now carries its offset; the passes of
// the next nights, which the change does not cross, read as before.
void TestaPassagens::trocaDeHoraComDeslocamento()
{
    QFETCH(QByteArray, fuso);
    QFETCH(QString, locator);
    QFETCH(QString, arquivo);
    QFETCH(QString, inicio);
    QFETCH(QString, aos);
    QFETCH(QString, los);
    const apoio::FusoHorario noFuso(fuso.constData());
    ProgramaDeTeste s;
    JanelaDasPassagens *janela = abreProximas(s, instanteDe(inicio));
    digitaLocator(janela, locator);
    janela->abreArquivo(arquivo);
    escolheModo(janela, QStringLiteral("fm"));
    const QList<QStringList> linhas = linhasMostradas(janela);
    QVERIFY(linhas.size() > 1);
    QCOMPARE(linhas[0][ListaDePassagens::Aos], aos);
    const QString copia = QStringLiteral("de %1 a %2").arg(aos, los);
    QCOMPARE(linhas[0][ListaDePassagens::Copia], copia);
    for (qsizetype l = 1; l < linhas.size(); ++l)
        QVERIFY2(!linhas[l][ListaDePassagens::Aos].contains(QLatin1Char(' ')), qPrintable(linhas[l].join(' ')));
    QVERIFY(janela->exportacao().textoParaCopiar().contains(QLatin1Char('\t') + copia + QLatin1Char('\t')));

    auto *lista = tabela(janela);
    lista->setCurrentIndex(lista->model()->index(0, ListaDePassagens::Satelite));
    controle<QTabWidget>(janela, QStringLiteral("abas"))->setCurrentIndex(1);
    auto *passos = controle<QTableWidget>(janela, QStringLiteral("passos"));
    QVERIFY(passos->rowCount() > 2);
    QCOMPARE(passos->item(0, 0)->text(), aos);
    QCOMPARE(passos->item(passos->rowCount() - 1, 0)->text(), los);
    passos->setFocus();
    QCOMPARE(janela->exportacao().textoParaCopiar().split(QLatin1Char('\n')).at(1).section(QLatin1Char('\t'), 0, 0),
             aos);
    QVERIFY(s.erros.isEmpty());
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
