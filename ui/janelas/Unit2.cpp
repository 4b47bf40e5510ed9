/*
 * Edits three satellite quantities in the shared link state and shows the EIRP that calc returns
 * for them. Data runs both ways: typing stores a field's number in the state, while activating the
 * window writes the state back into fields whose text no longer matches it. Either way ends by
 * refreshing the label. Accepting copies the new EIRP into the state, passes its text to the
 * registered receiver and closes, so entregaEirpA has to run before the dialog can accept.
 */
#include "ui/janelas/Unit2.h"

#include "model/enlace/recalculo_eirp.h"
#include "ui/comum/aceleracoes.h"
#include "ui/comum/acessibilidade.h"
#include "ui/comum/campos.h"
#include "ui/comum/contexto.h"
#include "ui/comum/dialogos.h"
#include "ui/comum/estilo.h"
#include "ui/comum/relatando.h"
#include "ui_Unit2.h"

#include <QKeyEvent>
#include <QShortcut>
#include <QShowEvent>

#include <utility>

namespace {

// Whether the field's change handler would store the state's value for the
// field's text; not when the text is no number (its handler has already
// reported it).
bool dizOValor(const QLineEdit &campo, const TDadosEnlace &dados, float TDadosEnlace::*quantidade, char separador)
{
    try {
        // Read as Single because the state holds floats: the exact comparison below needs both
        // sides at the same precision. With 10 in the state, a text of "10" compares equal and
        // keeps its form.
        const auto numero = numeroDoTexto(campo.text(), separador, Destino::Single);
        return valorDoCampo(quantidade, numero).valor == dados.*quantidade;
    } catch (const std::exception &) {
        // Counts as a mismatch, so mostraSeOutro replaces the unreadable text with the state's
        // value.
        return false;
    }
}

// Shows the state's value in the field unless its text already says it: a
// quantity a preset changed is shown, what the user typed stays as typed.
void mostraSeOutro(QLineEdit &campo, const TDadosEnlace &dados, float TDadosEnlace::*quantidade, char separador)
{
    // Writing a different text fires textChanged, so the field's handler reads the shown value
    // back into the state.
    if (!dizOValor(campo, dados, quantidade, separador))
        campo.setText(textoFixo(dados.*quantidade, 4, 2, separador));
}

} // namespace

TForm2::TForm2(ContextoDoEnlace &contexto) : contexto_(contexto), ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
    preparaJanelaAuxiliar(*this);
    temporizaDicas(*this);
    filtraTeclasNumericas(*ui->Edit1);
    for (QLineEdit *campo : {ui->Edit1, ui->Edit2, ui->Edit3})
        pintaOProprioFundo(*campo);
    nomeiaPelaLegenda(*ui->Edit1, ui->StaticText1->text(), ui->StaticText6->text());
    nomeiaPelaLegenda(*ui->Edit2, ui->StaticText2->text(), ui->StaticText7->text());
    // Its caption is the station's gain's; its hint says whose it is.
    nomeiaPelaLegenda(*ui->Edit3, ui->StaticText3->toolTip(), ui->StaticText8->text());
    anunciaComoJanela(*this, PapelDaJanela::Dialogo);
    descrevePelaLegenda(*ui->Label1, ui->StaticText4->text());
    connect(ui->Edit1, &QLineEdit::textChanged, this, relatando(this, &TForm2::Edit1Change));
    connect(ui->Edit2, &QLineEdit::textChanged, this, relatando(this, &TForm2::Edit2Change));
    connect(ui->Edit3, &QLineEdit::textChanged, this, relatando(this, &TForm2::Edit3Change));
    connect(ui->SpeedButton1, &QToolButton::clicked, this, relatando(this, &TForm2::SpeedButton1Click));
    connect(ui->SpeedButton2, &QToolButton::clicked, this, relatando(this, &TForm2::SpeedButton2Click));
    // The buttons take no focus: Enter, wherever the focus is, accepts.
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(enter), this), &QShortcut::activated, ui->SpeedButton2, &QToolButton::click);
    contexto_.aoMostrar(this, [this] { FormShow(); });
    contexto_.aoAtivar(this, [this] { FormActivate(); });
}

TForm2::~TForm2() = default;

void TForm2::entregaEirpA(std::function<void(const QString &)> recebe)
{
    entregaEirp_ = std::move(recebe);
}

void TForm2::FormShow()
{
    mostraNovaEirp();
}

void TForm2::FormActivate()
{
    const TDadosEnlace &d = contexto_.dados;
    const char separador = contexto_.separador;
    mostraSeOutro(*ui->Edit1, d, &TDadosEnlace::potenciaPA, separador);
    mostraSeOutro(*ui->Edit2, d, &TDadosEnlace::perdaAcoplamento, separador);
    mostraSeOutro(*ui->Edit3, d, &TDadosEnlace::ganhoAntenaSat, separador);
    // Needed even after the three calls above: a field left as it was runs no handler and so
    // refreshes nothing.
    mostraNovaEirp();
}

void TForm2::Edit1Change()
{
    guardaDoCampo(*ui->Edit1, contexto_.dados, &TDadosEnlace::potenciaPA, TextoDaRecusa::Substituto,
                  contexto_.separador);
    mostraNovaEirp();
}

void TForm2::Edit2Change()
{
    guardaDoCampo(*ui->Edit2, contexto_.dados, &TDadosEnlace::perdaAcoplamento, TextoDaRecusa::Substituto,
                  contexto_.separador);
    // Comes after the store because it checks the stored value. The power and the gain have no
    // such check and may be negative.
    recusaNegativa(*ui->Edit2, contexto_.dados.perdaAcoplamento, contexto_.separador);
    mostraNovaEirp();
}

void TForm2::Edit3Change()
{
    guardaDoCampo(*ui->Edit3, contexto_.dados, &TDadosEnlace::ganhoAntenaSat, TextoDaRecusa::Substituto,
                  contexto_.separador);
    mostraNovaEirp();
}

void TForm2::SpeedButton1Click()
{
    close();
}

void TForm2::SpeedButton2Click()
{
    TDadosEnlace &d = contexto_.dados;
    // Set directly because the receiving field runs its handler only when its text changes. When
    // it does change, that handler has the last word: a new EIRP of 120 is cut to 100 there.
    d.eirp = d.novaEirp;
    entregaEirp_(textoFixo(d.novaEirp, 4, 2, contexto_.separador));
    // Last, so an exception from the receiver skips it.
    close();
}

void TForm2::mostraNovaEirp()
{
    ui->Label1->setText(QString::fromStdString(calc(contexto_.dados, contexto_.separador)));
}
