#include "ui/graficos/lugar_dos_rotulos.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double Grau = 3.14159265358979323846 / 180;
constexpr double Voltas[] = {0, 45, -45, 90, -90, 135, -135, 180}; // degrees from the direction asked

QPointF girada(QPointF v, double graus)
{
    const double c = std::cos(graus * Grau), s = std::sin(graus * Grau);
    return {v.x() * c - v.y() * s, v.x() * s + v.y() * c};
}

// How far along `direcao` a box's centre goes for the box to clear, by
// `folga`, the square about where it starts: far enough on one of the axes.
double distanciaAteLivre(QPointF direcao, QSizeF tamanho, double folga)
{
    const auto aoLongo = [folga](double componente, double lado) {
        return std::abs(componente) < 1e-9 ? std::numeric_limits<double>::infinity()
                                           : (lado / 2 + folga) / std::abs(componente);
    };
    return std::min(aoLongo(direcao.x(), tamanho.width()), aoLongo(direcao.y(), tamanho.height()));
}

} // namespace

QList<QRectF> caixasEmVolta(QPointF ponto, QPointF direcao, QSizeF tamanho, double folga)
{
    QList<QRectF> caixas;
    for (const double volta : Voltas) {
        const QPointF sentido = girada(direcao, volta);
        QRectF caixa(QPointF(), tamanho);
        caixa.moveCenter(ponto + sentido * distanciaAteLivre(sentido, tamanho, folga));
        caixas.append(caixa);
    }
    return caixas;
}

QRectF primeiraLivre(const QList<QRectF> &candidatas, const QList<QRectF> &ocupadas, const QRectF &area)
{
    const auto livre = [&](const QRectF &caixa) {
        return area.contains(caixa)
            && std::none_of(ocupadas.begin(), ocupadas.end(), [&](const QRectF &o) { return o.intersects(caixa); });
    };
    const auto achada = std::find_if(candidatas.begin(), candidatas.end(), livre);
    return achada != candidatas.end() ? *achada : candidatas.value(0);
}
