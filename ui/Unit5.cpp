#include "Unit5.h"

#include "app/janelas.h"
#include "ui_Unit5.h"

TForm5::TForm5(Janelas &janelas) : janelas_(janelas), ui(std::make_unique<Ui::TForm5>())
{
    ui->setupUi(this);
}

TForm5::~TForm5() = default;
