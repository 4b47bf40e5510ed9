/*
 * Ties the best-condition picture to its window; the link context passed in is not used.
 */
#include "Unit5.h"

#include "aceleracoes.h"
#include "estilo.h"
#include "ui_Unit5.h"

TForm5::TForm5(ContextoDoEnlace &) : ui(std::make_unique<Ui::TForm5>())
{
    ui->setupUi(this);
    preparaJanelaAuxiliar(*this);
    mostraFiguraAoAbrir(*this, *ui->Image1, QStringLiteral(":/melhor_condicao.png"));
}

TForm5::~TForm5() = default;
