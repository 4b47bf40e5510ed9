#include "estilo.h"

#include <QEvent>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QStyleOption>
#include <QToolTip>
#include <QWidget>
#include <qdrawutil.h>

#include <algorithm>

namespace {

constexpr int EsperaDaDica = 500;
constexpr int DuracaoDaDica = 2500;

// Fusion's space between the title's line and the top of the frame.
constexpr int MargemSuperiorDoGrupo = 3;

// The frame as Fusion draws it: a 1 px grey outline at 20 %, a darker ring
// inside it and a faint tint within; the top-left corner, from the outside
// in, rounds it off, and the other corners mirror it.
constexpr int LadoDoCanto = 4;
constexpr QRgb Canto[LadoDoCanto][LadoDoCanto] = {
    {qRgba(0x27, 0x27, 0x27, 0x0d), qRgba(0x5d, 0x5d, 0x5d, 0x34), qRgba(0x6c, 0x6c, 0x6c, 0x34),
     qRgba(0x75, 0x75, 0x75, 0x32)},
    {qRgba(0x62, 0x62, 0x62, 0x39), qRgba(0x5a, 0x5a, 0x5a, 0x1f), qRgba(0, 0, 0, 0x0a), qRgba(0, 0, 0, 0x08)},
    {qRgba(0x6c, 0x6c, 0x6c, 0x34), qRgba(0, 0, 0, 0x09), qRgba(0, 0, 0, 0x03), qRgba(0, 0, 0, 0x03)},
    {qRgba(0x75, 0x75, 0x75, 0x32), qRgba(0, 0, 0, 0x08), qRgba(0, 0, 0, 0x03), qRgba(0, 0, 0, 0x03)},
};
constexpr QRgb Contorno = qRgba(0x75, 0x75, 0x75, 0x32);
constexpr QRgb Anel = qRgba(0, 0, 0, 0x07);
constexpr QRgb Tinta = qRgba(0, 0, 0, 0x03);

// The colour `dx` and `dy` pixels in from the nearest corner.
QRgb corDaMoldura(int dx, int dy)
{
    if (dx < LadoDoCanto && dy < LadoDoCanto)
        return Canto[dy][dx];
    switch (std::min(dx, dy)) {
    case 0:
        return Contorno;
    case 1:
        return Anel;
    default:
        return Tinta;
    }
}

// The four corners around one pixel of each edge and of the inside, for
// qDrawBorderPixmap to stretch.
QPixmap criaMoldura()
{
    constexpr int Lado = 2 * LadoDoCanto + 1;
    QImage imagem(Lado, Lado, QImage::Format_ARGB32);
    for (int y = 0; y < Lado; ++y) {
        for (int x = 0; x < Lado; ++x)
            imagem.setPixel(x, y, corDaMoldura(std::min(x, Lado - 1 - x), std::min(y, Lado - 1 - y)));
    }
    return QPixmap::fromImage(imagem);
}

// Shows the hint of the widget it watches for DuracaoDaDica.
class DicaTemporizada : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override
    {
        if (evento->type() != QEvent::ToolTip)
            return false;
        auto *widget = static_cast<QWidget *>(alvo);
        QToolTip::showText(static_cast<QHelpEvent *>(evento)->globalPos(), widget->toolTip(), widget, {},
                           DuracaoDaDica);
        return true;
    }
};

} // namespace

EstiloDoPrograma::EstiloDoPrograma() : moldura_(criaMoldura()) {}

int EstiloDoPrograma::styleHint(StyleHint dica, const QStyleOption *opcao, const QWidget *widget,
                                QStyleHintReturn *retorno) const
{
    if (dica == SH_ToolTip_WakeUpDelay)
        return EsperaDaDica;
    return QProxyStyle::styleHint(dica, opcao, widget, retorno);
}

void EstiloDoPrograma::drawPrimitive(PrimitiveElement elemento, const QStyleOption *opcao, QPainter *pintor,
                                     const QWidget *widget) const
{
    if (elemento == PE_FrameGroupBox && baseStyle()->name() == QLatin1String("fusion"))
        desenhaMolduraDoGrupo(*opcao, *pintor);
    else
        QProxyStyle::drawPrimitive(elemento, opcao, pintor, widget);
}

// Where Fusion draws its picture: below the title's line, with the outline
// one pixel in from the left and the top and on the right and bottom edges.
void EstiloDoPrograma::desenhaMolduraDoGrupo(const QStyleOption &opcao, QPainter &pintor) const
{
    const int titulo = std::max(pixelMetric(PM_ExclusiveIndicatorHeight), opcao.fontMetrics.height());
    const QRect contorno = opcao.rect.adjusted(1, titulo + MargemSuperiorDoGrupo + 1, 0, 0);
    qDrawBorderPixmap(&pintor, contorno, QMargins(LadoDoCanto, LadoDoCanto, LadoDoCanto, LadoDoCanto),
                      moldura_);
}

void temporizaDicas(QWidget &janela)
{
    auto *dica = new DicaTemporizada(&janela);
    for (QWidget *widget : janela.findChildren<QWidget *>()) {
        if (!widget->toolTip().isEmpty())
            widget->installEventFilter(dica);
    }
}
