#include "ui/janelas/Unit4.h"

#include "ui/comum/aceleracoes.h"
#include "ui/comum/estilo.h"
#include "ui_Unit4.h"

TForm4::TForm4(ContextoDoEnlace &) : ui(std::make_unique<Ui::TForm4>())
{
    ui->setupUi(this);
    preparaJanelaAuxiliar(*this);
    mostraFiguraAoAbrir(*this, *ui->Image1, QStringLiteral(":/pior_condicao.png"));
}

TForm4::~TForm4() = default;
