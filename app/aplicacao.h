#pragma once

#include <QApplication>

// The application object: the program's icon and look on every window. An
// error that escapes any event or timer handler reaches the error report
// here, and the event loop goes on.
class Aplicacao : public QApplication {
public:
    Aplicacao(int &argc, char **argv);
    bool notify(QObject *receptor, QEvent *evento) override;
};
