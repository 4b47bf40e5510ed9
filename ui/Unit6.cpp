/*
 * Builds a window from its generated form, with no handlers.
 */
#include "Unit6.h"

#include "app/janelas.h"
#include "ui_Unit6.h"

TForm6::TForm6(Janelas &janelas) : janelas_(janelas), ui(std::make_unique<Ui::TForm6>())
{
    ui->setupUi(this);
}

TForm6::~TForm6() = default;
