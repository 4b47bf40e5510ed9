/*
 * Takes pasted element-set text and closes as accepted only with a set that read without error.
 * `abre()` readies the box for each use; OK leads to `accept()`, which either shows the reason and
 * stays open or stores the set and closes.
 */
#include "ui/principal/dialogo_tle.h"

#include "ui/comum/acessibilidade.h"
#include "ui/comum/na_tela.h"
#include "ui_dialogo_tle.h"

#include <QFontDatabase>
#include <QPushButton>

DialogoTle::DialogoTle(QWidget *pai) : QDialog(pai), ui(std::make_unique<Ui::DialogoTle>())
{
    ui->setupUi(this);
    abreNaTela(*this);
    texto_ = ui->texto;
    motivo_ = ui->motivo;
    // The columns of the format line up only in a fixed-width face.
    texto_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Measured after `setFont`, since the metrics are those of the box's current font.
    texto_->setMinimumWidth(texto_->fontMetrics().horizontalAdvance(QString(72, QLatin1Char('0'))));
    nomeiaPelaLegenda(*texto_, QStringLiteral("Elementos orbitais (TLE)"));
    descrevePelaLegenda(*texto_, ui->explicacao->text());
    ui->botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    connect(ui->botoes, &QDialogButtonBox::accepted, this, &DialogoTle::accept);
    connect(ui->botoes, &QDialogButtonBox::rejected, this, &DialogoTle::reject);
}

DialogoTle::~DialogoTle() = default;

void DialogoTle::abre()
{
    motivo_->hide();
    texto_->selectAll();
    texto_->setFocus();
    open();
}

void DialogoTle::accept()
{
    ConjuntoLido lido = leConjunto(texto_->toPlainText().toStdString());
    if (lido.erro) {
        motivo_->setText(QString::fromStdString(*lido.erro));
        motivo_->show();
        return;
    }
    // Stored before `QDialog::accept()`, which emits `accepted`, so whoever handles that signal
    // already finds this set in `conjunto()`.
    conjunto_ = std::move(lido);
    QDialog::accept();
}
