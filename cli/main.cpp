// downlink-calc: the downlink budget of the main window, for scripts.
#include "erros.h"
#include "execucao.h"
#include "lote.h"
#include "pedido.h"
#include "texto_numerico.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr int SaidaErroAritmetico = 1;
constexpr int SaidaErroDeEntrada = 2;

int falha(const std::string &mensagem, bool erroDeUso)
{
    QTextStream erro(stderr);
    erro << "downlink-calc: " << QString::fromStdString(mensagemDeErro(mensagem)) << '\n';
    if (erroDeUso)
        erro << "Try 'downlink-calc --help' for more information.\n";
    return SaidaErroDeEntrada;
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

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication aplicacao(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("downlink-calc"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DOWNLINK_VERSAO));
    const char separadorDoLocale = separadorDecimal(QLocale::system().decimalPoint().toStdString());

    try {
        const OpcoesDadas opcoes = leLinhaDeComando(QCoreApplication::arguments());
        if (pedeLote(opcoes))
            return executaLote(stdin, stdout, separadorDoLocale);
        return executaUmPedido(montaPedido(opcoes, separadorDoLocale));
    } catch (const ErroDeUso &erro) {
        return falha(erro.what(), true);
    } catch (const std::runtime_error &erro) {
        return falha(erro.what(), false);
    }
}
