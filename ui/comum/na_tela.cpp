#include "ui/comum/na_tela.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace {

// The frame around `janela`, as the window system has drawn it: none
// before it frames the window.
QMargins molduraConhecida(const QWidget &janela)
{
    const QWindow *nativa = janela.windowHandle();
    return nativa ? nativa->frameMargins() : QMargins();
}

// Until the window system frames a window, its frame will be as wide as that
// of a window of the program already framed.
QMargins molduraDe(const QWidget &janela, const QWidget &referencia)
{
    if (const QMargins propria = molduraConhecida(janela); !propria.isNull())
        return propria;
    if (const QMargins daReferencia = molduraConhecida(*referencia.window()); !daReferencia.isNull())
        return daReferencia;
    for (const QWidget *outra : QApplication::topLevelWidgets()) {
        if (const QMargins moldura = molduraConhecida(*outra); outra->isVisible() && !moldura.isNull())
            return moldura;
    }
    return {};
}

QSize menorTamanho(const QWidget &janela)
{
    return janela.minimumSize().expandedTo(janela.minimumSizeHint()).expandedTo(QSize(0, 0));
}

// Placed by its inner geometry, which the window system keeps as it is
// asked and frames around it.
void poeNaTela(QWidget &janela, const QWidget &referencia)
{
    const QScreen *tela = referencia.window()->screen();
    if (!tela)
        return;
    const QMargins moldura = molduraDe(janela, referencia);
    const QSize margens(moldura.left() + moldura.right(), moldura.top() + moldura.bottom());
    const QRect fora = janela.geometry().marginsAdded(moldura);
    const QRect dentro = molduraNaArea(fora, tela->availableGeometry(), menorTamanho(janela) + margens);
    if (dentro != fora)
        janela.setGeometry(dentro.marginsRemoved(moldura));
}

// Keeps one window on its screen as it opens.
class AbreNaTela : public QObject {
public:
    AbreNaTela(QWidget &janela, const QWidget *referencia) : QObject(&janela), janela_(janela), referencia_(referencia)
    {
        janela.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override
    {
        if (alvo == &janela_)
            eventoDaJanela(*evento);
        else if (alvo == observada_ && evento->type() == QEvent::Expose && enquadrando_ && observada_->isExposed()) {
            enquadrando_ = false;
            poeNaTela(janela_, referencia());
        }
        return false;
    }

private:
    void eventoDaJanela(const QEvent &evento)
    {
        if (evento.type() == QEvent::Hide) {
            enquadrando_ = false;
            deixada_ = janela_.size();
            return;
        }
        // Once the window has placed itself (a dialog over its parent), as
        // the program shows it; not when the window system maps it again.
        if (evento.type() != QEvent::ShowToParent || deixadaPeloUsuario())
            return;
        poeNaTela(janela_, referencia());
        enquadrando_ = true;
        if (QWindow *nativa = janela_.windowHandle(); nativa && nativa != observada_) {
            observada_ = nativa;
            nativa->installEventFilter(this);
        }
    }

    // Shown again at the size it was hidden at, where it was put rather
    // than placed afresh (as a dialog is, over its parent, at each
    // showing): the place the user left it at.
    bool deixadaPeloUsuario() const { return janela_.testAttribute(Qt::WA_Moved) && deixada_ == janela_.size(); }

    const QWidget &referencia() const
    {
        if (const QWidget *pai = janela_.parentWidget())
            return *pai;
        return referencia_ ? *referencia_ : janela_;
    }

    QWidget &janela_;
    QPointer<const QWidget> referencia_;
    QPointer<QWindow> observada_;
    std::optional<QSize> deixada_; // the size it had when last hidden
    // From a showing to its first exposure, when the window system has
    // framed the window.
    bool enquadrando_ = false;
};

} // namespace

QRect molduraNaArea(const QRect &moldura, const QRect &area, const QSize &minima)
{
    QRect dentro(moldura.topLeft(), moldura.size().boundedTo(area.size()).expandedTo(minima));
    dentro.moveLeft(std::clamp(dentro.left(), area.left(), std::max(area.left(), area.right() + 1 - dentro.width())));
    dentro.moveTop(std::clamp(dentro.top(), area.top(), std::max(area.top(), area.bottom() + 1 - dentro.height())));
    return dentro;
}

void abreNaTela(QWidget &janela, const QWidget *referencia)
{
    new AbreNaTela(janela, referencia);
}
