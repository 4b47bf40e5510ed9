/*
 * Gives the windows their event hooks and their ways of reading numeric fields. The key filter and
 * the click handler are both functions run by a FiltroDeEventos, which observaEventos attaches to
 * the watched object. The readers parse a field through le and store a float in the caller's
 * state; where they replace a value, they write the field as well, so that state and screen agree.
 */
#include "campos.h"

#include "dialogos.h"
#include "extendido.h"
#include "texto_numerico.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <utility>

namespace {

// The watched object is also the parent, so Qt deletes the filter along with it. Returning true
// from the function stops the event before the object sees it.
class FiltroDeEventos : public QObject {
public:
    FiltroDeEventos(QObject &alvo, std::function<bool(QEvent &)> acao) : QObject(&alvo), acao_(std::move(acao))
    {
        alvo.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *evento) override { return acao_(*evento); }

private:
    std::function<bool(QEvent &)> acao_;
};

bool teclaRecusada(const QKeyEvent &tecla)
{
    const std::optional<char32_t> caractere = caractereDigitado(tecla);
    // A key that types no character is let through before the number rules are asked.
    if (!caractere || filtroTecla(*caractere))
        return false;
    QApplication::beep();
    return true;
}

LeituraCampo le(const QLineEdit &campo, char separador)
{
    return leCampo(campo.text().toStdString(), separador);
}

} // namespace

void observaEventos(QObject &alvo, std::function<bool(QEvent &)> acao)
{
    // No pointer is kept: the filter belongs to `alvo` from its constructor on.
    new FiltroDeEventos(alvo, std::move(acao));
}

std::optional<char32_t> caractereDigitado(const QKeyEvent &tecla)
{
    // Shift is not in the mask, since a shifted key still types a character that must be filtered.
    if (tecla.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    // Counting in UCS-4 makes a character outside the basic plane one code instead of two. Arrow
    // keys give no text and Backspace a control code, so both yield nothing.
    const QList<uint> codigos = tecla.text().toUcs4();
    if (codigos.size() != 1 || !QChar::isPrint(codigos.front()))
        return std::nullopt;
    return codigos.front();
}

void filtraTeclasNumericas(QLineEdit &campo)
{
    observaEventos(campo, [](QEvent &evento) {
        // The type is tested first because the cast holds only for key events.
        return evento.type() == QEvent::KeyPress && teclaRecusada(static_cast<const QKeyEvent &>(evento));
    });
}

void aoClicar(QWidget &widget, std::function<void()> handler)
{
    // The reference to `widget` stays valid because the filter is destroyed with it.
    observaEventos(widget, [&widget, handler = std::move(handler)](QEvent &evento) {
        const bool soltou = evento.type() == QEvent::MouseButtonRelease;
        if (!soltou && evento.type() != QEvent::MouseButtonPress)
            return false;
        const auto &mouse = static_cast<QMouseEvent &>(evento);
        if (mouse.button() != Qt::LeftButton)
            return false;
        // Qt sends the release to the widget that was pressed even when the pointer has left it,
        // so the position decides: dragging off before letting go cancels the click.
        if (soltou && widget.rect().contains(mouse.position().toPoint()))
            handler();
        return true;
    });
}

QString textoFixo(long double valor, int precisao, int decimais, char separador)
{
    return QString::fromStdString(formataFixo(valor, precisao, decimais, separador));
}

void guardaOuZero(const QLineEdit &campo, float &valor, char separador)
{
    // A conversion error leaves through here, before `valor` is touched.
    const LeituraCampo leitura = le(campo, separador);
    valor = leitura.vazioOuMenos() ? 0.0f : extendido::guarda(leitura.valor);
}

bool guardaObrigatorio(QLineEdit &campo, float &valor, const QString &aviso, const QString &substituto, char separador)
{
    const LeituraCampo leitura = le(campo, separador);
    if (!leitura.vazioOuMenos()) {
        valor = extendido::guarda(leitura.valor);
        return true;
    }
    mostraAviso(aviso);
    // The state takes 1 while the field takes the caller's text, so `substituto` must say 1 for
    // the two to agree.
    valor = 1;
    campo.setText(substituto);
    return false;
}

void limitaA100(QLineEdit &campo, float &valor)
{
    // Exactly 100 is left alone; 130 becomes 100 and the field is rewritten.
    if (valor > 100) {
        valor = 100;
        campo.setText(QStringLiteral("100"));
    }
}

void recusaNegativa(QLineEdit &campo, float &perda)
{
    // Every comparison with NaN is false, so testing for >= 0 sends NaN on to the refusal, where a
    // test for < 0 would let it pass.
    if (perda >= 0)
        return;
    mostraAviso(QStringLiteral("A perda não pode ser negativa !"));
    perda = 0;
    campo.setText(QStringLiteral("0"));
}
