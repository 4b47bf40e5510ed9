// downlink-calc run as a script would run it: arguments in, exit status,
// standard output and standard error out.
#include "tests/cli/apoio.h"
#include "tests/rede/fifo_de_teste.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QStringDecoder>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

using namespace std::string_view_literals;

QStringList lista(const std::vector<const char *> &argumentos)
{
    QStringList resultado;
    for (const char *argumento : argumentos)
        resultado << QString::fromUtf8(argumento);
    return resultado;
}

QJsonObject json(const QString &texto)
{
    QJsonParseError erro;
    const QJsonDocument documento = QJsonDocument::fromJson(texto.toUtf8(), &erro);
    EXPECT_EQ(erro.error, QJsonParseError::NoError) << erro.errorString().toStdString();
    EXPECT_TRUE(documento.isObject());
    return documento.object();
}

QJsonObject json(const Saida &saida)
{
    return json(saida.saida);
}

// The keys of "textos", in the order of the main window's result labels,
// then the EIRP text.
const char *const ChavesDeTexto[] = {
    "raioCoberturaPior", "distanciaMax",        "atenuacaoPior", "sinalPior",       "tensaoPior",
    "sMeterPior",        "raioCoberturaMelhor", "distanciaMin",  "atenuacaoMelhor", "sinalMelhor",
    "tensaoMelhor",      "sMeterMelhor",        "novaEirp",
};

const char *const TextosDoPreset0[] = {
    "2762,82 km", "2950,17 km", "145,20 dB", "-121,20 dBm", "0,195 microvolts", "S 1",
    "2662,44 km", "600,00 km",  "131,30 dB", "-107,30 dBm", "0,960 microvolts", "S 3",
    "30,00 dBm",
};

template <typename Numero>
std::string maisCurto(Numero valor)
{
    char texto[32];
    return std::string(texto, std::to_chars(texto, texto + sizeof texto, valor).ptr);
}

// A locale's name as a test's: "pt_BR.UTF-8" is "pt_BR_UTF_8".
std::string nomeDoLocale(const char *locale)
{
    std::string nome = locale;
    for (char &c : nome)
        if (c == '.' || c == '-')
            c = '_';
    return nome;
}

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

    EXPECT_EQ(chaves(objeto),
              conjunto({"indice", "satelite", "dados", "textos", "barras", "orbita", "receptor", "relacaoSinalRuido",
                        "dopplerMaximo", "erro"}));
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

    EXPECT_EQ(chaves(dados), conjunto({"apogeu",
                                       "perigeu",
                                       "ganhoAntenaSat",
                                       "frequencia",
                                       "potenciaPA",
                                       "eirp",
                                       "distanciaMax",
                                       "distanciaMin",
                                       "atenuacaoPior",
                                       "atenuacaoMelhor",
                                       "raioCoberturaMelhor",
                                       "raioCoberturaPior",
                                       "sinalPior",
                                       "sinalMelhor",
                                       "ganhoAntena",
                                       "perdaCabo",
                                       "perdaConectores",
                                       "perdaAdicional",
                                       "potenciaMelhorW",
                                       "potenciaPiorW",
                                       "tensaoMelhor",
                                       "tensaoPior",
                                       "perdaAcoplamento",
                                       "novaEirp"}));
    // Each number is the shortest decimal that reads back to its single: no
    // digit more (145.9, not 145.89999389648438), and that single exactly.
    for (auto campo = dados.begin(); campo != dados.end(); ++campo) {
        ASSERT_TRUE(campo.value().isDouble()) << campo.key().toStdString();
        const double valor = campo.value().toDouble();
        EXPECT_EQ(maisCurto(valor), maisCurto(static_cast<float>(valor))) << campo.key().toStdString();
    }
    EXPECT_TRUE(saida.saida.contains(QStringLiteral("\"frequencia\": 145.9,")));
    EXPECT_EQ(static_cast<float>(dados["frequencia"].toDouble()), 145.9f);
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

// ---------------------------------------------------------------------- help

// Qt's own lines come in its Brazilian translation under any locale, and
// the command's own in Portuguese.
class DownlinkCalcAjuda : public testing::TestWithParam<const char *> {};

TEST_P(DownlinkCalcAjuda, EmPortugues)
{
    const Saida saida = executa({"--help"}, QString::fromLatin1(GetParam()));
    ASSERT_EQ(saida.status, 0) << saida.erro.toStdString();
    EXPECT_TRUE(saida.saida.startsWith(QStringLiteral("Uso: "))) << saida.saida.toStdString();
    for (const char *linha : {"Orçamento do downlink de um satélite de radioamador, na pior e na melhor condição.",
                              "Opções:", "Mostra a ajuda nas opções da linha de comando.",
                              "Mostra informações sobre a versão.", "  --min-elevation <GRAUS>"})
        EXPECT_TRUE(saida.saida.contains(QString::fromUtf8(linha))) << linha;
}

INSTANTIATE_TEST_SUITE_P(Tabela, DownlinkCalcAjuda, testing::Values("C", "en_US.UTF-8", "pt_BR.UTF-8"),
                         [](const testing::TestParamInfo<const char *> &caso) { return nomeDoLocale(caso.param); });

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
    {"eirp_1e39", {"--eirp", "1e39"}, "downlink-calc: --eirp: Floating point overflow.\n"},
    {"cabo_1e39", {"--cable-loss", "1e39"}, "downlink-calc: --cable-loss: Floating point overflow.\n"},
    {"apogeu_texto", {"--apogee", "alto"}, "--apogee: 'alto' is not a valid floating point value."},
    {"banda_0", {"--bandwidth", "0"}, "--bandwidth: "},
    {"banda_negativa", {"--bandwidth", "-2400"}, "--bandwidth: "},
    {"figura_negativa", {"--noise-figure", "-0,5"}, "--noise-figure: "},
    {"temperatura_negativa", {"--antenna-temperature", "-1"}, "--antenna-temperature: "},
    {"passo_0_5", {"--elevation-step", "0.5"}, "--elevation-step: "},
    {"passo_91", {"--elevation-step", "91"}, "--elevation-step: "},
    {"escala_uhf", {"--s-meter", "uhf"}, "--s-meter: "},
    {"tle_inexistente", {"--tle", "/nao/existe.tle"}, "--tle: "},
    // A control character or blank as the separator would break the lines.
    {"separador_quebra_de_linha", {"--separator", "\n"}, "--separator"},
    {"separador_tab", {"--separator", "\t"}, "--separator"},
    {"separador_branco", {"--separator", " "}, "--separator"},
    {"separador_del", {"--separator", "\x7f"}, "--separator"},
    {"separador_E", {"--separator", "E"}, "--separator"},
    {"lote_com_outra_opcao", {"--batch", "--preset", "3"}, "--batch"},
    {"preset_9",
     {"--preset", "9"},
     "downlink-calc: --preset deve ser um número inteiro de -1 a 8.\n"
     "Tente 'downlink-calc --help' para mais informações.\n"},
    {"preset_menos2", {"--preset", "-2"}, nullptr},
    {"preset_texto", {"--preset", "um"}, nullptr},
    {"opcao_desconhecida", {"--altitude", "500"}, "downlink-calc: opção desconhecida: --altitude.\n"},
    {"argumento_solto", {"500"}, "argumento inesperado '500'"},
    {"valor_faltando", {"--gain"}, "downlink-calc: Faltando valor após '--gain'.\n"},
    // The windows' rules, in the windows' words.
    {"cabo_menos5", {"--cable-loss", "-5"}, "downlink-calc: --cable-loss: A perda não pode ser negativa !\n"},
    {"ganho_150", {"--gain", "150"}, "downlink-calc: --gain: O valor não pode ser maior que 100 !\n"},
    {"perigeu_acima_do_apogeu",
     {"--perigee", "900", "--apogee", "650"},
     "downlink-calc: --perigee: O perigeu não pode ser maior que o apogeu !\n"},
    {"perigeu_vazio", {"--perigee", ""}, "downlink-calc: --perigee: O perigeu não pode ser negativo e nem nulo !\n"},
    {"elevacao_minima_91",
     {"--min-elevation", "91"},
     "--min-elevation: A elevação mínima deve ser um número de 0 a 90 !"},
};
INSTANTIATE_TEST_SUITE_P(Tabela, DownlinkCalcRecusa, testing::ValuesIn(CasosDeRecusa),
                         [](const testing::TestParamInfo<CasoRecusa> &caso) { return std::string(caso.param.nome); });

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
                         [](const testing::TestParamInfo<CasoLocale> &caso) {
                             return nomeDoLocale(caso.param.locale);
                         });

TEST(DownlinkCalcTexto, NomeEOsDozeTextos)
{
    const Saida saida = executa({"--separator", ","});
    ASSERT_EQ(saida.status, 0) << saida.erro.toStdString();
    EXPECT_TRUE(saida.saida.contains(QStringLiteral("VO-52 Hamsat")));
    for (const char *esperado : TextosDoPreset0)
        EXPECT_TRUE(saida.saida.contains(QString::fromUtf8(esperado))) << esperado;
}

// --------------------------------------------------------- option values

// "." or "," reads as the decimal mark whatever the locale; --separator
// governs only what is written.
struct CasoMarca {
    const char *nome;
    const char *locale;
    const char *ganho;
};

class DownlinkCalcMarcaDecimal : public testing::TestWithParam<CasoMarca> {};

TEST_P(DownlinkCalcMarcaDecimal, PontoOuVirgula)
{
    const CasoMarca &c = GetParam();
    const Saida saida =
        executa({"--gain", QString::fromLatin1(c.ganho), "--json", "--separator", ";"}, QString::fromLatin1(c.locale));
    ASSERT_EQ(saida.status, 0) << saida.erro.toStdString();
    EXPECT_EQ(json(saida)["dados"].toObject()["ganhoAntena"].toDouble(), 12.5);
}

const CasoMarca CasosDeMarca[] = {
    {"ponto_em_pt_BR", "pt_BR.UTF-8", "12.5"},
    {"virgula_em_pt_BR", "pt_BR.UTF-8", "12,5"},
    {"ponto_em_C", "C", "12.5"},
    {"virgula_em_C", "C", "12,5"},
};
INSTANTIATE_TEST_SUITE_P(Tabela, DownlinkCalcMarcaDecimal, testing::ValuesIn(CasosDeMarca),
                         [](const testing::TestParamInfo<CasoMarca> &caso) { return std::string(caso.param.nome); });

// ------------------------------------------------ receiver, S/N and Doppler

TEST(DownlinkCalcReceptor, RuidoSinalRuidoEDopplerDoPreset0)
{
    const Saida saida = executa({"--json"});
    ASSERT_EQ(saida.status, 0) << saida.erro.toStdString();
    const QJsonObject objeto = json(saida);
    const QJsonObject receptor = objeto["receptor"].toObject();
    EXPECT_EQ(chaves(receptor),
              conjunto({"larguraBanda", "figuraRuido", "temperaturaAntena", "temperaturaSistema", "ruido"}));
    EXPECT_EQ(receptor["larguraBanda"].toDouble(), 2400);
    EXPECT_NEAR(receptor["temperaturaSistema"].toDouble(), 459.619, 1e-3);
    EXPECT_NEAR(receptor["ruido"].toDouble(), -138.173, 1e-3);
    // From the stored -121.178 dBm, shown as "-121,20 dBm".
    EXPECT_NEAR(objeto["relacaoSinalRuido"].toObject()["pior"].toDouble(), 16.995, 1e-3);
    EXPECT_NEAR(objeto["dopplerMaximo"].toObject()["apogeu"].toDouble(), 3321.69, 1e-2);
}

TEST(DownlinkCalcReceptor, LuaSemDopplerEEscalaNaoMudaOsTextos)
{
    const Saida saida = executa({"--json", "--preset", "7", "--s-meter", "vhf", "--profile"});
    ASSERT_EQ(saida.status, 0) << saida.erro.toStdString();
    const QJsonObject objeto = json(saida);
    EXPECT_TRUE(objeto["dopplerMaximo"].toObject()["apogeu"].isNull());
    EXPECT_TRUE(objeto["dopplerMaximo"].toObject()["perigeu"].isNull());
    EXPECT_TRUE(objeto["perfil"].toArray()[0].toObject()["apogeu"].toObject()["doppler"].isNull());
    // The main window's texts keep the HF scale.
    EXPECT_EQ(texto(objeto["textos"].toObject()["sMeterPior"]), "S 0  ou menos !");
}

// ------------------------------------------------------------- the profile

struct CasoPerfil {
    const char *nome;
    std::vector<const char *> argumentos;
    std::vector<double> elevacoes;
};

class DownlinkCalcPerfil : public testing::TestWithParam<CasoPerfil> {};

TEST_P(DownlinkCalcPerfil, LinhasDeZeroANoventa)
{
    QStringList argumentos{QStringLiteral("--json")};
    for (const char *argumento : GetParam().argumentos)
        argumentos << QString::fromLatin1(argumento);
    const Saida saida = executa(argumentos);
    ASSERT_EQ(saida.status, 0) << saida.erro.toStdString();
    const QJsonArray perfil = json(saida)["perfil"].toArray();
    ASSERT_EQ(perfil.size(), static_cast<qsizetype>(GetParam().elevacoes.size()));
    for (qsizetype i = 0; i < perfil.size(); ++i) {
        const QJsonObject linha = perfil[i].toObject();
        EXPECT_EQ(linha["elevacao"].toDouble(), GetParam().elevacoes[static_cast<std::size_t>(i)]);
        EXPECT_EQ(
            chaves(linha["apogeu"].toObject()),
            conjunto({"distancia", "atenuacao", "sinal", "microvolts", "sMeter", "relacaoSinalRuido", "doppler"}));
    }
}

const CasoPerfil CasosDePerfil[] = {
    {"de_10_em_10", {"--profile"}, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
    {"passo_7", {"--elevation-step", "7"}, {0, 7, 14, 21, 28, 35, 42, 49, 56, 63, 70, 77, 84, 90}},
    {"passo_90", {"--elevation-step", "90"}, {0, 90}},
};
INSTANTIATE_TEST_SUITE_P(Tabela, DownlinkCalcPerfil, testing::ValuesIn(CasosDePerfil),
                         [](const testing::TestParamInfo<CasoPerfil> &caso) { return std::string(caso.param.nome); });

TEST(DownlinkCalcTexto, PerfilAlinhadoComAsPontasDaJanela)
{
    const Saida saida = executa({"--preset", "0", "--profile", "--separator", ","});
    ASSERT_EQ(saida.status, 0) << saida.erro.toStdString();
    const QStringList linhas = saida.saida.split(QLatin1Char('\n'));
    const auto cabecalho = std::find_if(linhas.begin(), linhas.end(),
                                        [](const QString &l) { return l.contains(QStringLiteral("Elevação")); });
    ASSERT_NE(cabecalho, linhas.end());
    // The horizon row at the apogee height reads as the worst condition.
    const QString horizonte = *(cabecalho + 1);
    EXPECT_TRUE(horizonte.contains(QStringLiteral("0°  2950,17 km  145,20 dB  -121,20 dBm  0,195 microvolts")))
        << horizonte.toStdString();
    // Every row of the table is as wide as its header.
    for (auto linha = cabecalho; linha != cabecalho + 11; ++linha)
        EXPECT_EQ(linha->size(), cabecalho->size()) << linha->toStdString();
}

// ------------------------------------------------------------- element sets

const QByteArray Iss = "ISS (ZARYA)\n"
                       "1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927\n"
                       "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537\n";

struct CasoTle {
    const char *nome;
    std::vector<const char *> argumentos;
    int indice;
};

class DownlinkCalcTle : public testing::TestWithParam<CasoTle> {};

TEST_P(DownlinkCalcTle, AlturasENomeDoConjunto)
{
    QStringList argumentos{QStringLiteral("--json"), QStringLiteral("--tle"), QStringLiteral("-")};
    for (const char *argumento : GetParam().argumentos)
        argumentos << QString::fromLatin1(argumento);
    const Saida saida = executa(argumentos, QStringLiteral("C"), Iss);
    ASSERT_EQ(saida.status, 0) << saida.erro.toStdString();
    const QJsonObject objeto = json(saida);
    EXPECT_EQ(objeto["indice"].toInt(-99), GetParam().indice);
    EXPECT_EQ(texto(objeto["satelite"]), "ISS (ZARYA)");
    const QJsonObject tle = objeto["tle"].toObject();
    EXPECT_EQ(chaves(tle), conjunto({"nome", "epoca", "apogeu", "perigeu"}));
    EXPECT_NEAR(tle["apogeu"].toDouble(), 357.337, 1e-3);
    EXPECT_EQ(static_cast<float>(objeto["dados"].toObject()["apogeu"].toDouble()),
              static_cast<float>(tle["apogeu"].toDouble()));
}

const CasoTle CasosDeTle[] = {
    {"sem_preset", {}, -1},
    {"com_preset_3", {"--preset", "3"}, 3},
};
INSTANTIATE_TEST_SUITE_P(Tabela, DownlinkCalcTle, testing::ValuesIn(CasosDeTle),
                         [](const testing::TestParamInfo<CasoTle> &caso) { return std::string(caso.param.nome); });

// A set that fails a check: the text of `Iss` with `de` replaced by `para`.
struct CasoTleRuim {
    const char *nome;
    const char *de;
    const char *para;
    const char *mensagem;
};

class DownlinkCalcTleRuim : public testing::TestWithParam<CasoTleRuim> {};

TEST_P(DownlinkCalcTleRuim, SaiCom2NomeandoLinhaEVerificacao)
{
    const CasoTleRuim &c = GetParam();
    QByteArray ruim = Iss;
    ruim.replace(c.de, c.para);
    const Saida saida = executa({"--tle", "-"}, QStringLiteral("C"), ruim);
    EXPECT_EQ(saida.status, 2);
    EXPECT_TRUE(saida.saida.isEmpty());
    EXPECT_EQ(saida.erro, QString::fromUtf8(c.mensagem));
}

const CasoTleRuim CasosDeTleRuim[] = {
    {"soma_de_verificacao", "563537", "563538",
     "downlink-calc: --tle: TLE, linha 2: a soma de verificação dá 7, e a coluna 69 traz 8.\n"},
    // 17.5 revolutions a day: the orbit lies under the surface.
    {"decaido", "15.72125391563537", "17.50000000563534",
     "downlink-calc: --tle: TLE: o perigeu calculado não fica acima da superfície da Terra.\n"},
};
INSTANTIATE_TEST_SUITE_P(Tabela, DownlinkCalcTleRuim, testing::ValuesIn(CasosDeTleRuim),
                         [](const testing::TestParamInfo<CasoTleRuim> &caso) { return std::string(caso.param.nome); });

// ---------------------------------------------------------------- the batch

struct CasoLote {
    const char *nome;
    std::string_view entrada;
    int status;
    std::vector<const char *> esperado; // per line: the "erro" of a bad line, or the satellite
};

class DownlinkCalcLote : public testing::TestWithParam<CasoLote> {};

TEST_P(DownlinkCalcLote, UmaLinhaPorLinha)
{
    const CasoLote &c = GetParam();
    const Saida saida = executa({"--batch"}, QStringLiteral("C"),
                                QByteArray(c.entrada.data(), static_cast<qsizetype>(c.entrada.size())));
    EXPECT_EQ(saida.status, c.status) << saida.erro.toStdString();
    QStringList linhas = saida.saida.split(QLatin1Char('\n'));
    ASSERT_EQ(linhas.takeLast(), QString());
    ASSERT_EQ(linhas.size(), static_cast<qsizetype>(c.esperado.size())) << saida.saida.toStdString();
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QJsonObject objeto = json(linhas[i]);
        const char *esperado = c.esperado[static_cast<std::size_t>(i)];
        if (objeto.contains(QStringLiteral("linha"))) {
            EXPECT_EQ(objeto["linha"].toInt(), i + 1);
            EXPECT_EQ(texto(objeto["erro"]), esperado);
        } else {
            EXPECT_EQ(texto(objeto["satelite"]), esperado) << i + 1;
        }
    }
}

const CasoLote CasosDeLote[] = {
    {"tudo_calculado",
     "{\"preset\": 3, \"cable-loss\": 1.5, \"profile\": true}\n{\"preset\": 5, \"s-meter\": \"vhf\"}\n",
     0,
     {"AO-51", "ARISS"}},
    {"linha_ruim_no_meio",
     "{\"preset\": 1}\n{\"preset\": 1, \"altitude\": 500}\n{\"preset\": 0, \"frequency\": 0}\n",
     2,
     {"AO-7 modo B (U/V)", "opção desconhecida: --altitude.", "VO-52 Hamsat"}},
    {"erro_aritmetico", "{\"frequency\": 0}\n{\"gain\": \"12,5\"}\n", 1, {"VO-52 Hamsat", "VO-52 Hamsat"}},
    {"valores_recusados",
     "{\"bandwidth\": 0}\n{\"cable-loss\": 1e39}\n{\"profile\": 1}\n[]\n{\n",
     2,
     {"--bandwidth: A largura de banda deve ser um número de 1 Hz a 1 MHz !", "--cable-loss: Floating point overflow.",
      "--profile: o valor deve ser true.", "a linha deve ser um objeto JSON.",
      "JSON ilegível na posição 1: objeto não terminado."}},
    // A value a field's rule refuses is that line's error; the batch goes on.
    {"regra_recusa_a_linha",
     "{\"cable-loss\": -5}\n{\"perigee\": 900, \"apogee\": 650}\n{\"min-elevation\": 91}\n{\"preset\": 3}\n",
     2,
     {"--cable-loss: A perda não pode ser negativa !", "--perigee: O perigeu não pode ser maior que o apogeu !",
      "--min-elevation: A elevação mínima deve ser um número de 0 a 90 !", "AO-51"}},
    // A NUL byte is one more byte of its line: no line merges or goes.
    {"nul_na_linha",
     "{\"preset\":1}\0x\n{\"preset\":2}\n{\"preset\":3}\n"sv,
     2,
     {"JSON ilegível na posição 12: restos no fim do documento.", "FO-29", "AO-51"}},
    // A device named as the element set, one that never ends, is its line's
    // error; the lines around it compute.
    {"tle_sem_fim",
     "{\"preset\":1}\n{\"tle\":\"/dev/zero\"}\n{\"preset\":2}",
     2,
     {"AO-7 modo B (U/V)", "--tle: '/dev/zero' não é um arquivo comum.", "FO-29"}},
    // Found by fuzz_lote: the name would be cut at the NUL and name another file.
    {"tle_com_nul_no_nome",
     "{\"tle\":\"/dev/zero\\u0000.tle\"}\n",
     2,
     {"--tle: o nome do arquivo contém um caractere nulo."}},
    // The message ended at the NUL of a key ("opção desconhecida: --a."):
    // it shows the key whole; a value with a NUL, which the command line
    // cannot give, is refused whole, not read up to it.
    {"nul_na_chave_ou_no_valor",
     "{\"a\\u0000b\": 1}\n{\"s-meter\": \"h\\u0000f\"}\n{\"preset\": \"1\\u0000\"}\n",
     2,
     {"opção desconhecida: --a\uFFFDb.", "--s-meter: o valor \"h\uFFFDf\" contém um caractere nulo.",
      "--preset: o valor \"1\uFFFD\" contém um caractere nulo."}},
};
INSTANTIATE_TEST_SUITE_P(Tabela, DownlinkCalcLote, testing::ValuesIn(CasosDeLote),
                         [](const testing::TestParamInfo<CasoLote> &caso) { return std::string(caso.param.nome); });

// A script driving the batch as a co-process writes a line and waits for its
// answer before the next, its end of the pipe still open.
TEST(DownlinkCalcLote, RespondeCadaLinhaComAEntradaAberta)
{
    QProcess processo;
    processo.start(QStringLiteral(DOWNLINK_CALC), {QStringLiteral("--batch")});
    for (const char *preset : {"3", "5"}) {
        processo.write(QByteArray("{\"preset\": ") + preset + "}\n");
        // Without an answer the wait ends only by its (generous) limit.
        while (!processo.canReadLine())
            ASSERT_TRUE(processo.waitForReadyRead(60000)) << "no answer to preset " << preset;
        EXPECT_EQ(json(QString::fromUtf8(processo.readLine()))["indice"].toInt(-1), std::stoi(preset));
    }
    processo.closeWriteChannel();
    ASSERT_TRUE(processo.waitForFinished(60000));
    EXPECT_EQ(processo.exitCode(), 0);
}

// ------------------------------------------------------ streams that fail

// An input that cannot be read, or never ends: exit 2 with its reason.
struct CasoEntradaRuim {
    const char *nome;
    std::vector<const char *> argumentos;
    QByteArray entrada;
    Arquivos arquivos;
    const char *mensagem;
};

class DownlinkCalcEntradaRuim : public testing::TestWithParam<CasoEntradaRuim> {};

TEST_P(DownlinkCalcEntradaRuim, SaiCom2DizendoPorque)
{
    const CasoEntradaRuim &c = GetParam();
    const Saida saida = executa(lista(c.argumentos), QStringLiteral("C"), c.entrada, c.arquivos);
    EXPECT_EQ(saida.status, 2);
    EXPECT_TRUE(saida.saida.isEmpty()) << saida.saida.toStdString();
    EXPECT_EQ(saida.erro, QString::fromUtf8(c.mensagem));
}

const CasoEntradaRuim CasosDeEntradaRuim[] = {
    {"tle_dev_zero", {"--tle", "/dev/zero"}, {}, {}, "downlink-calc: --tle: '/dev/zero' não é um arquivo comum.\n"},
    // yes | downlink-calc --tle -
    {"tle_entrada_sem_fim",
     {"--tle", "-"},
     QByteArray("y\n").repeated(9 * 1024 * 1024),
     {},
     "downlink-calc: --tle: a entrada padrão passa de 16 MB, mais do que um TLE pode ter.\n"},
    {"tle_diretorio", {"--tle", "/"}, {}, {}, "downlink-calc: --tle: não foi possível ler '/': é um diretório.\n"},
    {"tle_entrada_diretorio",
     {"--tle", "-"},
     {},
     {"/", nullptr},
     "downlink-calc: --tle: não foi possível ler a entrada padrão: é um diretório.\n"},
    {"lote_diretorio",
     {"--batch"},
     {},
     {"/", nullptr},
     "downlink-calc: não foi possível ler a entrada padrão: é um diretório.\n"},
    // downlink-calc --tle - <&-: Qt's event notifier took the free number 0,
    // and its English system text ("Resource temporarily unavailable") came.
    {"tle_entrada_fechada",
     {"--tle", "-"},
     {},
     {nullptr, nullptr, 0},
     "downlink-calc: --tle: não foi possível ler a entrada padrão: o canal não está aberto.\n"},
    {"lote_entrada_fechada",
     {"--batch"},
     {},
     {nullptr, nullptr, 0},
     "downlink-calc: não foi possível ler a entrada padrão: o canal não está aberto.\n"},
};
INSTANTIATE_TEST_SUITE_P(Tabela, DownlinkCalcEntradaRuim, testing::ValuesIn(CasosDeEntradaRuim),
                         [](const testing::TestParamInfo<CasoEntradaRuim> &caso) {
                             return std::string(caso.param.nome);
                         });

// A file that runs past the bound, sparse so that it costs no disk: read up
// to it and refused.
TEST(DownlinkCalcEntradaRuim, ArquivoDeMaisDe16Mb)
{
    const QTemporaryDir pasta;
    QFile grande(pasta.filePath(QStringLiteral("grande.tle")));
    ASSERT_TRUE(grande.open(QIODevice::WriteOnly) && grande.resize(16 * 1024 * 1024 + 1));
    grande.close();
    const Saida saida = executa({QStringLiteral("--tle"), grande.fileName()});
    EXPECT_EQ(saida.status, 2);
    EXPECT_EQ(saida.erro,
              QStringLiteral("downlink-calc: --tle: '%1' passa de 16 MB, mais do que um TLE pode ter.\n")
                  .arg(grande.fileName()));
}

// A set's own text in a batch line had no bound (17 MB were read): the
// bound of a file, and the next line computes.
TEST(DownlinkCalcEntradaRuim, TextoDadoDeMaisDe16MbNaLinhaDoLote)
{
    const QString grande = QString::fromLatin1(Iss).leftJustified(16 * 1024 * 1024 + 1, QLatin1Char('\n'));
    QByteArray lote;
    for (const QJsonObject &linha :
         {QJsonObject{{"tle", grande}}, QJsonObject{{"passes", true}, {"locator", "GG66rm"}, {"tle", grande}}})
        lote += QJsonDocument(linha).toJson(QJsonDocument::Compact) + "\n";
    const Saida saida = executa({QStringLiteral("--batch")}, QStringLiteral("C"), lote + "{\"preset\": 2}\n");
    EXPECT_EQ(saida.status, 2);
    const QStringList linhas = saida.saida.split(QLatin1Char('\n'));
    ASSERT_EQ(linhas.size(), 4) << saida.saida.left(500).toStdString();
    for (const QString &linha : linhas.mid(0, 2))
        EXPECT_EQ(json(linha)["erro"].toString().toStdString(),
                  "--tle: o texto dado passa de 16 MB, mais do que um TLE pode ter.");
    EXPECT_EQ(json(linhas[2])["satelite"].toString(), QStringLiteral("FO-29"));
}

// A FIFO named as a file (mkfifo f; downlink-calc --tle f) held the command
// waiting for a writer, without a word: every option that reads a file
// refuses it unopened, by its name or as a file:// URL.
struct CasoFifo {
    const char *nome;
    std::vector<const char *> antes; // the options before the one that names the FIFO
    const char *opcao;
    bool comoUrl;
};

class DownlinkCalcFifo : public testing::TestWithParam<CasoFifo> {};

TEST_P(DownlinkCalcFifo, EsperavaSemDizerNada)
{
    const CasoFifo &c = GetParam();
    FifoDeTeste fifo;
    ASSERT_TRUE(fifo.criado());
    const QString caminho = c.comoUrl ? QUrl::fromLocalFile(fifo.caminho()).toString() : fifo.caminho();
    const Saida saida = executa(lista(c.antes) << QStringLiteral("--") + QString::fromUtf8(c.opcao) << caminho);
    EXPECT_FALSE(fifo.foiAbertoParaLer());
    EXPECT_EQ(saida.status, 2);
    const QString citado = c.comoUrl ? caminho + QLatin1Char(':') : QLatin1Char('\'') + caminho + QLatin1Char('\'');
    EXPECT_EQ(
        saida.erro,
        QStringLiteral("downlink-calc: --%1: %2 não é um arquivo comum.\n").arg(QString::fromUtf8(c.opcao), citado));
}

const CasoFifo CasosDeFifo[] = {
    {"tle", {}, "tle", false},
    {"tle_como_url", {}, "tle", true},
    {"tle_das_passagens", {"--passes", "--locator", "GG66rm"}, "tle", false},
    {"transmissores", {"--passes", "--locator", "GG66rm", "--tle", AMADORES}, "transmitters", false},
    {"transmissores_como_url", {"--passes", "--locator", "GG66rm", "--tle", AMADORES}, "transmitters", true},
    {"radios", {"--passes", "--locator", "GG66rm", "--tle", AMADORES}, "radios", false},
    {"bandas", {"--passes", "--locator", "GG66rm", "--tle", AMADORES}, "bands", false},
};
INSTANTIATE_TEST_SUITE_P(Tabela, DownlinkCalcFifo, testing::ValuesIn(CasosDeFifo),
                         [](const testing::TestParamInfo<CasoFifo> &caso) { return std::string(caso.param.nome); });

// In a batch line too: that line's error, and the next one computes.
TEST(DownlinkCalcFifo, NaLinhaDoLote)
{
    FifoDeTeste fifo;
    ASSERT_TRUE(fifo.criado());
    const QJsonObject linha{{"tle", fifo.caminho()}};
    const Saida saida = executa({QStringLiteral("--batch")}, QStringLiteral("C"),
                                QJsonDocument(linha).toJson(QJsonDocument::Compact) + "\n{\"preset\": 2}\n");
    EXPECT_FALSE(fifo.foiAbertoParaLer());
    EXPECT_EQ(saida.status, 2);
    QStringList linhas = saida.saida.split(QLatin1Char('\n'));
    ASSERT_EQ(linhas.size(), 3) << saida.saida.toStdString();
    EXPECT_EQ(json(linhas[0])["erro"].toString(),
              QStringLiteral("--tle: '%1' não é um arquivo comum.").arg(fifo.caminho()));
    EXPECT_EQ(json(linhas[1])["satelite"].toString(), QStringLiteral("FO-29"));
}

// Every output to a full disk or a closed stream: exit 2 with the reason,
// whatever was asked. A closed one (>&-) gave English system text ("Invalid
// argument"): the output went into Qt's event notifier, which had taken its
// number.
struct SaidaQueFalha {
    const char *nome;
    Arquivos arquivos;
    const char *motivo;
};

const SaidaQueFalha SaidasQueFalham[] = {
    {"disco_cheio", {nullptr, "/dev/full"}, "não há espaço no dispositivo"},
    {"saida_fechada", {nullptr, nullptr, 1}, "o canal não está aberto"},
};

class DownlinkCalcSaidaQueFalha : public testing::TestWithParam<std::tuple<SaidaQueFalha, std::vector<const char *>>> {
};

TEST_P(DownlinkCalcSaidaQueFalha, SaiCom2DizendoPorque)
{
    const auto &[destino, argumentos] = GetParam();
    const Saida saida = executa(lista(argumentos), QStringLiteral("C"), "{\"preset\": 3}\n", destino.arquivos);
    EXPECT_EQ(saida.status, 2);
    EXPECT_EQ(saida.erro,
              QStringLiteral("downlink-calc: não foi possível escrever a saída: %1.\n").arg(destino.motivo));
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, DownlinkCalcSaidaQueFalha,
    testing::Combine(testing::ValuesIn(SaidasQueFalham),
                     testing::Values(std::vector<const char *>{"--preset", "0"}, std::vector<const char *>{"--json"},
                                     std::vector<const char *>{"--batch"}, std::vector<const char *>{"--help"},
                                     std::vector<const char *>{"--version"})),
    [](const testing::TestParamInfo<std::tuple<SaidaQueFalha, std::vector<const char *>>> &caso) {
        return std::string(std::get<0>(caso.param).nome) + "_" + (std::get<1>(caso.param).front() + 2);
    });

// A file that cannot be opened: a loop of symbolic links was said to be
// missing, a file without permission to read got no reason.
TEST(DownlinkCalcEntradaRuim, ArquivoQueNaoAbreDizPorque)
{
    const QTemporaryDir pasta;
    const QString ciclo = pasta.filePath(QStringLiteral("ciclo.tle"));
    ASSERT_TRUE(QFile::link(ciclo, ciclo));
    const QString ausente = pasta.filePath(QStringLiteral("ausente.tle"));
    const QString semLeitura = pasta.filePath(QStringLiteral("sem-leitura.tle"));
    QFile arquivo(semLeitura);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly) && arquivo.write(Iss) == Iss.size());
    arquivo.close();
    ASSERT_TRUE(arquivo.setPermissions(QFileDevice::WriteOwner));
    std::vector<std::pair<QString, QString>> casos{
        {ciclo, QStringLiteral("não foi possível ler '%1': há um ciclo de ligações simbólicas.").arg(ciclo)},
        {ausente, QStringLiteral("não existe o arquivo '%1'").arg(ausente)},
    };
    // Root reads whatever the permissions say.
    if (::geteuid() != 0)
        casos.emplace_back(semLeitura,
                           QStringLiteral("não foi possível ler '%1': sem permissão de leitura.").arg(semLeitura));
    for (const auto &[caminho, mensagem] : casos) {
        const Saida saida = executa({QStringLiteral("--tle"), caminho});
        EXPECT_EQ(saida.status, 2);
        EXPECT_EQ(saida.erro.toStdString(), QStringLiteral("downlink-calc: --tle: %1\n").arg(mensagem).toStdString());
    }
}

// ------------------------------------------------------ what is written

// A Latin-1 name line with an escape sequence in it: the JSON is valid
// UTF-8 with the control character escaped, and neither report sends it
// raw to a terminal.
TEST(DownlinkCalcTle, NomeLatin1ComControleLegivel)
{
    QByteArray conjunto = Iss;
    conjunto.replace("ISS (ZARYA)", "SAT\xe9\x1b[31m");
    const Saida json = executa({"--json", "--tle", "-"}, QStringLiteral("C"), conjunto);
    ASSERT_EQ(json.status, 0) << json.erro.toStdString();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decodificado = utf8(json.bytes);
    EXPECT_FALSE(utf8.hasError());
    EXPECT_FALSE(json.bytes.contains('\x1b'));
    const QJsonObject objeto = QJsonDocument::fromJson(decodificado.toUtf8()).object();
    EXPECT_EQ(objeto["tle"].toObject()["nome"].toString(), QStringLiteral("SAT\uFFFD\x1b[31m"));
    EXPECT_EQ(objeto["satelite"].toString(), QStringLiteral("SAT\uFFFD\uFFFD[31m"));

    const Saida texto = executa({"--tle", "-"}, QStringLiteral("C"), conjunto);
    ASSERT_EQ(texto.status, 0) << texto.erro.toStdString();
    EXPECT_FALSE(texto.bytes.contains('\x1b'));
    EXPECT_TRUE(texto.saida.contains(QStringLiteral("Satélite : SAT\uFFFD\uFFFD[31m\n")));
}

// An editor's byte order mark before the set, with a name line and
// without: the file reads as the same text inline in a batch line reads,
// the mark in neither the name nor line 1.
TEST(DownlinkCalcTle, MarcaDeOrdemForaDoNomeEDaLinha1)
{
    const QByteArray semNome = Iss.mid(Iss.indexOf('\n') + 1);
    for (const auto &[conjunto, nome] : {std::pair(Iss, "ISS (ZARYA)"), std::pair(semNome, "25544")}) {
        const Saida saida = executa({"--json", "--tle", "-"}, QStringLiteral("C"), "\xEF\xBB\xBF" + conjunto);
        ASSERT_EQ(saida.status, 0) << saida.erro.toStdString();
        EXPECT_EQ(json(saida)["tle"].toObject()["nome"].toString(), QString::fromUtf8(nome));
    }
}

// The receiver's values as typed, in their shortest form; zero unsigned.
TEST(DownlinkCalcJson, ReceptorMaisCurtoEZeroSemSinal)
{
    const Saida saida =
        executa({"--json", "--antenna-temperature", "35.1", "--bandwidth", "2400.7", "--sat-gain", "-0"});
    ASSERT_EQ(saida.status, 0) << saida.erro.toStdString();
    EXPECT_TRUE(saida.bytes.contains("\"temperaturaAntena\": 35.1,")) << saida.bytes.toStdString();
    EXPECT_TRUE(saida.bytes.contains("\"larguraBanda\": 2400.7,"));
    EXPECT_TRUE(saida.bytes.contains("\"ganhoAntenaSat\": 0,"));
    EXPECT_FALSE(saida.bytes.contains("-0,"));
}

// A PA power the EIRP dialog accepts but that gives no EIRP: accepted as
// the dialog accepts it, its text the dialog's, and no stand-in number.
class DownlinkCalcSemEirp : public testing::TestWithParam<const char *> {};

TEST_P(DownlinkCalcSemEirp, NuloEDito)
{
    const Saida json = executa({"--json", "--pa-power", GetParam()});
    ASSERT_EQ(json.status, 0) << json.erro.toStdString();
    const QJsonObject objeto = ::json(json);
    EXPECT_TRUE(objeto["dados"].toObject()["novaEirp"].isNull());
    EXPECT_EQ(texto(objeto["textos"].toObject()["novaEirp"]), "-999.90 dBm");

    const Saida texto = executa({"--pa-power", GetParam()});
    ASSERT_EQ(texto.status, 0) << texto.erro.toStdString();
    EXPECT_TRUE(
        texto.saida.contains(QStringLiteral("Nova EIRP = -999.90 dBm (nenhuma: a potência do PA não é positiva)\n")))
        << texto.saida.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tabela, DownlinkCalcSemEirp, testing::Values("0", "-1"),
                         [](const testing::TestParamInfo<const char *> &caso) {
                             return caso.param[0] == '-' ? std::string("menos_1") : std::string("zero");
                         });

} // namespace

// QProcess wants an application object.
int main(int argc, char **argv)
{
    QCoreApplication aplicacao(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
