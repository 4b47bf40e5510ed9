#pragma once

#include "model/enlace/calculo_enlace.h"
#include "model/perfil/perfil.h"
#include "model/perfil/texto_do_perfil.h"

#include <QList>
#include <QString>
#include <QStringList>

// The pass window's table as text: the cells it shows and the text that
// "Copiar tabela" puts on the clipboard, made by the model's formatter with
// the locale's separator, units in the header.

// The column titles, each with its unit in brackets.
QStringList cabecalhoDaTabela();

// The cells of one height of one row.
QStringList celulasDaLinha(const LinhaDoPerfil &linha, AlturaDoPerfil altura, EscalaS escala, char separador);

// What a screen reader calls a row of cells: its elevation, "Elevação (°): 10".
QString nomeDaLinha(const QStringList &celulas);

// One height's table: a line naming it, then its rows.
struct TabelaDaAltura {
    QString titulo;
    QList<QStringList> linhas;
};

// The tables one under the other, a blank line apart, each under its title
// and with the header row, cells separated by tabs, lines ended by "\n": what
// a spreadsheet takes as pasted cells.
QString textoParaCopiar(const QList<TabelaDaAltura> &tabelas);
