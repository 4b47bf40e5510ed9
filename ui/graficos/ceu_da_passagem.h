#pragma once

#include "model/orbita/tempo.h"
#include "model/passagens/copia.h"
#include "model/passagens/orcamento_passagem.h"

#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QRect>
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
// cover the cardinal points. What stands still is drawn once into pictures
// for the widget's size and pixel ratio: the sky, and over it the track
// with what its pixel columns show; the satellite's mark, drawn on whole
// pixels, repaints only where it was and where it goes.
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

    // Where the satellite is, in the widget's coordinates (its mark is drawn
    // at the nearest whole pixel); none while it is hidden.
    std::optional<QPointF> marcaDoSatelite() const;

    // The picture of the sky with no pass (its disc, rings, cross and
    // cardinal points) that the widget paints from: a new one each time it is
    // drawn again.
    qint64 chaveDoCeu() const { return ceu_.cacheKey(); }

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
    void changeEvent(QEvent *evento) override;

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
    std::optional<QPointF> marcaNaTela() const;
    QRect caixaDaMarca(QPointF marca) const;
    bool serve(const QPixmap &imagem) const;
    QPixmap imagemDoTamanho() const;
    void preparaCeu();
    void preparaFundo();
    void desenhaCeu(QPainter &pintor, const QRectF &quadrado) const;
    void desenhaPercurso(QPainter &pintor, const QRectF &quadrado) const;
    void desenhaExtremos(QPainter &pintor, const QRectF &quadrado) const;

    std::vector<Passo> percurso_;
    std::optional<IntervaloDeCopia> copia_;
    std::optional<Instante> agora_;
    // What stands still, drawn once for the widget's size and pixel ratio:
    // the sky with no pass, while the palette and font stay; the sky with
    // the track and its ends, while the track stays too.
    QPixmap ceu_, fundo_;
    bool ceuEmDia_ = false, fundoEmDia_ = false;
    QList<RotuloDoCeu> rotulosSobreAMarca_; // the other labels, as placed with fundo_
};
