#pragma once

// The speed-ups, each kept here because a benchmark measured that it pays
// (figures in bench/README.md); one that stops paying is deleted.
//
// - mostraFiguraAoAbrir (bench_partida): a picture window decodes its
//   picture when it first opens; most runs never open one.
// - pintaOProprioFundo (bench_ocioso, bench_janelas): a field fills its
//   rectangle with the one colour its ancestors paint under it, so that Qt
//   takes it as opaque, and the blink of its text cursor and a keystroke
//   repaint the field alone, not the group box under it, whose title Fusion
//   lays out again at every paint.

class QLabel;
class QString;
class QWidget;

// Shows the picture of the resource `caminho` in `imagem`, sized to it, from
// the first showing of `janela` on.
void mostraFiguraAoAbrir(QWidget &janela, QLabel &imagem, const QString &caminho);

// At every showing of `campo`, and again after it moved, was resized or
// changed palette or style: when what its ancestors paint under it is one opaque colour, it
// fills itself with that colour first, which changes no pixel. Where it is
// not one colour, the field is left as it was.
void pintaOProprioFundo(QWidget &campo);
