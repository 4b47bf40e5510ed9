#include "ui/janelas/Unit5.h"

#include "ui/comum/aceleracoes.h"
#include "ui/comum/estilo.h"
#include "ui_Unit5.h"

TForm5::TForm5(ContextoDoEnlace &) : ui(std::make_unique<Ui::TForm5>())
{
    ui->setupUi(this);
    preparaJanelaAuxiliar(*this);
    mostraFiguraAoAbrir(*this, *ui->Image1, QStringLiteral(":/melhor_condicao.png"));
}

TForm5::~TForm5() = default;
