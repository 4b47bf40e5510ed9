#include "ui/janelas/deslizador.h"

#include <QKeyEvent>

Deslizador::Deslizador(QWidget *pai) : QSlider(Qt::Horizontal, pai)
{
    connect(this, &QAbstractSlider::actionTriggered, this, &Deslizador::passo);
    connect(this, &QAbstractSlider::sliderReleased, this, &Deslizador::terminaMovimento);
}

void Deslizador::passo()
{
    emMovimento_ = true;
    emit mudou();
}

void Deslizador::terminaMovimento()
{
    if (!emMovimento_)
        return;
    emMovimento_ = false;
    emit mudou();
}

void Deslizador::keyReleaseEvent(QKeyEvent *evento)
{
    QSlider::keyReleaseEvent(evento);
    if (!evento->isAutoRepeat())
        terminaMovimento();
}

void Deslizador::mouseReleaseEvent(QMouseEvent *evento)
{
    QSlider::mouseReleaseEvent(evento);
    terminaMovimento();
}

void Deslizador::wheelEvent(QWheelEvent *evento)
{
    QSlider::wheelEvent(evento);
    terminaMovimento();
}
