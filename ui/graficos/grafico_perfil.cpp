#include "ui/graficos/grafico_perfil.h"

#include "ui/graficos/partes_dos_graficos.h"

#include <QCategoryAxis>
#include <QChart>
#include <QEvent>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QSize TamanhoPreferido(560, 360); // px

} // namespace

GraficoDoPerfil::GraficoDoPerfil(QWidget *pai) : QChartView(new QChart, pai)
{
    setRenderHint(QPainter::Antialiasing);
    // Nothing in it answers a key.
    setFocusPolicy(Qt::NoFocus);
    QChart &grafico = *chart();
    elevacao_ = new QValueAxis;
    elevacao_->setRange(0, 90);
    elevacao_->setTickCount(10);
    elevacao_->setLabelFormat(QStringLiteral("%.0f"));
    elevacao_->setTitleText(QStringLiteral("Elevação (°)"));
    potencia_ = new QValueAxis;
    potencia_->setLabelFormat(QStringLiteral("%.0f"));
    potencia_->setTickType(QValueAxis::TicksDynamic);
    potencia_->setTickAnchor(0);
    potencia_->setTitleText(QStringLiteral("Sinal recebido (dBm)"));
    unidadesS_ = new QCategoryAxis;
    unidadesS_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    unidadesS_->setTitleText(QStringLiteral("S meter"));
    // The level axis draws the grid; a second one would only cost paint.
    unidadesS_->setGridLineVisible(false);
    grafico.addAxis(elevacao_, Qt::AlignBottom);
    grafico.addAxis(potencia_, Qt::AlignLeft);
    grafico.addAxis(unidadesS_, Qt::AlignRight);

    apogeu_ = novaSerie(grafico, QString(), {elevacao_, potencia_});
    perigeu_ = novaSerie(grafico, QString(), {elevacao_, potencia_});
    ruido_ = novaSerie(grafico, QStringLiteral("Ruído do receptor"), {elevacao_, potencia_, unidadesS_});
    mascara_ = novaSerie(grafico, QStringLiteral("Elevação mínima"), {elevacao_, potencia_});
    grafico.legend()->setAlignment(Qt::AlignBottom);
    seguePaleta();
}

QSize GraficoDoPerfil::sizeHint() const
{
    return TamanhoPreferido;
}

// Only what changed is handed to the chart: a new name, range or line lays
// the whole chart out again, a new curve only redraws it.
void GraficoDoPerfil::mostra(const Curvas &curvas)
{
    if (apogeu_->name() != curvas.nomeApogeu)
        apogeu_->setName(curvas.nomeApogeu);
    if (perigeu_->name() != curvas.nomePerigeu)
        perigeu_->setName(curvas.nomePerigeu);
    apogeu_->replace(curvas.apogeu);
    perigeu_->replace(curvas.perigeu);

    double minimo = std::numeric_limits<double>::infinity();
    double maximo = -minimo;
    for (const QList<QPointF> *curva : {&curvas.apogeu, &curvas.perigeu}) {
        for (const QPointF &ponto : *curva) {
            minimo = std::min(minimo, ponto.y());
            maximo = std::max(maximo, ponto.y());
        }
    }
    QList<QPointF> ruido;
    if (curvas.ruido) {
        const double nivel = static_cast<double>(*curvas.ruido);
        minimo = std::min(minimo, nivel);
        maximo = std::max(maximo, nivel);
        ruido = {{0, nivel}, {90, nivel}};
    }
    trocaSeMudou(*ruido_, ruido);
    if (!std::isfinite(minimo) || !std::isfinite(maximo)) {
        minimo = -150;
        maximo = -50;
    }
    ajustaFaixa(minimo, maximo, curvas.escala);
    const double mascara = static_cast<double>(curvas.elevacaoMinima);
    trocaSeMudou(*mascara_, {{mascara, potencia_->min()}, {mascara, potencia_->max()}});
}

// The range stays while the levels fit in it (faixaAindaServe): typing a
// frequency digit by digit then does not make the plot jump, nor lay out its
// axes again at every key.
void GraficoDoPerfil::ajustaFaixa(double baixo, double alto, EscalaS escala)
{
    if (faixaAindaServe(*potencia_, baixo, alto) && escala == escala_)
        return;
    const FaixaDeNivel faixa = faixaDeNivel(baixo, alto);
    mostraFaixa(*potencia_, faixa);
    mostraEscalaS(escala, faixa.minimo, faixa.maximo);
}

// The scale's marks, those in range.
void GraficoDoPerfil::mostraEscalaS(EscalaS escala, double minimo, double maximo)
{
    escala_ = escala;
    for (const QString &rotulo : unidadesS_->categoriesLabels())
        unidadesS_->remove(rotulo);
    for (const MarcaS &marca : marcasDaEscalaS(escala)) {
        const double nivel = static_cast<double>(marca.nivel);
        if (nivel > minimo && nivel < maximo)
            unidadesS_->append(marca.acimaDeS9 ? QStringLiteral("S 9 + %1").arg(marca.acimaDeS9)
                                               : QStringLiteral("S %1").arg(marca.unidade),
                               nivel);
    }
    unidadesS_->setStartValue(minimo);
    unidadesS_->setRange(minimo, maximo);
}

void GraficoDoPerfil::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::PaletteChange)
        seguePaleta();
    QChartView::changeEvent(evento);
}

// The theme of the palette; the two lines take the palette's text colour,
// dashed.
void GraficoDoPerfil::seguePaleta()
{
    temaDaPaleta(*chart(), palette());
    const QColor linha = palette().color(QPalette::WindowText);
    ruido_->setPen(QPen(linha, 1.5, Qt::DashLine));
    mascara_->setPen(QPen(linha, 1.5, Qt::DotLine));
    engrossa({apogeu_, perigeu_});
}
