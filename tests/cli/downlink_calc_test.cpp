// downlink-calc run as a script would run it: arguments in, exit status,
// standard output and standard error out.
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Saida {
    int status = -1;
    QString saida;
    QString erro;
};

// A locale without a decimal comma, so that a test relying on the default
// separator says which one it wants.
Saida executa(const QStringList &argumentos, const QString &locale = QStringLiteral("C"))
{
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("LC_ALL"), locale);
    ambiente.insert(QStringLiteral("LANG"), locale);
    processo.setProcessEnvironment(ambiente);
    processo.start(QStringLiteral(DOWNLINK_CALC), argumentos);
    processo.waitForFinished(-1);
    Saida saida;
    if (processo.exitStatus() == QProcess::NormalExit)
        saida.status = processo.exitCode();
    saida.saida = QString::fromUtf8(processo.readAllStandardOutput());
    saida.erro = QString::fromUtf8(processo.readAllStandardError());
    return saida;
}

QJsonObject json(const Saida &saida)
{
    QJsonParseError erro;
    const QJsonDocument documento = QJsonDocument::fromJson(saida.saida.toUtf8(), &erro);
    EXPECT_EQ(erro.error, QJsonParseError::NoError) << erro.errorString().toStdString();
    EXPECT_TRUE(documento.isObject());
    return documento.object();
}

QSet<QString> chaves(const QJsonObject &objeto)
{
    const QStringList lista = objeto.keys();
    return QSet<QString>(lista.begin(), lista.end());
}

QSet<QString> conjunto(std::initializer_list<const char *> nomes)
{
    QSet<QString> resultado;
    for (const char *nome : nomes)
        resultado.insert(QString::fromLatin1(nome));
    return resultado;
}

// The keys of "textos", in the order of the main window's result labels,
// then the EIRP text.
const char *const ChavesDeTexto[] = {
    "raioCoberturaPior",   "distanciaMax", "atenuacaoPior",   "sinalPior",   "tensaoPior",   "sMeterPior",
    "raioCoberturaMelhor", "distanciaMin", "atenuacaoMelhor", "sinalMelhor", "tensaoMelhor", "sMeterMelhor",
    "novaEirp",
};

const char *const TextosDoPreset0[] = {
    "2762,82 km", "2950,17 km", "145,20 dB", "-121,20 dBm", "0,195 microvolts", "S 1",
    "2662,44 km", "600,00 km",  "131,30 dB", "-107,30 dBm", "0,960 microvolts", "S 3",
    "30,00 dBm",
};

std::string texto(const QJsonValue &valor)
{
    return valor.toString().toStdString();
}

TEST(DownlinkCalcJson, Preset0ComVirgula)
{
    const Saida saida = executa({"--preset", "0", "--json", "--separator", ","});
    ASSERT_EQ(saida.status, 0) << saida.erro.toStdString();
    EXPECT_TRUE(saida.erro.isEmpty()) << saida.erro.toStdString();
    const QJsonObject objeto = json(saida);

    EXPECT_EQ(chaves(objeto), conjunto({"indice", "satelite", "dados", "textos", "barras", "orbita", "erro"}));
    EXPECT_EQ(objeto["indice"].toInt(-99), 0);
    EXPECT_EQ(texto(objeto["satelite"]), "VO-52 Hamsat");
    EXPECT_TRUE(objeto["erro"].isNull());

    const QJsonObject textos = objeto["textos"].toObject();
    QSet<QString> chavesDeTexto;
    for (const char *chave : ChavesDeTexto)
        chavesDeTexto.insert(QString::fromLatin1(chave));
    EXPECT_EQ(chaves(textos), chavesDeTexto);
    for (std::size_t i = 0; i < std::size(ChavesDeTexto); ++i)
        EXPECT_EQ(texto(textos[QLatin1String(ChavesDeTexto[i])]), TextosDoPreset0[i]) << ChavesDeTexto[i];

    const QJsonObject barras = objeto["barras"].toObject();
    EXPECT_EQ(chaves(barras), conjunto({"pior", "melhor"}));
    EXPECT_EQ(barras["pior"].toInt(), -121);
    EXPECT_EQ(barras["melhor"].toInt(), -107);

    const QJsonObject orbita = objeto["orbita"].toObject();
    EXPECT_EQ(chaves(orbita), conjunto({"semiEixoMaior", "distanciaFocal", "excentricidade"}));
    EXPECT_EQ(orbita["semiEixoMaior"].toDouble(), 6995.0);
    EXPECT_EQ(orbita["distanciaFocal"].toDouble(), 25.0);
    EXPECT_EQ(static_cast<float>(orbita["excentricidade"].toDouble()), 25.0f / 6995.0f);
}

TEST(DownlinkCalcJson, DadosSaoOsSinglesGuardados)
{
    const Saida saida = executa({"--preset", "0", "--json", "--separator", ","});
    ASSERT_EQ(saida.status, 0);
    const QJsonObject dados = json(saida)["dados"].toObject();

    EXPECT_EQ(chaves(dados),
              conjunto({"apogeu", "perigeu", "ganhoAntenaSat", "frequencia", "potenciaPA", "eirp", "distanciaMax",
                        "distanciaMin", "atenuacaoPior", "atenuacaoMelhor", "raioCoberturaMelhor", "raioCoberturaPior",
                        "sinalPior", "sinalMelhor", "ganhoAntena", "perdaCabo", "perdaConectores", "perdaAdicional",
                        "potenciaMelhorW", "potenciaPiorW", "tensaoMelhor", "tensaoPior", "perdaAcoplamento",
                        "novaEirp"}));
    // Each number reads back to a single exactly: it is that single, written
    // with enough digits.
    for (auto campo = dados.begin(); campo != dados.end(); ++campo) {
        ASSERT_TRUE(campo.value().isDouble()) << campo.key().toStdString();
        const double valor = campo.value().toDouble();
        EXPECT_EQ(static_cast<double>(static_cast<float>(valor)), valor) << campo.key().toStdString();
    }
    EXPECT_EQ(dados["frequencia"].toDouble(), 145.89999389648438);
    EXPECT_EQ(dados["perdaAdicional"].toDouble(), 3.0);
    EXPECT_EQ(dados["distanciaMin"].toDouble(), 600.0);
    EXPECT_EQ(dados["novaEirp"].toDouble(), 30.0);
}

TEST(DownlinkCalcJson, SemSelecaoNaoTemSatelite)
{
    const Saida saida = executa({"--preset", "-1", "--json", "--separator", ","});
    ASSERT_EQ(saida.status, 0) << saida.erro.toStdString();
    const QJsonObject objeto = json(saida);
    EXPECT_EQ(objeto["indice"].toInt(), -1);
    EXPECT_TRUE(objeto["satelite"].isNull());
    // Nothing loaded over the start-up preset, and the free-space loss.
    EXPECT_EQ(texto(objeto["textos"].toObject()["atenuacaoPior"]), "145,20 dB");
}

TEST(DownlinkCalcJson, ErroAritmeticoMostraOQueFoiCalculado)
{
    const Saida saida = executa({"--frequency", "0", "--json", "--separator", ","});
    EXPECT_EQ(saida.status, 1);
    const QJsonObject objeto = json(saida);
    EXPECT_EQ(texto(objeto["erro"]), "Floating point division by zero.");

    // Coverage radii and distances come before the path loss that fails.
    const QJsonObject textos = objeto["textos"].toObject();
    const QSet<QString> calculados =
        conjunto({"raioCoberturaPior", "distanciaMax", "raioCoberturaMelhor", "distanciaMin", "novaEirp"});
    for (const char *chave : ChavesDeTexto) {
        const QJsonValue valor = textos[QLatin1String(chave)];
        if (calculados.contains(QLatin1String(chave))) {
            EXPECT_TRUE(valor.isString()) << chave;
        } else {
            EXPECT_TRUE(valor.isNull()) << chave;
        }
    }
    EXPECT_EQ(texto(textos["distanciaMin"]), "600,00 km");
    EXPECT_TRUE(objeto["barras"].toObject()["pior"].isNull());
    EXPECT_TRUE(objeto["barras"].toObject()["melhor"].isNull());
}

// ------------------------------------------------------------------ refusals

struct CasoRecusa {
    const char *nome;
    std::vector<const char *> argumentos;
    const char *mensagem; // on standard error; nullptr: any usage text
};

class DownlinkCalcRecusa : public testing::TestWithParam<CasoRecusa> {};

TEST_P(DownlinkCalcRecusa, SaiCom2SemResultado)
{
    const CasoRecusa &c = GetParam();
    QStringList argumentos;
    for (const char *argumento : c.argumentos)
        argumentos << QString::fromUtf8(argumento);
    const Saida saida = executa(argumentos);
    EXPECT_EQ(saida.status, 2);
    EXPECT_TRUE(saida.saida.isEmpty()) << saida.saida.toStdString();
    EXPECT_FALSE(saida.erro.isEmpty());
    if (c.mensagem) {
        EXPECT_TRUE(saida.erro.contains(QString::fromUtf8(c.mensagem))) << saida.erro.toStdString();
    }
}

const CasoRecusa CasosDeRecusa[] = {
    {"apogeu_12_5_3", {"--apogee", "12.5.3", "--separator", ","}, "'12.5.3' is not a valid floating point value."},
    {"apogeu_12_5_com_virgula", {"--apogee", "12.5", "--separator", ","}, "'12.5' is not a valid floating point value."},
    {"eirp_1e39", {"--eirp", "1e39"}, "Floating point overflow."},
    {"preset_9", {"--preset", "9"}, nullptr},
    {"preset_menos2", {"--preset", "-2"}, nullptr},
    {"preset_texto", {"--preset", "um"}, nullptr},
    {"opcao_desconhecida", {"--altitude", "500"}, nullptr},
};
INSTANTIATE_TEST_SUITE_P(Tabela, DownlinkCalcRecusa, testing::ValuesIn(CasosDeRecusa),
                         [](const testing::TestParamInfo<CasoRecusa> &info) { return std::string(info.param.nome); });

// ------------------------------------------------- separator and plain output

struct CasoLocale {
    const char *locale;
    const char *raioCoberturaPior;
};

class DownlinkCalcLocale : public testing::TestWithParam<CasoLocale> {};

TEST_P(DownlinkCalcLocale, SeparadorPadraoDoLocale)
{
    const Saida saida = executa({"--json"}, QString::fromLatin1(GetParam().locale));
    ASSERT_EQ(saida.status, 0) << saida.erro.toStdString();
    EXPECT_EQ(texto(json(saida)["textos"].toObject()["raioCoberturaPior"]), GetParam().raioCoberturaPior);
}

const CasoLocale CasosDeLocale[] = {
    {"C", "2762.82 km"},
    {"pt_BR.UTF-8", "2762,82 km"},
};
INSTANTIATE_TEST_SUITE_P(Tabela, DownlinkCalcLocale, testing::ValuesIn(CasosDeLocale),
                         [](const testing::TestParamInfo<CasoLocale> &info) {
                             std::string nome = info.param.locale;
                             for (char &c : nome)
                                 if (c == '.' || c == '-')
                                     c = '_';
                             return nome;
                         });

TEST(DownlinkCalcTexto, NomeEOsDozeTextos)
{
    const Saida saida = executa({"--separator", ","});
    ASSERT_EQ(saida.status, 0) << saida.erro.toStdString();
    EXPECT_TRUE(saida.saida.contains(QStringLiteral("VO-52 Hamsat")));
    for (const char *esperado : TextosDoPreset0)
        EXPECT_TRUE(saida.saida.contains(QString::fromUtf8(esperado))) << esperado;
}

} // namespace

// QProcess wants an application object.
int main(int argc, char **argv)
{
    QCoreApplication aplicacao(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
