/*
 * Builds a window around one picture, which is loaded only at its first showing.
 */
#include "Unit4.h"

#include "comum.h"
#include "ui_Unit4.h"

TForm4::TForm4(Janelas &) : ui(std::make_unique<Ui::TForm4>())
{
    ui->setupUi(this);
    preparaJanelaAuxiliar(*this);
    mostraFiguraAoAbrir(*this, *ui->Image1, QStringLiteral(":/pior_condicao.png"));
}

TForm4::~TForm4() = default;
