// downlink-calc --passes run as a script would run it, against the model's
// own passes for the same sets, station and interval, and its text report
// against the one it wrote before.
#include "model/elementos/conjuntos_tle.h"
#include "model/orbita/estacao.h"
#include "model/passagens/busca_de_passagens.h"
#include "tests/cli/apoio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QStringEncoder>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace {

// AMADORES has to expand to a string literal, because QStringLiteral adds a prefix to it at
// compile time. The child process and the tests' own QFile reads share this path, so both sides
// work from the same sets.
const QString Conjuntos = QStringLiteral(AMADORES);
const char *const Inicio = "2024-04-09T12:00:00Z";

// Argument positions matter here: later tests overwrite index 4 (the --tle value) and index 6 (the
// --start value) in place. New fixed arguments belong at the end of the list; extras follow --json
// and leave those indices alone.
QStringList pedido(std::initializer_list<const char *> extras)
{
    QStringList argumentos{"--passes", "--locator", "GG66rm", "--tle", Conjuntos, "--start", Inicio, "--json"};
    for (const char *extra : extras)
        argumentos << QString::fromUtf8(extra);
    return argumentos;
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. Output that does
// not parse is recorded as a failure and yields an empty object, so the caller's lookups then find
// nothing instead of crashing.
QJsonObject objeto(const Saida &saida)
{
    QJsonParseError erro;
    const QJsonDocument documento = QJsonDocument::fromJson(saida.bytes, &erro);
    EXPECT_EQ(erro.error, QJsonParseError::NoError) << erro.errorString().toStdString();
    return documento.object();
}

// The model's passes of every set in the file over GG66rm in the 24 hours.
std::vector<Instante> aosDoModelo()
{
    QFile arquivo(Conjuntos);
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray texto = arquivo.readAll();
    const Observador observador(estacaoDoLocator("GG66rm"));
    const Instante inicio = leInstante(Inicio);
    std::vector<Instante> aos;
    for (const ConjuntoLido &lido : leConjuntos(std::string_view(texto.constData(), std::size_t(texto.size())))) {
        const ResultadoPassagens r = passagens(*lido.sgp4, observador, inicio, inicio + std::chrono::hours(24));
        for (const Passagem &p : r.passagens)
            aos.push_back(p.aos.instante);
    }
    std::sort(aos.begin(), aos.end());
    return aos;
}

TEST(DownlinkCalcPassagens, AsDoModeloEmOrdemDeAos)
{
    const Saida saida = executa(pedido({}));
    ASSERT_EQ(saida.status, 0) << saida.erro.toStdString();
    const QJsonArray lista = objeto(saida)["passagens"].toArray();
    const std::vector<Instante> esperado = aosDoModelo();
    // Must stop the test on a mismatch, since the loop indexes esperado by positions in lista.
    ASSERT_EQ(std::size_t(lista.size()), esperado.size());
    for (qsizetype i = 0; i < lista.size(); ++i)
        EXPECT_EQ(lista[i].toObject()["aos"].toObject()["instante"].toString().toStdString(),
                  escreveInstante(esperado[std::size_t(i)]));
}

// A batch line carries the sets inline, as a script that fetched them has
// them; its passes are those of the same sets read from a file.
TEST(DownlinkCalcPassagens, LoteComOsConjuntosNaLinha)
{
    QFile arquivo(Conjuntos);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QJsonObject linha{
        {"passes", true}, {"locator", "GG66rm"}, {"start", Inicio}, {"tle", QString::fromUtf8(arquivo.readAll())}};
    // Compact form keeps the request on one line: line breaks inside the sets become \n escapes in
    // the JSON string, and the only real newline is the one appended to end the batch line.
    const Saida lote =
        executa({"--batch"}, QStringLiteral("C"), QJsonDocument(linha).toJson(QJsonDocument::Compact) + "\n");
    ASSERT_EQ(lote.status, 0) << lote.erro.toStdString();
    EXPECT_EQ(objeto(lote)["passagens"], objeto(executa(pedido({})))["passagens"]);
}

// The same sets as CelesTrak's OMM CSV, written from the TLE's values: the
// same passes, to the second.
TEST(DownlinkCalcPassagens, OsMesmosConjuntosEmOmmCsv)
{
    QStringList argumentos = pedido({"--hours", "6"});
    const Saida doTle = executa(argumentos);
    argumentos[4] = QStringLiteral(PASTA_DOS_TESTES "/amateur.csv");
    const Saida doCsv = executa(argumentos);
    ASSERT_EQ(doCsv.status, 0) << doCsv.erro.toStdString();
    const QJsonArray esperadas = objeto(doTle)["passagens"].toArray();
    const QJsonArray obtidas = objeto(doCsv)["passagens"].toArray();
    ASSERT_FALSE(esperadas.isEmpty());
    ASSERT_EQ(obtidas.size(), esperadas.size());
    for (qsizetype i = 0; i < esperadas.size(); ++i) {
        const QJsonObject esperada = esperadas[i].toObject();
        const QJsonObject obtida = obtidas[i].toObject();
        EXPECT_EQ(obtida["satelite"], esperada["satelite"]);
        for (const char *momento : {"aos", "tca", "los"})
            EXPECT_EQ(obtida[momento].toObject()["instante"], esperada[momento].toObject()["instante"]) << momento;
    }
}

// The sets' file as amateur.txt holds it.
QByteArray textoDosConjuntos()
{
    QFile arquivo(Conjuntos);
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
    return arquivo.readAll();
}

// amateur.txt as an editor saves it in UTF-16, with its byte order mark.
QByteArray emUtf16()
{
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    return utf16(QString::fromUtf8(textoDosConjuntos()));
}

// A file that is no element sets, on the standard input: refused as a
// whole, as a bad option is.
struct CasoDeArquivoRecusado {
    const char *nome;
    QByteArray (*texto)();
    const char *mensagem;
};

class DownlinkCalcPassagensArquivoRecusado : public testing::TestWithParam<CasoDeArquivoRecusado> {};

TEST_P(DownlinkCalcPassagensArquivoRecusado, SaiCom2DizendoPorque)
{
    QStringList argumentos = pedido({});
    argumentos[4] = QStringLiteral("-");
    const Saida saida = executa(argumentos, QStringLiteral("C"), GetParam().texto());
    EXPECT_EQ(saida.status, 2);
    EXPECT_TRUE(saida.saida.isEmpty());
    EXPECT_EQ(saida.erro.trimmed(), QStringLiteral("downlink-calc: --tle: ") + QString::fromUtf8(GetParam().mensagem));
}

const CasoDeArquivoRecusado CasosDeArquivoRecusado[] = {
    {"pagina_html", [] { return QByteArray("<!DOCTYPE html>\n<html><body>No GP data found</body></html>\n"); },
     "o arquivo é uma página HTML, não elementos orbitais."},
    // Read as bytes, it was as many refused sets as lines, and a name with a
    // NUL cut the text report there.
    {"utf16", emUtf16, "o arquivo está em UTF-16; os elementos orbitais se leem em texto UTF-8 ou ASCII."},
};
INSTANTIATE_TEST_SUITE_P(Tabela, DownlinkCalcPassagensArquivoRecusado, testing::ValuesIn(CasosDeArquivoRecusado),
                         [](const testing::TestParamInfo<CasoDeArquivoRecusado> &caso) {
                             return std::string(caso.param.nome);
                         });

// A name or a message holding control characters: the text report lists
// every pass the JSON lists, each control character as U+FFFD, so that
// none ends the output (NUL) or acts on the terminal (escape sequences,
// TAB, CR).
struct CasoDeControle {
    const char *nome;
    std::string de;    // in amateur.txt, its first set
    std::string para;  // what replaces it
    const char *linha; // how the report's line of the first set starts
};

class DownlinkCalcPassagensControle : public testing::TestWithParam<CasoDeControle> {};

// The entries of the JSON with a pass, not an error.
qsizetype passagensDoJson(const Saida &saida)
{
    const QJsonArray lista = objeto(saida)["passagens"].toArray();
    return std::count_if(lista.begin(), lista.end(), [](const QJsonValue &p) { return p["erro"].isNull(); });
}

TEST_P(DownlinkCalcPassagensControle, TextoComTodasAsPassagensEControlesComoFffd)
{
    QByteArray texto = textoDosConjuntos();
    texto.replace(QByteArray::fromStdString(GetParam().de), QByteArray::fromStdString(GetParam().para));
    QStringList argumentos = pedido({});
    argumentos[4] = QStringLiteral("-");
    const Saida json = executa(argumentos, QStringLiteral("C"), texto);
    argumentos.removeLast();
    const Saida relatorio = executa(argumentos, QStringLiteral("C"), texto);
    EXPECT_EQ(relatorio.status, json.status) << relatorio.erro.toStdString();
    EXPECT_EQ(relatorio.saida.count(QStringLiteral("\n   descida: ")), passagensDoJson(json));
    EXPECT_TRUE(relatorio.saida.contains(QStringLiteral("\n") + QString::fromUtf8(GetParam().linha)))
        << relatorio.bytes.toStdString();
    EXPECT_FALSE(std::any_of(relatorio.saida.begin(), relatorio.saida.end(), [](QChar c) {
        return c != QLatin1Char('\n') && c.category() == QChar::Other_Control;
    })) << relatorio.bytes.toStdString();
}

const CasoDeControle CasosDeControle[] = {
    {"nul_no_nome", "ESTACAO-1", std::string("AAA\0B", 5), "AAA\uFFFDB  2024-04-"},
    {"escapes_no_nome", "ESTACAO-1", "A\x1b]0;T\x07\x1b[2JB", "A\uFFFD]0;T\uFFFD\uFFFD[2JB  2024-04-"},
    {"tab_e_cr_no_nome", "ESTACAO-1", "B\tC\rD", "B\uFFFDC\uFFFDD  2024-04-"},
    {"c1_no_nome", "ESTACAO-1",
     "E\xC2\x9B"
     "2JF",
     "E\uFFFD2JF  2024-04-"},
    // The same digit sum: the checksum holds and the catalogue number is
    // what is refused, quoted in the message.
    {"escape_na_mensagem", "1 90000U", "1 \x1b[9J U",
     "ESTACAO-1  erro: TLE, linha 1: o número de catálogo nas colunas 3–7, \uFFFD[9J, não se lê"},
};
INSTANTIATE_TEST_SUITE_P(Tabela, DownlinkCalcPassagensControle, testing::ValuesIn(CasosDeControle),
                         [](const testing::TestParamInfo<CasoDeControle> &caso) {
                             return std::string(caso.param.nome);
                         });

TEST(DownlinkCalcPassagens, ChavesDoJsonComPercurso)
{
    const Saida saida = executa(pedido({"--track", "--hours", "3", "--mode", "ft8"}));
    ASSERT_EQ(saida.status, 0) << saida.erro.toStdString();
    const QJsonObject raiz = objeto(saida);
    EXPECT_EQ(chaves(raiz["estacao"].toObject()), conjunto({"latitude", "longitude", "altitude", "locator"}));
    const QJsonObject primeira = raiz["passagens"].toArray().first().toObject();
    EXPECT_EQ(chaves(primeira),
              conjunto({"satelite", "catalogo", "designador", "aos", "tca", "los", "duracao", "sempreVisivel",
                        "emCurso", "transmissor", "copia", "semCriterio", "naSombra", "iluminacao", "erro", "pontos"}));
    EXPECT_EQ(chaves(primeira["tca"].toObject()),
              conjunto({"instante", "azimute", "elevacao", "distancia", "sinal", "relacaoSinalRuido", "doppler"}));
    // The main radio's: no transmitter of its own.
    EXPECT_TRUE(primeira["transmissor"].isNull());
    EXPECT_EQ(chaves(primeira["copia"].toObject()),
              conjunto({"de", "ate", "elevacaoInicial", "elevacaoFinal", "duracao", "margemMaxima"}));
    EXPECT_EQ(chaves(primeira["iluminacao"].toObject()), conjunto({"aos", "tca", "los", "trechos"}));
    EXPECT_EQ(chaves(primeira["pontos"].toArray().first().toObject()),
              conjunto({"instante", "azimute", "elevacao", "distancia", "taxaDistancia", "atenuacao", "sinal",
                        "microvolts", "sMeter", "relacaoSinalRuido", "cn0", "doppler", "frequencia"}));
}

// A set the reader refuses is that satellite's error; the others are listed.
TEST(DownlinkCalcPassagens, ConjuntoRecusadoNaSuaEntrada)
{
    QFile arquivo(Conjuntos);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    QByteArray texto = arquivo.readAll();
    texto.replace("0005000  90.0000 270.0000 15.50000000    19", "0005000  90.0000 270.0000 15.50000000    18");
    QStringList argumentos = pedido({});
    argumentos[4] = QStringLiteral("-");
    const Saida saida = executa(argumentos, QStringLiteral("C"), texto);
    EXPECT_EQ(saida.status, 1);
    const QJsonArray lista = objeto(saida)["passagens"].toArray();
    ASSERT_GT(lista.size(), 1);
    const QJsonObject recusado = lista.first().toObject();
    EXPECT_EQ(recusado["satelite"].toString(), QStringLiteral("ESTACAO-1"));
    EXPECT_TRUE(recusado["erro"].toString().contains(QStringLiteral("verificação")));
    EXPECT_TRUE(recusado["catalogo"].isNull());
    EXPECT_TRUE(recusado["designador"].isNull());
    EXPECT_TRUE(lista[1].toObject()["erro"].isNull());
    EXPECT_GE(lista[1].toObject()["catalogo"].toInteger(), 90000);
    EXPECT_TRUE(lista[1].toObject()["designador"].toString().startsWith(QStringLiteral("2024-001")));
}

TEST(DownlinkCalcPassagens, ConjuntoAntigoAvisaSemFalhar)
{
    QStringList argumentos = pedido({"--hours", "1"});
    // Fifty-three days before 1 June is 9 April, the day of Inicio, so the same sets that are
    // fresh in the other tests are old here.
    argumentos[6] = QStringLiteral("2024-06-01T00:00:00Z");
    const Saida saida = executa(argumentos);
    EXPECT_EQ(saida.status, 0);
    EXPECT_TRUE(saida.erro.contains(QStringLiteral("aviso: ESTACAO-1: a época do conjunto fica a 53 dias")))
        << saida.erro.toStdString();
}

Instante instanteDe(const QJsonValue &valor)
{
    return leInstante(valor.toString().toStdString());
}

double segundosEntre(const QJsonValue &a, const QJsonValue &b)
{
    return std::chrono::duration<double>(instanteDe(a) - instanteDe(b)).count();
}

// A pass under way at the start was listed from the start, for what was
// left of it. It is the pass found from before it rose, "emCurso", copied
// from the start on; the passes after the start are not under way.
TEST(DownlinkCalcPassagens, PassagemEmCursoNoInicioEraCortada)
{
    const QJsonArray doInicio = objeto(executa(pedido({"--hours", "2"})))["passagens"].toArray();
    QStringList antes = pedido({"--hours", "3"});
    antes[6] = QStringLiteral("2024-04-09T11:00:00Z");
    const QJsonArray deAntes = objeto(executa(antes))["passagens"].toArray();
    ASSERT_GT(doInicio.size(), 1);
    const QJsonObject emCurso = doInicio.first().toObject();
    EXPECT_TRUE(emCurso["emCurso"].toBool());
    EXPECT_LT(instanteDe(emCurso["aos"]["instante"]), leInstante(Inicio));
    EXPECT_EQ(emCurso["copia"]["de"].toString(), QString::fromUtf8(Inicio));
    const auto mesma = std::find_if(deAntes.begin(), deAntes.end(), [&](const QJsonValue &p) {
        return p["satelite"] == emCurso["satelite"]
            && std::fabs(segundosEntre(p["tca"]["instante"], emCurso["tca"]["instante"])) < 0.02;
    });
    ASSERT_NE(mesma, deAntes.end());
    const QJsonObject inteira = (*mesma).toObject();
    EXPECT_FALSE(inteira["emCurso"].toBool());
    for (const char *momento : {"aos", "tca", "los"}) {
        EXPECT_LT(std::fabs(segundosEntre(inteira[momento]["instante"], emCurso[momento]["instante"])), 0.02)
            << momento;
        EXPECT_NEAR(inteira[momento]["azimute"].toDouble(), emCurso[momento]["azimute"].toDouble(), 0.05) << momento;
    }
    EXPECT_NEAR(inteira["tca"]["elevacao"].toDouble(), emCurso["tca"]["elevacao"].toDouble(), 0.01);
    for (qsizetype i = 1; i < doInicio.size(); ++i) {
        EXPECT_FALSE(doInicio[i]["emCurso"].toBool()) << i;
        EXPECT_GE(instanteDe(doInicio[i]["aos"]["instante"]), leInstante(Inicio)) << i;
    }
}

// Sets 3265 days from their epoch gave passes to the second, with a warning
// only: each is refused with its entry's error, as a set that does not
// propagate (exit status 1), and no warning says its prediction loses
// precision.
TEST(DownlinkCalcPassagens, ConjuntoDe3265DiasDavaPassagensAoSegundo)
{
    QStringList argumentos = pedido({});
    argumentos[6] = QStringLiteral("2033-03-18T12:00:00Z");
    const Saida json = executa(argumentos);
    EXPECT_EQ(json.status, 1);
    EXPECT_FALSE(json.erro.contains(QStringLiteral("aviso"))) << json.erro.toStdString();
    const QJsonArray lista = objeto(json)["passagens"].toArray();
    EXPECT_EQ(lista.size(), 5);
    const QString recusa = QStringLiteral(
        "conjunto de 3266 dias: a mais de um ano (365 dias) da época o SGP4 não prevê passagens; use um conjunto "
        "recente");
    for (const QJsonValue &entrada : lista) {
        EXPECT_EQ(entrada["erro"].toString(), recusa);
        EXPECT_FALSE(entrada["catalogo"].isNull());
    }
    argumentos.removeLast(); // --json
    const Saida texto = executa(argumentos);
    EXPECT_EQ(texto.status, 1);
    EXPECT_EQ(texto.saida.count(QStringLiteral("  erro: ") + recusa + QLatin1Char('\n')), 5)
        << texto.saida.toStdString();
}

// "--start 2026-05-01T00:00:00,5Z" was refused for a missing Z: ISO 8601's
// decimal comma reads as the point does.
TEST(DownlinkCalcPassagens, InicioComVirgulaDecimal)
{
    QStringList argumentos = pedido({"--hours", "1"});
    argumentos[6] = QStringLiteral("2024-04-09T12:00:00,5Z");
    const Saida saida = executa(argumentos);
    ASSERT_EQ(saida.status, 0) << saida.erro.toStdString();
    EXPECT_EQ(objeto(saida)["inicio"].toString(), QStringLiteral("2024-04-09T12:00:00.500Z"));
}

// A set of a satellite that re-entered (22312 of SGP4's verification set,
// whose eccentricity gives way 494 minutes after its epoch) said only "a
// excentricidade média saiu do intervalo de 0 a 1".
TEST(DownlinkCalcPassagens, ConjuntoDecaidoDizQueOSateliteReentrou)
{
    const QByteArray decaido = "1 22312U 93002D   06094.46235912  .99999999  81888-5  49949-3 0  3953\n"
                               "2 22312  62.1486  77.4698 0308723 267.9229  88.7392 15.95744531 98783\n";
    const Saida saida = executa({"--passes", "--locator", "GG66rm", "--tle", "-", "--start", "2006-04-04T12:00:00Z"},
                                QStringLiteral("C"), decaido);
    EXPECT_EQ(saida.status, 1);
    EXPECT_TRUE(saida.saida.contains(QStringLiteral("22312  erro: o satélite reentrou (ou o conjunto decaiu): a "
                                                    "excentricidade média saiu do intervalo de 0 a 1\n")))
        << saida.saida.toStdString();
}

// The text report with its track, byte for byte as the command wrote it
// before its track came from the agenda (the frequency to tune since from
// the frequency as typed, to the Hz, a line below each pass with its
// downlink and sunlight, and the pass under way at the start listed whole,
// from its AOS, "em curso", its copy from the start): at the default step,
// from the kept samples, and
// at another, propagated again. The local time is the time zone's, with
// its offset.
struct CasoDoPercurso {
    const char *nome;
    const char *fuso; // TZ
    std::vector<const char *> argumentos;
    const char *arquivo; // in tests/cli
};

class DownlinkCalcPassagensPercurso : public testing::TestWithParam<CasoDoPercurso> {};

TEST_P(DownlinkCalcPassagensPercurso, TextoComoAntes)
{
    const CasoDoPercurso &c = GetParam();
    QStringList argumentos{"--passes", "--locator", "GG66rm", "--tle", Conjuntos, "--start", Inicio, "--track"};
    for (const char *argumento : c.argumentos)
        argumentos << QString::fromUtf8(argumento);
    const QByteArray fuso = qgetenv("TZ");
    const bool tinhaFuso = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", c.fuso);
    const Saida saida = executa(argumentos);
    if (tinhaFuso)
        qputenv("TZ", fuso);
    else
        qunsetenv("TZ");
    QFile esperado(QStringLiteral(PASTA_DOS_TESTES "/") + QString::fromUtf8(c.arquivo));
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly));
    ASSERT_EQ(saida.status, 0) << saida.erro.toStdString();
    EXPECT_EQ(saida.bytes.toStdString(), esperado.readAll().toStdString());
}

const CasoDoPercurso CasosDoPercurso[] = {
    {"passo_padrao", "NST3:30NDT,M3.2.0,M11.1.0", {"--hours", "1", "--separator", ","}, "passagens_percurso.txt"},
    {"passo_de_45_s", "IST-5:30", {"--hours", "6", "--step", "45"}, "passagens_passo_45.txt"},
};
INSTANTIATE_TEST_SUITE_P(Tabela, DownlinkCalcPassagensPercurso, testing::ValuesIn(CasosDoPercurso),
                         [](const testing::TestParamInfo<CasoDoPercurso> &caso) {
                             return std::string(caso.param.nome);
                         });

// The night a clock is put back, a pass across the change read "cópia de
// 03:55:09 a 03:05:56" and its steps went from 03:59:09 to 03:00:32 with no
// offset: each time of such a pass now carries its own. Helsinki goes back
// an hour at 2026-10-25T01:00Z, Lord Howe half an hour at
// 2026-04-04T15:00Z; each file holds a set whose pass is under way then.
struct CasoDaTrocaDeHora {
    const char *nome;
    const char *fuso; // TZ
    const char *locator;
    const char *arquivo; // in tests/cli
    const char *inicio;
    const char *copia;
    std::vector<const char *> passos; // the steps' times
};

class DownlinkCalcPassagensTrocaDeHora : public testing::TestWithParam<CasoDaTrocaDeHora> {};

TEST_P(DownlinkCalcPassagensTrocaDeHora, CopiaEPassosDeTrasParaDianteSemDeslocamento)
{
    const CasoDaTrocaDeHora &c = GetParam();
    QProcessEnvironment fuso;
    fuso.insert(QStringLiteral("TZ"), QString::fromUtf8(c.fuso));
    const Saida saida = executa({"--passes", "--locator", c.locator, "--tle",
                                 QStringLiteral(PASTA_DOS_TESTES "/") + QString::fromUtf8(c.arquivo), "--start",
                                 c.inicio, "--hours", "1", "--mode", "fm", "--track", "--step", "120"},
                                QStringLiteral("C"), {}, {}, fuso);
    ASSERT_EQ(saida.status, 0) << saida.erro.toStdString();
    const QStringList linhas = saida.saida.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(linhas.size(), 4) << saida.saida.toStdString();
    EXPECT_TRUE(linhas[2].contains(QStringLiteral("  ") + QString::fromUtf8(c.copia) + QStringLiteral("  ")))
        << linhas[2].toStdString();
    QStringList passos;
    for (qsizetype i = 4; i < linhas.size(); ++i)
        passos << linhas[i].mid(3).section(QStringLiteral("  "), 0, 0);
    QStringList esperados;
    for (const char *hora : c.passos)
        esperados << QString::fromUtf8(hora);
    EXPECT_EQ(passos, esperados);
}

const CasoDaTrocaDeHora CasosDaTrocaDeHora[] = {
    {"helsinque_uma_hora",
     "Europe/Helsinki",
     "KP20le",
     "troca_de_hora_helsinque.txt",
     "2026-10-25T00:30:00Z",
     "cópia de 03:55:09 +03:00 a 03:05:56 +02:00",
     {"03:55:09 +03:00", "03:57:09 +03:00", "03:59:09 +03:00", "03:00:32 +02:00", "03:01:09 +02:00", "03:03:09 +02:00",
      "03:05:09 +02:00", "03:05:56 +02:00"}},
    {"lord_howe_meia_hora",
     "Australia/Lord_Howe",
     "QF98mk",
     "troca_de_hora_lord_howe.txt",
     "2026-04-04T14:30:00Z",
     "cópia de 01:56:36 +11:00 a 01:37:36 +10:30",
     {"01:56:36 +11:00", "01:58:36 +11:00", "01:30:36 +10:30", "01:32:09 +10:30", "01:32:36 +10:30", "01:34:36 +10:30",
      "01:36:36 +10:30", "01:37:36 +10:30"}},
};
INSTANTIATE_TEST_SUITE_P(Tabela, DownlinkCalcPassagensTrocaDeHora, testing::ValuesIn(CasosDaTrocaDeHora),
                         [](const testing::TestParamInfo<CasoDaTrocaDeHora> &caso) {
                             return std::string(caso.param.nome);
                         });

// Through the system clock's nanoseconds a start before 1677-09-21 or after
// 2262-04-11 came back as another date ("9999-12-31T23:00:00Z" as
// "1816-03-29T23:00:00Z"), exit 0: the interval is now the one given, on
// the command line and in a batch line.
class DownlinkCalcPassagensInicioForaDe1677a2262 : public testing::TestWithParam<const char *> {};

TEST_P(DownlinkCalcPassagensInicioForaDe1677a2262, DavaVoltaAOutraData)
{
    const QString inicio = QString::fromUtf8(GetParam());
    const QString fim = QString::fromStdString(escreveInstante(leInstante(GetParam()) + std::chrono::hours(1)));
    QStringList argumentos = pedido({"--hours", "1"});
    argumentos[6] = inicio;
    const QJsonObject linha{
        {"passes", true}, {"locator", "GG66rm"}, {"tle", Conjuntos}, {"start", inicio}, {"hours", 1}};
    for (const Saida &saida :
         {executa(argumentos),
          executa({"--batch"}, QStringLiteral("C"), QJsonDocument(linha).toJson(QJsonDocument::Compact) + "\n")}) {
        EXPECT_NE(saida.status, 2) << saida.erro.toStdString();
        const QJsonObject relatorio = objeto(saida);
        EXPECT_EQ(relatorio["inicio"].toString(), inicio);
        EXPECT_EQ(relatorio["fim"].toString(), fim);
    }
}

INSTANTIATE_TEST_SUITE_P(Tabela, DownlinkCalcPassagensInicioForaDe1677a2262,
                         testing::Values("0000-01-01T00:00:00Z", "1677-09-21T00:12:43Z", "2262-04-11T23:47:17Z",
                                         "9999-12-31T22:59:59Z"),
                         [](const testing::TestParamInfo<const char *> &caso) {
                             return "caso_" + std::to_string(caso.index);
                         });

// An interval that would end past 9999 is refused in a batch line as on the
// command line: that line's error, and the next one computes.
TEST(DownlinkCalcPassagens, LinhaDoLoteComFimDepoisDoAno9999)
{
    QJsonObject linha{{"passes", true}, {"locator", "GG66rm"}, {"tle", Conjuntos}, {"start", "9999-12-31T23:00:00Z"}};
    QByteArray entrada = QJsonDocument(linha).toJson(QJsonDocument::Compact) + "\n";
    linha["start"] = Inicio;
    entrada += QJsonDocument(linha).toJson(QJsonDocument::Compact) + "\n";
    const Saida saida = executa({"--batch"}, QStringLiteral("C"), entrada);
    const QList<QByteArray> linhas = saida.bytes.split('\n');
    ASSERT_EQ(linhas.size(), 3) << saida.saida.toStdString();
    const QJsonObject erro = QJsonDocument::fromJson(linhas[0]).object();
    EXPECT_EQ(erro["linha"].toInt(), 1);
    EXPECT_TRUE(erro["erro"].toString().startsWith(QStringLiteral("--start: "))) << linhas[0].toStdString();
    EXPECT_TRUE(erro["erro"].toString().contains(QStringLiteral("de 0000 a 9999"))) << linhas[0].toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(linhas[1]).object()["inicio"].toString(), QString::fromUtf8(Inicio));
}

// The amateur sets with the four kinds of deep space, a set the reader
// refuses (line 1's checksum) and one that falls within the day: the
// threads meet sets of every cost and outcome.
QByteArray conjuntosDeTodoTipo()
{
    QFile arquivo(Conjuntos);
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
    return arquivo.readAll()
        + "MOLNIYA-1\n"
          "1 90021U 24001V   24100.50000000  .00000100  00000-0  10000-4 0  9997\n"
          "2 90021  62.0000  80.0000 7200000 270.0000  10.0000  2.00600000    18\n"
          "RECUSADO\n"
          "1 90099U 24001A   24100.50000000  .00000100  00000-0  18000-3 0  9991\n"
          "2 90099  50.2400 200.0000 0005000  90.0000 270.0000 15.50000000    19\n"
          "GEO-1\n"
          "1 90022U 24001W   24100.50000000  .00000100  00000-0  00000-0 0  9993\n"
          "2 90022   0.1000  90.0000 0002000   0.0000 300.0000  1.00270000    11\n"
          "DECAI\n"
          "1 99005U 24001B   24100.50000000  .00010000  00000-0  50000-1 0  9999\n"
          "2 99005  51.6400 200.0000 0005000  90.0000 270.0000 16.00000000 10004\n"
          "NAVEGACAO-1\n"
          "1 90023U 24001X   24100.50000000  .00000100  00000-0  00000-0 0  9994\n"
          "2 90023  53.6000  10.0000 0100000  40.0000 100.0000  2.00560000    11\n"
          "TRANSFERENCIA-1\n"
          "1 90024U 24001Y   24100.50000000  .00000100  00000-0  10000-3 0  9999\n"
          "2 90024  25.6000 150.0000 7300000 180.0000  30.0000  2.25000000    18\n";
}

struct CasoDasLinhas {
    const char *nome;
    std::vector<const char *> argumentos; // after the station, the file and --threads
    const char *mostra;                   // in the report or the warnings
};

class DownlinkCalcPassagensLinhas : public testing::TestWithParam<CasoDasLinhas> {};

// The sets are worked out on a pool of threads, each set ending when it
// ends; the report, the warnings and the status are those of one thread,
// byte for byte.
TEST_P(DownlinkCalcPassagensLinhas, MuitasDaoOsBytesDeUma)
{
    const QByteArray texto = conjuntosDeTodoTipo();
    const auto roda = [&](const char *linhas) {
        QStringList argumentos{"--passes", "--locator", "GG66rm", "--tle", "-", "--threads", linhas};
        for (const char *argumento : GetParam().argumentos)
            argumentos << QString::fromUtf8(argumento);
        return executa(argumentos, QStringLiteral("C"), texto);
    };
    const Saida uma = roda("1");
    ASSERT_EQ(uma.status, 1) << uma.erro.toStdString(); // the refused and the decaying sets, or the error
    ASSERT_TRUE((uma.saida + uma.erro).contains(QString::fromUtf8(GetParam().mostra)));
    for (const char *muitas : {"2", "7"}) {
        const Saida outra = roda(muitas);
        EXPECT_EQ(outra.status, uma.status) << muitas;
        EXPECT_EQ(outra.bytes, uma.bytes) << muitas;
        EXPECT_EQ(outra.erro, uma.erro) << muitas;
    }
}

const CasoDasLinhas CasosDasLinhas[] = {
    {"texto", {"--start", Inicio}, "MOLNIYA-1"},
    {"json_de_dois_dias", {"--start", Inicio, "--hours", "48", "--json"}, "TRANSFERENCIA-1"},
    {"json_com_percurso", {"--start", Inicio, "--track", "--step", "60", "--json"}, "\"pontos\""},
    {"texto_com_percurso", {"--start", Inicio, "--hours", "6", "--track"}, "RECUSADO  erro"},
    {"conjuntos_antigos_avisados", {"--start", "2024-06-01T00:00:00Z", "--hours", "6"}, "53 dias"},
    {"erro_aritmetico", {"--start", Inicio, "--frequency", "0", "--json"}, "Floating point division by zero"},
};
INSTANTIATE_TEST_SUITE_P(Tabela, DownlinkCalcPassagensLinhas, testing::ValuesIn(CasosDasLinhas),
                         [](const testing::TestParamInfo<CasoDasLinhas> &caso) {
                             return std::string(caso.param.nome);
                         });

// Each entry waits in a temporary file of TMPDIR, which the run leaves
// empty; with no such folder the command says so. A batch line, held in
// memory whole, needs none, and takes its threads as a key.
TEST(DownlinkCalcPassagens, PastaTemporariaDeixadaVaziaOuDitaAusente)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QProcessEnvironment temporaria;
    temporaria.insert(QStringLiteral("TMPDIR"), pasta.path());
    EXPECT_EQ(executa(pedido({}), QStringLiteral("C"), {}, {}, temporaria).status, 0);
    EXPECT_TRUE(QDir(pasta.path()).isEmpty());

    QProcessEnvironment ausente;
    const QString semPasta = pasta.path() + QStringLiteral("/ausente");
    ausente.insert(QStringLiteral("TMPDIR"), semPasta);
    const Saida saida = executa(pedido({}), QStringLiteral("C"), {}, {}, ausente);
    EXPECT_EQ(saida.status, 2);
    EXPECT_TRUE(saida.saida.isEmpty());
    EXPECT_EQ(saida.erro,
              QStringLiteral("downlink-calc: não foi possível guardar as passagens num arquivo temporário em '")
                  + semPasta + QStringLiteral("': o arquivo não existe.\n"));

    const QJsonObject linha{
        {"passes", true}, {"locator", "GG66rm"}, {"tle", Conjuntos}, {"start", Inicio}, {"threads", 3}};
    const Saida lote =
        executa({"--batch"}, QStringLiteral("C"), QJsonDocument(linha).toJson(QJsonDocument::Compact), {}, ausente);
    EXPECT_EQ(lote.status, 0);
    EXPECT_EQ(QJsonDocument::fromJson(lote.bytes).object()["passagens"],
              objeto(executa(pedido({"--threads", "1"})))["passagens"]);
}

TEST(DownlinkCalcPassagens, ThreadsSoComPasses)
{
    const Saida saida = executa({"--threads", "2"});
    EXPECT_EQ(saida.status, 2);
    EXPECT_EQ(saida.erro.toStdString(),
              "downlink-calc: --threads só vale com --passes.\nTente 'downlink-calc --help' para mais informações.\n");
}

struct CasoRuim {
    // Becomes part of the test name, so it must be unique and use only letters, digits and
    // underscores.
    const char *nome;
    std::vector<const char *> argumentos; // after --passes --tle FILE
    const char *opcao;                    // named in the message
};

class DownlinkCalcPassagensRecusa : public testing::TestWithParam<CasoRuim> {};

TEST_P(DownlinkCalcPassagensRecusa, SaiCom2NomeandoAOpcao)
{
    // Built without pedido, which would always supply a valid station; each case brings its own,
    // or none.
    QStringList argumentos{"--passes", "--tle", Conjuntos};
    for (const char *argumento : GetParam().argumentos)
        argumentos << QString::fromUtf8(argumento);
    const Saida saida = executa(argumentos);
    EXPECT_EQ(saida.status, 2);
    // A refused request must leave standard output empty, so a script never receives partial JSON.
    EXPECT_TRUE(saida.saida.isEmpty());
    EXPECT_TRUE(saida.erro.startsWith(QStringLiteral("downlink-calc: ") + QString::fromUtf8(GetParam().opcao)))
        << saida.erro.toStdString();
}

const CasoRuim CasosRuins[] = {
    {"locator_ilegivel", {"--locator", "ZZ99"}, "--locator"},
    {"posicao_ilegivel", {"--station", "23.5;46"}, "--station"},
    {"latitude_alem_de_90", {"--station=-90.5,10"}, "--station"},
    {"instante_ilegivel", {"--locator", "GG66", "--start", "2024-04-09 12:00"}, "--start"},
    {"instante_com_fracao_ruim", {"--locator", "GG66", "--start", "2024-04-09T12:00:00;5Z"}, "--start"},
    {"fim_depois_do_ano_9999", {"--locator", "GG66", "--start", "9999-12-31T23:00:00Z"}, "--start"},
    {"horas_zero", {"--locator", "GG66", "--hours", "0"}, "--hours"},
    {"horas_demais", {"--locator", "GG66", "--hours", "241"}, "--hours"},
    {"passo_zero", {"--locator", "GG66", "--step", "0"}, "--step"},
    {"passo_negativo", {"--locator", "GG66", "--step=-10"}, "--step"},
    {"modo_desconhecido", {"--locator", "GG66", "--mode", "psk31"}, "--mode"},
    {"cn0_ilegivel", {"--locator", "GG66", "--cn0", "forte"}, "--cn0"},
    {"cn0_negativa", {"--locator", "GG66", "--cn0=-1"}, "--cn0"},
    {"cn0_demais", {"--locator", "GG66", "--cn0", "100.5"}, "--cn0"},
    {"sem_estacao", {}, "--passes"},
    {"nenhuma_thread", {"--locator", "GG66", "--threads", "0"}, "--threads"},
    {"threads_demais", {"--locator", "GG66", "--threads", "65"}, "--threads"},
    {"threads_ilegiveis", {"--locator", "GG66", "--threads", "duas"}, "--threads"},
    {"threads_negativas", {"--locator", "GG66", "--threads=-2"}, "--threads"},
};
INSTANTIATE_TEST_SUITE_P(Tabela, DownlinkCalcPassagensRecusa, testing::ValuesIn(CasosRuins),
                         [](const testing::TestParamInfo<CasoRuim> &caso) { return std::string(caso.param.nome); });

} // namespace

// QProcess wants an application object.
int main(int argc, char **argv)
{
    // Keeps a reference to argc, so both must live until the tests have finished, as they do in
    // main.
    QCoreApplication aplicacao(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
