#include "ui/principal/dialogo_tle.h"

#include "ui/comum/acessibilidade.h"
#include "ui_dialogo_tle.h"

#include <QFontDatabase>
#include <QPushButton>

DialogoTle::DialogoTle(QWidget *pai) : QDialog(pai), ui(std::make_unique<Ui::DialogoTle>())
{
    ui->setupUi(this);
    texto_ = ui->texto;
    motivo_ = ui->motivo;
    // The columns of the format line up only in a fixed-width face.
    texto_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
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
    const QString texto = texto_->toPlainText();
    try {
        elementos_ = leTle(texto.toStdString());
    } catch (const ErroTle &erro) {
        motivo_->setText(QString::fromUtf8(erro.what()));
        motivo_->show();
        return;
    }
    textoAceito_ = texto;
    QDialog::accept();
}
