#pragma once

#include "dados_enlace.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <functional>

class QWidget;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;

// What the windows share for the whole run: the link state, the decimal
// separator of the locale, a reference to each window, and how a window is
// shown and learns that it was shown or activated.
struct ContextoDoEnlace {
    ContextoDoEnlace();
    ContextoDoEnlace(const ContextoDoEnlace &) = delete;
    ContextoDoEnlace &operator=(const ContextoDoEnlace &) = delete;

    TDadosEnlace dados;
    char separador = '.';
    TForm1 *Form1 = nullptr;
    TForm2 *Form2 = nullptr;
    TForm3 *Form3 = nullptr;
    TForm4 *Form4 = nullptr;
    TForm5 *Form5 = nullptr;
    TForm6 *Form6 = nullptr;

    // Takes the separator from the system locale again.
    void atualizaSeparador();

    // A show request for an auxiliary window: placed at its first showing
    // only (the orbit window at the screen position 156, 142, the others
    // centred over the main window), then shown, raised and activated.
    void mostra(QWidget *janela);

    // Runs `handler` whenever `janela` is shown by the program (not when the
    // window system merely maps it again), before it paints; an error it lets
    // escape goes to the error report.
    void aoMostrar(QWidget *janela, std::function<void()> handler);

    // Runs `handler` whenever `janela` becomes the active window coming from
    // another window of the program; not when the user returns from another
    // application, nor when one of the program's message boxes closes. An
    // error it lets escape goes to the error report.
    void aoAtivar(QWidget *janela, std::function<void()> handler);

private:
    bool ehJanelaDoPrograma(const QWidget *janela) const;
    void posicionaNaPrimeiraVez(QWidget *janela);
    void janelaAtivada(QWidget *ativa);

    QSet<const QWidget *> jaMostradas_;
    QHash<const QWidget *, std::function<void()>> ativacoes_;
    QPointer<QWidget> ultimaAtiva_;
    QObject contexto_;
};

// The locale's decimal separator, "." when it is not one character.
char separadorDoSistema();
