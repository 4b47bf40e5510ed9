#include "cli/lote.h"

#include "cli/entrada_saida.h"
#include "cli/escritor_json.h"
#include "cli/execucao.h"
#include "cli/opcoes_passagens.h"
#include "cli/pedido_acompanhamento.h"
#include "cli/pedido.h"
#include "model/numeros/erros.h"
#include "model/textos/texto_legivel.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <charconv>
#include <string>

namespace {

class LinhaIlegivel : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The shortest text that reads back to `valor`.
std::string numeroMaisCurto(double valor)
{
    char texto[32];
    return std::string(texto, std::to_chars(texto, texto + sizeof texto, valor).ptr);
}

// A key's value as the command line would have given it: a number in its
// shortest form, a string as it is, a flag by true (false leaves it out).
// Returns false for a flag set to false.
bool valorDaChave(const std::string &chave, const QJsonValue &valor, std::string &texto)
{
    const std::string opcao = "--" + chave;
    switch (tipoDaOpcao(chave)) {
    case TipoDeOpcao::Desconhecida:
        throw LinhaIlegivel(opcaoDesconhecida(chave));
    case TipoDeOpcao::Flag:
        if (!valor.isBool())
            throw LinhaIlegivel(opcao + ": o valor deve ser true");
        texto.clear();
        return valor.toBool();
    case TipoDeOpcao::ComValor:
        break;
    }
    if (valor.isDouble())
        texto = numeroMaisCurto(valor.toDouble());
    else if (valor.isString())
        texto = valor.toString().toStdString();
    else
        throw LinhaIlegivel(opcao + ": o valor deve ser um número ou um texto");
    const auto deArquivo = std::find(std::begin(OpcoesDeArquivo), std::end(OpcoesDeArquivo), chave);
    if (deArquivo != std::end(OpcoesDeArquivo) && texto == "-")
        throw LinhaIlegivel(opcao + ": a entrada padrão traz o lote; dê o nome de um arquivo");
    // The command line can give no NUL, and the messages that quote a value
    // would end there; a file's own text may hold one.
    if (deArquivo == std::end(OpcoesDeArquivo) && texto.find('\0') != std::string::npos)
        throw LinhaIlegivel(opcao + ": o valor \"" + textoLegivel(texto) + "\" contém um caractere nulo");
    return true;
}

OpcoesDadas opcoesDaLinha(const QByteArray &linha)
{
    QJsonParseError erro;
    const QJsonDocument documento = QJsonDocument::fromJson(linha, &erro);
    if (erro.error != QJsonParseError::NoError)
        throw LinhaIlegivel("JSON ilegível na posição " + std::to_string(erro.offset) + ": "
                            + erro.errorString().toStdString());
    if (!documento.isObject())
        throw LinhaIlegivel("a linha deve ser um objeto JSON");
    OpcoesDadas opcoes;
    const QJsonObject objeto = documento.object();
    for (auto chave = objeto.begin(); chave != objeto.end(); ++chave) {
        const std::string nome = chave.key().toStdString();
        std::string texto;
        if (valorDaChave(nome, chave.value(), texto))
            opcoes.emplace(nome, std::move(texto));
    }
    return opcoes;
}

std::string linhaDeErro(long long numero, const std::string &mensagem)
{
    EscritorJson json(true);
    json.abreObjeto();
    json.chave("linha").inteiro(numero);
    json.chave("erro").texto(mensagemDeErro(mensagem));
    json.fechaObjeto();
    return json.termina();
}

} // namespace

SaidaDaLinha executaLinhaDoLote(const QByteArray &linha, long long numero, char separadorDoLocale)
{
    Pedido pedido;
    try {
        const OpcoesDadas opcoes = opcoesDaLinha(linha);
        if (pedeAcompanhamento(opcoes))
            throw ErroDeUso("--follow não vale numa linha do lote: acompanha uma passagem, com os aparelhos");
        if (pedePassagens(opcoes)) {
            const SaidaDasPassagens saida = passagensPedidas(opcoes, separadorDoLocale, true);
            return {saida.relatorio, saida.falhou ? LoteComErroAritmetico : LoteCompleto};
        }
        pedido = montaPedido(opcoes, separadorDoLocale);
    } catch (const std::runtime_error &erro) {
        return {linhaDeErro(numero, erro.what()), LoteComLinhaIlegivel};
    }
    const Relatorio relatorio = executa(pedido);
    return {relatorioJson(relatorio, true), relatorio.erro ? LoteComErroAritmetico : LoteCompleto};
}

int executaLote(std::FILE *entrada, std::FILE *saida, char separadorDoLocale)
{
    int status = LoteCompleto;
    long long numero = 0;
    std::string linha;
    while (leLinha(entrada, linha)) {
        const QByteArray bytes = QByteArray::fromRawData(linha.data(), static_cast<qsizetype>(linha.size()));
        const SaidaDaLinha resultado = executaLinhaDoLote(bytes, ++numero, separadorDoLocale);
        escreveLinha(saida, resultado.json);
        status = std::max(status, resultado.status);
    }
    return status;
}
