#pragma once

#include <QSlider>

// A horizontal slider whose change notice follows the user's moves the way
// the orbit window's arithmetic expects: `mudou` comes once for every step of
// a move (drag, click on the track with its repeats, arrow and page keys,
// wheel), whether or not the position changed, and once more when the move
// ends (release of the thumb, of the mouse button or of the key; after each
// wheel notch). Positions set from code give no notice. During a step the
// new position is `sliderPosition()`; `value()` follows right after.
class Deslizador : public QSlider {
    Q_OBJECT

public:
    explicit Deslizador(QWidget *pai = nullptr);

signals:
    void mudou();

protected:
    void keyReleaseEvent(QKeyEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void wheelEvent(QWheelEvent *evento) override;

private:
    void passo();
    void terminaMovimento();

    bool emMovimento_ = false;
};
