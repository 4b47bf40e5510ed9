#pragma once

#include <QFont>

class QLabel;
class QLineEdit;
class QPixmap;
class QString;
class QWidget;

// What the windows have in common.

// The program's face: "MS Sans Serif" 8 pt is not found off Windows, so the
// same 11 px height in a common sans face.
QFont fonteDoPrograma();

// A top-level window with a fixed size at its .ui size, a title bar with the
// close button only, no task-bar button of its own, and the program's face.
void preparaJanelaAuxiliar(QWidget &janela);

// A PNG picture of the resources. Naming the format spares loading every
// image plugin to ask whether it knows the file.
QPixmap figuraPng(const QString &caminho);

// Shows the picture of the resource `caminho` in `imagem`, sized to it, from
// the first showing of `janela` on: decoding it is most of what a picture
// window costs, and most runs never open one.
void mostraFiguraAoAbrir(QWidget &janela, QLabel &imagem, const QString &caminho);

// formataFixo as a QString, for a label or a field.
QString textoFixo(long double valor, int precisao, int decimais, char separador);

// Reads a field whose empty text or lone minus counts as 0 without a word,
// and stores it; throws the conversion and overflow errors.
void guardaOuZero(const QLineEdit &campo, float &valor, char separador);

// A loss that is not >= 0 (negative, or no number at all) is refused with a
// warning and reset to 0 in the state and the field.
void recusaNegativa(QLineEdit &campo, float &perda);
