// Downlink budget of an amateur-radio satellite: the desktop program.
#include "aplicacao.h"
#include "programa.h"
#include "traducao.h"
#include "ui/dialogos.h"

#include <QCommandLineParser>

namespace {

QStringList argumentos(int argc, char *argv[])
{
    QStringList lista;
    for (int i = 0; i < argc; ++i)
        lista << QString::fromLocal8Bit(argv[i]);
    return lista;
}

// The program's own options are Qt's --version and --help; Qt's
// single-dash options (-reverse, -stylesheet) are words, not runs of -v and -h.
void defineOpcoes(QCommandLineParser &parser)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(TituloDaAplicacao);
    parser.addVersionOption();
    parser.addHelpOption();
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

// --version, --help and --help-all answer and end the program before the
// windows' application object exists, so they work without a display: Qt's
// own options, which --help-all lists, come from an application object on
// the "minimal" platform, which shows nothing. Any other command line
// returns at once.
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

} // namespace

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral("downlink"));
    QApplication::setApplicationVersion(QStringLiteral(DOWNLINK_VERSAO));
    // Ties the windows to org.downlink.Downlink.desktop, so docks show its
    // icon and can pin the program.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.downlink.Downlink"));
    respondeOpcoesSemJanela(argc, argv);

    Aplicacao aplicacao(argc, argv);
    instalaTraducaoDoQt(aplicacao);

    Programa programa;
    programa.mostraJanelaPrincipal();
    return QApplication::exec();
}
