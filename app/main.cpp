// Downlink budget of an amateur-radio satellite: the desktop program.
#include "app/aplicacao.h"
#include "app/argumentos.h"
#include "app/programa.h"
#include "app/traducao.h"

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
    const PedidoDeAbertura pedido = pedidoDeAbertura(aplicacao);

    Programa programa;
    programa.mostraJanelaPrincipal();
    programa.abreAoIniciar(pedido);
    return QApplication::exec();
}
