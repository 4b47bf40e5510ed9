#include "pedido.h"

#include "extendido.h"
#include "texto_numerico.h"

#include <QCommandLineParser>
#include <QLocale>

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

const QString OpcaoPreset = QStringLiteral("preset");
const QString OpcaoSeparador = QStringLiteral("separator");
const QString OpcaoJson = QStringLiteral("json");

void defineOpcoes(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Downlink budget of an amateur-radio satellite, worst and best condition."));
    parser.addOption({OpcaoPreset, QStringLiteral("Satellite list entry, 0 to 8; -1 for none (default 0)."),
                      QStringLiteral("N"), QStringLiteral("0")});
    for (const OpcaoDeCampo &opcao : OpcoesDeCampo)
        parser.addOption({QString::fromLatin1(opcao.nome), QString::fromLatin1(opcao.descricao),
                          QString::fromLatin1(opcao.unidade)});
    parser.addOption({OpcaoSeparador,
                      QStringLiteral("Decimal separator of the values and texts (default: the locale's)."),
                      QStringLiteral("C")});
    parser.addOption({OpcaoJson, QStringLiteral("Print one JSON object.")});
    parser.addHelpOption();
    parser.addVersionOption();
}

int indiceDoPreset(const QCommandLineParser &parser)
{
    bool ok = false;
    const int indice = parser.value(OpcaoPreset).toInt(&ok);
    if (!ok || indice < -1 || indice >= NumeroDeSatelites)
        throw ErroDeUso("--preset must be a whole number from -1 to 8");
    return indice;
}

// A separator the number grammar could confuse with a digit, sign, exponent
// or blank would make texts ambiguous.
char separadorPedido(const QCommandLineParser &parser)
{
    if (!parser.isSet(OpcaoSeparador))
        return separadorDecimal(QLocale::system().decimalPoint().toStdString());
    const QString texto = parser.value(OpcaoSeparador);
    const QString proibidos = QStringLiteral("0123456789+-eE ");
    if (texto.size() != 1 || texto[0].unicode() >= 0x80 || proibidos.contains(texto[0]))
        throw ErroDeUso("--separator must be one ASCII character other than a digit, sign, 'e' or blank");
    return texto[0].toLatin1();
}

} // namespace

Pedido interpretaArgumentos(const QStringList &argumentos)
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

    Pedido pedido;
    pedido.indice = indiceDoPreset(parser);
    pedido.separador = separadorPedido(parser);
    pedido.json = parser.isSet(OpcaoJson);
    valoresIniciais(pedido.dados);
    aplicaSatelite(pedido.dados, 0);
    aplicaSatelite(pedido.dados, pedido.indice);
    for (const OpcaoDeCampo &opcao : OpcoesDeCampo) {
        const QString nome = QString::fromLatin1(opcao.nome);
        if (parser.isSet(nome))
            pedido.dados.*opcao.campo = extendido::guarda(
                converteTexto(parser.value(nome).toStdString(), pedido.separador));
    }
    return pedido;
}
