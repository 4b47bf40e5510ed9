// downlink-calc: the downlink budget of the main window, for scripts.
#include "erros.h"
#include "pedido.h"
#include "recalculo_eirp.h"
#include "relatorio.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr int SaidaErroAritmetico = 1;
constexpr int SaidaErroDeEntrada = 2;

// Runs calc, calcula and step A of the orbit, each on its own as the windows
// do; an arithmetic error stops the one it happens in, and the first is kept.
Relatorio executa(const Pedido &pedido)
{
    Relatorio r;
    r.indice = pedido.indice;
    r.dados = pedido.dados;
    auto guardaErro = [&r](const EMathError &erro) {
        if (!r.erro)
            r.erro = mensagemDeErro(erro.what());
    };
    try {
        r.novaEirp = calc(r.dados, pedido.separador);
    } catch (const EMathError &erro) {
        guardaErro(erro);
    }
    try {
        calcula(r.dados, pedido.indice, pedido.separador, r.textos);
    } catch (const EMathError &erro) {
        guardaErro(erro);
    }
    try {
        TGeometriaOrbita orbita;
        elipseDeAlturas(orbita, r.dados);
        r.orbita = orbita;
    } catch (const EMathError &erro) {
        guardaErro(erro);
    }
    return r;
}

int falha(const std::string &mensagem, bool erroDeUso)
{
    QTextStream erro(stderr);
    erro << "downlink-calc: " << QString::fromStdString(mensagemDeErro(mensagem)) << '\n';
    if (erroDeUso)
        erro << "Try 'downlink-calc --help' for more information.\n";
    return SaidaErroDeEntrada;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication aplicacao(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("downlink-calc"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DOWNLINK_VERSAO));

    Pedido pedido;
    try {
        pedido = interpretaArgumentos(QCoreApplication::arguments());
    } catch (const ErroDeUso &erro) {
        return falha(erro.what(), true);
    } catch (const std::runtime_error &erro) {
        return falha(erro.what(), false);
    }

    const Relatorio relatorio = executa(pedido);
    QTextStream(stdout) << (pedido.json ? relatorioJson(relatorio) : relatorioTexto(relatorio));
    if (!relatorio.erro)
        return 0;
    QTextStream(stderr) << "downlink-calc: " << QString::fromStdString(*relatorio.erro) << '\n';
    return SaidaErroAritmetico;
}
