#include "aplicacao.h"

#include "dialogos.h"

#include <exception>

Aplicacao::Aplicacao(int &argc, char **argv) : QApplication(argc, argv) {}

bool Aplicacao::notify(QObject *receptor, QEvent *evento)
{
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::exception &erro) {
        mostraErro(QString::fromUtf8(erro.what()));
        return false;
    }
}
