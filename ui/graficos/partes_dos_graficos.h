#pragma once

#include <QList>
#include <QPointF>
#include <QString>

class QAbstractAxis;
class QChart;
class QLineSeries;
class QPalette;
class QValueAxis;

// What the plots share: their light or dark look, their lines and their
// level axis.

// A dark palette: the plots take the charts' dark theme.
bool paletaEscura(const QPalette &paleta);

// The chart's own light or dark theme, as `paleta` is: its series colours
// are chosen for its background. Resets every series' pen.
void temaDaPaleta(QChart &grafico, const QPalette &paleta);

// The curves of the model's values drawn thicker than the theme's lines.
void engrossa(const QList<QLineSeries *> &curvas);

// A line named `nome` in `grafico`, drawn against `eixos`.
QLineSeries *novaSerie(QChart &grafico, const QString &nome, const QList<QAbstractAxis *> &eixos);

// Hands `pontos` to `serie` only when they differ from what it holds: a new
// line lays nothing out, but it repaints.
void trocaSeMudou(QLineSeries &serie, const QList<QPointF> &pontos);

// A level axis's range in dB or dBm.
struct FaixaDeNivel {
    double minimo;
    double maximo;
};

// Whole tens of dB with 10 dB of room around the levels from `baixo` to
// `alto`.
FaixaDeNivel faixaDeNivel(double baixo, double alto);

// Whether the range `eixo` shows still serves the levels from `baixo` to
// `alto`: they fit in it, and it is at most 20 dB wider than faixaDeNivel's.
// Keeping it while typing a value digit by digit keeps the plot still.
bool faixaAindaServe(const QValueAxis &eixo, double baixo, double alto);

// `eixo` shows `faixa` with marks on round levels: every 10 dB, or every
// 20 dB over a wide range.
void mostraFaixa(QValueAxis &eixo, FaixaDeNivel faixa);
