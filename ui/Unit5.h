#pragma once

#include <QWidget>

#include <memory>

struct Janelas;

namespace Ui {
class TForm5;
}

// The best condition explained: the satellite at its perigee straight overhead.
class TForm5 : public QWidget {
    Q_OBJECT

public:
    explicit TForm5(Janelas &);
    ~TForm5() override;

private:
    std::unique_ptr<Ui::TForm5> ui;
};
