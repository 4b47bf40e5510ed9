#pragma once

#include "ui/receptor/ajustes_receptor.h"

#include <QObject>

class AvisosDasConfiguracoes;

// The receiver settings, one for the whole run: every window that sets a
// receiver holds this one, so that a change made in one is the receiver of
// all. Each change is kept between runs as it is made.
class ReceptorCompartilhado : public QObject {
    Q_OBJECT

public:
    // Reads the kept settings (leAjustesDoReceptor); what cannot be read
    // goes to `avisos`, as does a write that fails later.
    explicit ReceptorCompartilhado(AvisosDasConfiguracoes &avisos);

    const AjustesDoReceptor &ajustes() const { return ajustes_; }

    // The settings become `novos`: those that differ are kept at once, then
    // mudou is emitted. Nothing is written or emitted when none differs.
    void define(const AjustesDoReceptor &novos);

signals:
    void mudou();

private:
    AvisosDasConfiguracoes &avisos_;
    AjustesDoReceptor ajustes_; // as last read or kept
};
