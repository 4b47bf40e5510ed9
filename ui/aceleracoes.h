#pragma once

// The start-up speed-ups, each kept here because bench_partida measured that
// it pays (figures in bench/README.md); one that stops paying is deleted.
//
// - mostraFiguraAoAbrir: a picture window decodes its picture when it first
//   opens; most runs never open one.

class QLabel;
class QString;
class QWidget;

// Shows the picture of the resource `caminho` in `imagem`, sized to it, from
// the first showing of `janela` on.
void mostraFiguraAoAbrir(QWidget &janela, QLabel &imagem, const QString &caminho);
