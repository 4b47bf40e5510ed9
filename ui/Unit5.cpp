#include "Unit5.h"

#include "comum.h"
#include "ui_Unit5.h"

TForm5::TForm5(Janelas &) : ui(std::make_unique<Ui::TForm5>())
{
    ui->setupUi(this);
    preparaJanelaAuxiliar(*this);
    mostraFiguraAoAbrir(*this, *ui->Image1, QStringLiteral(":/melhor_condicao.png"));
}

TForm5::~TForm5() = default;
