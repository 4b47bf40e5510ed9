#pragma once

#include "model/orbita/tempo.h"

#include <QObject>

#include <optional>

struct ContextoDoEnlace;
class QDateTimeEdit;
class QPushButton;

// Where the passes window's list starts: now, following the clock, until
// the user chooses a date and time (local) in the field; "Agora" goes back
// to now. A start chosen stands still: the list, the countdown and the
// marks are as of it, as the command's --start gives them. While the list
// follows the clock the field shows the clock's minute.
class InicioDaLista : public QObject {
    Q_OBJECT

public:
    struct Campos {
        QDateTimeEdit &inicio;
        QPushButton &agora;
    };

    InicioDaLista(const Campos &campos, ContextoDoEnlace &contexto);

    bool segueORelogio() const { return !escolhido_; }

    // The instant the list starts from and is marked as of: the one chosen,
    // or the clock's.
    Instante instante() const;

    // The clock's minute in the field while the list follows it; not while
    // the user edits the field.
    void mostraRelogio();

signals:
    // The user chose a start, or went back to now.
    void mudou();

private:
    void escolhido();
    void voltaAAgora();

    Campos campos_;
    ContextoDoEnlace &contexto_;
    std::optional<Instante> escolhido_;
};
