#pragma once

#include <QWidget>

#include <memory>

struct ContextoDoEnlace;

namespace Ui {
class TForm4;
}

// The worst condition explained: the satellite at its apogee on the station's horizon.
class TForm4 : public QWidget {
    Q_OBJECT

public:
    explicit TForm4(ContextoDoEnlace &);
    ~TForm4() override;

private:
    std::unique_ptr<Ui::TForm4> ui;
};
