/*
 * Declares a window that owns its generated form, a type completed only in the source file.
 */
#pragma once

#include <QWidget>

#include <memory>

struct Janelas;

namespace Ui {
class TForm4;
}

class TForm4 : public QWidget {
    Q_OBJECT

public:
    explicit TForm4(Janelas &janelas);
    ~TForm4() override;

private:
    Janelas &janelas_;
    std::unique_ptr<Ui::TForm4> ui;
};
