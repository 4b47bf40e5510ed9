/*
 * Puts off decoding a window's picture until its first Show event; a flag inside the observer
 * makes later showings skip it.
 */
#include "aceleracoes.h"

#include "campos.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

void mostraFiguraAoAbrir(QWidget &janela, QLabel &imagem, const QString &caminho)
{
    // `imagem` is held by reference and must live as long as the observer.
    observaEventos(janela, [&imagem, caminho, lida = false](QEvent &evento) mutable {
        if (!lida && evento.type() == QEvent::Show) {
            imagem.setPixmap(QPixmap(caminho));
            imagem.resize(imagem.pixmap().size());
            lida = true;
        }
        return false;
    });
}
