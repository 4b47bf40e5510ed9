#include "ui/comum/aceleracoes.h"

#include "ui/comum/campos.h"

#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <optional>
#include <vector>

namespace {

// A role the fields themselves never paint with.
constexpr QPalette::ColorRole PapelDoFundo = QPalette::AlternateBase;

// The pixels the ancestors of `campo` paint under it, from the window down,
// the field and its siblings left out.
QImage fundoDosAncestrais(const QWidget &campo)
{
    std::vector<QWidget *> ancestrais;
    for (QWidget *acima = campo.parentWidget(); acima; acima = acima->isWindow() ? nullptr : acima->parentWidget())
        ancestrais.insert(ancestrais.begin(), acima);
    QImage imagem(campo.size(), QImage::Format_ARGB32_Premultiplied);
    imagem.fill(Qt::transparent);
    for (QWidget *ancestral : ancestrais) {
        const QRect sob(campo.mapTo(ancestral, QPoint(0, 0)), campo.size());
        ancestral->render(&imagem, QPoint(), sob,
                          ancestral->isWindow() ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
    }
    return imagem;
}

std::optional<QColor> corUnica(const QImage &imagem)
{
    const QRgb primeira = imagem.pixel(0, 0);
    if (qAlpha(primeira) != 255)
        return std::nullopt;
    for (int y = 0; y < imagem.height(); ++y) {
        const auto *linha = reinterpret_cast<const QRgb *>(imagem.constScanLine(y));
        for (int x = 0; x < imagem.width(); ++x) {
            if (linha[x] != primeira)
                return std::nullopt;
        }
    }
    return QColor::fromRgb(primeira);
}

void ajustaOFundo(QWidget &campo)
{
    campo.setAutoFillBackground(false);
    if (campo.size().isEmpty())
        return;
    const std::optional<QColor> cor = corUnica(fundoDosAncestrais(campo));
    if (!cor)
        return;
    QPalette paleta = campo.palette();
    paleta.setColor(PapelDoFundo, *cor);
    campo.setPalette(paleta);
    campo.setBackgroundRole(PapelDoFundo);
    campo.setAutoFillBackground(true);
}

} // namespace

void mostraFiguraAoAbrir(QWidget &janela, QLabel &imagem, const QString &caminho)
{
    observaEventos(janela, [&imagem, caminho, lida = false](QEvent &evento) mutable {
        if (!lida && evento.type() == QEvent::Show) {
            imagem.setPixmap(QPixmap(caminho));
            imagem.resize(imagem.pixmap().size());
            lida = true;
        }
        return false;
    });
}

void pintaOProprioFundo(QWidget &campo)
{
    observaEventos(campo, [&campo, ajustando = false](QEvent &evento) mutable {
        const auto tipo = evento.type();
        const bool mudouOQueHaPorBaixo = tipo == QEvent::Show || tipo == QEvent::Resize || tipo == QEvent::Move
            || tipo == QEvent::PaletteChange || tipo == QEvent::StyleChange;
        if (ajustando || !mudouOQueHaPorBaixo || !campo.isVisible())
            return false;
        ajustando = true;
        ajustaOFundo(campo);
        ajustando = false;
        return false;
    });
}
