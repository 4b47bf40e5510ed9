#pragma once

class QLabel;
class QString;
class QWidget;

// What the five auxiliary windows have in common.

// A top-level window with a fixed size at its .ui size, a title bar with the
// close button only, no task-bar button of its own, and the program's
// default face ("Liberation Sans" 11 px, for "MS Sans Serif" 8 pt).
void preparaJanelaAuxiliar(QWidget &janela);

// Shows the picture of the resource `caminho` in `imagem`, sized to it.
void mostraFigura(QLabel &imagem, const QString &caminho);

// formataFixo as a QString, for a label or a field.
QString textoFixo(long double valor, int precisao, int decimais, char separador);
