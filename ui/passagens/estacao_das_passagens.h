#pragma once

#include "model/orbita/estacao.h"

#include <QObject>
#include <QString>

#include <optional>

struct ContextoDoEnlace;
class QLabel;
class QLineEdit;

// The station of the passes window: a Maidenhead locator, or a latitude,
// longitude and height, read by the model's rules. A locator fills the
// position with its square's centre; a position shows its locator. Kept
// between runs whenever it changes. A text that does not read leaves its
// message under the fields, the station as it was and the text as typed.
class EstacaoDasPassagens : public QObject {
    Q_OBJECT

public:
    struct Campos {
        QLineEdit &locator;
        QLineEdit &latitude;
        QLineEdit &longitude;
        QLineEdit &altitude;
        QLabel &mensagem;
    };

    // Shows the kept station, if any.
    EstacaoDasPassagens(const Campos &campos, ContextoDoEnlace &contexto);

    // None until a station is kept or typed.
    const std::optional<Estacao> &estacao() const { return estacao_; }

    // The station's locator, of 6 characters for a typed position.
    const QString &locator() const { return locator_; }

signals:
    void mudou();

private:
    void leGuardada();
    void locatorDigitado();
    void posicaoDigitada();
    void aceita(const Estacao &estacao, const QString &locator);
    void mostraPosicao();
    void guarda();
    void recusa(const QString &mensagem);
    double numeroDoCampo(const QLineEdit &campo, const QString &nome) const;

    Campos campos_;
    ContextoDoEnlace &contexto_;
    std::optional<Estacao> estacao_;
    QString locator_;
};
