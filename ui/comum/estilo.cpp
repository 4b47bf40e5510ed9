/*
 * Gives the windows a common look and behaviour: font, title bar, Esc to close, shortcut priority
 * and hint timing. The hint timing has two halves: EstiloDoPrograma sets the delay before a hint,
 * while temporizaDicas installs a filter that sets how long it stays. The prepare functions and
 * temporizaDicas work on the window as it stands when called, so its controls, hints and size have
 * to be set beforehand.
 */
#include "ui/comum/estilo.h"

#include "ui/comum/acessibilidade.h"

#include "ui/comum/teclado.h"

#include <QEvent>
#include <QHelpEvent>
#include <QShortcut>
#include <QToolTip>
#include <QWidget>

namespace {

// Both times are in milliseconds.
constexpr int EsperaDaDica = 500;
constexpr int DuracaoDaDica = 2500;

// Shows the hint of the widget it watches for DuracaoDaDica.
class DicaTemporizada : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override
    {
        if (evento->type() != QEvent::ToolTip)
            return false;
        // The cast holds because temporizaDicas installs this filter on widgets only.
        auto *widget = static_cast<QWidget *>(alvo);
        QToolTip::showText(static_cast<QHelpEvent *>(evento)->globalPos(), widget->toolTip(), widget, {},
                           DuracaoDaDica);
        // Consumes the event; otherwise the widget would go on to show the hint itself, with Qt's
        // own duration.
        return true;
    }
};

} // namespace

QFont fonteDoPrograma()
{
    QFont fonte(QStringLiteral("Liberation Sans"));
    fonte.setStyleHint(QFont::SansSerif);
    fonte.setPixelSize(11);
    return fonte;
}

void preparaJanelaAuxiliar(QWidget &janela)
{
    preparaJanelaAuxiliarRedimensionavel(janela);
    // Freezes whatever size the window has at this moment, so a later resize() has no effect.
    janela.setFixedSize(janela.size());
}

void preparaJanelaAuxiliarRedimensionavel(QWidget &janela)
{
    // A tool window has no task-bar button; without a parent it is not kept
    // above the main window.
    janela.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    janela.setFont(fonteDoPrograma());
    anunciaComoJanela(janela, PapelDaJanela::Janela);
    // Esc closes it, as the EIRP dialog's "Cancela" does.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), &janela);
    QObject::connect(esc, &QShortcut::activated, &janela, &QWidget::close);
    // Reaches only the child controls that already exist; one added afterwards keeps its own keys
    // ahead of the shortcuts.
    daPrioridadeAosAtalhos(janela);
}

int EstiloDoPrograma::styleHint(StyleHint dica, const QStyleOption *opcao, const QWidget *widget,
                                QStyleHintReturn *retorno) const
{
    if (dica == SH_ToolTip_WakeUpDelay)
        return EsperaDaDica;
    return QProxyStyle::styleHint(dica, opcao, widget, retorno);
}

void temporizaDicas(QWidget &janela)
{
    auto *dica = new DicaTemporizada(&janela);
    // A widget whose hint is still empty here gets no filter, and a hint set on it later lasts for
    // Qt's default time.
    for (QWidget *widget : janela.findChildren<QWidget *>()) {
        if (!widget->toolTip().isEmpty())
            widget->installEventFilter(dica);
    }
}
