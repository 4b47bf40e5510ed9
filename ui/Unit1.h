#pragma once

#include <QWidget>

#include <memory>

struct Janelas;

namespace Ui {
class TForm1;
}

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(Janelas &janelas);
    ~TForm1() override;

    // Creation handler: start-up values, first preset, first results.
    void FormCreate();

    // Runs the link budget on the state and shows it in the labels and bars.
    void calcula();

    // The EIRP dialog's hand-over: writes the EIRP field's text, which runs
    // its change handler when the text differs.
    void escreveEirp(const QString &texto);

    // After the orbit window moved a height: shows the state's perigee and
    // apogee in their fields without running the fields' handlers, and
    // recomputes the results.
    void mostraAlturas();

    // The text of the satellite list's box.
    QString textoDaLista() const;

private:
    Janelas &janelas_;
    std::unique_ptr<Ui::TForm1> ui;
};
