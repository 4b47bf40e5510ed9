#pragma once

// What the window suites and the window benchmarks share: a fresh program
// per case whose message boxes and browser are observed instead of shown,
// the lookup of a control, and the few moves a user makes, each written
// once. A suite holds its cases; the set-up lives here.

#include "app/aplicacao.h"
#include "app/programa.h"
#include "model/enlace/calculo_enlace.h"
#include "tests/ui/plataforma.h"
#include "ui/comum/contexto.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CalculoDaAgenda;
class QComboBox;
class QLabel;
class QLineEdit;
class QTimer;
class QWidget;

// While it lives, the program's settings are read from and written to a
// folder of its own, never the user's, and so is the element sets' cache;
// no request leaves the machine: one for another host meets a proxy that
// refuses it, while a server of the suite's on 127.0.0.1 is reached
// directly.
class ConfiguracoesTemporarias {
public:
    ConfiguracoesTemporarias();
    ConfiguracoesTemporarias(const ConfiguracoesTemporarias &) = delete;
    ConfiguracoesTemporarias &operator=(const ConfiguracoesTemporarias &) = delete;

private:
    QTemporaryDir pasta_;
};

// The settings a case starts with: none kept, but the sources not fetched
// as the passes window opens, so that a case reaches for a server only when
// it asks to.
void limpaConfiguracoes();

// The main of a window suite: the offscreen platform unless another is
// named, the application object, settings of the run's own, then the
// suite's cases.
template <typename Suite>
int executaSuite(int argc, char *argv[])
{
    usaPlataformaOffscreen();
    Aplicacao aplicacao(argc, argv);
    const ConfiguracoesTemporarias configuracoes;
    Suite suite;
    return QTest::qExec(&suite, argc, argv);
}

// The control `nome` among the descendants of `dono`. No case can go on
// without it, so a missing one ends the run (qFatal).
template <typename Controle = QWidget>
Controle *controle(const QObject *dono, const QString &nome)
{
    auto *achado = dono->findChild<Controle *>(nome);
    if (!achado)
        qFatal("no control %s in %s", qPrintable(nome), qPrintable(dono->objectName()));
    return achado;
}

// The text a user reads in the control `nome` of `janela`: a field's or the
// list's text, a bar's position, a label's text.
QString texto(const QWidget *janela, const QString &nome);

// Focuses the field and replaces its whole text by typing, key by key; an
// empty text erases it with one backspace.
void digita(QLineEdit *campo, const QString &texto);

// Chooses entry `indice` as the list reports a choice: the entry becomes the
// current one, then `activated` fires.
void escolhe(QComboBox *lista, int indice);

// Chooses entry `indice` with the mouse from the opened drop-down.
void escolheComOMouse(QComboBox *lista, int indice);

// Fires the timer's tick now, through its connections, as the event loop
// would; ends the run (qFatal) when the timer has no tick to fire.
void dispara(QTimer *timer);

// Waits until `janela` is the active window: a few passes of the event queue
// bring an activation, so those come before any sleep. False when it does
// not come within the usual five seconds.
[[nodiscard]] bool esperaAtiva(QWidget *janela);

// Activates `janela`, as a click on it would, and waits for it.
[[nodiscard]] bool ativa(QWidget *janela);

// Waits until `calculo` has no run under way; only its notices are handled
// meanwhile, no timer fires. Ends the run (qFatal) when it takes a minute.
void esperaOCalculo(CalculoDaAgenda &calculo);

// The same for the passes the passes window `janela` is finding, which it
// does off its own thread.
void esperaAsPassagens(const QWidget *janela);

// A field of the main window or of the EIRP dialog, and the quantity of the
// link state its handler reads the text into.
struct CampoDeEntrada {
    int janela; // 1 for the main window, 2 for the EIRP dialog
    const char *nome;
    float TDadosEnlace::*quantidade;
};

// Every field that holds a quantity of the link state.
const std::vector<CampoDeEntrada> &camposDeEntrada();

// What the link budget gives for a state: the texts and bar positions it
// reached, and the message of the error that stopped it, if one did.
struct CalculoDoEstado {
    TTextosResultado resultado;
    std::optional<std::string> erro;
};

// A fresh program with its main window shown and active. Every warning and
// error report goes into `avisos` and `erros` instead of a message box, and
// every web address the help window opens into `enderecos`. A message box
// that reaches the screen all the same is a stray one: it is dismissed, so
// that no case hangs on it, and counted among `erros` as "stray message
// box", so that the case fails. The platform's notices that it cannot raise
// a window are dropped while the fixture lives.
class ProgramaDeTeste {
public:
    ProgramaDeTeste();
    ~ProgramaDeTeste();
    ProgramaDeTeste(const ProgramaDeTeste &) = delete;
    ProgramaDeTeste &operator=(const ProgramaDeTeste &) = delete;

    Programa &programa() { return *programa_; }
    ContextoDoEnlace &contexto() { return programa_->contexto(); }
    const JanelasDoEnlace &janelas() const { return programa_->janelas(); }
    ReceptorCompartilhado &receptor() { return programa_->receptor(); }
    TDadosEnlace &dados() { return contexto().dados; }
    QWidget *principal();
    QComboBox *lista();

    // Lets the real message boxes show: from now on each is recorded in
    // `caixas` (title, text, icon number and number of buttons, one after
    // the other) and closed with `tecla` as soon as it shows.
    void mostraCaixasReais(Qt::Key tecla);

    // A click on the main window's button or heading `abridor`; false when
    // `janela` does not become the active window.
    [[nodiscard]] bool abre(QWidget *janela, const QString &abridor);

    // The focus goes to the main window and comes back to `janela`.
    [[nodiscard]] bool reativa(QWidget *janela);

    // formataFixo with the program's decimal separator.
    QString fixo(long double valor, int precisao, int decimais);

    // The main window's result labels, Label6 to Label17.
    QStringList resultadosMostrados();

    // The link budget of a copy of the state as it is now, with the list's
    // current entry; the state itself is left alone.
    CalculoDoEstado calculoDoEstado();

    // What the link budget gives for the state now, one text a label; a
    // label the calculation does not reach gets an empty text.
    QStringList resultadosDoEstado();

    // The labels and bars the calculation reaches whose shown text or
    // position differs from it, as "name: shown != expected". A bar may also
    // stand where a flicker tick puts it, 3 dB above or below the level.
    QStringList resultadosDiferentes();

    QStringList avisos;
    QStringList erros;
    QList<QUrl> enderecos;
    QStringList caixas;

private:
    class ApanhaCaixas;

    std::unique_ptr<ApanhaCaixas> apanhaCaixas_;
    std::unique_ptr<Programa> programa_;
    std::vector<QLabel *> rotulos_; // Label6 to Label17, read at every step of a long session
};
