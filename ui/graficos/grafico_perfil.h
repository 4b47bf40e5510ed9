#pragma once

#include "model/enlace/calculo_enlace.h"

#include <QChartView>
#include <QList>
#include <QPointF>

#include <optional>

class QCategoryAxis;
class QLineSeries;
class QValueAxis;

// The received power in dBm against elevation, 0 to 90 degrees: a curve for
// the pass at the apogee height and one at the perigee height, the noise
// floor as a dashed line, the minimum elevation as a vertical line, and on
// the right an axis in S units of the chosen scale. Plots only the points
// it is given; light or dark to match the palette.
class GraficoDoPerfil : public QChartView {
public:
    struct Curvas {
        QString nomeApogeu, nomePerigeu;
        QList<QPointF> apogeu, perigeu;   // (elevation, dBm)
        std::optional<long double> ruido; // dBm
        long double elevacaoMinima = 0;
        EscalaS escala = EscalaS::HF;
    };

    explicit GraficoDoPerfil(QWidget *pai = nullptr);

    // Replaces what the plot shows by `curvas`.
    void mostra(const Curvas &curvas);

    // Room for the curves, the three axes' marks and the legend.
    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent *evento) override;

private:
    void seguePaleta();
    void ajustaFaixa(double baixo, double alto, EscalaS escala);
    void mostraEscalaS(EscalaS escala, double minimo, double maximo);

    QValueAxis *elevacao_;
    QValueAxis *potencia_;
    QCategoryAxis *unidadesS_;
    QLineSeries *apogeu_;
    QLineSeries *perigeu_;
    QLineSeries *ruido_;
    QLineSeries *mascara_;
    std::optional<EscalaS> escala_;
};
