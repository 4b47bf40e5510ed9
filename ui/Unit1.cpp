#include "Unit1.h"

#include "app/janelas.h"
#include "ui_Unit1.h"

TForm1::TForm1(Janelas &janelas) : janelas_(janelas), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {}

void TForm1::calcula() {}

void TForm1::escreveEirp(const QString &) {}

void TForm1::mostraAlturas() {}

QString TForm1::textoDaLista() const
{
    return {};
}
