#pragma once

#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class QSettings;
class QVariant;

// What the program keeps between runs lives in the user's settings of the
// application (QSettings under the organisation and application names).
// Numbers are kept with "." for the decimal separator, so that a change of
// locale between runs reads them alike: the station's fields as the text the
// user typed, the receiver's settings as their values. A run writes a value
// when the user changes it, and nothing else: a kept value the run could
// not use stays in the file as it was. The name each value is kept under:
// chaves_das_configuracoes.h.

// The longest text a kept number may have: several times the longest one
// the program writes. A longer value is no number and is not converted.
constexpr qsizetype TamanhoMaximoDeUmNumero = 100;

// The text of a kept number: nothing for a value that is neither an integer
// nor a single text (a list, a serialised variant), or is a text longer than
// TamanhoMaximoDeUmNumero.
std::optional<QString> textoDeNumero(const QVariant &guardado);

// The number kept under `chave`, or none when it is missing or unreadable.
std::optional<double> numeroGuardado(const QSettings &configuracoes, QLatin1StringView chave);

class AvisosDasConfiguracoes;

// The boolean kept under `chave`; `usual` when it is missing, and when it is
// no boolean, which `avisos` then reports.
bool booleanoGuardado(const QSettings &configuracoes, QLatin1StringView chave, bool usual,
                      AvisosDasConfiguracoes &avisos);

// A field's text as kept: the locale's `separador` becomes ".".
QString textoParaGuardar(QString texto, char separador);

// A kept text as a field shows it: "." becomes the locale's `separador`.
QString textoParaMostrar(QString texto, char separador);

// What went wrong with the settings in this run. Each fault is said once on
// standard error; a failed write is also told in a box, the first one only,
// since it follows something the user did. The faults that leave values
// unused are gathered for a window's status line.
class AvisosDasConfiguracoes {
public:
    // True when `configuracoes` could be read. Otherwise says that the file
    // is ignored; the caller then keeps its defaults.
    bool legiveis(const QSettings &configuracoes);

    // Says that the value under `chave` is not used in this run.
    void ignora(const QSettings &configuracoes, const QString &chave);

    // Writes what `escreve` sets into the file at once; says so when that
    // fails, the first time.
    void grava(const std::function<void(QSettings &)> &escreve);

    // One line for a status: the kept values not used and a write that
    // failed; empty when all went well.
    QString resumo() const;

private:
    bool ilegiveis_ = false;
    bool gravacaoFalhou_ = false;
    QSet<QString> ignorados_;
};
