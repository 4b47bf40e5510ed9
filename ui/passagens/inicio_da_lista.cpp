#include "ui/passagens/inicio_da_lista.h"

#include "ui/comum/contexto.h"
#include "ui/comum/relatando.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QLocale>
#include <QPushButton>

namespace {

QDateTime localDe(Instante instante)
{
    return QDateTime::fromMSecsSinceEpoch(instante.time_since_epoch().count());
}

Instante instanteDe(const QDateTime &quando)
{
    return Instante(std::chrono::milliseconds(quando.toMSecsSinceEpoch()));
}

} // namespace

InicioDaLista::InicioDaLista(const Campos &campos, ContextoDoEnlace &contexto) : campos_(campos), contexto_(contexto)
{
    // Brazilian dates and the calendar's month names whatever the system's
    // language, as every other text of the program.
    campos_.inicio.setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    campos_.inicio.setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
    campos_.inicio.setCalendarPopup(true);
    // A start plus the longest span, in any zone, stays within the years of
    // four digits that every instant is held to (confereAlcance).
    campos_.inicio.setMaximumDate(QDate(9999, 12, 20));
    // A start typed is taken when its edit ends, not at each digit.
    campos_.inicio.setKeyboardTracking(false);
    mostraRelogio();
    connect(&campos_.inicio, &QDateTimeEdit::dateTimeChanged, this, relatando(this, &InicioDaLista::escolhido));
    connect(&campos_.agora, &QPushButton::clicked, this, relatando(this, &InicioDaLista::voltaAAgora));
}

Instante InicioDaLista::instante() const
{
    return escolhido_.value_or(contexto_.agora());
}

void InicioDaLista::mostraRelogio()
{
    if (escolhido_ || campos_.inicio.hasFocus() || campos_.inicio.calendarWidget()->isVisible())
        return;
    const QDateTime minuto = localDe(std::chrono::floor<std::chrono::minutes>(contexto_.agora()));
    if (campos_.inicio.dateTime() == minuto)
        return;
    const QSignalBlocker semAvisar(campos_.inicio);
    campos_.inicio.setDateTime(minuto);
}

void InicioDaLista::escolhido()
{
    escolhido_ = instanteDe(campos_.inicio.dateTime());
    emit mudou();
}

void InicioDaLista::voltaAAgora()
{
    escolhido_.reset();
    mostraRelogio();
    emit mudou();
}
