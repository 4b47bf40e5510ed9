#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QAbstractItemModel;
class QTableWidget;

// A table of texts as the pass windows show their steps: a header of
// `cabecalho`, the columns as wide as their titles until rows come, no row
// numbers, rows as high as the text, the last column taking what room is
// left.
void preparaTabelaDeTextos(QTableWidget &tabela, const QStringList &cabecalho);

// The rows `linhas` into `tabela`, right-aligned, in the cells it has, then
// every column as wide as its widest text, measured once: a header that
// fits its columns itself measures every row again at each cell's change.
// `nomesDasLinhas`, when given, are what screen readers call the rows.
void preencheTabelaDeTextos(QTableWidget &tabela, const QList<QStringList> &linhas,
                            const QStringList &nomesDasLinhas = {});

// The model's texts (UTF-8) as a header or a row of cells.
template <typename Textos>
QStringList listaDeTextos(const Textos &textos)
{
    QStringList lista;
    lista.reserve(static_cast<qsizetype>(textos.size()));
    for (const auto &texto : textos)
        lista.append(QString::fromStdString(texto));
    return lista;
}

// The texts of `modelo`'s cells, row by row, as its views show them.
QList<QStringList> celulasDoModelo(const QAbstractItemModel &modelo);

// The header and rows as a spreadsheet takes them pasted: cells separated
// by tabs, each line ended by "\n".
QString textoTabulado(const QStringList &cabecalho, const QList<QStringList> &linhas);
