#include "dialogo_tle.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

DialogoTle::DialogoTle(QWidget *pai) : QDialog(pai), texto_(new QPlainTextEdit), motivo_(new QLabel)
{
    setObjectName(QStringLiteral("DialogoTle"));
    setWindowTitle(QStringLiteral(" Colar elementos orbitais (TLE)"));
    auto *explicacao = new QLabel(
        QStringLiteral("Cole as duas linhas do conjunto de elementos, com ou sem a linha do nome antes delas:"));
    explicacao->setWordWrap(true);
    texto_->setObjectName(QStringLiteral("texto"));
    // The columns of the format line up only in a fixed-width face.
    texto_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    texto_->setLineWrapMode(QPlainTextEdit::NoWrap);
    texto_->setTabChangesFocus(true);
    texto_->setMinimumWidth(texto_->fontMetrics().horizontalAdvance(QString(72, QLatin1Char('0'))));
    motivo_->setObjectName(QStringLiteral("motivo"));
    motivo_->setWordWrap(true);
    motivo_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    motivo_->hide();
    auto *botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    connect(botoes, &QDialogButtonBox::accepted, this, &DialogoTle::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &DialogoTle::reject);
    auto *coluna = new QVBoxLayout(this);
    coluna->addWidget(explicacao);
    coluna->addWidget(texto_);
    coluna->addWidget(motivo_);
    coluna->addWidget(botoes);
}

void DialogoTle::abre()
{
    motivo_->hide();
    texto_->selectAll();
    texto_->setFocus();
    open();
}

void DialogoTle::accept()
{
    try {
        ElementosOrbitais lidos = leTle(texto_->toPlainText().toStdString());
        // A decayed set: below the surface no height is a height.
        if (!(lidos.perigeu > 0))
            throw ErroTle("TLE: o perigeu calculado não fica acima da superfície da Terra");
        elementos_ = std::move(lidos);
    } catch (const ErroTle &erro) {
        motivo_->setText(QString::fromUtf8(erro.what()));
        motivo_->show();
        return;
    }
    QDialog::accept();
}
