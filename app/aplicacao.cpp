#include "aplicacao.h"

#include "ui/dialogos.h"
#include "ui/estilo.h"

#include <QIcon>
#include <QPixmap>

#include <exception>

Aplicacao::Aplicacao(int &argc, char **argv) : QApplication(argc, argv)
{
    // Qt would read the font configuration again if it found it missing.
    esperaConfiguracao();
    setWindowIcon(figuraPng(QStringLiteral(":/icone.png")));
    setStyle(new EstiloDoPrograma);
}

bool Aplicacao::notify(QObject *receptor, QEvent *evento)
{
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::exception &erro) {
        mostraErro(QString::fromUtf8(erro.what()));
        return false;
    }
}
