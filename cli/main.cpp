// downlink-calc: the downlink budget of the main window, for scripts.
#include "cli/entrada_saida.h"
#include "cli/execucao_acompanhamento.h"
#include "cli/execucao.h"
#include "cli/lote.h"
#include "cli/opcoes_passagens.h"
#include "cli/pedido.h"
#include "model/numeros/erros.h"
#include "model/numeros/texto_numerico.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTextStream>
#include <QTranslator>

#include <cstdio>
#include <new>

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

void escreve(const QString &texto)
{
    std::fputs(texto.toUtf8().constData(), stdout);
}

int executaUmPedido(const Pedido &pedido)
{
    const Relatorio relatorio = executa(pedido);
    if (pedido.json)
        std::fputs(relatorioJson(relatorio).c_str(), stdout);
    else
        escreve(relatorioTexto(relatorio, pedido.separador));
    confereEscrita(stdout);
    if (!relatorio.erro)
        return 0;
    QTextStream(stderr) << "downlink-calc: " << QString::fromStdString(*relatorio.erro) << '\n';
    return SaidaErroAritmetico;
}

int executaAsPassagens(const OpcoesDadas &opcoes, char separadorDoLocale)
{
    return escrevePassagensPedidas(opcoes, separadorDoLocale, stdout, stderr) ? SaidaErroAritmetico : 0;
}

int executaLinhaDeComando(const LinhaDeComando &linha, char separadorDoLocale)
{
    if (linha.texto) {
        escreve(*linha.texto);
        confereEscrita(stdout);
        return 0;
    }
    if (pedeLote(linha.opcoes))
        return executaLote(stdin, stdout, separadorDoLocale);
    if (pedeAcompanhamento(linha.opcoes))
        return acompanhaAPassagem(montaPedidoDeAcompanhamento(linha.opcoes, separadorDoLocale, agora()), stdout,
                                  stderr);
    if (pedePassagens(linha.opcoes))
        return executaAsPassagens(linha.opcoes, separadorDoLocale);
    return executaUmPedido(montaPedido(linha.opcoes, separadorDoLocale));
}

} // namespace

int main(int argc, char *argv[])
{
    seguraOsCanaisFechados();
    QCoreApplication aplicacao(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("downlink-calc"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DOWNLINK_VERSAO));
    QTranslator traducao;
    falaPortugues(traducao);
    const char separadorDoLocale = separadorDecimal(QLocale::system().decimalPoint().toStdString());

    try {
        return executaLinhaDeComando(leLinhaDeComando(QCoreApplication::arguments()), separadorDoLocale);
    } catch (const ErroDeUso &erro) {
        return falha(erro.what(), true);
    } catch (const std::runtime_error &erro) {
        return falha(erro.what(), false);
    } catch (const std::bad_alloc &) {
        return falha("memória insuficiente", false);
    }
}
