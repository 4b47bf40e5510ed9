#pragma once

#include <QWidget>

#include <functional>
#include <memory>

struct ContextoDoEnlace;

namespace Ui {
class TForm2;
}

// The EIRP dialog: PA power, coupling loss and antenna gain of the satellite
// edit the link state directly; "Aceita" hands the new EIRP to the main
// window, which recomputes.
class TForm2 : public QWidget {
    Q_OBJECT

public:
    explicit TForm2(ContextoDoEnlace &contexto);
    ~TForm2() override;

    // Who takes the text of an accepted EIRP: the main window, which writes
    // it into its field and recomputes. An error it throws keeps the dialog
    // open.
    void entregaEirpA(std::function<void(const QString &)> recebe);

private:
    void FormShow();
    void FormActivate();
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void SpeedButton1Click();
    void SpeedButton2Click();

    // Label1 <- calc.
    void mostraNovaEirp();

    ContextoDoEnlace &contexto_;
    std::unique_ptr<Ui::TForm2> ui;
    std::function<void(const QString &)> entregaEirp_;
};
