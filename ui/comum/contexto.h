#pragma once

#include "model/enlace/dados_enlace.h"
#include "model/orbita/tempo.h"
#include "ui/comum/configuracoes.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <functional>

class QWidget;

// Where a window appears the first time it is shown; later showings keep
// the place where the user left it.
enum class Colocacao {
    // Centred over the main window, by integer halves, never off the
    // top-left.
    SobreAPrincipal,
    // The orbit window's outer top-left corner at the screen position 156, 142.
    PosicaoDaOrbita,
    // To the right of the main window, or to its left when only the left has
    // room. Where neither side has room, the main window slides along the
    // screen to make it, and on a screen too narrow for both the window
    // narrows to what is left, down to its minimum: it never covers the main
    // window where the screen can hold both. Opens wholly on the main window's
    // screen (na_tela.h).
    AoLadoDaPrincipal,
};

// Whether a window takes part in the activation handlers' order: coming to
// a window of the order from another window of the order runs the handler;
// a window outside it is passed through unnoticed.
enum class Ativacao { NaOrdem, ForaDaOrdem };

// What the windows share for the whole run: the link state, the decimal
// separator of the locale, what went wrong with the kept settings, and the
// one way a window is shown and learns that it was shown or activated. The
// windows know each other only through the file that creates them.
struct ContextoDoEnlace {
    ContextoDoEnlace();
    ContextoDoEnlace(const ContextoDoEnlace &) = delete;
    ContextoDoEnlace &operator=(const ContextoDoEnlace &) = delete;

    TDadosEnlace dados;
    char separador = '.';
    // The clock the passes are dated by: the system's, unless a test fixes it.
    std::function<Instante()> agora = ::agora;
    AvisosDasConfiguracoes avisosDasConfiguracoes;

    // Takes the separator from the system locale again.
    void atualizaSeparador();

    // The window the others are placed against, first in the activation
    // order.
    void definePrincipal(QWidget &principal);

    // A window that mostra shows: where it appears the first time, and
    // whether it takes part in the activation order.
    void registra(QWidget &janela, Colocacao colocacao, Ativacao ativacao = Ativacao::NaOrdem);

    // A show request for a registered window: placed at its first showing
    // only, then shown, raised and activated.
    void mostra(QWidget *janela);

    // Runs `handler` whenever `janela` is shown by the program (not when the
    // window system merely maps it again), before it paints; an error it lets
    // escape goes to the error report.
    void aoMostrar(QWidget *janela, std::function<void()> handler);

    // Runs `handler` whenever `janela` becomes the active window coming from
    // another window of the order; not when the user returns from another
    // application, nor when one of the program's message boxes closes. An
    // error it lets escape goes to the error report.
    void aoAtivar(QWidget *janela, std::function<void()> handler);

private:
    struct Registro {
        Colocacao colocacao;
        Ativacao ativacao;
    };

    bool estaNaOrdem(const QWidget *janela) const;
    void posicionaNaPrimeiraVez(QWidget *janela);
    void janelaAtivada(QWidget *ativa);

    QWidget *principal_ = nullptr;
    QHash<const QWidget *, Registro> registradas_;
    QSet<const QWidget *> jaMostradas_;
    QHash<const QWidget *, std::function<void()>> ativacoes_;
    QPointer<QWidget> ultimaAtiva_;
    QObject contexto_;
};

// The locale's decimal separator, "." when it is not one character.
char separadorDoSistema();
