#include "pedido.h"

#include "erros.h"
#include "extendido.h"
#include "texto_numerico.h"

#include <QCommandLineParser>
#include <QFile>

#include <cstdio>

namespace {

struct OpcaoDeCampo {
    const char *nome;
    const char *unidade;
    const char *descricao;
    float TDadosEnlace::*campo;
};

// In the order they are stored.
const OpcaoDeCampo OpcoesDeCampo[] = {
    {"apogee", "KM", "Apogee height above the surface.", &TDadosEnlace::apogeu},
    {"perigee", "KM", "Perigee height above the surface.", &TDadosEnlace::perigeu},
    {"frequency", "MHZ", "Mean downlink frequency.", &TDadosEnlace::frequencia},
    {"eirp", "DBM", "Satellite EIRP.", &TDadosEnlace::eirp},
    {"gain", "DBI", "Ground station antenna gain.", &TDadosEnlace::ganhoAntena},
    {"cable-loss", "DB", "Cable loss.", &TDadosEnlace::perdaCabo},
    {"connector-loss", "DB", "Connector loss.", &TDadosEnlace::perdaConectores},
    {"extra-loss", "DB", "Additional loss (polarisation, pointing and others).", &TDadosEnlace::perdaAdicional},
    {"pa-power", "W", "Satellite PA output power.", &TDadosEnlace::potenciaPA},
    {"coupling-loss", "DB", "Loss between the satellite PA and its antenna.", &TDadosEnlace::perdaAcoplamento},
    {"sat-gain", "DBI", "Satellite antenna gain.", &TDadosEnlace::ganhoAntenaSat},
};

// Every other option; a flag has no value name.
struct OutraOpcao {
    const char *nome;
    const char *valor;
    const char *descricao;
};

constexpr const char *OpcaoPreset = "preset";
constexpr const char *OpcaoSeparador = "separator";
constexpr const char *OpcaoJson = "json";
constexpr const char *OpcaoPerfil = "profile";
constexpr const char *OpcaoPasso = "elevation-step";
constexpr const char *OpcaoBanda = "bandwidth";
constexpr const char *OpcaoFiguraRuido = "noise-figure";
constexpr const char *OpcaoTemperatura = "antenna-temperature";
constexpr const char *OpcaoEscala = "s-meter";
constexpr const char *OpcaoTle = "tle";
constexpr const char *OpcaoLote = "batch";

const OutraOpcao OutrasOpcoes[] = {
    {OpcaoPreset, "N", "Satellite list entry, 0 to 8; -1 for none (default 0)."},
    {OpcaoBanda, "HZ", "Largura de banda do receptor (padrão 2400)."},
    {OpcaoFiguraRuido, "DB", "Figura de ruído do receptor (padrão 2)."},
    {OpcaoTemperatura, "K", "Temperatura de ruído da antena (padrão 290)."},
    {OpcaoEscala, "hf|vhf",
     "Escala do S meter dos novos resultados: hf (S 9 = -73 dBm, padrão) ou vhf (S 9 = -93 dBm)."},
    {OpcaoTle, "FILE", "Órbita de um TLE (nome, apogeu, perigeu); '-' lê da entrada padrão."},
    {OpcaoPerfil, nullptr, "Tabela por elevação, de 10 em 10 graus de 0 a 90."},
    {OpcaoPasso, "DEG", "Passo da tabela por elevação, de 1 a 90 (implica --profile)."},
    {OpcaoSeparador, "C", "Decimal separator of the texts written (default: the locale's)."},
    {OpcaoJson, nullptr, "Print one JSON object."},
    {OpcaoLote, nullptr, "Um objeto JSON por linha na entrada padrão, uma linha JSON de resultado por linha."},
};

constexpr long double PassoPadrao = 10;

QString nomeDe(const char *nome)
{
    return QString::fromLatin1(nome);
}

void defineOpcoes(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Downlink budget of an amateur-radio satellite, worst and best condition."));
    for (const OpcaoDeCampo &opcao : OpcoesDeCampo)
        parser.addOption({nomeDe(opcao.nome), QString::fromLatin1(opcao.descricao), nomeDe(opcao.unidade)});
    for (const OutraOpcao &opcao : OutrasOpcoes)
        parser.addOption(
            {nomeDe(opcao.nome), QString::fromUtf8(opcao.descricao), opcao.valor ? nomeDe(opcao.valor) : QString()});
    parser.addHelpOption();
    parser.addVersionOption();
}

[[noreturn]] void falhaDeValor(const char *opcao, const std::string &mensagem)
{
    throw ErroDeValor(std::string("--") + opcao + ": " + mensagem);
}

// An option's number, with "." or "," as its decimal mark whatever the
// locale; a conversion or store error names the option.
float numeroDaOpcao(const OpcoesDadas &opcoes, const char *nome)
{
    const std::string &texto = opcoes.find(nome)->second;
    const char marca = texto.find(',') != std::string::npos ? ',' : '.';
    try {
        return extendido::guarda(converteTexto(texto, marca));
    } catch (const EConvertError &erro) {
        falhaDeValor(nome, erro.what());
    } catch (const EMathError &erro) {
        falhaDeValor(nome, erro.what());
    }
}

int indiceDoPreset(const OpcoesDadas &opcoes, bool temTle)
{
    if (!opcoes.count(OpcaoPreset))
        return temTle ? -1 : 0;
    bool ok = false;
    const int indice = QString::fromStdString(opcoes.find(OpcaoPreset)->second).toInt(&ok);
    if (!ok || indice < -1 || indice >= NumeroDeSatelites)
        throw ErroDeUso("--preset must be a whole number from -1 to 8");
    return indice;
}

// A separator the number grammar could confuse with a digit, sign or
// exponent, or one that is blank or a control character, would make the
// texts ambiguous or break their lines.
char separadorPedido(const OpcoesDadas &opcoes, char separadorDoLocale)
{
    if (!opcoes.count(OpcaoSeparador))
        return separadorDoLocale;
    const QString texto = QString::fromStdString(opcoes.find(OpcaoSeparador)->second);
    const QString proibidos = QStringLiteral("0123456789+-eE");
    if (texto.size() != 1 || texto[0].unicode() <= 0x20 || texto[0].unicode() >= 0x7F || proibidos.contains(texto[0]))
        throw ErroDeUso("--separator must be one printable ASCII character other than a digit, sign, 'e' or blank");
    return texto[0].toLatin1();
}

Receptor receptorPedido(const OpcoesDadas &opcoes)
{
    Receptor receptor;
    if (opcoes.count(OpcaoBanda)) {
        receptor.larguraBanda = numeroDaOpcao(opcoes, OpcaoBanda);
        if (!larguraDeBandaAceita(receptor.larguraBanda))
            falhaDeValor(OpcaoBanda, "a largura de banda deve ser maior que zero");
    }
    if (opcoes.count(OpcaoFiguraRuido)) {
        receptor.figuraRuido = numeroDaOpcao(opcoes, OpcaoFiguraRuido);
        if (!figuraDeRuidoAceita(receptor.figuraRuido))
            falhaDeValor(OpcaoFiguraRuido, "a figura de ruído não pode ser negativa");
    }
    if (opcoes.count(OpcaoTemperatura)) {
        receptor.temperaturaAntena = numeroDaOpcao(opcoes, OpcaoTemperatura);
        if (!temperaturaDaAntenaAceita(receptor.temperaturaAntena))
            falhaDeValor(OpcaoTemperatura, "a temperatura não pode ser negativa");
    }
    return receptor;
}

EscalaS escalaPedida(const OpcoesDadas &opcoes)
{
    const auto escala = opcoes.find(OpcaoEscala);
    if (escala == opcoes.end() || escala->second == "hf")
        return EscalaS::HF;
    if (escala->second == "vhf")
        return EscalaS::VHF;
    falhaDeValor(OpcaoEscala, "escala desconhecida '" + escala->second + "'; as escalas são hf e vhf");
}

std::optional<long double> passoPedido(const OpcoesDadas &opcoes)
{
    if (opcoes.count(OpcaoPasso)) {
        const float passo = numeroDaOpcao(opcoes, OpcaoPasso);
        if (!(passo >= 1 && passo <= 90))
            falhaDeValor(OpcaoPasso, "o passo deve ser de 1 a 90 graus");
        return passo;
    }
    if (opcoes.count(OpcaoPerfil))
        return PassoPadrao;
    return std::nullopt;
}

QByteArray conteudoDoTle(const QString &caminho)
{
    QFile arquivo(caminho);
    const bool aberto =
        caminho == QLatin1String("-") ? arquivo.open(stdin, QIODevice::ReadOnly) : arquivo.open(QIODevice::ReadOnly);
    if (!aberto)
        falhaDeValor(OpcaoTle,
                     "não foi possível ler '" + caminho.toStdString() + "': " + arquivo.errorString().toStdString());
    return arquivo.readAll();
}

std::optional<ElementosOrbitais> tlePedido(const OpcoesDadas &opcoes)
{
    if (!opcoes.count(OpcaoTle))
        return std::nullopt;
    const QByteArray conteudo = conteudoDoTle(QString::fromStdString(opcoes.find(OpcaoTle)->second));
    try {
        return leTle(std::string_view(conteudo.constData(), static_cast<std::size_t>(conteudo.size())));
    } catch (const ErroTle &erro) {
        falhaDeValor(OpcaoTle, erro.what());
    }
}

// The start-up state, the preset, the element set's heights, then each value
// given, in the order of OpcoesDeCampo; everything is read before anything
// is stored.
TDadosEnlace dadosPedidos(const OpcoesDadas &opcoes, int indice, const std::optional<ElementosOrbitais> &tle)
{
    float valores[std::size(OpcoesDeCampo)];
    for (std::size_t i = 0; i < std::size(OpcoesDeCampo); ++i)
        if (opcoes.count(OpcoesDeCampo[i].nome))
            valores[i] = numeroDaOpcao(opcoes, OpcoesDeCampo[i].nome);
    std::optional<float> alturas[2];
    if (tle) {
        try {
            alturas[0] = extendido::guarda(tle->apogeu);
            alturas[1] = extendido::guarda(tle->perigeu);
        } catch (const EMathError &erro) {
            falhaDeValor(OpcaoTle, erro.what());
        }
    }

    TDadosEnlace dados;
    valoresIniciais(dados);
    aplicaSatelite(dados, 0);
    aplicaSatelite(dados, indice);
    if (tle) {
        dados.apogeu = *alturas[0];
        dados.perigeu = *alturas[1];
    }
    for (std::size_t i = 0; i < std::size(OpcoesDeCampo); ++i)
        if (opcoes.count(OpcoesDeCampo[i].nome))
            dados.*OpcoesDeCampo[i].campo = valores[i];
    return dados;
}

} // namespace

TipoDeOpcao tipoDaOpcao(std::string_view nome)
{
    for (const OpcaoDeCampo &opcao : OpcoesDeCampo)
        if (nome == opcao.nome)
            return TipoDeOpcao::ComValor;
    for (const OutraOpcao &opcao : OutrasOpcoes)
        if (nome == opcao.nome && nome != OpcaoLote)
            return opcao.valor ? TipoDeOpcao::ComValor : TipoDeOpcao::Flag;
    return TipoDeOpcao::Desconhecida;
}

OpcoesDadas leLinhaDeComando(const QStringList &argumentos)
{
    QCommandLineParser parser;
    defineOpcoes(parser);
    if (!parser.parse(argumentos))
        throw ErroDeUso(parser.errorText().toStdString());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    if (!parser.positionalArguments().isEmpty())
        throw ErroDeUso("unexpected argument '" + parser.positionalArguments().first().toStdString() + "'");

    OpcoesDadas opcoes;
    for (const OpcaoDeCampo &opcao : OpcoesDeCampo)
        if (parser.isSet(nomeDe(opcao.nome)))
            opcoes.emplace(opcao.nome, parser.value(nomeDe(opcao.nome)).toStdString());
    for (const OutraOpcao &opcao : OutrasOpcoes)
        if (parser.isSet(nomeDe(opcao.nome)))
            opcoes.emplace(opcao.nome, opcao.valor ? parser.value(nomeDe(opcao.nome)).toStdString() : std::string());
    return opcoes;
}

bool pedeLote(const OpcoesDadas &opcoes)
{
    if (!opcoes.count(OpcaoLote))
        return false;
    if (opcoes.size() != 1)
        throw ErroDeUso("--batch takes every other option from its input lines");
    return true;
}

Pedido montaPedido(const OpcoesDadas &opcoes, char separadorDoLocale)
{
    Pedido pedido;
    pedido.tle = tlePedido(opcoes);
    pedido.indice = indiceDoPreset(opcoes, pedido.tle.has_value());
    pedido.separador = separadorPedido(opcoes, separadorDoLocale);
    pedido.json = opcoes.count(OpcaoJson);
    pedido.receptor = receptorPedido(opcoes);
    pedido.escala = escalaPedida(opcoes);
    pedido.passoDoPerfil = passoPedido(opcoes);
    pedido.dados = dadosPedidos(opcoes, pedido.indice, pedido.tle);
    return pedido;
}
