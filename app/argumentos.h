#pragma once

#include <QString>

#include <optional>

class QCoreApplication;
class QDir;

// The desktop program's command line: Qt's --version and --help,
// --passagens, and one optional file of element sets.

// When the command line asks for the version or the help, prints it and
// ends the program, before the windows' application object exists, so that
// it works without a display; otherwise returns at once.
void respondeOpcoesSemJanela(int argc, char *argv[]);

// What the command line asks the start to open beside the main window.
struct PedidoDeAbertura {
    std::optional<QString> arquivo; // a file of element sets, as an absolute path
    bool passagens = false;         // --passagens: the passes window, with no file too
};

// What `aplicacao`'s command line asks for. An unknown option or a second
// file is reported on standard error and ends the program with status 1.
PedidoDeAbertura pedidoDeAbertura(const QCoreApplication &aplicacao);

// The same from `argumentos`, the program's name first, a relative path
// taken from `pasta`.
PedidoDeAbertura pedidoDeAbertura(const QStringList &argumentos, const QDir &pasta);

// `argumento` as an absolute path: a relative one is taken from `pasta`, and
// a file:// URL, which some file managers hand over, as the file it names.
QString caminhoAbsoluto(const QString &argumento, const QDir &pasta);
