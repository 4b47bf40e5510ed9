#pragma once

#include <QWidget>

#include <memory>

struct Janelas;

namespace Ui {
class TForm2;
}

class TForm2 : public QWidget {
    Q_OBJECT

public:
    explicit TForm2(Janelas &janelas);
    ~TForm2() override;

private:
    Janelas &janelas_;
    std::unique_ptr<Ui::TForm2> ui;
};
