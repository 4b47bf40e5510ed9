#include "aplicacao.h"

#include "ui/dialogos.h"
#include "ui/estilo.h"

#include <QIcon>

#include <exception>

Aplicacao::Aplicacao(int &argc, char **argv) : QApplication(argc, argv)
{
    setWindowIcon(QIcon(QStringLiteral(":/icone.png")));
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
