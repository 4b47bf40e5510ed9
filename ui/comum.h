#pragma once

#include <QFont>

class QLabel;
class QString;
class QWidget;

// What the windows have in common.

// The program's face: "MS Sans Serif" 8 pt is not found off Windows, so the
// same 11 px height in a common sans face.
QFont fonteDoPrograma();

// A top-level window with a fixed size at its .ui size, a title bar with the
// close button only, no task-bar button of its own, and the program's face.
void preparaJanelaAuxiliar(QWidget &janela);

// Shows the picture of the resource `caminho` in `imagem`, sized to it.
void mostraFigura(QLabel &imagem, const QString &caminho);

// formataFixo as a QString, for a label or a field.
QString textoFixo(long double valor, int precisao, int decimais, char separador);
