/*
 * Edits three terms of the link state and previews the EIRP they give. Each field's change handler
 * writes straight into the shared `janelas_.dados` and then refreshes Label1, so an edit is in the
 * state before anything is accepted. Accepting copies `novaEirp` to `eirp` and has Form1
 * recompute; the other button just closes and undoes nothing. Activation runs the opposite way,
 * bringing the fields up to date with the state.
 */
#include "Unit2.h"

#include "Unit1.h"
#include "app/dialogos.h"
#include "app/janelas.h"
#include "app/relatando.h"
#include "extendido.h"
#include "filtro_tecla.h"
#include "comum.h"
#include "estilo.h"
#include "recalculo_eirp.h"
#include "texto_numerico.h"
#include "ui_Unit2.h"

#include <QKeyEvent>
#include <QShowEvent>

#include <optional>

namespace {

// The value the field's change handler stores for `atual`; nothing when the
// text is no number (its handler has already reported it).
std::optional<float> valorDoCampo(const QString &atual, float seVazio, char separador)
{
    try {
        const LeituraCampo leitura = leCampo(atual.toStdString(), separador);
        // Passes through the same `extendido::guarda` as the stored value, so an unchanged text
        // compares equal to the float in the state.
        return leitura.vazioOuMenos() ? seVazio : extendido::guarda(leitura.valor);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

// Shows the state's value in the field unless its text already says it: a
// quantity a preset changed is shown, what the user typed stays as typed.
void mostraSeOutro(QLineEdit &campo, float valor, float seVazio, char separador)
{
    // An unreadable text gives an empty optional, which differs from every float, so it is
    // replaced as well. The setText runs the field's change handler.
    if (valorDoCampo(campo.text(), seVazio, separador) != valor)
        campo.setText(textoFixo(valor, 4, 2, separador));
}

} // namespace

TForm2::TForm2(Janelas &janelas) : janelas_(janelas), ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
    preparaJanelaAuxiliar(*this);
    temporizaDicas(*this);
    ui->Edit1->installEventFilter(this);
    // Connected after setupUi, so the texts the form itself sets do not run the handlers.
    connect(ui->Edit1, &QLineEdit::textChanged, this, relatando(this, &TForm2::Edit1Change));
    connect(ui->Edit2, &QLineEdit::textChanged, this, relatando(this, &TForm2::Edit2Change));
    connect(ui->Edit3, &QLineEdit::textChanged, this, relatando(this, &TForm2::Edit3Change));
    connect(ui->SpeedButton1, &QToolButton::clicked, this, relatando(this, &TForm2::SpeedButton1Click));
    connect(ui->SpeedButton2, &QToolButton::clicked, this, relatando(this, &TForm2::SpeedButton2Click));
    janelas_.aoAtivar(this, [this] { executaRelatando([this] { FormActivate(); }); });
}

TForm2::~TForm2() = default;

void TForm2::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    // Spontaneous show events come from the window system, such as a restore after minimizing;
    // those skip FormShow.
    if (!evento->spontaneous())
        executaRelatando([this] { FormShow(); });
}

bool TForm2::eventFilter(QObject *objeto, QEvent *evento)
{
    // Returning true here swallows the key before the field sees it.
    if (objeto == ui->Edit1 && evento->type() == QEvent::KeyPress)
        return Edit1KeyPress(static_cast<const QKeyEvent &>(*evento));
    return QWidget::eventFilter(objeto, evento);
}

void TForm2::FormShow()
{
    mostraNovaEirp();
}

void TForm2::FormActivate()
{
    const TDadosEnlace &d = janelas_.dados;
    const char separador = janelas_.separador;
    mostraSeOutro(*ui->Edit1, d.potenciaPA, 1, separador);
    // The third argument is what an empty field stands for: with perdaAcoplamento at 0 an empty
    // Edit2 stays empty instead of being rewritten.
    mostraSeOutro(*ui->Edit2, d.perdaAcoplamento, 0, separador);
    mostraSeOutro(*ui->Edit3, d.ganhoAntenaSat, 0, separador);
    mostraNovaEirp();
}

bool TForm2::Edit1KeyPress(const QKeyEvent &tecla)
{
    return teclaRecusada(tecla);
}

void TForm2::Edit1Change()
{
    // When `leCampo` throws, the handler ends here, and the stored power and Label1 keep their
    // earlier values.
    const LeituraCampo leitura = leCampo(ui->Edit1->text().toStdString(), janelas_.separador);
    if (leitura.vazioOuMenos()) {
        mostraAviso(QStringLiteral("A potência (em W) não pode ser negativa e nem nula !"));
        janelas_.dados.potenciaPA = 1;
        // Runs this handler again, nested, with the text "1", which takes the other branch and
        // stores 1 once more.
        ui->Edit1->setText(QStringLiteral("1"));
    } else {
        janelas_.dados.potenciaPA = extendido::guarda(leitura.valor);
    }
    mostraNovaEirp();
}

void TForm2::Edit2Change()
{
    guardaOuZero(*ui->Edit2, janelas_.dados.perdaAcoplamento, janelas_.separador);
    recusaNegativa(*ui->Edit2, janelas_.dados.perdaAcoplamento);
    mostraNovaEirp();
}

void TForm2::Edit3Change()
{
    guardaOuZero(*ui->Edit3, janelas_.dados.ganhoAntenaSat, janelas_.separador);
    mostraNovaEirp();
}

void TForm2::SpeedButton1Click()
{
    close();
}

void TForm2::SpeedButton2Click()
{
    TDadosEnlace &d = janelas_.dados;
    d.eirp = d.novaEirp;
    janelas_.Form1->escreveEirp(textoFixo(d.novaEirp, 4, 2, janelas_.separador));
    // Called explicitly because `escreveEirp` runs no handler when the text is unchanged.
    janelas_.Form1->calcula();
    close();
}

void TForm2::mostraNovaEirp()
{
    ui->Label1->setText(QString::fromStdString(calc(janelas_.dados, janelas_.separador)));
}
