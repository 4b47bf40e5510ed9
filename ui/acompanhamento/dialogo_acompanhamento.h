#pragma once

#include "ui/acompanhamento/ajustes_do_acompanhamento.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;

namespace Ui {
class DialogoAcompanhamento;
}

// " Rádio e rotor": where rigctld and rotctld listen and whether each is
// used, the cycle, the rotator's step and whether it takes elevations past
// 90 degrees. An address is greyed out while its device is not used. OK
// with a field the model's rule refuses keeps the dialog open with the
// rule's reason and that field focused; an address not used that does not
// read keeps the one before.
class DialogoAcompanhamento : public QDialog {
public:
    explicit DialogoAcompanhamento(QWidget *pai);
    ~DialogoAcompanhamento() override;

    // Opens the dialog window-modal showing `ajustes`, its numbers written
    // and read with `separador`.
    void abre(const AjustesDoAcompanhamento &ajustes, char separador);

    // What the last OK that closed the dialog took.
    const AjustesDoAcompanhamento &ajustes() const { return ajustes_; }

    void accept() override;

private:
    void habilitaEnderecos();
    // Reads the address of `campo`, captioned by `rotulo`, into `endereco`;
    // false, with the reason shown, when a device `usado` has none.
    bool leEndereco(const QLabel &rotulo, QLineEdit &campo, bool usado, int portaPadrao, EnderecoDoDaemon &endereco);
    long double numeroDe(const QLineEdit &campo) const;
    void recusa(QLineEdit &campo, const QString &motivo);

    std::unique_ptr<Ui::DialogoAcompanhamento> ui;
    AjustesDoAcompanhamento ajustes_;
    char separador_ = '.';
};
