#include "comum.h"

#include "texto_numerico.h"

#include <QLabel>
#include <QPixmap>
#include <QWidget>

QFont fonteDoPrograma()
{
    QFont fonte(QStringLiteral("Liberation Sans"));
    fonte.setStyleHint(QFont::SansSerif);
    fonte.setPixelSize(11);
    return fonte;
}

void preparaJanelaAuxiliar(QWidget &janela)
{
    // A tool window has no task-bar button; without a parent it is not kept
    // above the main window.
    janela.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint);
    janela.setFixedSize(janela.size());
    janela.setFont(fonteDoPrograma());
}

void mostraFigura(QLabel &imagem, const QString &caminho)
{
    imagem.setPixmap(QPixmap(caminho));
    imagem.resize(imagem.pixmap().size());
}

QString textoFixo(long double valor, int precisao, int decimais, char separador)
{
    return QString::fromStdString(formataFixo(valor, precisao, decimais, separador));
}
