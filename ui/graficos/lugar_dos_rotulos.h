#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Where a plot's labels go so that none covers another: each tries a few
// places in order and takes the first one free.

// Boxes of `tamanho` about the point `ponto`, each clear by `folga` px of
// the square about it: first straight along `direcao` (a unit vector),
// then turned from it by 45° at a time, either way, the last on the
// opposite side.
QList<QRectF> caixasEmVolta(QPointF ponto, QPointF direcao, QSizeF tamanho, double folga);

// The first of `candidatas` that lies within `area` and overlaps none of
// `ocupadas` (boxes that only touch do not overlap); the first candidate
// when none is free.
QRectF primeiraLivre(const QList<QRectF> &candidatas, const QList<QRectF> &ocupadas, const QRectF &area);
