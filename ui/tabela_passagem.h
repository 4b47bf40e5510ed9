#pragma once

#include "passagem.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The pass window's table as text: the cells it shows and the text that
// "Copiar tabela" puts on the clipboard, numbers in the locale's separator
// and with the main window's precisions, units in the header.

// The column titles.
QStringList cabecalhoDaTabela();

// The cells of one row: elevation, distance (km), path loss (dB), signal
// (dBm), voltage (µV), S reading, S/N (dB; "—" without `comRuido`), Doppler
// (Hz; "—" for the Moon entries).
QStringList celulasDaLinha(long double elevacao, const CondicaoNaElevacao &condicao, bool comRuido, char separador);

// One height's table: a line naming it, then its rows.
struct TabelaDaAltura {
    QString titulo;
    QList<QStringList> linhas;
};

// The tables one under the other, a blank line apart, each under its title
// and with the header row, cells separated by tabs, lines ended by "\n": what a spreadsheet takes
// as pasted cells.
QString textoParaCopiar(const QList<TabelaDaAltura> &tabelas);

// The elevation as the table writes it: whole degrees bare, a typed mask
// with its decimals.
QString textoDaElevacao(long double elevacao, char separador);

// A number with `decimais` decimals, or "—" for none.
QString textoOuTraco(const std::optional<long double> &valor, int decimais, char separador);
