#pragma once

#include <QList>
#include <QPointF>

// What a line of `pontos` shows when each column of `largura` (in the
// units of x) is one pixel wide: of every run of consecutive points within
// one column, its lowest and its highest point, in their order, and the
// line's first and last points. The peaks stay, and a line whose x only
// grows keeps at most two points a column besides its ends. A `largura`
// that is not positive leaves the line whole.
QList<QPointF> pontosPorColuna(const QList<QPointF> &pontos, double largura);
