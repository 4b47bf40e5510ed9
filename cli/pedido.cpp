#include "cli/pedido.h"

#include "cli/entrada_saida.h"
#include "cli/opcoes_acompanhamento.h"
#include "cli/opcoes_passagens.h"
#include "model/elementos/conjuntos_tle.h"
#include "model/enlace/regras_entrada.h"
#include "model/numeros/erros.h"
#include "model/numeros/extendido.h"
#include "model/numeros/leitura_campo.h"
#include "model/textos/motivo_do_sistema.h"
#include "model/textos/texto_legivel.h"
#include "rede/elementos_da_fonte.h"
#include "rede/motivos_de_recusa.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <memory>

namespace {

using Regra = Veredito (*)(long double);

constexpr const char *OpcaoApogeu = "apogee";
constexpr const char *OpcaoPerigeu = "perigee";

struct OpcaoDeCampo {
    const char *nome;
    const char *unidade;
    const char *descricao;
    float TDadosEnlace::*campo;
    Regra regras[2]; // the field's rules after its reading, in the window's order
};

// In the order they are stored.
const OpcaoDeCampo OpcoesDeCampo[] = {
    {OpcaoApogeu, "KM", "Altura do apogeu acima da superfície.", &TDadosEnlace::apogeu, {}},
    {OpcaoPerigeu, "KM", "Altura do perigeu acima da superfície.", &TDadosEnlace::perigeu, {}},
    {"frequency", "MHZ", "Frequência média do downlink.", &TDadosEnlace::frequencia, {}},
    {"eirp", "DBM", "EIRP do satélite, até 100.", &TDadosEnlace::eirp, {ateCem}},
    {"gain", "DBI", "Ganho da antena da estação terrena, até 100.", &TDadosEnlace::ganhoAntena, {ateCem}},
    {"cable-loss", "DB", "Perda no cabo, de 0 a 100.", &TDadosEnlace::perdaCabo, {ateCem, perdaNaoNegativa}},
    {"connector-loss",
     "DB",
     "Perda nos conectores, de 0 a 100.",
     &TDadosEnlace::perdaConectores,
     {ateCem, perdaNaoNegativa}},
    {"extra-loss",
     "DB",
     "Perda adicional (polarização, apontamento e outras), de 0 a 100.",
     &TDadosEnlace::perdaAdicional,
     {ateCem, perdaNaoNegativa}},
    {"pa-power", "W", "Potência de saída do PA do satélite.", &TDadosEnlace::potenciaPA, {}},
    {"coupling-loss",
     "DB",
     "Perda entre o PA do satélite e a antena, a partir de 0.",
     &TDadosEnlace::perdaAcoplamento,
     {perdaNaoNegativa}},
    {"sat-gain", "DBI", "Ganho da antena do satélite.", &TDadosEnlace::ganhoAntenaSat, {}},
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
constexpr const char *OpcaoElevacaoMinima = "min-elevation";
constexpr const char *OpcaoEscala = "s-meter";
constexpr const char *OpcaoLote = "batch";

const OutraOpcao OutrasOpcoes[] = {
    {OpcaoPreset, "N", "Entrada da lista de satélites, de 0 a 8; -1 para nenhuma (padrão 0)."},
    {OpcaoBanda, "HZ", "Largura de banda do receptor, de 1 a 1000000 (padrão 2400)."},
    {OpcaoFiguraRuido, "DB", "Figura de ruído do receptor, de 0 a 30 (padrão 2)."},
    {OpcaoTemperatura, "K",
     "Temperatura de ruído da antena, de 0 a 10000, não junto de uma figura de ruído 0 (padrão 290)."},
    {OpcaoElevacaoMinima, "GRAUS",
     "Elevação mínima da estação, de 0 a 90 graus; o Doppler máximo conta dela para cima (padrão 0)."},
    {OpcaoEscala, "hf|vhf", nullptr}, // descricaoDaEscala: the levels come from the model
    {OpcaoTle, "ARQUIVO",
     "Órbita de um TLE (nome, apogeu, perigeu); '-' lê da entrada padrão; um endereço http://, https:// ou "
     "file:// é baixado e guardado no cache, no máximo uma vez a cada 2 horas."},
    {OpcaoOffline, nullptr,
     "Com --tle ou --transmitters de um endereço, usa só a cópia guardada no cache, sem a rede."},
    {OpcaoPerfil, nullptr, "Tabela por elevação, de 10 em 10 graus de 0 a 90."},
    {OpcaoPasso, "GRAUS", "Passo da tabela por elevação, de 1 a 90 (implica --profile)."},
    {OpcaoPassagens, nullptr,
     "Passagens datadas sobre a estação, com a cópia de cada uma (pede --tle e --station ou --locator)."},
    {OpcaoEstacao, "LAT,LON[,M]",
     "Estação em graus decimais (sul e oeste negativos) e altura em metros; com latitude negativa, escreva "
     "--station=-23.55,-46.63,760."},
    {OpcaoLocator, "LOCATOR", "Estação pelo locator Maidenhead de 4, 6 ou 8 caracteres."},
    {OpcaoInicio, "INSTANTE", "Início das passagens, ISO 8601 em UTC: 2024-04-09T12:00:00Z (padrão: agora)."},
    {OpcaoHoras, "N", "Horas de passagens a partir do início, de 1 a 240 (padrão 24)."},
    {OpcaoPassoDoPercurso, "S", "Passo do percurso de cada passagem, em segundos, maior que 0 (padrão 10)."},
    {OpcaoModo, "MODO",
     "Modo cuja C/N0 mínima decide a cópia: cw, ssb, fm, afsk1200, bpsk1200, fsk9600 ou ft8 (padrão ssb)."},
    {OpcaoCn0, "DBHZ", "C/N0 mínima para copiar, em dB-Hz, no lugar de --mode."},
    {OpcaoPercurso, nullptr, "Mostra os passos de cada passagem."},
    {OpcaoLinhas, "N",
     "Threads que calculam as passagens, de 1 a 64 (padrão: uma por processador da máquina, até 64, e não mais "
     "que uma a cada 32 conjuntos)."},
    {OpcaoTransmissores, "ARQUIVO",
     "Transmissores do SatNOGS DB (JSON), cada satélite julgado pela sua descida; '-' lê da entrada padrão; um "
     "endereço http://, https:// ou file:// é baixado e guardado no cache, como o de --tle."},
    {OpcaoEirpPresumida, "DBM",
     "EIRP presumida de um satélite sem EIRP conhecida nem dada em --radios, até 100 (padrão 27)."},
    {OpcaoLinear, "ssb|cw", "Como se julga todo transponder linear: ssb (voz, padrão) ou cw."},
    {OpcaoRadios, "ARQUIVO",
     "Escolhas por satélite, um objeto JSON por número de catálogo: {\"25544\": {\"downlink\": \"UUID\", "
     "\"eirp\": 36}}."},
    {OpcaoBandas, "ARQUIVO",
     "Estação por banda, um objeto JSON por banda (2m, 70cm, 23cm, 13cm, 3cm, outras) com antenna-gain, "
     "cable-loss, connector-loss e noise-figure."},
    {OpcaoAcompanhar, nullptr,
     "Acompanha a próxima passagem (ou a em curso) de --satellite: sintoniza o rádio no Doppler de cada instante e "
     "aponta o rotor, pelos daemons do Hamlib; uma linha por ciclo (pede --tle, a estação e --rig ou --rotator)."},
    {OpcaoRig, "HOST[:PORTA]", "O rigctld do rádio (porta padrão 4532)."},
    {OpcaoRotor, "HOST[:PORTA]", "O rotctld do rotor (porta padrão 4533)."},
    {OpcaoSatelite, "NOME|CATALOGO", "O satélite a acompanhar, pelo nome do conjunto ou pelo número de catálogo."},
    {OpcaoCiclo, "S", "Segundos entre um ciclo e o seguinte, de 0,2 a 10 (padrão 1)."},
    {OpcaoPassoDoRotor, "GRAUS",
     "Quanto o satélite anda antes de o rotor receber nova posição, de 0,5 a 45 (padrão 5)."},
    {OpcaoAlemDoZenite, nullptr,
     "O rotor aceita elevação até 180°: uma passagem pelo zênite é seguida pelo outro lado, sem girar 180°."},
    {OpcaoVelocidade, "N",
     "Ensaio com --start: o relógio parte de --start e corre N vezes mais depressa, de 1 a 1000."},
    {OpcaoSeparador, "C", "Separador decimal dos textos escritos (padrão: o da configuração regional)."},
    {OpcaoJson, nullptr, "Escreve um objeto JSON."},
    {OpcaoLote, nullptr, "Um objeto JSON por linha na entrada padrão, uma linha JSON de resultado por linha."},
};

constexpr long double PassoPadrao = 10;

QString nomeDe(const char *nome)
{
    return QString::fromLatin1(nome);
}

QString descricaoDaEscala()
{
    return QStringLiteral("Escala do S meter dos novos resultados: hf (%1, padrão) ou vhf (%2).")
        .arg(QString::fromStdString(textoDoNivelS9(EscalaS::HF)), QString::fromStdString(textoDoNivelS9(EscalaS::VHF)));
}

void defineOpcoes(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Orçamento do downlink de um satélite de radioamador, na pior e na melhor condição."));
    for (const OpcaoDeCampo &opcao : OpcoesDeCampo)
        parser.addOption({nomeDe(opcao.nome), QString::fromUtf8(opcao.descricao), nomeDe(opcao.unidade)});
    for (const OutraOpcao &opcao : OutrasOpcoes) {
        const QString descricao = opcao.descricao ? QString::fromUtf8(opcao.descricao) : descricaoDaEscala();
        parser.addOption({nomeDe(opcao.nome), descricao, opcao.valor ? nomeDe(opcao.valor) : QString()});
    }
    parser.addHelpOption();
    parser.addVersionOption();
}

// Qt's own text of a parse error, but an unknown option said as a batch
// line says it.
std::string erroDoParser(const QCommandLineParser &parser)
{
    const QStringList desconhecidas = parser.unknownOptionNames();
    if (!desconhecidas.isEmpty())
        return opcaoDesconhecida(desconhecidas.first().toStdString());
    return parser.errorText().toStdString();
}

[[noreturn]] void falhaDeValor(const char *opcao, const std::string &mensagem)
{
    throw ErroDeValor(std::string("--") + opcao + ": " + mensagem);
}

const std::string &textoDaOpcao(const OpcoesDadas &opcoes, const char *nome)
{
    return opcoes.find(nome)->second;
}

// An option's number as a field reads its text, with "." or "," as its
// decimal mark whatever the locale, kept as `destino` says; nothing for an
// empty value or a lone minus. A conversion or store error names the
// option.
std::optional<long double> lidoDaOpcao(const OpcoesDadas &opcoes, const char *nome, Destino destino)
{
    const std::string &texto = textoDaOpcao(opcoes, nome);
    const char marca = texto.find(',') != std::string::npos ? ',' : '.';
    try {
        return leNumero(texto, marca, destino);
    } catch (const EConvertError &erro) {
        falhaDeValor(nome, erro.what());
    } catch (const EMathError &erro) {
        falhaDeValor(nome, erro.what());
    }
}

[[noreturn]] void semNumero(const OpcoesDadas &opcoes, const char *nome)
{
    falhaDeValor(nome, EConvertError(textoDaOpcao(opcoes, nome)).what());
}

// The number of an option that is no field of the link state, kept in
// extended precision as the pass window keeps its fields; an empty value or
// a lone minus is no number.
long double numeroDaOpcao(const OpcoesDadas &opcoes, const char *nome)
{
    const std::optional<long double> numero = lidoDaOpcao(opcoes, nome, Destino::Estendido);
    if (!numero)
        semNumero(opcoes, nome);
    return *numero;
}

// The verdict's value; a refusal names the option, in the rule's words.
long double conferido(const char *nome, const Veredito &veredito)
{
    if (!veredito.aceito())
        falhaDeValor(nome, veredito.motivo);
    return veredito.valor;
}

// A field's option read and checked as the window reads and checks the
// field. The window counts an empty field as 0 where it need not be given;
// an option given empty is no number all the same.
float valorDaOpcaoDeCampo(const OpcoesDadas &opcoes, const OpcaoDeCampo &opcao)
{
    const std::optional<long double> numero = lidoDaOpcao(opcoes, opcao.nome, Destino::Single);
    const Veredito lido = valorDoCampo(opcao.campo, numero);
    if (!numero && lido.aceito())
        semNumero(opcoes, opcao.nome);
    long double valor = conferido(opcao.nome, lido);
    for (const Regra regra : opcao.regras)
        if (regra)
            valor = conferido(opcao.nome, regra(valor));
    // A single already: read as one, or a rule's value in its place.
    return static_cast<float>(valor);
}

// The option `nome`, when given, checked by `regra`.
std::optional<long double> opcaoConferida(const OpcoesDadas &opcoes, const char *nome, Regra regra)
{
    if (!opcoes.count(nome))
        return std::nullopt;
    return conferido(nome, regra(numeroDaOpcao(opcoes, nome)));
}

int indiceDoPreset(const OpcoesDadas &opcoes, bool temTle)
{
    if (!opcoes.count(OpcaoPreset))
        return temTle ? -1 : 0;
    bool ok = false;
    const int indice = QString::fromStdString(opcoes.find(OpcaoPreset)->second).toInt(&ok);
    if (!ok || indice < -1 || indice >= NumeroDeSatelites)
        throw ErroDeUso("--preset deve ser um número inteiro de -1 a 8");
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
        throw ErroDeUso("--separator deve ser um caractere ASCII imprimível que não seja algarismo, sinal, 'e' nem "
                        "espaço");
    return texto[0].toLatin1();
}

Receptor receptorPedido(const OpcoesDadas &opcoes)
{
    Receptor receptor;
    receptor.larguraBanda =
        opcaoConferida(opcoes, OpcaoBanda, larguraDeBandaDe1HzA1MHz).value_or(receptor.larguraBanda);
    receptor.figuraRuido = opcaoConferida(opcoes, OpcaoFiguraRuido, figuraDeRuidoDe0a30).value_or(receptor.figuraRuido);
    receptor.temperaturaAntena =
        opcaoConferida(opcoes, OpcaoTemperatura, temperaturaDaAntenaDe0a10000).value_or(receptor.temperaturaAntena);
    conferido(opcoes.count(OpcaoFiguraRuido) ? OpcaoFiguraRuido : OpcaoTemperatura,
              temperaturaDoSistemaPositiva(receptor.figuraRuido, receptor.temperaturaAntena));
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
        const long double passo = numeroDaOpcao(opcoes, OpcaoPasso);
        if (!(passo >= 1 && passo <= 90))
            falhaDeValor(OpcaoPasso, "o passo deve ser de 1 a 90 graus");
        return passo;
    }
    if (opcoes.count(OpcaoPerfil))
        return PassoPadrao;
    return std::nullopt;
}

// The body of a source's URL, through the cache the window shares.
std::string conteudoDoEndereco(const char *nome, const QString &endereco, ExameDoCorpo exame, bool offline)
{
    const QUrl url(endereco, QUrl::StrictMode);
    if (!url.isValid())
        falhaDeValor(nome, "endereço inválido '" + endereco.toStdString() + "'");
    ComoBuscar como;
    como.offline = offline;
    como.exame = exame;
    try {
        return elementosDaFonte(url, CacheDeElementos(pastaDoCacheDeElementos()), como);
    } catch (const ErroDaFonte &erro) {
        falhaDeValor(nome, erro.what());
    }
}

// How the messages name such a text.
constexpr const char *OTextoDado = "o texto dado";

// A batch line may carry a file's own lines, which no file name holds.
bool ehOProprioTexto(const QString &caminho)
{
    return caminho.contains(QLatin1Char('\n'));
}

std::string conteudoDoArquivo(const char *nome, const QString &caminho)
{
    if (ehOProprioTexto(caminho)) {
        std::string texto = caminho.toStdString();
        confereTamanho(texto, OTextoDado, TamanhoMaximoDosConjuntos);
        return texto;
    }
    if (caminho == QLatin1String("-"))
        return leTudo(stdin, "a entrada padrão", TamanhoMaximoDosConjuntos);
    // The system would read the name only up to the NUL: another file.
    if (caminho.contains(QChar::Null))
        falhaDeValor(nome, "o nome do arquivo contém um caractere nulo");
    const std::string citado = "'" + caminho.toStdString() + "'";
    if (const std::optional<QString> motivo = motivoDoArquivoIncomum(caminho))
        falhaDeValor(nome, citado + " " + motivo->toStdString());
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> arquivo(std::fopen(QFile::encodeName(caminho), "rb"),
                                                                   std::fclose);
    const int erro = errno;
    if (!arquivo && erro == ENOENT)
        falhaDeValor(nome, "não existe o arquivo " + citado);
    if (!arquivo)
        falhaDeValor(nome, "não foi possível ler " + citado + ": " + motivoDoSistema(erro, Acesso::Leitura));
    return leTudo(arquivo.get(), citado, TamanhoMaximoDosConjuntos);
}

} // namespace

std::string conteudoDaOpcao(const OpcoesDadas &opcoes, const char *nome, ExameDoCorpo exame)
{
    const QString caminho = QString::fromStdString(textoDaOpcao(opcoes, nome));
    if (exame && ehEnderecoDeFonte(caminho))
        return conteudoDoEndereco(nome, caminho, exame, opcoes.count(OpcaoOffline) != 0);
    return conteudoDoArquivo(nome, caminho);
}

std::string origemDaOpcao(const OpcoesDadas &opcoes, const char *nome)
{
    const std::string &caminho = textoDaOpcao(opcoes, nome);
    if (ehOProprioTexto(QString::fromStdString(caminho)))
        return OTextoDado;
    if (caminho == "-")
        return "a entrada padrão";
    if (ehEnderecoDeFonte(QString::fromStdString(caminho)))
        return caminho;
    return "'" + caminho + "'";
}

std::optional<float> opcaoDeCampoConferida(const OpcoesDadas &opcoes, const char *nome, Regra regra)
{
    if (!opcoes.count(nome))
        return std::nullopt;
    const std::optional<long double> numero = lidoDaOpcao(opcoes, nome, Destino::Single);
    if (!numero)
        semNumero(opcoes, nome);
    // A single already: read as one.
    return static_cast<float>(conferido(nome, regra(*numero)));
}

namespace {

std::optional<ElementosOrbitais> tlePedido(const OpcoesDadas &opcoes)
{
    if (!opcoes.count(OpcaoTle))
        return std::nullopt;
    try {
        return leTle(conteudoDaOpcao(opcoes, OpcaoTle, motivoDoCorpo));
    } catch (const ErroTle &erro) {
        falhaDeValor(OpcaoTle, erro.what());
    } catch (const ErroDeEntradaOuSaida &erro) {
        falhaDeValor(OpcaoTle, erro.what());
    }
}

// The perigee given is checked at once against the apogee, as the window
// checks it; an apogee given alone, as the window checks it later.
void confereAlturas(const OpcoesDadas &opcoes, const TDadosEnlace &dados)
{
    if (opcoes.count(OpcaoPerigeu))
        conferido(OpcaoPerigeu, perigeuAteOApogeu(dados.perigeu, dados.apogeu));
    else if (opcoes.count(OpcaoApogeu))
        conferido(OpcaoApogeu, apogeuDesdeOPerigeu(dados.apogeu, dados.perigeu));
}

// The start-up state, the preset, the element set's heights, then each value
// given, in the order of OpcoesDeCampo; everything is read before anything
// is stored.
TDadosEnlace dadosPedidos(const OpcoesDadas &opcoes, int indice, const std::optional<ElementosOrbitais> &tle)
{
    float valores[std::size(OpcoesDeCampo)];
    for (std::size_t i = 0; i < std::size(OpcoesDeCampo); ++i)
        if (opcoes.count(OpcoesDeCampo[i].nome))
            valores[i] = valorDaOpcaoDeCampo(opcoes, OpcoesDeCampo[i]);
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
    confereAlturas(opcoes, dados);
    return dados;
}

} // namespace

std::string opcaoDesconhecida(std::string_view nome)
{
    // One letter is a short option, as the command line spells it. A batch
    // line's key may hold a NUL, which would end the message there.
    return std::string("opção desconhecida: ") + (nome.size() == 1 ? "-" : "--") + textoLegivel(nome);
}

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

LinhaDeComando leLinhaDeComando(const QStringList &argumentos)
{
    QCommandLineParser parser;
    defineOpcoes(parser);
    if (!parser.parse(argumentos))
        throw ErroDeUso(erroDoParser(parser));
    if (parser.isSet(QStringLiteral("help")))
        return {{}, parser.helpText()};
    if (parser.isSet(QStringLiteral("version")))
        return {{},
                QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion()
                    + QLatin1Char('\n')};
    if (!parser.positionalArguments().isEmpty())
        throw ErroDeUso("argumento inesperado '" + parser.positionalArguments().first().toStdString() + "'");

    OpcoesDadas opcoes;
    for (const OpcaoDeCampo &opcao : OpcoesDeCampo)
        if (parser.isSet(nomeDe(opcao.nome)))
            opcoes.emplace(opcao.nome, parser.value(nomeDe(opcao.nome)).toStdString());
    for (const OutraOpcao &opcao : OutrasOpcoes)
        if (parser.isSet(nomeDe(opcao.nome)))
            opcoes.emplace(opcao.nome, opcao.valor ? parser.value(nomeDe(opcao.nome)).toStdString() : std::string());
    return {opcoes, std::nullopt};
}

bool pedeLote(const OpcoesDadas &opcoes)
{
    if (!opcoes.count(OpcaoLote))
        return false;
    if (opcoes.size() != 1)
        throw ErroDeUso("--batch lê todas as outras opções das linhas da entrada");
    return true;
}

// The options that mean something only for --passes.
const char *const OpcoesSoDasPassagens[] = {
    OpcaoEstacao,  OpcaoLocator,       OpcaoInicio,        OpcaoHoras,  OpcaoPassoDoPercurso, OpcaoModo,   OpcaoCn0,
    OpcaoPercurso, OpcaoTransmissores, OpcaoEirpPresumida, OpcaoLinear, OpcaoRadios,          OpcaoBandas, OpcaoLinhas,
};

bool pedePassagens(const OpcoesDadas &opcoes)
{
    // --follow takes the passes' options for the pass it follows.
    if (opcoes.count(OpcaoPassagens) || opcoes.count(OpcaoAcompanhar))
        return true;
    for (const char *opcao : OpcoesSoDasPassagens)
        if (opcoes.count(opcao))
            throw ErroDeUso(std::string("--") + opcao + " só vale com --passes");
    return false;
}

Pedido montaPedido(const OpcoesDadas &opcoes, char separadorDoLocale)
{
    Pedido pedido;
    // The passes read --tle as a file of many sets, on their own.
    if (!pedePassagens(opcoes))
        pedido.tle = tlePedido(opcoes);
    pedido.indice = indiceDoPreset(opcoes, opcoes.count(OpcaoTle) != 0);
    pedido.separador = separadorPedido(opcoes, separadorDoLocale);
    pedido.json = opcoes.count(OpcaoJson);
    pedido.receptor = receptorPedido(opcoes);
    pedido.escala = escalaPedida(opcoes);
    pedido.elevacaoMinima =
        opcaoConferida(opcoes, OpcaoElevacaoMinima, elevacaoMinimaDe0a90).value_or(pedido.elevacaoMinima);
    pedido.passoDoPerfil = passoPedido(opcoes);
    pedido.dados = dadosPedidos(opcoes, pedido.indice, pedido.tle);
    return pedido;
}
