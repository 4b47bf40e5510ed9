#pragma once

#include <QStringList>
#include <QWidget>

#include <memory>

struct ContextoDoEnlace;
struct TDadosEnlace;
struct TTextosResultado;
class OscilacaoDosMedidores;
class QLineEdit;
class QTimer;

namespace Ui {
class TForm1;
}

// The main window: satellite list, orbit and radio data, ground-station data
// and the results of both conditions with their S-meter bars. Every handler
// that changes an input recalculates at once; errors escaping a handler reach
// the error report at that handler's level.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(ContextoDoEnlace &contexto);
    ~TForm1() override;

    // Creation handler: start-up values, first preset, first results, and the
    // random intervals of the meters' flicker seeded from the clock.
    void FormCreate();

    // Runs the link budget on the state and shows it in the labels and bars,
    // each as soon as it is computed. Throws the arithmetic errors; what was
    // shown before the error stays.
    void calcula();

    // Writes the EIRP field's text, which runs its change handler when the
    // text differs.
    void escreveEirp(const QString &texto);

    // The EIRP dialog's hand-over: escreveEirp, then calcula (throws as
    // calcula).
    void aceitaEirp(const QString &texto);

    // After the orbit window moved a height: shows the state's perigee and
    // apogee in their fields without running the fields' handlers, and
    // recomputes the results (throws as calcula).
    void mostraAlturas();

    // The text of the satellite list's box.
    QString textoDaLista() const;

    // The list's current index, -1 when no entry is selected.
    int indiceDaLista() const;

    // Shows `nome` in the list's box with no entry selected, running no
    // handler; the next calcula then takes the free-space path loss.
    void mostraNomeSemPreset(const QString &nome);

    // The texts of the four ground-station fields: antenna gain, cable
    // loss, connector loss, additional loss.
    QStringList textosDaEstacao() const;

    // Writes `textos` (in the order of textosDaEstacao) into the four
    // fields; each write that changes a text runs that field's handler, as
    // typing does, and reports its errors in the error report.
    void escreveEstacao(const QStringList &textos);

signals:
    // After every calcula, also one that threw midway.
    void calculou();

    // A preset was applied to the state and its fields, and computed.
    void presetAplicado();

    // A ground-station field's text changed, after its handler ran.
    void estacaoMudou();

    // The buttons, headings and keys that open another window ask for it:
    // the EIRP dialog, the orbit window, the help, the worst and the best
    // condition.
    void pedeEirp();
    void pedeOrbita();
    void pedeAjuda();
    void pedePiorCondicao();
    void pedeMelhorCondicao();

protected:
    void changeEvent(QEvent *evento) override;

private:
    void mostraResultados(const TTextosResultado &resultado);
    void criaTimer3();
    void instalaFiltros();
    void instalaAtalhos();
    void nomeiaParaLeitoresDeTela();
    void conecta();

    void ComboBox1Change();
    void completaLista();
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void Edit4Change();
    void Edit5Change();
    void Edit6Change();
    void Edit7Change();
    void Edit8Change();
    void Timer3Timer();
    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void StaticText9Click();
    void StaticText10Click();

    void trataLimitado(QLineEdit &campo, float TDadosEnlace::*quantidade);
    void trataPerda(QLineEdit &campo, float TDadosEnlace::*perda);
    void armaTimer3();
    QString fixo(float valor, int precisao, int decimais) const;

    ContextoDoEnlace &contexto_;
    std::unique_ptr<Ui::TForm1> ui;
    OscilacaoDosMedidores *oscilacao_ = nullptr;
    QTimer *Timer3 = nullptr;
    // The key just pressed in the list's box was a typed character, which
    // completes the text; other edits only select.
    bool digitouNaLista_ = false;
};
