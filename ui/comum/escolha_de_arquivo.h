#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// What a save dialog asks for: its caption and object name, the file type
// ("Imagem PNG (*.png)"), the suffix a name typed without one gets, and the
// name suggested.
struct PedidoDeArquivo {
    QString titulo;
    QString nomeDoObjeto;
    QString filtro;
    QString sufixo;
    QString sugerido;
};

// The file the user chose to save to, in the home folder at first; nothing
// when the dialog was cancelled. Qt's own dialog adds the suffix to a name
// typed without one before it asks whether to replace an existing file; a
// native one may ask first.
std::optional<QString> arquivoParaSalvar(QWidget *pai, const PedidoDeArquivo &pedido);

// A plot saved as PNG, "passagem.png" suggested.
PedidoDeArquivo pedidoDeImagemPng();

// Asks for the file as arquivoParaSalvar does, then writes it with `salva`,
// whose message, when it fails, is shown in a box the user can copy from.
void salvaEmArquivoEscolhido(QWidget *pai, const PedidoDeArquivo &pedido,
                             const std::function<std::optional<QString>(const QString &)> &salva);
