#pragma once

#include <QObject>

struct ContextoDoEnlace;
class QLabel;
class QLineEdit;
class ReceptorCompartilhado;

// The receiver the passes window judges with: a line that says the shared
// receiver's bandwidth, noise figure and antenna temperature, and the
// minimum elevation, which this window's field sets for every window. A
// value the field refuses is restored before the warning.
class ReceptorDasPassagens : public QObject {
    Q_OBJECT

public:
    struct Campos {
        QLabel &receptor;
        QLineEdit &elevacaoMinima;
    };

    ReceptorDasPassagens(const Campos &campos, ReceptorCompartilhado &receptor, ContextoDoEnlace &contexto);

signals:
    // The shared receiver changed, here or in another window; what it shows
    // follows first.
    void mudou();

private:
    void mostraReceptor();
    void elevacaoEditada();
    void receptorMudou();

    Campos campos_;
    ReceptorCompartilhado &receptor_;
    ContextoDoEnlace &contexto_;
};
