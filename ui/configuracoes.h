#pragma once

#include <QString>

#include <optional>

class QSettings;

// What the program keeps between runs lives in the user's settings of the
// application (QSettings under the organisation and application names).
// Numbers are kept with "." for the decimal separator, so that a change of
// locale between runs reads them alike: the station's fields as the text the
// user typed, the receiver's settings as their values.

// True when `configuracoes` could be read. Otherwise says on standard error
// that the file is ignored; the caller then keeps its defaults.
bool configuracoesLegiveis(const QSettings &configuracoes);

// Says on standard error that the value under `chave` is ignored.
void ignoraValor(const QSettings &configuracoes, const QString &chave);

// A field's text as kept: the locale's `separador` becomes ".".
QString textoParaGuardar(QString texto, char separador);

// The kept text under `chave` as a field shows it ("." becomes the locale's
// `separador`), when there is one.
std::optional<QString> leTextoGuardado(const QSettings &configuracoes, const QString &chave, char separador);
