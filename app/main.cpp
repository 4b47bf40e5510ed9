// Downlink budget of an amateur-radio satellite: the desktop program.
#include "aplicacao.h"
#include "programa.h"

#include <QIcon>

int main(int argc, char *argv[])
{
    Aplicacao aplicacao(argc, argv);
    QApplication::setApplicationName(QStringLiteral("downlink"));
    QApplication::setApplicationVersion(QStringLiteral(DOWNLINK_VERSAO));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icone.png")));

    Programa programa;
    programa.mostraJanelaPrincipal();
    return QApplication::exec();
}
