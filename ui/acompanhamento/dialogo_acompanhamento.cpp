/*
 * Edits a copy of the settings for following a pass. abre fills the widgets and remembers the
 * decimal sign; accept reads them back into a local copy, in order, and stops at the first field
 * refused, which recusa explains and focuses. Only when every field passes does the copy replace
 * ajustes_ and the dialog close, so cancelling or a refused OK leaves ajustes_ as abre set it.
 */
#include "ui/acompanhamento/dialogo_acompanhamento.h"

#include "model/numeros/texto_numerico.h"
#include "ui/comum/acessibilidade.h"
#include "ui/comum/campos.h"
#include "ui/comum/na_tela.h"
#include "ui_dialogo_acompanhamento.h"

#include <QPushButton>

#include <exception>

namespace {

QString textoDoNumero(long double valor, char separador)
{
    return QString::fromStdString(formataCurto(valor, separador));
}

QString legendaDe(const QLabel &rotulo)
{
    // In a label's text Qt takes "&" as the mark of a shortcut letter, so it is removed before the
    // caption serves as a name or opens a message. remove works in place, hence the temporary
    // copy.
    return nomeDaLegenda(QString(rotulo.text()).remove(QLatin1Char('&')));
}

} // namespace

DialogoAcompanhamento::DialogoAcompanhamento(QWidget *pai)
    : QDialog(pai), ui(std::make_unique<Ui::DialogoAcompanhamento>())
{
    // Creates the widgets that every later line dereferences, so it has to come first.
    ui->setupUi(this);
    abreNaTela(*this);
    nomeiaPelaLegenda(*ui->radio, legendaDe(*ui->rotuloRadio));
    nomeiaPelaLegenda(*ui->rotor, legendaDe(*ui->rotuloRotor));
    nomeiaPelaLegenda(*ui->ciclo, QStringLiteral("Ciclo"), QStringLiteral("s"));
    nomeiaPelaLegenda(*ui->passoDoRotor, QStringLiteral("Passo do rotor"), QStringLiteral("°"));
    descrevePelaLegenda(*ui->alemDoZenite, ui->alemDoZenite->toolTip());
    filtraTeclasNumericas(*ui->ciclo);
    filtraTeclasNumericas(*ui->passoDoRotor);
    ui->botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    connect(ui->botoes, &QDialogButtonBox::accepted, this, &DialogoAcompanhamento::accept);
    connect(ui->botoes, &QDialogButtonBox::rejected, this, &DialogoAcompanhamento::reject);
    for (QCheckBox *usar : {ui->usarRadio, ui->usarRotor})
        connect(usar, &QCheckBox::toggled, this, &DialogoAcompanhamento::habilitaEnderecos);
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares that class.
DialogoAcompanhamento::~DialogoAcompanhamento() = default;

void DialogoAcompanhamento::abre(const AjustesDoAcompanhamento &ajustes, char separador)
{
    // accept starts from this copy, so an unused device whose address does not read keeps the
    // address given here.
    ajustes_ = ajustes;
    separador_ = separador;
    // A reason left from an earlier opening must not greet the user again.
    ui->motivo->hide();
    ui->usarRadio->setChecked(ajustes.usaRadio);
    ui->radio->setText(QString::fromStdString(textoDoEndereco(ajustes.radio)));
    ui->usarRotor->setChecked(ajustes.usaRotor);
    ui->rotor->setText(QString::fromStdString(textoDoEndereco(ajustes.rotor)));
    ui->ciclo->setText(textoDoNumero(std::chrono::duration<long double>(ajustes.ciclo).count(), separador));
    ui->passoDoRotor->setText(textoDoNumero(ajustes.opcoesDoRotor.limiar, separador));
    ui->alemDoZenite->setChecked(ajustes.opcoesDoRotor.alemDoZenite);
    // setChecked emits toggled only when the state changes. A box already in the wanted state
    // would leave its address field as it was, so the fields are set here too.
    habilitaEnderecos();
    ui->usarRadio->setFocus();
    // open returns at once; the outcome comes through the dialog's signals and ajustes().
    open();
}

void DialogoAcompanhamento::habilitaEnderecos()
{
    ui->radio->setEnabled(ui->usarRadio->isChecked());
    ui->rotor->setEnabled(ui->usarRotor->isChecked());
}

// A number as the command reads its options: a text that says none is out
// of every range.
long double DialogoAcompanhamento::numeroDe(const QLineEdit &campo) const
{
    try {
        // An empty result and an exception both end as -1, so callers have a single case to
        // refuse.
        return numeroDoTexto(campo.text().trimmed(), separador_, Destino::Estendido).value_or(-1);
    } catch (const std::exception &) {
        return -1;
    }
}

bool DialogoAcompanhamento::leEndereco(const QLabel &rotulo, QLineEdit &campo, bool usado, int portaPadrao,
                                       EnderecoDoDaemon &endereco)
{
    const auto lido = leEnderecoDoDaemon(campo.text().trimmed().toStdString(), portaPadrao);
    if (const auto *valido = std::get_if<EnderecoDoDaemon>(&lido)) {
        endereco = *valido;
        return true;
    }
    // `endereco` still holds the earlier address here, and returning true lets accept go on with
    // it. A greyed-out field therefore cannot block OK.
    if (!usado)
        return true;
    // The other alternative of the result is the reason for the refusal, shown after the field's
    // caption and a colon.
    recusa(campo, legendaDe(rotulo) + QStringLiteral(": ") + QString::fromStdString(std::get<std::string>(lido)));
    return false;
}

void DialogoAcompanhamento::recusa(QLineEdit &campo, const QString &motivo)
{
    ui->motivo->setText(motivo);
    ui->motivo->show();
    campo.setFocus();
    // With the text selected, the next key typed replaces the refused value.
    campo.selectAll();
}

void DialogoAcompanhamento::accept()
{
    AjustesDoAcompanhamento lidos = ajustes_;
    lidos.usaRadio = ui->usarRadio->isChecked();
    lidos.usaRotor = ui->usarRotor->isChecked();
    // The || stops at the radio when its address is refused, so the reason and the focus belong to
    // the first bad field and the rotator's is not read yet.
    if (!leEndereco(*ui->rotuloRadio, *ui->radio, lidos.usaRadio, PortaDoRigctld, lidos.radio)
        || !leEndereco(*ui->rotuloRotor, *ui->rotor, lidos.usaRotor, PortaDoRotctld, lidos.rotor))
        return;
    const CicloLido ciclo = leCiclo(numeroDe(*ui->ciclo));
    if (!ciclo.ciclo)
        return recusa(*ui->ciclo, QString::fromStdString(ciclo.erro));
    lidos.ciclo = *ciclo.ciclo;
    const long double passo = numeroDe(*ui->passoDoRotor);
    if (const std::optional<std::string> erro = recusaDoLimiarDoRotor(passo))
        return recusa(*ui->passoDoRotor, QString::fromStdString(*erro));
    lidos.opcoesDoRotor.limiar = static_cast<double>(passo);
    lidos.opcoesDoRotor.alemDoZenite = ui->alemDoZenite->isChecked();
    // Reached only with every field accepted; the returns above leave ajustes_ untouched and the
    // dialog open.
    ajustes_ = lidos;
    QDialog::accept();
}
