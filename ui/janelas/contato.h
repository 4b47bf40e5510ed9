#pragma once

#include <QString>

// Who makes the program and where to reach us: the help window shows these
// and its link opens the web page, and only that.
namespace contato {

inline const QString Credito = QStringLiteral("Programa de cálculo de enlace — equipe Downlink");
inline const QString Email = QStringLiteral("downlink@example.org");
inline const QString PaginaWeb = QStringLiteral("https://example.org/downlink");

} // namespace contato
