#include "Unit3.h"

#include "app/janelas.h"
#include "ui_Unit3.h"

TForm3::TForm3(Janelas &janelas) : janelas_(janelas), ui(std::make_unique<Ui::TForm3>())
{
    ui->setupUi(this);
}

TForm3::~TForm3() = default;
