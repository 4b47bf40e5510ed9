#include "aplicacao.h"

#include "dialogos.h"
#include "ui/comum.h"
#include "ui/estilo.h"

#include <QIcon>
#include <QPixmap>

#include <exception>

#ifdef DOWNLINK_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

// The base is built before QApplication, so the reading runs alongside it.
ConfiguracaoDasFontes::ConfiguracaoDasFontes()
{
#ifdef DOWNLINK_FONTCONFIG
    leitura_ = std::thread([] { FcInit(); });
#endif
}

ConfiguracaoDasFontes::~ConfiguracaoDasFontes()
{
    esperaConfiguracao();
}

void ConfiguracaoDasFontes::esperaConfiguracao()
{
    if (leitura_.joinable())
        leitura_.join();
}

Aplicacao::Aplicacao(int &argc, char **argv) : QApplication(argc, argv)
{
    // Qt would read the configuration again if it found it missing.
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
