/*
 * Gives charts a common theme, line style and level axis. A caller can pick a level range with
 * faixaDeNivel, keep it while faixaAindaServe agrees and show a new one with mostraFaixa. engrossa
 * has to run after temaDaPaleta, which resets the pens.
 */
#include "ui/graficos/partes_dos_graficos.h"

#include <QChart>
#include <QLineSeries>
#include <QPalette>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

constexpr double Margem = 10;             // dB around the lowest and highest level
constexpr double FolgaDaFaixa = 20;       // dB a kept range may exceed a new one
constexpr double MaiorFaixaDe10Em10 = 80; // dB: wider ranges mark every 20 dB
constexpr double LarguraDasCurvas = 2.5;  // px

} // namespace

bool paletaEscura(const QPalette &paleta)
{
    return paleta.color(QPalette::Window).lightness() < 128;
}

void temaDaPaleta(QChart &grafico, const QPalette &paleta)
{
    grafico.setTheme(paletaEscura(paleta) ? QChart::ChartThemeDark : QChart::ChartThemeLight);
}

void engrossa(const QList<QLineSeries *> &curvas)
{
    for (QLineSeries *curva : curvas) {
        QPen pen = curva->pen();
        pen.setWidthF(LarguraDasCurvas);
        curva->setPen(pen);
    }
}

QLineSeries *novaSerie(QChart &grafico, const QString &nome, const QList<QAbstractAxis *> &eixos)
{
    auto *serie = new QLineSeries;
    serie->setName(nome);
    // The chart takes ownership here, and attachAxis works only on a series already in a chart, so
    // this comes before the loop.
    grafico.addSeries(serie);
    for (QAbstractAxis *eixo : eixos)
        serie->attachAxis(eixo);
    return serie;
}

void trocaSeMudou(QLineSeries &serie, const QList<QPointF> &pontos)
{
    if (serie.points() != pontos)
        serie.replace(pontos);
}

FaixaDeNivel faixaDeNivel(double baixo, double alto)
{
    // Levels from -93 to -47 widen to -103 and -37, then round outwards to -110 and -30.
    return {std::floor((baixo - Margem) / 10) * 10, std::ceil((alto + Margem) / 10) * 10};
}

bool faixaAindaServe(const QValueAxis &eixo, double baixo, double alto)
{
    const FaixaDeNivel nova = faixaDeNivel(baixo, alto);
    // A new range of 80 dB lets a shown one of 100 dB stay; 110 dB is too wide.
    return baixo >= eixo.min() && alto <= eixo.max()
        && eixo.max() - eixo.min() <= nova.maximo - nova.minimo + FolgaDaFaixa;
}

void mostraFaixa(QValueAxis &eixo, FaixaDeNivel faixa)
{
    eixo.setRange(faixa.minimo, faixa.maximo);
    eixo.setTickInterval(faixa.maximo - faixa.minimo > MaiorFaixaDe10Em10 ? 20 : 10);
}
