#pragma once

#include "model/acompanhamento/acompanhamento.h"
#include "model/orbita/tempo.h"
#include "model/passagens/copia.h"
#include "model/passagens/orcamento_passagem.h"

#include <QChartView>

#include <optional>
#include <vector>

class QAreaSeries;
class QDateTimeAxis;
class QLineSeries;
class QValueAxis;

// One pass against the local time: the received power and the noise floor
// in dBm on the left, with a second scale beside it reading the same curve
// as S/N in dB (0 dB on the noise floor); the Doppler shift in kHz on the
// right; the copy interval shaded, and a vertical line at the current time
// while the pass is on; while the pass is followed, the level the radio
// measures beside the predicted one. Light or dark to match the palette.
// The curves hold what the plot's pixel columns show of the steps
// (pontosPorColuna), so a day-long pass draws as fast as a short one.
class GraficoTempoDaPassagem : public QChartView {
public:
    explicit GraficoTempoDaPassagem(QWidget *pai = nullptr);

    // Replaces what the plot shows by the steps of `percurso`, in time order,
    // the stretch `copia` shaded and the noise floor at `ruido` dBm. An
    // empty `percurso` leaves the plot empty.
    void mostra(const std::vector<PontoDoOrcamento> &percurso, const std::optional<IntervaloDeCopia> &copia,
                long double ruido);

    // The levels measured in `medicoes` within the pass shown, read on the
    // S-meter scale `escala`, which the legend names; no readings, no line
    // and no legend entry.
    void mostraMedido(const std::vector<Medicao> &medicoes, EscalaS escala);

    // Moves the current-time line to `agora`, or hides it when `agora` lies
    // outside the pass; the curves are left alone, so it can run every second.
    // A line that would move by less than a pixel stays where it is drawn.
    void defineAgora(Instante agora);

    // Room for the curves, the four axes' marks and the legend.
    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent *evento) override;

private:
    void seguePaleta();
    double msPorColuna() const;
    void mostraCurvas();
    void ajustaHoras(Instante inicio, Instante fim);
    void ajustaNiveis(const std::vector<PontoDoOrcamento> &percurso, double ruido);
    bool mostraNiveis();
    void mostraNaLegenda(bool visivel);
    void ajustaDoppler(const QList<QPointF> &doppler);
    void mostraCopia(const std::optional<IntervaloDeCopia> &copia);
    void posicionaAgora();

    QDateTimeAxis *horas_;
    QValueAxis *potencia_;
    QValueAxis *relacao_;
    QValueAxis *doppler_;
    QAreaSeries *copia_;
    QLineSeries *sinal_;
    QLineSeries *ruido_;
    QLineSeries *desvio_;
    QLineSeries *agora_;
    QLineSeries *medido_;
    QList<QPointF> sinalCompleto_, desvioCompleto_;    // a point per step
    std::optional<Instante> inicio_, fim_;             // of the pass shown
    std::optional<IntervaloDeCopia> intervaloDeCopia_; // of the pass shown
    double previstoMinimo_ = 0, previstoMaximo_ = 0;   // dBm: the predicted signal and the noise floor
    double acimaDoRuido_ = 0;                          // dB from the S/N scale to the power scale
    std::optional<Instante> instanteAgora_;
};
