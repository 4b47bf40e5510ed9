/*
 * Declares a window that owns its form but only refers to the shared `Janelas`.
 */
#pragma once

#include <QWidget>

#include <memory>

struct Janelas;

namespace Ui {
class TForm6;
}

class TForm6 : public QWidget {
    Q_OBJECT

public:
    explicit TForm6(Janelas &janelas);
    ~TForm6() override;

private:
    Janelas &janelas_;
    std::unique_ptr<Ui::TForm6> ui;
};
