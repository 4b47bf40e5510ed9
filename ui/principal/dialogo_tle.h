#pragma once

#include "model/elementos/conjuntos_tle.h"

#include <QDialog>

#include <memory>
#include <optional>

class QLabel;
class QPlainTextEdit;

namespace Ui {
class DialogoTle;
}

// "Colar elementos orbitais (TLE)…": a text box for the two or three lines
// of an element set, OK and Cancelar. OK with a set that does not read, or
// whose perigee is not above the surface, keeps the dialog open with the
// reason under the box; with a good set it closes as accepted.
class DialogoTle : public QDialog {
public:
    explicit DialogoTle(QWidget *pai);
    ~DialogoTle() override;

    // The set read by the last OK that closed the dialog: its orbit, its
    // lines and its propagator, for whoever takes it.
    const ConjuntoLido &conjunto() const { return *conjunto_; }

    // Opens the dialog window-modal with the last text selected, so that a
    // paste replaces it, and no reason shown.
    void abre();

    void accept() override;

private:
    std::unique_ptr<Ui::DialogoTle> ui;
    QPlainTextEdit *texto_;
    QLabel *motivo_;
    std::optional<ConjuntoLido> conjunto_;
};
