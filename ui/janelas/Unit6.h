#pragma once

#include "model/enlace/geometria_orbita.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

struct ContextoDoEnlace;

namespace Ui {
class TForm6;
}

// The orbit drawn to scale around the Earth, with sliders for eccentricity
// and perigee. Looking at it changes nothing; moving a slider writes the
// new perigee and apogee into the link state and announces them.
class TForm6 : public QWidget {
    Q_OBJECT

public:
    explicit TForm6(ContextoDoEnlace &contexto);
    ~TForm6() override;

    // Where the name shown at an opening comes from: the text of the main
    // window's satellite list.
    void nomeiaPor(std::function<QString()> nomeDoSatelite);

    // The main window applied a preset: an open window closes, and its close
    // handler clears the flag.
    void presetAplicado();

signals:
    // After a slider's handler, also one stopped by an error: the state holds
    // new heights, which the main window shows and computes with.
    void alturasMudaram();

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    void FormShow();
    void FormClose();
    void TrackBar1Change();
    void TrackBar2Change();
    void desenha();

    // A slider's handler, then alturasMudaram.
    void moveu(void (TForm6::*handler)());
    // What both sliders do once they have set their quantity: the apogee of
    // the held semi-major axis, the drawing, no name.
    void segueMovimento();
    void escreveNome(const QString &nome);

    ContextoDoEnlace &contexto_;
    std::unique_ptr<Ui::TForm6> ui;
    std::function<QString()> nomeDoSatelite_;
    TGeometriaOrbita geometria_;
    QImage imagem_;
    // The drawing's outline takes the pen the previous drawing left.
    QColor corDaCaneta_ = Qt::black;
};
