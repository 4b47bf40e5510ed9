/*
 * Ties a list of timers to whether a window can be seen. The widget's Show event leads to its
 * native window, whose Expose events then start and stop the timers, while the widget's Hide event
 * stops them directly. Only the pointers are kept, so the timers must live as long as the window
 * can send events.
 */
#include "ui/comum/exposicao.h"

#include "ui/comum/campos.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace {

void segueExposicao(const QWindow &janela, const QList<QTimer *> &timers)
{
    const bool visivel = janela.isExposed();
    for (QTimer *timer : timers) {
        if (!visivel)
            timer->stop();
        else if (!timer->isActive())
            timer->start();
    }
}

} // namespace

// The exposure is known from the native window, which exists from the
// window's first showing on.
void soEnquantoExposta(QWidget &janela, const QList<QTimer *> &timers)
{
    // Held by pointer because the lambda's own captures are const; it keeps a second showing from
    // adding a second observer to the native window.
    auto vigiando = std::make_shared<bool>(false);
    observaEventos(janela, [&janela, timers, vigiando](QEvent &evento) {
        if (evento.type() == QEvent::Hide) {
            for (QTimer *timer : timers)
                timer->stop();
        }
        if (evento.type() != QEvent::Show || *vigiando || !janela.windowHandle())
            return false;
        *vigiando = true;
        QWindow &nativa = *janela.windowHandle();
        observaEventos(nativa, [&nativa, timers](QEvent &e) {
            if (e.type() == QEvent::Expose)
                segueExposicao(nativa, timers);
            return false;
        });
        return false;
    });
}
