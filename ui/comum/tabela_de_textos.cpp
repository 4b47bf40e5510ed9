/*
 * Fills tables with rows of text and turns rows or a model back into text. Preparation sets the
 * columns, and filling relies on that count, so preparaTabelaDeTextos comes first. Cells are
 * created once and reused at later fillings.
 */
#include "ui/comum/tabela_de_textos.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableWidget>

void preparaTabelaDeTextos(QTableWidget &tabela, const QStringList &cabecalho)
{
    tabela.setColumnCount(static_cast<int>(cabecalho.size()));
    tabela.setHorizontalHeaderLabels(cabecalho);
    tabela.verticalHeader()->hide();
    // The 6 pixels are added to the font's height, so a font 13 pixels high gives rows of 19. The
    // font has to be set before this call.
    tabela.verticalHeader()->setDefaultSectionSize(tabela.fontMetrics().height() + 6);
    tabela.horizontalHeader()->setStretchLastSection(true);
    tabela.resizeColumnsToContents();
}

void preencheTabelaDeTextos(QTableWidget &tabela, const QList<QStringList> &linhas, const QStringList &nomesDasLinhas)
{
    // Drops the surplus rows with their items, or adds rows whose cells are still null.
    tabela.setRowCount(static_cast<int>(linhas.size()));
    if (!nomesDasLinhas.isEmpty())
        tabela.setVerticalHeaderLabels(nomesDasLinhas);
    for (int l = 0; l < tabela.rowCount(); ++l) {
        for (int c = 0; c < tabela.columnCount(); ++c) {
            QTableWidgetItem *celula = tabela.item(l, c);
            if (!celula) {
                celula = new QTableWidgetItem;
                celula->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                tabela.setItem(l, c, celula);
            }
            // Every row needs at least as many texts as the table has columns, since the index is
            // not checked here; extra texts are ignored.
            celula->setText(linhas[l][c]);
        }
    }
    tabela.resizeColumnsToContents();
}

QString textoTabulado(const QStringList &cabecalho, const QList<QStringList> &linhas)
{
    // A header A, B with one row 1, 2 gives "A\tB\n1\t2\n". Texts are joined as they are, so a tab
    // or line break inside one would split its cell.
    QString texto = cabecalho.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const QStringList &linha : linhas)
        texto += linha.join(QLatin1Char('\t')) + QLatin1Char('\n');
    return texto;
}

QList<QStringList> celulasDoModelo(const QAbstractItemModel &modelo)
{
    QList<QStringList> linhas;
    for (int l = 0; l < modelo.rowCount(); ++l) {
        QStringList celulas;
        for (int c = 0; c < modelo.columnCount(); ++c)
            celulas << modelo.index(l, c).data().toString();
        linhas << celulas;
    }
    return linhas;
}
