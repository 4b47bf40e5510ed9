#pragma once

#include <QString>

class QLabel;
class QWidget;

// What screen readers announce: each control by the caption beside it, each
// result by what it measures, a clickable heading as a button.

// The caption's text as a name: without the trailing colon, "=" and blanks.
QString nomeDaLegenda(const QString &legenda);

// `controle` is announced by the caption `legenda` shows, followed by the
// unit its value is in, if any: "Apogeu, km".
void nomeiaPelaLegenda(QWidget &controle, const QString &legenda, const QString &unidade = {});

// A result value is announced with what it measures, `legenda`.
void descrevePelaLegenda(QWidget &valor, const QString &legenda);

// `rotulo`, which a click opens something from, is announced as a button
// named by its text, and pressing it from a screen reader clicks it.
void anunciaComoBotao(QLabel &rotulo);

// What a top-level window is announced as; a plain widget would otherwise
// be a "filler".
enum class PapelDaJanela { Janela, Dialogo };

// `janela` is announced as a frame or, one that is answered and closed, as
// a dialog.
void anunciaComoJanela(QWidget &janela, PapelDaJanela papel);
