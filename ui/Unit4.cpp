#include "Unit4.h"

#include "app/janelas.h"
#include "ui_Unit4.h"

TForm4::TForm4(Janelas &janelas) : janelas_(janelas), ui(std::make_unique<Ui::TForm4>())
{
    ui->setupUi(this);
}

TForm4::~TForm4() = default;
