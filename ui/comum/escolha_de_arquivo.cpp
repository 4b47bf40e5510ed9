/*
 * Asks the user where to save and hands the chosen path to a writing function. A PedidoDeArquivo
 * carries the texts that set up the dialog, and an empty optional means that nothing was chosen,
 * which ends the flow before anything is written. The writer's result runs the other way: an empty
 * optional is success and a text is the failure to show.
 */
#include "ui/comum/escolha_de_arquivo.h"

#include "ui/comum/dialogos.h"
#include "ui/comum/na_tela.h"

#include <QDir>
#include <QFileDialog>

std::optional<QString> arquivoParaSalvar(QWidget *pai, const PedidoDeArquivo &pedido)
{
    QFileDialog dialogo(pai, pedido.titulo, QDir::homePath(), pedido.filtro);
    dialogo.setObjectName(pedido.nomeDoObjeto);
    abreNaTela(dialogo);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(pedido.sufixo);
    dialogo.selectFile(pedido.sugerido);
    // The empty-list test protects constFirst(), which needs at least one element.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return std::nullopt;
    return dialogo.selectedFiles().constFirst();
}

PedidoDeArquivo pedidoDeImagemPng()
{
    return {QStringLiteral("Salvar imagem"), QStringLiteral("dialogoSalvarImagem"),
            QStringLiteral("Imagem PNG (*.png)"), QStringLiteral("png"), QStringLiteral("passagem.png")};
}

void salvaEmArquivoEscolhido(QWidget *pai, const PedidoDeArquivo &pedido,
                             const std::function<std::optional<QString>(const QString &)> &salva)
{
    const auto arquivo = arquivoParaSalvar(pai, pedido);
    if (!arquivo)
        return;
    if (const auto falha = salva(*arquivo))
        mostraAvisoSelecionavel(*falha);
}
