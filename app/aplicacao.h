#pragma once

#include <QApplication>

#include <thread>

// Reading the system's font configuration is the longest single step before
// the main window can show its first text; where Qt reads it through
// fontconfig, it is read on another thread while the application object
// starts.
class ConfiguracaoDasFontes {
protected:
    ConfiguracaoDasFontes();
    ~ConfiguracaoDasFontes();
    ConfiguracaoDasFontes(const ConfiguracaoDasFontes &) = delete;
    ConfiguracaoDasFontes &operator=(const ConfiguracaoDasFontes &) = delete;

    // Returns once the configuration is read.
    void esperaConfiguracao();

private:
    std::thread leitura_;
};

// The application object: the program's icon and look on every window. An error that
// escapes any event or timer handler reaches the error report here, and the
// event loop goes on.
class Aplicacao : private ConfiguracaoDasFontes, public QApplication {
public:
    Aplicacao(int &argc, char **argv);
    bool notify(QObject *receptor, QEvent *evento) override;
};
