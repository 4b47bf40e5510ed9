#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Where the program's own windows open: wholly on the screen, never with a
// button or the title bar past its edge.

// A window's frame `moldura` within `area`: first made no larger than
// `area`, though no smaller than `minima` (the smallest the frame can be),
// then slid into it; a frame larger than `area` all the same keeps its
// top-left corner, and so its title bar, inside.
QRect molduraNaArea(const QRect &moldura, const QRect &area, const QSize &minima);

// From now on `janela` opens wholly on the available part of the screen
// that holds its parent, or `referencia` for a window without one (itself
// when neither is given): as the program shows it, and again once the
// window system has put its frame around it, the window is slid, and shrunk
// if it is larger, onto that part. A place wholly on it is kept (a dialog
// over its parent). Shown again where it was put, at the size it was left
// at, it stays where the user left it.
void abreNaTela(QWidget &janela, const QWidget *referencia = nullptr);
