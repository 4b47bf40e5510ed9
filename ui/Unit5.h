#pragma once

#include <QWidget>

#include <memory>

struct Janelas;

namespace Ui {
class TForm5;
}

class TForm5 : public QWidget {
    Q_OBJECT

public:
    explicit TForm5(Janelas &janelas);
    ~TForm5() override;

private:
    Janelas &janelas_;
    std::unique_ptr<Ui::TForm5> ui;
};
