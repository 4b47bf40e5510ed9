#pragma once

#include <QWidget>

#include <memory>

struct Janelas;
class QKeyEvent;

namespace Ui {
class TForm2;
}

// The EIRP dialog: PA power, coupling loss and antenna gain of the satellite
// edit the link state directly; "Aceita" hands the new EIRP to the main
// window, which recomputes.
class TForm2 : public QWidget {
    Q_OBJECT

public:
    explicit TForm2(Janelas &janelas);
    ~TForm2() override;

protected:
    void showEvent(QShowEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void FormShow();
    void FormActivate();
    bool Edit1KeyPress(const QKeyEvent &tecla);
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void SpeedButton1Click();
    void SpeedButton2Click();

    // Label1 <- calc.
    void mostraNovaEirp();

    Janelas &janelas_;
    std::unique_ptr<Ui::TForm2> ui;
};
