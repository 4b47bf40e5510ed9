#include "escolha_de_arquivo.h"

#include <QDir>
#include <QFileDialog>

std::optional<QString> arquivoParaSalvar(QWidget *pai, const PedidoDeArquivo &pedido)
{
    QFileDialog dialogo(pai, pedido.titulo, QDir::homePath(), pedido.filtro);
    dialogo.setObjectName(pedido.nomeDoObjeto);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(pedido.sufixo);
    dialogo.selectFile(pedido.sugerido);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return std::nullopt;
    return dialogo.selectedFiles().constFirst();
}
