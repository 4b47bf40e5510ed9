#include "comum.h"

#include "app/dialogos.h"
#include "extendido.h"
#include "texto_numerico.h"

#include <QLabel>
#include <QLineEdit>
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

void guardaOuZero(const QLineEdit &campo, float &valor, char separador)
{
    const LeituraCampo leitura = leCampo(campo.text().toStdString(), separador);
    valor = leitura.vazioOuMenos() ? 0.0f : extendido::guarda(leitura.valor);
}

void recusaNegativa(QLineEdit &campo, float &perda)
{
    if (perda >= 0)
        return;
    mostraAviso(QStringLiteral("A perda não pode ser negativa !"));
    perda = 0;
    campo.setText(QStringLiteral("0"));
}
