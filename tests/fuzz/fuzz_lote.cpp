// Any bytes as the standard input of --batch: one output line for each
// input line, whatever bytes it holds, each a JSON object in valid UTF-8
// that is either the line's report or its error naming that line; the
// batch's status is the worst of them.
#include "cli/entrada_saida.h"
#include "cli/lote.h"
#include "tests/fuzz/texto_escapado.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void falha(const std::string &entrada, const char *motivo)
{
    std::fprintf(stderr, "input ");
    escreveTextoEscapado(stderr, entrada);
    std::fprintf(stderr, ": %s\n", motivo);
    std::abort();
}

// Lines as a text editor counts them: the last needs no line end.
long long linhasDe(std::string_view texto)
{
    long long linhas = 0;
    for (const char c : texto)
        linhas += c == '\n';
    return linhas + (!texto.empty() && texto.back() != '\n');
}

// The batch of `entrada`, its output and status; an input or output error,
// which memory streams never give, fails the input.
std::string executa(const std::string &entrada, int &status)
{
    char *saida = nullptr;
    std::size_t tamanho = 0;
    std::FILE *escrita = open_memstream(&saida, &tamanho);
    // An empty buffer is no stream for fmemopen; /dev/null is as empty.
    std::FILE *leitura = entrada.empty() ? std::fopen("/dev/null", "r")
                                         : fmemopen(const_cast<char *>(entrada.data()), entrada.size(), "r");
    if (!escrita || !leitura)
        falha(entrada, "no memory stream");
    try {
        status = executaLote(leitura, escrita, '.');
    } catch (const ErroDeEntradaOuSaida &erro) {
        falha(entrada, erro.what());
    }
    std::fclose(leitura);
    std::fclose(escrita);
    std::string texto(saida, tamanho);
    std::free(saida);
    return texto;
}

// One output line: valid UTF-8, a JSON object, an error that names line
// `numero` or a report. Returns whether it is an error.
bool confereLinha(const std::string &entrada, std::string_view linha, long long numero)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texto = utf8(QByteArrayView(linha.data(), static_cast<qsizetype>(linha.size())));
    if (utf8.hasError())
        falha(entrada, "an output line is not valid UTF-8");
    const QJsonDocument documento = QJsonDocument::fromJson(texto.toUtf8());
    if (!documento.isObject())
        falha(entrada, "an output line is not a JSON object");
    const QJsonObject objeto = documento.object();
    if (objeto.contains(QStringLiteral("linha"))) {
        if (objeto[QStringLiteral("linha")].toInteger() != numero || !objeto[QStringLiteral("erro")].isString())
            falha(entrada, "an error names another line");
        return true;
    }
    if (!objeto.contains(QStringLiteral("indice")))
        falha(entrada, "an output line is neither a report nor an error");
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    const std::string entrada(reinterpret_cast<const char *>(dados), tamanho);
    // A line naming a device or a kernel file would read the fuzzer's own
    // terminal or the machine's memory, and a URL would reach the network;
    // the command's reading of such files and URLs is tested on its own.
    for (const char *perigoso : {"/dev/", "/proc/", "/sys/", "://", ":\\/"})
        if (entrada.find(perigoso) != std::string::npos)
            return 0;
    int status = -1;
    const std::string saida = executa(entrada, status);
    if (linhasDe(saida) != linhasDe(entrada) || (!saida.empty() && saida.back() != '\n'))
        falha(entrada, "not one output line per input line");
    bool algumErro = false;
    long long numero = 0;
    for (std::size_t inicio = 0; inicio < saida.size();) {
        const std::size_t fim = saida.find('\n', inicio);
        algumErro |= confereLinha(entrada, std::string_view(saida).substr(inicio, fim - inicio), ++numero);
        inicio = fim + 1;
    }
    if ((status == LoteComLinhaIlegivel) != algumErro)
        falha(entrada, "the status does not say whether a line was unreadable");
    return 0;
}
