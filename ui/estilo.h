#pragma once

#include <QPixmap>
#include <QProxyStyle>

class QWidget;

// The program's look over the platform's style: hints wake after the pointer
// rests half a second in every window, and, over Fusion, a group box's frame
// is drawn from a picture made here rather than from Fusion's own, which
// Fusion reads by name at the first paint, loading every image plugin to find
// out it is a PNG.
class EstiloDoPrograma : public QProxyStyle {
public:
    EstiloDoPrograma();

    int styleHint(StyleHint dica, const QStyleOption *opcao = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *retorno = nullptr) const override;
    void drawPrimitive(PrimitiveElement elemento, const QStyleOption *opcao, QPainter *pintor,
                       const QWidget *widget = nullptr) const override;

private:
    void desenhaMolduraDoGrupo(const QStyleOption &opcao, QPainter &pintor) const;

    const QPixmap moldura_;
};

// Each widget of `janela` that carries a hint shows it for 2.5 s.
void temporizaDicas(QWidget &janela);
