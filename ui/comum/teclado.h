#pragma once

class QWidget;

// How a window answers the keyboard, written once for every window.

// The window's own shortcuts (its QShortcuts and the shortcuts of its
// actions) win over what a focused control would do with the same key: X11's
// line edits take Ctrl+E as "end of line", Ctrl+A as "start of line". One
// exception: with text the user selected in a field, copy copies that text. A
// selection the field made itself on taking the focus by Tab does not count.
// Installed on the focusable controls `janela` has now.
void daPrioridadeAosAtalhos(QWidget &janela);

// The context menu asked for from the keyboard (the Menu key, Shift+F10) in
// a field of `janela`: the field's own edit menu with the window's actions
// after it, which the keyboard reaches nowhere else where the focus is
// always in a field. A right click keeps the field's menu alone.
void juntaAcoesAoMenuDoTeclado(QWidget &janela);
