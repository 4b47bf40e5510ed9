#pragma once

#include <QWidget>

#include <memory>

struct ContextoDoEnlace;

namespace Ui {
class TForm5;
}

// The best condition explained: the satellite at its perigee straight overhead.
class TForm5 : public QWidget {
    Q_OBJECT

public:
    explicit TForm5(ContextoDoEnlace &);
    ~TForm5() override;

private:
    std::unique_ptr<Ui::TForm5> ui;
};
