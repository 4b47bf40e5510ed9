#include "ui/passagens/colunas_das_passagens.h"

#include "model/passagens/textos_das_passagens.h"
#include "ui/passagens/lista_passagens.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <cmath>

namespace {

// The widest digit of `medida`'s font.
QChar algarismoMaisLargo(const QFontMetrics &medida)
{
    QChar largo = u'0';
    for (char16_t a = u'1'; a <= u'9'; ++a) {
        if (medida.horizontalAdvance(QChar(a)) > medida.horizontalAdvance(largo))
            largo = QChar(a);
    }
    return largo;
}

// The width of column `coluna` of `tabela` for the widest text of the forms
// of `textos`, each digit the widest one, with a cell's margins as the view
// adds them; no narrower than the column's title.
int larguraDaColuna(const QTableView &tabela, int coluna, const QStringList &textos, const QFontMetrics &medida)
{
    const QChar largo = algarismoMaisLargo(medida);
    int largura = 0;
    for (QString texto : textos) {
        for (QChar &c : texto) {
            if (c.isDigit())
                c = largo;
        }
        largura = std::max(largura, medida.horizontalAdvance(texto));
    }
    const int margens = 2 * (tabela.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &tabela) + 1);
    const int grade = tabela.showGrid() ? 1 : 0;
    return std::max(tabela.horizontalHeader()->sectionSizeHint(coluna), largura + margens + grade);
}

} // namespace

void ajustaColunas(QTableView &tabela, const ListaDePassagens &lista, char separador)
{
    tabela.resizeColumnsToContents();
    ajustaColunasDoVeredito(tabela, lista, separador);
}

void ajustaColunasDoVeredito(QTableView &tabela, const ListaDePassagens &lista, char separador)
{
    QFont negrito = tabela.font();
    negrito.setBold(true);
    const QFontMetrics medida(negrito);
    long double margem = 0;
    // The times with their offsets when some pass needs them.
    RelogioDaPassagem relogio;
    for (int l = 0; l < lista.rowCount(); ++l) {
        margem = std::max(margem, std::fabs(lista.passagem(l).copia.margemMaxima));
        relogio.comDeslocamento |= relogioDaPassagem(lista.geometria(l).passagem).comDeslocamento;
    }
    const auto qt = [](const std::string &texto) { return QString::fromStdString(texto); };
    const std::pair<int, QStringList> colunas[] = {
        {ListaDePassagens::Copia,
         {qt(copiaDaJanela({}, relogio)), qt(copiaDaJanela({IntervaloDeCopia{}, 0}, relogio)),
          qt(copiaDaJanela({{}, 0, true}, relogio)), qt(copiaDaJanela({{}, 0, false, true}, relogio))}},
        {ListaDePassagens::Margem,
         {qt(margemDaJanela({{}, margem}, separador)), qt(margemDaJanela({{}, -margem}, separador))}}};
    for (const auto &[coluna, textos] : colunas)
        tabela.setColumnWidth(coluna, larguraDaColuna(tabela, coluna, textos, medida));
}
