#include "aceleracoes.h"

#include "campos.h"

#include <QEvent>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#ifdef DOWNLINK_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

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

QPixmap figuraPng(const QString &caminho)
{
    QImageReader leitor(caminho, "png");
    leitor.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(leitor.read());
}

void mostraFiguraAoAbrir(QWidget &janela, QLabel &imagem, const QString &caminho)
{
    observaEventos(janela, [&imagem, caminho, lida = false](QEvent &evento) mutable {
        if (!lida && evento.type() == QEvent::Show) {
            imagem.setPixmap(figuraPng(caminho));
            imagem.resize(imagem.pixmap().size());
            lida = true;
        }
        return false;
    });
}
