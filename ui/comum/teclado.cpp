/*
 * Two event filters settle what the keyboard does in a window's controls. PrioridadeDosAtalhos
 * lets the window's shortcuts win over a field's own keys, except when copying text the user
 * selected; a dynamic property on each control records whether Tab made the selection.
 * MenuDoTeclado opens a text field's standard menu from the keyboard with the window's actions
 * added. Both filters are children of the window and are installed only on controls present at the
 * call, so the window has to be filled first.
 */
#include "ui/comum/teclado.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QWidget>

#include <memory>

namespace {

// A field's selection made by the field itself as Tab brought the focus in.
const char *const SelecaoDoFoco = "downlinkSelecaoDoFoco";

// The field a control edits: itself, or an editable list's box.
QLineEdit *campoDe(QObject *controle)
{
    // Null for a list that is not editable, and below for a control that is neither kind; callers
    // have to allow for it.
    if (auto *lista = qobject_cast<QComboBox *>(controle))
        return lista->lineEdit();
    return qobject_cast<QLineEdit *>(controle);
}

QKeySequence sequenciaDe(const QKeyEvent &tecla)
{
    // The keypad's Enter is the Enter of a shortcut.
    return QKeySequence(QKeyCombination(tecla.modifiers() & ~Qt::KeypadModifier, static_cast<Qt::Key>(tecla.key())));
}

bool eAtalhoDaJanela(const QWidget &janela, const QKeySequence &sequencia)
{
    // Shortcuts are looked up at each key press, among all descendants, so they may be added or
    // disabled after the filter is installed. A disabled one does not count, which leaves its key
    // to the field. Actions count only when added to the window itself.
    for (const QShortcut *atalho : janela.findChildren<QShortcut *>()) {
        if (atalho->isEnabled() && atalho->keys().contains(sequencia))
            return true;
    }
    for (const QAction *acao : janela.actions()) {
        if (acao->isEnabled() && acao->shortcuts().contains(sequencia))
            return true;
    }
    return false;
}

bool temSelecaoDoUsuario(QObject *controle)
{
    const QLineEdit *campo = campoDe(controle);
    // A control without the property reads as false, so a selection there counts as the user's.
    return campo && campo->hasSelectedText() && !controle->property(SelecaoDoFoco).toBool();
}

bool focoPorTab(const QEvent &evento)
{
    if (evento.type() != QEvent::FocusIn)
        return false;
    const Qt::FocusReason motivo = static_cast<const QFocusEvent &>(evento).reason();
    return motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason;
}

bool soModificador(const QKeyEvent &tecla)
{
    switch (tecla.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return true;
    default:
        return false;
    }
}

// A key, a click or the focus leaving; Ctrl held down for a shortcut is not
// yet an act.
bool usuarioAgiu(const QEvent &evento)
{
    switch (evento.type()) {
    case QEvent::KeyPress:
        return !soModificador(static_cast<const QKeyEvent &>(evento));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::FocusOut:
        return true;
    default:
        return false;
    }
}

class PrioridadeDosAtalhos : public QObject {
public:
    explicit PrioridadeDosAtalhos(QWidget &janela) : QObject(&janela), janela_(janela) {}

protected:
    bool eventFilter(QObject *controle, QEvent *evento) override
    {
        // Updates the mark and lets the event go on. After Tab selects a field's text, pressing
        // Ctrl leaves the mark true, and the override for C comes before its KeyPress, so Ctrl+C
        // still goes to a window shortcut. After Shift+Left the mark is false and Ctrl+C copies
        // the selected text.
        if (focoPorTab(*evento))
            controle->setProperty(SelecaoDoFoco, true);
        else if (usuarioAgiu(*evento))
            controle->setProperty(SelecaoDoFoco, false);
        if (evento->type() != QEvent::ShortcutOverride)
            return false;
        const auto &tecla = static_cast<const QKeyEvent &>(*evento);
        // Tested before the shortcuts, because a window shortcut on the same keys would otherwise
        // win over the field's copy.
        if (tecla.matches(QKeySequence::Copy) && temSelecaoDoUsuario(controle))
            return false;
        if (!eAtalhoDaJanela(janela_, sequenciaDe(tecla)))
            return false;
        // Unaccepted, the override leaves the key to the shortcut.
        evento->ignore();
        return true;
    }

private:
    QWidget &janela_;
};

// Shift+F10 asks as the Menu key does; X11 turns only the Menu key into a
// context menu event.
bool pedeMenu(const QEvent &evento)
{
    if (evento.type() != QEvent::KeyPress)
        return false;
    const auto &tecla = static_cast<const QKeyEvent &>(evento);
    return tecla.key() == Qt::Key_F10 && tecla.modifiers() == Qt::ShiftModifier;
}

class MenuDoTeclado : public QObject {
public:
    explicit MenuDoTeclado(QWidget &janela) : QObject(&janela), janela_(janela) {}

protected:
    bool eventFilter(QObject *controle, QEvent *evento) override
    {
        auto *widget = static_cast<QWidget *>(controle);
        if (pedeMenu(*evento)) {
            // The text cursor's rectangle, in the widget's coordinates, puts the menu beside the
            // cursor rather than the mouse.
            const QPoint ponto = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
            QContextMenuEvent pedido(QContextMenuEvent::Keyboard, ponto, widget->mapToGlobal(ponto));
            // The request reaches this same filter again as a ContextMenu event with the Keyboard
            // reason, and the part below opens the menu.
            QCoreApplication::sendEvent(widget, &pedido);
            return true;
        }
        // A menu asked for with the mouse goes on to the field untouched.
        if (evento->type() != QEvent::ContextMenu
            || static_cast<QContextMenuEvent *>(evento)->reason() != QContextMenuEvent::Keyboard)
            return false;
        // The caller owns the standard menu, hence the unique_ptr. The field is not tested for
        // null because juntaAcoesAoMenuDoTeclado installs the filter only where campoDe finds one.
        const std::unique_ptr<QMenu> menu(campoDe(controle)->createStandardContextMenu());
        menu->addSeparator();
        // addActions() does not take ownership, so the window's actions outlive the menu.
        menu->addActions(janela_.actions());
        menu->exec(static_cast<QContextMenuEvent *>(evento)->globalPos());
        return true;
    }

private:
    QWidget &janela_;
};

} // namespace

void juntaAcoesAoMenuDoTeclado(QWidget &janela)
{
    auto *menu = new MenuDoTeclado(janela);
    for (QWidget *controle : janela.findChildren<QWidget *>()) {
        if (controle->focusPolicy() != Qt::NoFocus && campoDe(controle))
            controle->installEventFilter(menu);
    }
}

void daPrioridadeAosAtalhos(QWidget &janela)
{
    auto *prioridade = new PrioridadeDosAtalhos(janela);
    // Takes every control that can have the focus, not just text fields, since others may also
    // claim keys that are shortcuts.
    for (QWidget *controle : janela.findChildren<QWidget *>()) {
        if (controle->focusPolicy() != Qt::NoFocus)
            controle->installEventFilter(prioridade);
    }
}
