// downlink-calc: the downlink budget of the main window, for scripts.
#include "erros.h"
#include "execucao.h"
#include "lote.h"
#include "pedido.h"
#include "opcoes_passagens.h"
#include "texto_numerico.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTextStream>
#include <QTranslator>

#include <cstdio>

namespace {

constexpr int SaidaErroAritmetico = 1;
constexpr int SaidaErroDeEntrada = 2;

int falha(const std::string &mensagem, bool erroDeUso)
{
    QTextStream erro(stderr);
    erro << "downlink-calc: " << QString::fromStdString(mensagemDeErro(mensagem)) << '\n';
    if (erroDeUso)
        erro << "Tente 'downlink-calc --help' para mais informações.\n";
    return SaidaErroDeEntrada;
}

// Qt's own lines (usage, the help and version options, its parse errors)
// in Brazilian Portuguese like every other line, whatever the locale; where
// the translation is not installed they stay English.
void falaPortugues(QTranslator &traducao)
{
    if (traducao.load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&traducao);
}

int executaUmPedido(const Pedido &pedido)
{
    const Relatorio relatorio = executa(pedido);
    if (pedido.json)
        std::fputs(relatorioJson(relatorio).c_str(), stdout);
    else
        QTextStream(stdout) << relatorioTexto(relatorio, pedido.separador);
    if (!relatorio.erro)
        return 0;
    QTextStream(stderr) << "downlink-calc: " << QString::fromStdString(*relatorio.erro) << '\n';
    return SaidaErroAritmetico;
}

int executaAsPassagens(const OpcoesDadas &opcoes, char separadorDoLocale)
{
    const SaidaDasPassagens saida = passagensPedidas(opcoes, separadorDoLocale, false);
    for (const std::string &aviso : saida.avisos)
        std::fprintf(stderr, "downlink-calc: %s\n", aviso.c_str());
    std::fputs(saida.relatorio.c_str(), stdout);
    if (saida.erro)
        std::fprintf(stderr, "downlink-calc: %s\n", saida.erro->c_str());
    return saida.falhou ? SaidaErroAritmetico : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication aplicacao(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("downlink-calc"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DOWNLINK_VERSAO));
    QTranslator traducao;
    falaPortugues(traducao);
    const char separadorDoLocale = separadorDecimal(QLocale::system().decimalPoint().toStdString());

    try {
        const OpcoesDadas opcoes = leLinhaDeComando(QCoreApplication::arguments());
        if (pedeLote(opcoes))
            return executaLote(stdin, stdout, separadorDoLocale);
        if (pedePassagens(opcoes))
            return executaAsPassagens(opcoes, separadorDoLocale);
        return executaUmPedido(montaPedido(opcoes, separadorDoLocale));
    } catch (const ErroDeUso &erro) {
        return falha(erro.what(), true);
    } catch (const std::runtime_error &erro) {
        return falha(erro.what(), false);
    }
}
