#include "app/argumentos.h"

#include "app/traducao.h"
#include "ui/comum/dialogos.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

namespace {

QStringList argumentos(int argc, char *argv[])
{
    QStringList lista;
    for (int i = 0; i < argc; ++i)
        lista << QString::fromLocal8Bit(argv[i]);
    return lista;
}

const QString OpcaoPassagens = QStringLiteral("passagens");

// The program's own options are Qt's --version and --help and --passagens;
// Qt's single-dash options (-reverse, -stylesheet) are words, not runs of -v
// and -h.
void defineOpcoes(QCommandLineParser &parser)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(TituloDaAplicacao);
    parser.addVersionOption();
    parser.addHelpOption();
    parser.addOption(QCommandLineOption(OpcaoPassagens, QStringLiteral("Abre a janela Próximas passagens.")));
    parser.addPositionalArgument(QStringLiteral("arquivo"),
                                 QStringLiteral("Arquivo de elementos (TLE) a abrir em Próximas passagens."),
                                 QStringLiteral("[arquivo]"));
}

// Whether the command line asks only for an answer: the version or the help.
bool pedeSoResposta(int argc, char *argv[])
{
    QCommandLineParser parser;
    defineOpcoes(parser);
    parser.parse(argumentos(argc, argv));
    return parser.isSet(QStringLiteral("version")) || parser.isSet(QStringLiteral("help"))
        || parser.isSet(QStringLiteral("help-all"));
}

} // namespace

// Qt's own options, which --help-all lists, come from an application object
// on the "minimal" platform, which shows nothing.
void respondeOpcoesSemJanela(int argc, char *argv[])
{
    if (!pedeSoResposta(argc, argv))
        return;
    qputenv("QT_QPA_PLATFORM", "minimal");
    QApplication semJanela(argc, argv);
    instalaTraducaoDoQt(semJanela);
    // Defined after the translation, so the options are described in its language.
    QCommandLineParser parser;
    defineOpcoes(parser);
    parser.process(semJanela);
}

// Read from the application object, which has taken Qt's own options
// (-platform, -style) out of the command line.
PedidoDeAbertura pedidoDeAbertura(const QCoreApplication &aplicacao)
{
    return pedidoDeAbertura(aplicacao.arguments(), QDir::current());
}

PedidoDeAbertura pedidoDeAbertura(const QStringList &argumentos, const QDir &pasta)
{
    QCommandLineParser parser;
    defineOpcoes(parser);
    parser.process(argumentos);
    PedidoDeAbertura pedido;
    pedido.passagens = parser.isSet(OpcaoPassagens);
    const QStringList arquivos = parser.positionalArguments();
    if (arquivos.size() > 1) {
        std::fprintf(stderr, "%s\n",
                     qUtf8Printable(QStringLiteral("%1: só um arquivo de elementos pode ser aberto; foram dados %2.")
                                        .arg(QCoreApplication::applicationName())
                                        .arg(arquivos.size())));
        std::exit(EXIT_FAILURE);
    }
    if (!arquivos.isEmpty())
        pedido.arquivo = caminhoAbsoluto(arquivos.front(), pasta);
    return pedido;
}

QString caminhoAbsoluto(const QString &argumento, const QDir &pasta)
{
    const QUrl url(argumento);
    return QFileInfo(pasta, url.isLocalFile() ? url.toLocalFile() : argumento).absoluteFilePath();
}
