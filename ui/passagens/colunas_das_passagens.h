#pragma once

#include <vector>

class ListaDePassagens;
class QTableView;

// How wide the pass list's columns are. Fitted by the list's header, each
// change of a cell would have every row measured again, tens of
// milliseconds a keystroke: the window fits them itself, when it chooses.

// Each column of `tabela`, which shows `lista`, as wide as its texts, as
// the view measures them; the copy and margin columns as
// ajustaColunasDoVeredito makes them.
void ajustaColunas(QTableView &tabela, const ListaDePassagens &lista, char separador);

// The columns of `tabela`, which shows `lista`, widened where the rows
// `linhas` need it, as the view measures their cells: a change of a few
// rows' marks measures those rows only. No column narrows until
// ajustaColunas.
void alargaColunas(QTableView &tabela, const ListaDePassagens &lista, const std::vector<int> &linhas);

// The copy and margin columns as wide as any verdict of their form, in bold
// (as the pass under way and the next are shown), measured as the view's
// style measures a cell: judging the passes again measures no row.
void ajustaColunasDoVeredito(QTableView &tabela, const ListaDePassagens &lista, char separador);
