#include "Unit2.h"

#include "app/janelas.h"
#include "ui_Unit2.h"

TForm2::TForm2(Janelas &janelas) : janelas_(janelas), ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
}

TForm2::~TForm2() = default;
