#pragma once

#include <QString>

#include <optional>

class QCoreApplication;
class QDir;

// The desktop program's command line: Qt's --version and --help, and one
// optional file of element sets.

// When the command line asks for the version or the help, prints it and
// ends the program, before the windows' application object exists, so that
// it works without a display; otherwise returns at once.
void respondeOpcoesSemJanela(int argc, char *argv[]);

// The file of element sets that `aplicacao`'s command line names, as an
// absolute path; none when it names none. An unknown option or a second
// file is reported on standard error and ends the program with status 1.
std::optional<QString> arquivoPedido(const QCoreApplication &aplicacao);

// `argumento` as an absolute path: a relative one is taken from `pasta`, and
// a file:// URL, which some file managers hand over, as the file it names.
QString caminhoAbsoluto(const QString &argumento, const QDir &pasta);
