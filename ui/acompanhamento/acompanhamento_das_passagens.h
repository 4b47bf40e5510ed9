#pragma once

#include "model/acompanhamento/acompanhamento.h"
#include "model/orbita/referenciais.h"
#include "model/orbita/sgp4.h"
#include "model/passagens/busca_de_passagens.h"
#include "model/passagens/orcamento_passagem.h"
#include "radio/acompanhador.h"
#include "radio/aparelhos_hamlib.h"
#include "radio/radio_do_acompanhamento.h"
#include "ui/acompanhamento/ajustes_do_acompanhamento.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

struct ContextoDoEnlace;
class QPushButton;
class QStatusBar;
class QWidget;

// "Acompanhar" in the passes window: through a pass, the radio tuned and
// the rotator aimed by Hamlib's daemons where the settings say they listen,
// a cycle at a time on the window's clock, what happens and every device's
// failure said in the status line; "Parar" stops, the radio left where it
// is. After LOS (or once stopped) the status line says how the levels
// measured compare with those predicted, and the measured track can be
// saved as CSV. Nothing waits on a socket.
class AcompanhamentoDasPassagens : public QObject {
    Q_OBJECT

public:
    struct Campos {
        QPushButton &acompanhar; // "Parar" while a pass is followed
        QPushButton &salvar;     // the measured track, once the pass is over
        QStatusBar &situacao;
    };

    // A pass to follow: its satellite, seen from the station, judged by its
    // budget, and what the radio is set to.
    struct Pedido {
        QString nome;
        long catalogo = 0;
        Sgp4 satelite;
        Observador observador;
        Passagem passagem;
        OrcamentoDaPassagem orcamento;
        RadioDoAcompanhamento radio;
    };

    // `janela` is the parent of the save dialog.
    AcompanhamentoDasPassagens(QWidget &janela, const Campos &campos, ContextoDoEnlace &contexto);
    ~AcompanhamentoDasPassagens() override;

    // Follows `pedido` in place of any pass followed before, with the
    // settings of now: the devices are reached at once, the cycles start
    // AntecedenciaDoAcompanhamento before AOS. A pass already over, or
    // neither device in use, is only said.
    void acompanha(const Pedido &pedido);

    // Stops following; the radio stays where it was set.
    void para();

    bool emAndamento() const { return emAndamento_; }

    const AjustesDoAcompanhamento &ajustes() const { return ajustes_; }
    // Keeps `ajustes`; the next pass followed takes them.
    void defineAjustes(const AjustesDoAcompanhamento &ajustes);

    // The follower of the pass followed last; nullptr before the first.
    Acompanhador *acompanhador() const { return acompanhador_.get(); }

    // What was measured along the pass of satellite `catalogo` over
    // `passagem`, when it is the one followed last; nullptr otherwise.
    const std::vector<Medicao> *medicoesDa(long catalogo, const Passagem &passagem) const;
    // The S-meter scale the readings were taken on.
    EscalaS escala() const { return escala_; }

    // The measured track into `arquivo` (csvDaMedicao, with the window's
    // decimal sign); the message of why not.
    std::optional<QString> salvaMedicao(const QString &arquivo) const;

signals:
    // Another pass is followed, or a cycle measured.
    void medicaoMudou();

private:
    void conectaAparelhos();
    void iniciaSePronto();
    void cicloFeito(const Medicao &medicao, const QStringList &erros);
    void encerra(const std::optional<QString> &desfecho);
    QString resumo() const;
    QString textoDoCiclo(const Medicao &medicao) const;
    QStringList falhas() const;
    void mostraSituacao();
    void mostraBotoes();
    void salvaMedicaoEscolhida();

    QWidget &janela_;
    Campos campos_;
    ContextoDoEnlace &contexto_;
    AjustesDoAcompanhamento ajustes_;
    RadioHamlib radio_;
    RotorHamlib rotor_;
    std::unique_ptr<Acompanhador> acompanhador_;
    QTimer espera_; // until the cycles start
    QString nome_;
    long catalogo_ = 0;
    EscalaS escala_ = EscalaS::HF;
    bool emAndamento_ = false;
    bool horaDeComecar_ = false; // the start came, or had come when the pass was asked for
    bool emCiclos_ = false;
    std::optional<QString> feito_; // what the last cycle set; none before the first
    QStringList errosDoCiclo_;     // of the last cycle
    QString quedaDoRadio_;         // why its connection is down; empty while it is up
    QString quedaDoRotor_;
    std::optional<PosicaoDoRotor> rotorEnviado_;
};
