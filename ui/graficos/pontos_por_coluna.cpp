/*
 * Thins a line for drawing in one pass over runs of points that share a column, handing the
 * indices worth keeping to a filter that drops repeats.
 */
#include "ui/graficos/pontos_por_coluna.h"

#include <algorithm>
#include <cmath>

QList<QPointF> pontosPorColuna(const QList<QPointF> &pontos, double largura)
{
    // Written as a negation so that a NaN width also returns the line whole.
    if (!(largura > 0))
        return pontos;
    const auto coluna = [largura](const QPointF &ponto) { return std::floor(ponto.x() / largura); };
    QList<QPointF> mostrados;
    qsizetype ultimo = -1; // the last point kept
    const auto mantem = [&](qsizetype indice) {
        if (indice > ultimo)
            mostrados.append(pontos[indice]);
        ultimo = std::max(ultimo, indice);
    };
    if (!pontos.isEmpty())
        mantem(0);
    for (qsizetype inicio = 0; inicio < pontos.size();) {
        const double desta = coluna(pontos[inicio]);
        qsizetype menor = inicio, maior = inicio, fim = inicio + 1;
        for (; fim < pontos.size() && coluna(pontos[fim]) == desta; ++fim) {
            if (pontos[fim].y() < pontos[menor].y())
                menor = fim;
            if (pontos[fim].y() > pontos[maior].y())
                maior = fim;
        }
        // Heights 5, 1, 9, 9 in one column give indices 1 and 2: the strict comparisons keep the
        // earliest of equals.
        mantem(std::min(menor, maior));
        mantem(std::max(menor, maior));
        if (fim == pontos.size())
            mantem(fim - 1);
        inicio = fim;
    }
    return mostrados;
}
