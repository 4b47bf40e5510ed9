// Downlink budget of an amateur-radio satellite: the desktop program.
#include "aplicacao.h"
#include "programa.h"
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

// --version and --help answer before the application object exists, so
// they work without a display. Qt's own options (-platform and others) pass.
void respondeOpcoesSemJanela(int argc, char *argv[])
{
    QCommandLineParser parser;
    parser.setApplicationDescription(TituloDaAplicacao);
    parser.addVersionOption();
    parser.addHelpOption();
    parser.parse(argumentos(argc, argv));
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral("downlink"));
    QApplication::setApplicationVersion(QStringLiteral(DOWNLINK_VERSAO));
    respondeOpcoesSemJanela(argc, argv);

    Aplicacao aplicacao(argc, argv);

    Programa programa;
    programa.mostraJanelaPrincipal();
    return QApplication::exec();
}
