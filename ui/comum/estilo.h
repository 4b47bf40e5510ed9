#pragma once

#include <QFont>
#include <QProxyStyle>

class QWidget;

// The program's look, the same in every window.

// The program's face: "MS Sans Serif" 8 pt is not found off Windows, so the
// same 11 px height in a common sans face.
QFont fonteDoPrograma();

// A top-level window with a fixed size at its .ui size, a title bar with the
// close button only, no task-bar button of its own, the program's face, Esc
// to close it, and its shortcuts before its fields' own keys.
void preparaJanelaAuxiliar(QWidget &janela);

// The same for a window the user may resize: no fixed size.
void preparaJanelaAuxiliarRedimensionavel(QWidget &janela);

// The platform's style with the program's hint timing: hints wake after the
// pointer rests half a second, in every window.
class EstiloDoPrograma : public QProxyStyle {
public:
    int styleHint(StyleHint dica, const QStyleOption *opcao = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *retorno = nullptr) const override;
};

// Each widget of `janela` that carries a hint shows it for 2.5 s.
void temporizaDicas(QWidget &janela);
