#include "ui/graficos/grafico_tempo_passagem.h"

#include "model/passagens/textos_das_passagens.h"
#include "ui/graficos/partes_dos_graficos.h"
#include "ui/graficos/pontos_por_coluna.h"

#include <QAreaSeries>
#include <QChart>
#include <QDateTimeAxis>
#include <QEvent>
#include <QGraphicsLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QTimeZone>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

const QSize TamanhoPreferido(640, 380); // px
// Round steps of the time marks, in minutes: the first that needs no more
// than MarcasDeHora intervals over the pass.
constexpr int PassosDeHora[] = {1, 2, 5, 10, 15, 30, 60, 120, 180, 360, 720, 1440};
constexpr qint64 MarcasDeHora = 6;
constexpr qint64 MsPorMinuto = 60000;
constexpr double IntervalosDoDoppler = 4; // about as many marks on the Doppler axis
constexpr double MenorFaixaDoDoppler = 1; // kHz: a geostationary satellite's hardly moves
constexpr double FolgaDoDoppler = 4;      // a kept axis at most this many times the shifts
constexpr int OpacidadeDaCopia = 60;      // of 255
// The measured level apart from the theme's blues, which the copy band and
// the current time take, on a light or a dark background alike.
const QColor CorDoMedido(0x1b, 0x9e, 0x77);

double emMs(Instante instante)
{
    return static_cast<double>(instante.time_since_epoch().count());
}

// 1, 2 or 5 times a power of ten: the smallest of them not below `bruto`.
double passoRedondo(double bruto)
{
    const double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
    for (double multiplo : {1.0, 2.0, 5.0})
        if (multiplo * potencia >= bruto)
            return multiplo * potencia;
    return 10 * potencia;
}

QValueAxis *eixoDeValores(const QString &titulo)
{
    auto *eixo = new QValueAxis;
    eixo->setTitleText(titulo);
    eixo->setLabelFormat(QStringLiteral("%.0f"));
    eixo->setTickType(QValueAxis::TicksDynamic);
    eixo->setTickAnchor(0);
    return eixo;
}

} // namespace

GraficoTempoDaPassagem::GraficoTempoDaPassagem(QWidget *pai) : QChartView(new QChart, pai)
{
    setRenderHint(QPainter::Antialiasing);
    // Nothing in it answers a key.
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("Gráfico do sinal ao longo do tempo"));
    QChart &grafico = *chart();
    grafico.setLocalizeNumbers(true);
    horas_ = new QDateTimeAxis;
    horas_->setFormat(QStringLiteral("HH:mm"));
    horas_->setTitleText(QStringLiteral("Hora local"));
    potencia_ = eixoDeValores(QStringLiteral("Potência (dBm)"));
    relacao_ = eixoDeValores(QStringLiteral("S/N (dB)"));
    doppler_ = eixoDeValores(QStringLiteral("Doppler (kHz)"));
    // The power axis draws the grid; more would only cost paint.
    relacao_->setGridLineVisible(false);
    doppler_->setGridLineVisible(false);
    grafico.addAxis(horas_, Qt::AlignBottom);
    grafico.addAxis(potencia_, Qt::AlignLeft);
    grafico.addAxis(relacao_, Qt::AlignLeft);
    grafico.addAxis(doppler_, Qt::AlignRight);

    copia_ = new QAreaSeries;
    copia_->setName(QStringLiteral("Copiável"));
    copia_->setUpperSeries(new QLineSeries(copia_));
    copia_->setLowerSeries(new QLineSeries(copia_));
    grafico.addSeries(copia_);
    copia_->attachAxis(horas_);
    copia_->attachAxis(potencia_);
    ruido_ = novaSerie(grafico, QStringLiteral("Ruído do receptor"), {horas_, potencia_});
    sinal_ = novaSerie(grafico, QStringLiteral("Sinal recebido"), {horas_, potencia_});
    desvio_ = novaSerie(grafico, QStringLiteral("Doppler"), {horas_, doppler_});
    agora_ = novaSerie(grafico, QStringLiteral("Agora"), {horas_, potencia_});
    medido_ = novaSerie(grafico, QStringLiteral("Medido"), {horas_, potencia_});
    grafico.legend()->setAlignment(Qt::AlignBottom);
    // The window gives the plot little height: all of it goes to the curves.
    grafico.setMargins(QMargins(2, 2, 2, 2));
    grafico.setBackgroundRoundness(0);
    grafico.layout()->setContentsMargins(0, 0, 0, 0);
    // A vertical line at the current time explains itself.
    grafico.legend()->markers(agora_).front()->setVisible(false);
    grafico.legend()->markers(medido_).front()->setVisible(false);
    // The columns the curves are reduced to are the plot area's.
    connect(&grafico, &QChart::plotAreaChanged, this, [this] { mostraCurvas(); });
    seguePaleta();
    mostra({}, std::nullopt, 0);
}

QSize GraficoTempoDaPassagem::sizeHint() const
{
    return TamanhoPreferido;
}

void GraficoTempoDaPassagem::mostra(const std::vector<PontoDoOrcamento> &percurso,
                                    const std::optional<IntervaloDeCopia> &copia, long double ruido)
{
    setAccessibleDescription(QString::fromStdString(descricaoDaPassagem(percurso, copia)));
    const bool vazio = percurso.empty();
    for (QAbstractAxis *eixo : chart()->axes())
        eixo->setVisible(!vazio);
    chart()->legend()->setVisible(!vazio);
    sinalCompleto_.clear();
    desvioCompleto_.clear();
    for (const PontoDoOrcamento &ponto : percurso) {
        sinalCompleto_.append({emMs(ponto.instante), ponto.sinal});
        desvioCompleto_.append({emMs(ponto.instante), static_cast<double>(ponto.doppler / 1000)});
    }
    // Another pass's readings are not this one's.
    medido_->clear();
    mostraNaLegenda(false);
    QList<QPointF> nivelDoRuido;
    if (vazio) {
        inicio_.reset();
        fim_.reset();
    } else {
        inicio_ = percurso.front().instante;
        fim_ = percurso.back().instante;
        ajustaHoras(*inicio_, *fim_);
        ajustaNiveis(percurso, static_cast<double>(ruido));
        ajustaDoppler(desvioCompleto_);
        nivelDoRuido = {{emMs(*inicio_), static_cast<double>(ruido)}, {emMs(*fim_), static_cast<double>(ruido)}};
    }
    mostraCurvas();
    trocaSeMudou(*ruido_, nivelDoRuido);
    intervaloDeCopia_ = vazio ? std::nullopt : copia;
    mostraCopia(intervaloDeCopia_);
    posicionaAgora();
}

void GraficoTempoDaPassagem::mostraMedido(const std::vector<Medicao> &medicoes, EscalaS escala)
{
    QList<QPointF> pontos;
    for (const Medicao &m : medicoes) {
        const Instante t = m.ciclo.instante;
        if (m.medido && inicio_ && t >= *inicio_ && t <= *fim_)
            pontos.append({emMs(t), static_cast<double>(*m.medido)});
    }
    const QString nome = QStringLiteral("Medido (%1)").arg(QString::fromStdString(textoDoNivelS9(escala)));
    if (medido_->name() != nome)
        medido_->setName(nome);
    trocaSeMudou(*medido_, pontos);
    mostraNaLegenda(!pontos.isEmpty());
    if (!pontos.isEmpty() && mostraNiveis()) {
        mostraCopia(intervaloDeCopia_);
        posicionaAgora();
    }
}

// The legend lays itself out again only when told: a marker shown or
// hidden would otherwise keep the place it had.
void GraficoTempoDaPassagem::mostraNaLegenda(bool visivel)
{
    QLegendMarker &marca = *chart()->legend()->markers(medido_).front();
    if (marca.isVisible() == visivel)
        return;
    marca.setVisible(visivel);
    chart()->legend()->layout()->invalidate();
}

void GraficoTempoDaPassagem::defineAgora(Instante agora)
{
    instanteAgora_ = agora;
    posicionaAgora();
}

// The time axis' span over the pixel columns of the plot area, or of the
// whole plot before the chart has laid itself out.
double GraficoTempoDaPassagem::msPorColuna() const
{
    const QRectF area = chart()->plotArea();
    const double colunas = (area.isEmpty() ? width() : area.width()) * devicePixelRatioF();
    return static_cast<double>(horas_->min().msecsTo(horas_->max())) / std::max(colunas, 1.0);
}

void GraficoTempoDaPassagem::mostraCurvas()
{
    const double largura = msPorColuna();
    trocaSeMudou(*sinal_, pontosPorColuna(sinalCompleto_, largura));
    trocaSeMudou(*desvio_, pontosPorColuna(desvioCompleto_, largura));
}

// From a round minute before AOS to one after LOS, in local time, with a mark
// at each round step between.
void GraficoTempoDaPassagem::ajustaHoras(Instante inicio, Instante fim)
{
    const qint64 fuso = static_cast<qint64>(horaLocal(inicio).deslocamento) * 1000;
    const qint64 de = inicio.time_since_epoch().count() + fuso;
    const qint64 ate = fim.time_since_epoch().count() + fuso;
    qint64 passo = 0, primeira = 0, intervalos = 0;
    for (int minutos : PassosDeHora) {
        passo = minutos * MsPorMinuto;
        primeira = de / passo - (de % passo < 0);
        const qint64 ultima = ate / passo + (ate % passo > 0);
        intervalos = std::max<qint64>(ultima - primeira, 1);
        if (intervalos <= MarcasDeHora)
            break;
    }
    const qint64 minimo = primeira * passo - fuso;
    horas_->setRange(QDateTime::fromMSecsSinceEpoch(minimo, QTimeZone::utc()),
                     QDateTime::fromMSecsSinceEpoch(minimo + intervalos * passo, QTimeZone::utc()));
    horas_->setTickCount(static_cast<int>(intervalos) + 1);
}

// The S/N of a step is its signal above the noise floor, so the S/N scale is
// the power scale moved by the difference the model gives: the power curve
// reads on both.
void GraficoTempoDaPassagem::ajustaNiveis(const std::vector<PontoDoOrcamento> &percurso, double ruido)
{
    const auto [fraco, forte] = std::minmax_element(percurso.begin(), percurso.end(),
                                                    [](const auto &a, const auto &b) { return a.sinal < b.sinal; });
    previstoMinimo_ = std::min<double>(fraco->sinal, ruido);
    previstoMaximo_ = std::max<double>(forte->sinal, ruido);
    acimaDoRuido_ = static_cast<double>(percurso.front().sinal - percurso.front().relacaoSinalRuido);
    mostraNiveis();
}

// The power axis over the levels predicted and measured, the S/N axis
// moved with it; true when the range changed.
bool GraficoTempoDaPassagem::mostraNiveis()
{
    double baixo = previstoMinimo_, alto = previstoMaximo_;
    for (const QPointF &ponto : medido_->points()) {
        baixo = std::min(baixo, ponto.y());
        alto = std::max(alto, ponto.y());
    }
    const bool muda = !faixaAindaServe(*potencia_, baixo, alto);
    if (muda)
        mostraFaixa(*potencia_, faixaDeNivel(baixo, alto));
    relacao_->setRange(potencia_->min() - acimaDoRuido_, potencia_->max() - acimaDoRuido_);
    relacao_->setTickInterval(potencia_->tickInterval());
    return muda;
}

// Round marks around the shifts, zero among them.
void GraficoTempoDaPassagem::ajustaDoppler(const QList<QPointF> &doppler)
{
    double minimo = 0, maximo = 0;
    for (const QPointF &ponto : doppler) {
        minimo = std::min(minimo, ponto.y());
        maximo = std::max(maximo, ponto.y());
    }
    // Kept while the shifts fit and fill a quarter of it, as the level axes
    // are kept: typing a frequency digit by digit then keeps the plot still.
    const double faixa = std::max(maximo - minimo, MenorFaixaDoDoppler);
    if (minimo >= doppler_->min() && maximo <= doppler_->max()
        && doppler_->max() - doppler_->min() <= FolgaDoDoppler * faixa)
        return;
    const double passo = passoRedondo(faixa / IntervalosDoDoppler);
    doppler_->setRange(std::floor(minimo / passo) * passo, std::ceil(maximo / passo) * passo);
    doppler_->setTickInterval(passo);
    const int decimais = std::max(0, -static_cast<int>(std::floor(std::log10(passo))));
    doppler_->setLabelFormat(QStringLiteral("%.%1f").arg(decimais));
}

// A band over the whole height of the power axis, from the first to the
// last copiable instant. The band and the current-time line empty their
// points rather than hide: a legend does not lay itself out again when a
// series shows or hides.
void GraficoTempoDaPassagem::mostraCopia(const std::optional<IntervaloDeCopia> &copia)
{
    QList<QPointF> cima, baixo;
    if (copia) {
        for (Instante instante : {copia->de.instante, copia->ate.instante}) {
            cima.append({emMs(instante), potencia_->max()});
            baixo.append({emMs(instante), potencia_->min()});
        }
    }
    trocaSeMudou(*copia_->upperSeries(), cima);
    trocaSeMudou(*copia_->lowerSeries(), baixo);
}

// Repainting a line that moved by less than a pixel would show nothing new.
void GraficoTempoDaPassagem::posicionaAgora()
{
    QList<QPointF> linha;
    if (instanteAgora_ && inicio_ && *instanteAgora_ >= *inicio_ && *instanteAgora_ <= *fim_) {
        double x = emMs(*instanteAgora_);
        if (!agora_->points().isEmpty() && std::abs(agora_->at(0).x() - x) < msPorColuna())
            x = agora_->at(0).x();
        linha = {{x, potencia_->min()}, {x, potencia_->max()}};
    }
    trocaSeMudou(*agora_, linha);
}

void GraficoTempoDaPassagem::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::PaletteChange)
        seguePaleta();
    QChartView::changeEvent(evento);
}

// The theme of the palette; the noise floor in the text colour, dashed, the
// current time and the copy band in the highlight colour, and the measured
// level thin, for it jumps from reading to reading.
void GraficoTempoDaPassagem::seguePaleta()
{
    temaDaPaleta(*chart(), palette());
    ruido_->setPen(QPen(palette().color(QPalette::WindowText), 1.5, Qt::DashLine));
    agora_->setPen(QPen(palette().color(QPalette::Highlight), 2));
    medido_->setPen(QPen(CorDoMedido, 1.5));
    QColor faixa = palette().color(QPalette::Highlight);
    faixa.setAlpha(OpacidadeDaCopia);
    copia_->setBrush(faixa);
    copia_->setPen(Qt::NoPen);
    engrossa({sinal_, desvio_});
}
