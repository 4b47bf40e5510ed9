/*
 * Declares a window whose destructor is out of line because `Ui::TForm3` is incomplete here.
 */
#pragma once

#include <QWidget>

#include <memory>

struct Janelas;

namespace Ui {
class TForm3;
}

class TForm3 : public QWidget {
    Q_OBJECT

public:
    explicit TForm3(Janelas &janelas);
    ~TForm3() override;

private:
    Janelas &janelas_;
    std::unique_ptr<Ui::TForm3> ui;
};
