#pragma once

#include "model/orbita/tempo.h"
#include "model/passagens/copia.h"
#include "model/passagens/orcamento_passagem.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>
#include <vector>

// How the passes window writes times and angles: local time of the system,
// to the second, as a radio amateur sets a clock by it.

// `instante` in the system's local time.
QDateTime horaLocal(Instante instante);

// "21:04:10".
QString textoDaHora(Instante instante);

// "16/12/2026".
QString textoDaData(Instante instante);

// "12:34" for under an hour, "1:02:03" from an hour on.
QString textoDaDuracao(std::chrono::milliseconds duracao);

// "00:12:34": hours, minutes and seconds to go, whole seconds rounded up so
// that it reads "00:00:00" only when the time has come.
QString textoDaContagem(std::chrono::milliseconds falta);

// An elevation in whole degrees: "54°".
QString textoDosGraus(double graus);

// An azimuth in whole degrees, 0° to 359°.
QString textoDoAzimute(double graus);

// "de 21:04:10 a 21:09:55", or "não copiável".
QString textoDaCopia(const VereditoDeCopia &veredito);

// The best margin with its sign: "+6,2 dB", "−3,1 dB".
QString textoDaMargem(long double margem, char separador);

// The step table's column titles, units in brackets.
QStringList cabecalhoDosPassos();

// One step's cells: time, azimuth, elevation, range, signal, S/N, C/N0,
// Doppler and the frequency to tune.
QStringList celulasDoPasso(const PontoDoOrcamento &ponto, char separador);

// The header and rows as a spreadsheet takes them pasted: cells separated
// by tabs, each line ended by "\n".
QString textoTabulado(const QStringList &cabecalho, const QList<QStringList> &linhas);

// The pass in a sentence for screen readers: when it rises and sets, where,
// how high it climbs and when it is copiable. Empty for no pass.
QString descricaoDaPassagem(const std::vector<PontoDoOrcamento> &percurso,
                            const std::optional<IntervaloDeCopia> &copia);
