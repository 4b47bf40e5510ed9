#pragma once

// The passes window as the window benchmarks open it: the station at São
// Paulo, as in bench_passagens, a file of sets kept, every set ticked, the
// clock from the sets' epoch, and a pass of the benchmark's choice
// selected.

#include "model/orbita/tempo.h"
#include "ui/passagens/lista_passagens.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QString>
#include <QWidget>

// The epoch of every set of amadores_100.tle and mistos_1000.tle, the start
// of bench_passagens.
inline const Instante EpocaDosConjuntos = leInstante("2024-04-09T12:00:00Z");

// The passes window's kept station and file of sets `arquivo`; or neither,
// with none.
inline void guardaEstacaoEConjuntos(const char *arquivo)
{
    QSettings configuracoes;
    const std::pair<QString, QString> chaves[] = {
        {QStringLiteral("passagens/latitude"), QStringLiteral("-23.55")},
        {QStringLiteral("passagens/longitude"), QStringLiteral("-46.63")},
        {QStringLiteral("passagens/altitude"), QStringLiteral("760")},
        {QStringLiteral("passagens/arquivo"), QString::fromUtf8(arquivo ? arquivo : "")}};
    for (const auto &[chave, valor] : chaves) {
        if (arquivo)
            configuracoes.setValue(chave, valor);
        else
            configuracoes.remove(chave);
    }
}

// The shown top-level window named `nome`, if any: "JanelaDasPassagens"
// for the passes window.
inline QWidget *janelaMostrada(const char *nome)
{
    for (QWidget *janela : QApplication::topLevelWidgets()) {
        if (janela->isVisible() && janela->objectName() == QLatin1String(nome))
            return janela;
    }
    return nullptr;
}

inline QAbstractItemView &listaDePassagens(const QWidget &proximas)
{
    auto *lista = proximas.findChild<QAbstractItemView *>(QStringLiteral("passagens"));
    if (!lista)
        qFatal("the passes window has no list");
    return *lista;
}

// Every set ticked: a long file comes with none.
inline void marcaTodos(const QWidget &proximas)
{
    auto *todos = proximas.findChild<QPushButton *>(QStringLiteral("todos"));
    if (!todos)
        qFatal("the passes window has no \"Todos\"");
    todos->click();
}

// The first pass in the list of a satellite whose name starts with
// `prefixo` selected.
inline void escolhePassagemDe(const QWidget &proximas, const QString &prefixo)
{
    QAbstractItemView &lista = listaDePassagens(proximas);
    const QAbstractItemModel &passagens = *lista.model();
    for (int linha = 0; linha < passagens.rowCount(); ++linha) {
        const QModelIndex satelite = passagens.index(linha, ListaDePassagens::Satelite);
        if (satelite.data().toString().startsWith(prefixo))
            return lista.setCurrentIndex(satelite);
    }
    qFatal("no pass of %s listed", qPrintable(prefixo));
}
