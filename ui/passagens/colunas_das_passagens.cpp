#include "ui/passagens/colunas_das_passagens.h"

#include "model/passagens/textos_das_passagens.h"
#include "ui/passagens/lista_passagens.h"

#include <QAbstractProxyModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <algorithm>
#include <cmath>

namespace {

// The digit `largura` finds widest.
template <typename Largura>
QChar algarismoMaisLargo(Largura largura)
{
    QChar largo = u'0';
    for (char16_t a = u'1'; a <= u'9'; ++a) {
        if (largura(QChar(a)) > largura(largo))
            largo = QChar(a);
    }
    return largo;
}

// The widest a text of `texto`'s form can be: every digit the widest one,
// and a digit that ends it the one whose ink reaches farthest, as a line of
// text is as wide as its advance and the ink its last glyph puts past it.
QString maisLargoDaForma(QString texto, const QFontMetricsF &medida)
{
    const QChar largo = algarismoMaisLargo([&](QChar c) { return medida.horizontalAdvance(c); });
    for (QChar &c : texto) {
        if (c.isDigit())
            c = largo;
    }
    if (!texto.isEmpty() && texto.back().isDigit())
        texto.back() = algarismoMaisLargo(
            [&](QChar c) { return medida.horizontalAdvance(c) - std::min(0.0, medida.rightBearing(c)); });
    return texto;
}

// The width `tabela` needs for a cell showing `texto` in `fonte`: the
// style's size of an item's text, as the view's delegate asks it (the
// text's line with the item's margins), and the grid line the cell leaves.
int larguraDaCelula(const QTableView &tabela, const QFont &fonte, const QString &texto)
{
    QStyleOptionViewItem opcao;
    opcao.initFrom(&tabela);
    opcao.font = fonte;
    opcao.fontMetrics = QFontMetrics(fonte);
    opcao.features = QStyleOptionViewItem::HasDisplay;
    opcao.text = texto;
    const QSize tamanho = tabela.style()->sizeFromContents(QStyle::CT_ItemViewItem, &opcao, QSize(), &tabela);
    return tamanho.width() + (tabela.showGrid() ? 1 : 0);
}

// The width of column `coluna` of `tabela` for the widest text of the forms
// of `textos` in `fonte`; no narrower than the column's title.
int larguraDaColuna(const QTableView &tabela, int coluna, const QStringList &textos, const QFont &fonte)
{
    const QFontMetricsF medida(fonte);
    int largura = tabela.horizontalHeader()->sectionSizeHint(coluna);
    for (const QString &texto : textos)
        largura = std::max(largura, larguraDaCelula(tabela, fonte, maisLargoDaForma(texto, medida)));
    return largura;
}

} // namespace

void ajustaColunas(QTableView &tabela, const ListaDePassagens &lista, char separador)
{
    tabela.resizeColumnsToContents();
    ajustaColunasDoVeredito(tabela, lista, separador);
}

// Each cell as wide as QTableView::sizeHintForColumn takes it: the
// delegate's width and the grid line.
void alargaColunas(QTableView &tabela, const ListaDePassagens &lista, const std::vector<int> &linhas)
{
    const auto *ordenada = qobject_cast<const QAbstractProxyModel *>(tabela.model());
    for (int coluna = 0; coluna < lista.columnCount(); ++coluna) {
        int largura = tabela.columnWidth(coluna);
        for (const int linha : linhas) {
            const QModelIndex celula = lista.index(linha, coluna);
            const QSize tamanho = tabela.sizeHintForIndex(ordenada ? ordenada->mapFromSource(celula) : celula);
            largura = std::max(largura, tamanho.width() + (tabela.showGrid() ? 1 : 0));
        }
        if (largura != tabela.columnWidth(coluna))
            tabela.setColumnWidth(coluna, largura);
    }
}

void ajustaColunasDoVeredito(QTableView &tabela, const ListaDePassagens &lista, char separador)
{
    QFont negrito = tabela.font();
    negrito.setBold(true);
    long double margem = 0;
    for (int l = 0; l < lista.rowCount(); ++l)
        margem = std::max(margem, std::fabs(lista.passagem(l).copia.margemMaxima));
    // The times with their offsets when some pass needs them.
    const RelogioDaPassagem relogio = lista.relogioDasLinhas();
    const auto qt = [](const std::string &texto) { return QString::fromStdString(texto); };
    const std::pair<int, QStringList> colunas[] = {
        {ListaDePassagens::Copia,
         {qt(copiaDaJanela({}, relogio)), qt(copiaDaJanela({IntervaloDeCopia{}, 0}, relogio)),
          qt(copiaDaJanela({{}, 0, true}, relogio)), qt(copiaDaJanela({{}, 0, false, true}, relogio))}},
        {ListaDePassagens::Margem,
         {qt(margemDaJanela({{}, margem}, separador)), qt(margemDaJanela({{}, -margem}, separador))}}};
    for (const auto &[coluna, textos] : colunas)
        tabela.setColumnWidth(coluna, larguraDaColuna(tabela, coluna, textos, negrito));
}
