#pragma once

#include "model/orbita/tempo.h"
#include "model/passagens/copia.h"
#include "model/passagens/orcamento_passagem.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

// Where the direction at `azimute` degrees from north, clockwise, and
// `elevacao` degrees above the horizon falls in the sky drawn in `quadrado`:
// north up, east right, the zenith at the centre and the horizon on the
// inscribed circle, the elevation in proportion to the distance from it.
// Elevations below the horizon are put on it.
QPointF pontoNoCeu(double azimute, double elevacao, const QRectF &quadrado);

// A text of the sky plot and the box it is written in, in the widget's
// coordinates.
struct RotuloDoCeu {
    QString texto;
    QRectF caixa;
};

// One pass on the sky as the station sees it: elevation rings at 0, 30 and
// 60 degrees, the cardinal points just outside the horizon, the track from
// AOS to LOS with its copiable stretch drawn thicker, and the satellite
// where it is now while the pass is on. Drawn in the palette's colours,
// light or dark. No label covers another, nor does the satellite's mark
// cover the cardinal points.
class CeuDaPassagem : public QWidget {
public:
    static constexpr double RaioDaMarca = 6; // px, the satellite now

    explicit CeuDaPassagem(QWidget *pai = nullptr);

    // Replaces the track by the steps of `percurso`, in time order, the
    // stretch `copia` thicker. An empty `percurso` leaves the sky empty.
    void mostra(const std::vector<PontoDoOrcamento> &percurso, const std::optional<IntervaloDeCopia> &copia);

    // Moves the satellite's mark to where it is at `agora`, between the two
    // steps about it, or hides it when `agora` lies outside the pass.
    void defineAgora(Instante agora);

    // Where the satellite's mark is drawn, in the widget's coordinates; none
    // while it is hidden.
    std::optional<QPointF> marcaDoSatelite() const;

    // The square, within the widget, whose inscribed circle is the horizon.
    QRectF ceu() const;

    // The labels as they are drawn: the rings' elevations, the cardinal
    // points, and AOS and LOS while a track is shown, each of the last two
    // in the first place about its end that is free of the others.
    QList<RotuloDoCeu> rotulos() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int largura) const override { return largura; }

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
    struct Passo {
        Instante instante;
        double azimute, elevacao; // degrees

        bool operator==(const Passo &outro) const
        {
            return instante == outro.instante && azimute == outro.azimute && elevacao == outro.elevacao;
        }
    };

    std::optional<QPointF> posicao(Instante instante, const QRectF &quadrado) const;
    void desenhaFundo(QPainter &pintor, const QRectF &quadrado) const;
    void desenhaPercurso(QPainter &pintor, const QRectF &quadrado) const;
    void desenhaExtremos(QPainter &pintor, const QRectF &quadrado) const;

    std::vector<Passo> percurso_;
    std::optional<IntervaloDeCopia> copia_;
    std::optional<Instante> agora_;
};
