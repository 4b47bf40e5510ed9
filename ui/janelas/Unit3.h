#pragma once

#include <QWidget>

#include <functional>
#include <memory>

struct ContextoDoEnlace;
class QUrl;

namespace Ui {
class TForm3;
}

// The help page: fixed texts, a line on where the passes window opens from,
// our credit and contact, and a link to our web page.
class TForm3 : public QWidget {
    Q_OBJECT

public:
    explicit TForm3(ContextoDoEnlace &);
    ~TForm3() override;

protected:
    void changeEvent(QEvent *evento) override;

private:
    void Label1Click();
    void pintaOEnderecoComoLink();

    std::unique_ptr<Ui::TForm3> ui;
};

// Opens a web address in the default browser. Tests put an observer in its
// place that sees the address instead; an empty function restores the
// browser.
using AbreNavegador = std::function<void(const QUrl &)>;
void observaNavegador(AbreNavegador observador);
