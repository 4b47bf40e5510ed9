#include "filtro_tecla.h"

#include "texto_numerico.h"

#include <QApplication>
#include <QKeyEvent>

std::optional<char32_t> caractereDigitado(const QKeyEvent &tecla)
{
    if (tecla.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    const QList<uint> codigos = tecla.text().toUcs4();
    if (codigos.size() != 1 || !QChar::isPrint(codigos.front()))
        return std::nullopt;
    return codigos.front();
}

bool teclaRecusada(const QKeyEvent &tecla)
{
    const std::optional<char32_t> caractere = caractereDigitado(tecla);
    if (!caractere || filtroTecla(*caractere))
        return false;
    QApplication::beep();
    return true;
}
