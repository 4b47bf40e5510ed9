#pragma once

#include "model/elementos/tle.h"
#include "model/enlace/calculo_enlace.h"
#include "model/enlace/dados_enlace.h"
#include "model/enlace/regras_entrada.h"
#include "model/enlace/ruido.h"
#include "rede/motivos_de_recusa.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// What one run is asked for: the list index, the state after the preset, the
// element set and the given options were stored, the receiver, the profile
// and the output form.
struct Pedido {
    int indice = 0;
    TDadosEnlace dados;
    char separador = '.';
    bool json = false;
    Receptor receptor;
    EscalaS escala = EscalaS::HF;
    long double elevacaoMinima = 0;           // degrees, the station's horizon mask
    std::optional<long double> passoDoPerfil; // degrees; set with --profile or --elevation-step
    std::optional<ElementosOrbitais> tle;
};

// A command line the parser refuses: unknown option, bad preset or
// separator. Exit status 2, with a hint to --help. Its message is Portuguese.
class ErroDeUso : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A value its option cannot take, by a rule of regras_entrada.h or the
// reading of numbers; the message starts with the option ("--cable-loss: A
// perda não pode ser negativa !", "--cable-loss: Floating point overflow").
// Exit status 2.
class ErroDeValor : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The option of the element sets' file.
inline constexpr const char *OpcaoTle = "tle";
// The flag that keeps an element sets' URL to its cached copy.
inline constexpr const char *OpcaoOffline = "offline";

// The options given, by long name without the dashes: each one's value as
// text (UTF-8), an empty one for a flag.
using OpcoesDadas = std::map<std::string, std::string, std::less<>>;

// The usage error of an option the command does not have, given by its
// name without the dashes, on the command line as in a batch line; the name
// is quoted legible (textoLegivel), a NUL or a control character as U+FFFD.
std::string opcaoDesconhecida(std::string_view nome);

// Whether `nome` is an option of the command other than --batch, and
// whether it takes a value; for reading a batch line's keys.
enum class TipoDeOpcao { Desconhecida, Flag, ComValor };
TipoDeOpcao tipoDaOpcao(std::string_view nome);

// What a command line asks for: the options given, or, for --help and
// --version, only the text to write.
struct LinhaDeComando {
    OpcoesDadas opcoes;
    std::optional<QString> texto;
};

// Reads the command line. Throws ErroDeUso for an unknown option or a stray
// argument.
LinhaDeComando leLinhaDeComando(const QStringList &argumentos);

// True when the command line asks for --batch; then it must ask for nothing
// else (ErroDeUso otherwise).
bool pedeLote(const OpcoesDadas &opcoes);

// The bytes of the file the option `nome` names ("-": standard input), at
// most 16 MB; a text with a line break is the file's text itself, held to
// the same bound. With `exame`, an http://, https:// or file:// URL is
// fetched through the sources' cache (elementosDaFonte), a new body kept
// only when `exame` takes it, with --offline from the cache only. Throws
// ErroDeValor naming the option when the file cannot be read (with the
// system's reason, motivoDoSistema), is a directory or no regular file
// (motivoDoArquivoIncomum: a FIFO is never opened), runs on beyond the
// bound, or its name holds a NUL, or the URL is refused.
std::string conteudoDaOpcao(const OpcoesDadas &opcoes, const char *nome, ExameDoCorpo exame = nullptr);

// How the messages name where the file of the option `nome` came from:
// "'x.json'", "a entrada padrão", the URL, or "o texto dado" for a text
// given in its place.
std::string origemDaOpcao(const OpcoesDadas &opcoes, const char *nome);

// The option `nome`, when given, read as a field of the link state is read
// (in single precision, "." or "," as its decimal mark) and checked by
// `regra`. Throws ErroDeValor naming the option.
std::optional<float> opcaoDeCampoConferida(const OpcoesDadas &opcoes, const char *nome, Veredito (*regra)(long double));

// The request from the options given, starting from the start-up state.
// `separadorDoLocale` is the default decimal separator of the texts. Reads
// the element set's file when --tle names one ("-": standard input). Throws
// ErroDeUso (preset, separator) or ErroDeValor; nothing is half-applied.
Pedido montaPedido(const OpcoesDadas &opcoes, char separadorDoLocale);
