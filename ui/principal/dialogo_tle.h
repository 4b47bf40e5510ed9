#pragma once

#include "model/orbita/tle.h"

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

    // The set read by the last OK that closed the dialog.
    const ElementosOrbitais &elementos() const { return *elementos_; }

    // The text the last OK that closed the dialog read the set from.
    const QString &texto() const { return textoAceito_; }

    // Opens the dialog window-modal with the last text selected, so that a
    // paste replaces it, and no reason shown.
    void abre();

    void accept() override;

private:
    std::unique_ptr<Ui::DialogoTle> ui;
    QPlainTextEdit *texto_;
    QLabel *motivo_;
    std::optional<ElementosOrbitais> elementos_;
    QString textoAceito_;
};
