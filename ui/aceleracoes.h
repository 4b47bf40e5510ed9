#pragma once

// The start-up speed-ups, each kept here because bench_partida measured that
// it pays (figures in bench/README.md); one that stops paying is deleted.
//
// - ConfiguracaoDasFontes: fontconfig's configuration, the longest single
//   step before the first text, is read on a thread while QApplication starts.
// - figuraPng: a picture read as PNG by name loads no other image plugin.
// - mostraFiguraAoAbrir: a picture window decodes its picture when it first
//   opens; most runs never open one.

#include <thread>

class QLabel;
class QPixmap;
class QString;
class QWidget;

// Built before the application object, so that the reading runs alongside
// its start; a no-op where Qt does not read fonts through fontconfig.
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

// A PNG picture of the resources.
QPixmap figuraPng(const QString &caminho);

// Shows the picture of the resource `caminho` in `imagem`, sized to it, from
// the first showing of `janela` on.
void mostraFiguraAoAbrir(QWidget &janela, QLabel &imagem, const QString &caminho);
