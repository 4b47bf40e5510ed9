// downlink-calc --passes judging each satellite by its own radio: the
// built-in list's downlinks and SatNOGS's (--transmitters), the choices per
// satellite (--radios), the assumed EIRP, the linear transponders' criterion,
// the station per band and sunlight, run as a script would run it.
// embutidos.txt holds the ISS, SO-50, AO-7 and FO-29 under their catalogue
// numbers; transmissores.json a few SatNOGS records for them and for
// FM-LEO-1 of amateur.txt.
#include "tests/cli/apoio.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// PASTA_DOS_TESTES joins the file name by literal concatenation at compile time, so it has to
// expand to a string literal; a variable would not compile here.
const char *const Embutidos = PASTA_DOS_TESTES "/embutidos.txt";
const char *const Amadores = PASTA_DOS_TESTES "/amateur.txt";
const char *const Transmissores = PASTA_DOS_TESTES "/transmissores.json";

// Builds the argument list shared by the runs with --passes: place, element file and start are
// fixed, so the passes are the same from run to run. The positions matter too, since
// AvisosComONomeLegivel overwrites index 6, the value of --start. Put new fixed options after it,
// not before.
QStringList passagens(const char *tle, const std::vector<const char *> &extras = {})
{
    QStringList argumentos{"--passes", "--locator",           "GG66rm", "--tle", QString::fromUtf8(tle),
                           "--start",  "2024-04-09T12:00:00Z"};
    // Each text is copied into a QString, so the pointers in `extras` need to live only until this
    // function returns. A caller that passes constData() of a QByteArray must therefore keep that
    // array in a named variable.
    for (const char *extra : extras)
        argumentos << QString::fromUtf8(extra);
    return argumentos;
}

// Takes the pass list out of a run's JSON. The status check does not stop the test, and output
// that is not JSON gives an empty array here, so a caller that loops over the result must also
// check that it saw something.
QJsonArray passesDe(const Saida &saida)
{
    EXPECT_EQ(saida.status, 0) << saida.erro.toStdString();
    return QJsonDocument::fromJson(saida.bytes).object()["passagens"].toArray();
}

// Takes `extras` by value because it appends --json; the caller can then reuse its own list for a
// text run.
QJsonArray passes(const char *tle, std::vector<const char *> extras = {})
{
    extras.push_back("--json");
    return passesDe(executa(passagens(tle, extras)));
}

// `texto` in a file of `pasta` named `nome`; its path.
QString arquivo(const QTemporaryDir &pasta, const char *nome, const QByteArray &texto)
{
    // The local QFile closes, and so flushes, when the function returns, which leaves the whole
    // text on disk before the program is started. The file lasts as long as `pasta`, whose
    // destructor removes the directory.
    QFile saida(pasta.filePath(QString::fromUtf8(nome)));
    EXPECT_TRUE(saida.open(QIODevice::WriteOnly));
    saida.write(texto);
    return saida.fileName();
}

// What the report must say of one satellite. For a linear transponder `frequencia` is the centre
// of its passband: AO-7's 145,925–145,975 MHz gives 145950000 Hz.
struct RadioEsperado {
    const char *satelite;
    qint64 frequencia; // Hz
    const char *modo;
    double eirp; // dBm, the built-in list's
    const char *criterio;
};

const RadioEsperado RadiosEmbutidos[] = {
    {"ISS (ZARYA)", 145800000, "FM", 36, "FM (voz)"},
    {"SO-50", 436795000, "FM", 24, "FM (voz)"},
    {"AO-7", 145950000, "USB", 33, "transponder linear, SSB (voz)"},
    {"FO-29", 435850000, "USB", 27, "transponder linear, SSB (voz)"},
};

// With SatNOGS's records or without them, each satellite of the list is
// judged by its built-in downlink, heard by ear before the data ones.
TEST(RadioDeCadaSatelite, OsQuatroPeloSeuDownlinkComOsTransmissoresOuSem)
{
    // One round without SatNOGS's records and one with them, both held to the same table. The
    // first element spells out its type so that the list's element type can be deduced; the plain
    // braces after it are converted to that type.
    for (const std::vector<const char *> &extras : {std::vector<const char *>{}, {"--transmitters", Transmissores}}) {
        const QJsonArray lista = passes(Embutidos, extras);
        ASSERT_FALSE(lista.isEmpty());
        // The names already matched in this round. A satellite with no pass would skip the checks
        // below without failing, so the final count of 4 proves that each row of the table was
        // compared at least once; a set counts repeated passes once.
        QSet<QString> vistos;
        for (const QJsonValue &valor : lista) {
            const QJsonObject passagem = valor.toObject();
            const QString satelite = passagem["satelite"].toString();
            const QJsonObject transmissor = passagem["transmissor"].toObject();
            for (const RadioEsperado &esperado : RadiosEmbutidos) {
                if (satelite != QString::fromUtf8(esperado.satelite))
                    continue;
                vistos.insert(satelite);
                // The transmitter's frequency is in whole hertz and compared exactly as an
                // integer, unlike the one at each tracking step, which is in MHz.
                EXPECT_EQ(transmissor["frequencia"].toInteger(), esperado.frequencia) << esperado.satelite;
                EXPECT_EQ(transmissor["modo"].toString(), QString::fromUtf8(esperado.modo));
                EXPECT_EQ(transmissor["eirp"].toDouble(), esperado.eirp);
                EXPECT_FALSE(transmissor["eirpPresumida"].toBool());
                EXPECT_EQ(transmissor["criterio"].toString(), QString::fromUtf8(esperado.criterio));
            }
        }
        EXPECT_EQ(vistos.size(), 4);
    }
}

// Reduces the passes to their verdicts, in order, so that two runs can be compared as whole
// arrays: the comparison fails on a changed verdict as well as on a pass more or less.
QJsonArray copias(const QJsonArray &lista)
{
    QJsonArray resultado;
    for (const QJsonValue &passagem : lista)
        resultado.append(passagem.toObject()["copia"]);
    return resultado;
}

// The main radio's frequency and EIRP judge only the satellites without a
// downlink of their own.
TEST(RadioDeCadaSatelite, APrincipalSoJulgaQuemNaoTemDownlink)
{
    const std::vector<const char *> outraPrincipal{"--frequency", "1296", "--eirp", "10"};
    // The two checks need each other. Equal verdicts for the built-in satellites would also result
    // if the options were ignored; the different verdicts for amateur.txt, run without
    // transmitters, show that they do take effect.
    EXPECT_EQ(copias(passes(Embutidos, outraPrincipal)), copias(passes(Embutidos)));
    EXPECT_NE(copias(passes(Amadores, outraPrincipal)), copias(passes(Amadores)));
}

// AO-7 transmits only in sunlight: a pass in the Earth's shadow is not
// copiable whatever its budget says, one in sunlight is.
TEST(RadioDeCadaSatelite, Ao7NaSombraNaoECopiavel)
{
    // Counters that make the test fail if the window holds no pass of either kind, since the
    // branches below would then check nothing.
    int naSombra = 0;
    int aoSol = 0;
    for (const QJsonValue &valor : passes(Embutidos)) {
        const QJsonObject passagem = valor.toObject();
        const QJsonObject luz = passagem["iluminacao"].toObject();
        if (passagem["satelite"].toString() != QStringLiteral("AO-7"))
            continue;
        // No sunlit stretch at all means the whole pass is in shadow. A pass lit at just one end
        // matches neither this branch nor the next, and its verdict is not checked.
        if (luz["trechos"].toArray().isEmpty()) {
            ++naSombra;
            EXPECT_TRUE(passagem["naSombra"].toBool());
            EXPECT_TRUE(passagem["copia"].isNull());
        } else if (luz["aos"].toBool() && luz["los"].toBool()) {
            ++aoSol;
            EXPECT_FALSE(passagem["naSombra"].toBool());
            EXPECT_TRUE(passagem["copia"].isObject());
        }
    }
    EXPECT_GT(naSombra, 0);
    EXPECT_GT(aoSol, 0);

    // The expected text shows a margin of 16,9 dB beside "não copiável", so it is the shadow that
    // denies the pass and not the link budget. The comma given to --separator is the decimal mark
    // in these figures.
    const Saida texto = executa(passagens(Embutidos, {"--separator", ","}));
    EXPECT_TRUE(
        texto.saida.contains(QStringLiteral("máx 59,5°  az 29° → 190°  não copiável (na sombra)  margem 16,9 dB\n"
                                            "   descida: 145,925–145,975 MHz transponder linear, SSB (voz), "
                                            "33,0 dBm  na sombra\n")))
        << texto.saida.toStdString();
}

// Which downlink, threshold and EIRP a satellite is judged by, as the
// options choose them.
struct CasoDoCriterio {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores, as GoogleTest requires.
    const char *nome;
    const char *tle;
    // Null stands for no choice; the test then writes "{}", so --radios is given in each case and
    // an empty object must change nothing.
    const char *radios; // the --radios file, or none
    std::vector<const char *> extras;
    const char *satelite;
    const char *uuid;
    const char *criterio;
    double limiar; // dB-Hz, to 0.05
    double eirp;
    // True when the EIRP is the assumed figure, whether the default or that of --assumed-eirp;
    // false when it comes from the built-in list or from the --radios file.
    bool presumida;
    // The text between "descida: " and the two spaces that close the field, with decimal commas.
    const char *descida; // the downlink line of the text report
};

class RadioDeCadaSateliteCriterio : public testing::TestWithParam<CasoDoCriterio> {};

// Runs the same options twice, as text and as JSON, so that the line people read and the fields
// scripts read are checked against one row.
TEST_P(RadioDeCadaSateliteCriterio, DownlinkLimiarEEirp)
{
    const CasoDoCriterio &c = GetParam();
    QTemporaryDir pasta;
    std::vector<const char *> extras = c.extras;
    extras.insert(extras.end(), {"--transmitters", Transmissores, "--hours", "6", "--separator", ","});
    // Kept in a named variable because `extras` stores only the pointer from constData(), and both
    // runs below read it.
    const QByteArray radios = arquivo(pasta, "radios.json", c.radios ? c.radios : "{}").toUtf8();
    extras.insert(extras.end(), {"--radios", radios.constData()});

    const Saida texto = executa(passagens(c.tle, extras));
    // The two spaces at the end are part of the check: without them an expected "30,5 dBm" would
    // also match "30,5 dBm (presumida)".
    EXPECT_TRUE(texto.saida.contains(QStringLiteral("   descida: ") + QString::fromUtf8(c.descida) + "  "))
        << texto.saida.toStdString();
    int vistas = 0;
    for (const QJsonValue &valor : passes(c.tle, extras)) {
        const QJsonObject passagem = valor.toObject();
        if (passagem["satelite"].toString() != QString::fromUtf8(c.satelite))
            continue;
        // The loop skips the file's other satellites, so this count is what shows that the named
        // one had a pass to check.
        ++vistas;
        const QJsonObject transmissor = passagem["transmissor"].toObject();
        EXPECT_EQ(transmissor["uuid"].toString(), QString::fromUtf8(c.uuid));
        EXPECT_EQ(transmissor["criterio"].toString(), QString::fromUtf8(c.criterio));
        EXPECT_NEAR(transmissor["limiar"].toDouble(), c.limiar, 0.05);
        EXPECT_EQ(transmissor["eirp"].toDouble(), c.eirp);
        EXPECT_EQ(transmissor["eirpPresumida"].toBool(), c.presumida);
    }
    EXPECT_GT(vistas, 0);
}

// The rows show the order of precedence. With no choice FM-LEO-1 takes its GMSK downlink; a uuid
// under its catalogue number, 90002, picks the BPSK one. Its EIRP is 27 dBm by default, 20 with
// --assumed-eirp 20, and 30,5 when --radios gives it, even with --assumed-eirp present, and then
// it is no longer marked as presumed. For FO-29 --linear cw lowers the threshold to 19,4 dB-Hz,
// and choosing SatNOGS's beacon changes the downlink but keeps the built-in 27 dBm, still not
// presumed.
const CasoDoCriterio CasosDoCriterio[] = {
    {"gmsk_9600_o_primeiro",
     Amadores,
     nullptr,
     {},
     "FM-LEO-1",
     "Gm9600aLkUqYbWzE5nRj3T",
     "GMSK 9600 Bd",
     53.2,
     27,
     true,
     "437,250 MHz GMSK 9600 Bd, 27,0 dBm (presumida)"},
    {"bpsk_1200_escolhido",
     Amadores,
     R"({"90002": {"downlink": "Bp1200hPsVcXtKdN8mQw4Z"}})",
     {},
     "FM-LEO-1",
     "Bp1200hPsVcXtKdN8mQw4Z",
     "BPSK 1200 Bd",
     40.4,
     27,
     true,
     "437,500 MHz BPSK 1200 Bd, 27,0 dBm (presumida)"},
    {"eirp_presumida_dada",
     Amadores,
     nullptr,
     {"--assumed-eirp", "20"},
     "FM-LEO-1",
     "Gm9600aLkUqYbWzE5nRj3T",
     "GMSK 9600 Bd",
     53.2,
     20,
     true,
     "437,250 MHz GMSK 9600 Bd, 20,0 dBm (presumida)"},
    {"eirp_do_satelite",
     Amadores,
     R"({"90002": {"eirp": 30.5}})",
     {"--assumed-eirp", "20"},
     "FM-LEO-1",
     "Gm9600aLkUqYbWzE5nRj3T",
     "GMSK 9600 Bd",
     53.2,
     30.5,
     false,
     "437,250 MHz GMSK 9600 Bd, 30,5 dBm"},
    {"linear_em_cw",
     Embutidos,
     nullptr,
     {"--linear", "cw"},
     "FO-29",
     "embutido-24278",
     "transponder linear, CW de ouvido",
     19.4,
     27,
     false,
     "435,800–435,900 MHz transponder linear, CW de ouvido, 27,0 dBm"},
    {"farol_do_satnogs_escolhido",
     Embutidos,
     R"({"24278": {"downlink": "J3mGTuUE6RZtHtmwq4uD9s"}})",
     {},
     "FO-29",
     "J3mGTuUE6RZtHtmwq4uD9s",
     "CW de ouvido",
     19.4,
     27,
     false,
     "435,795 MHz CW de ouvido, 27,0 dBm"},
};
INSTANTIATE_TEST_SUITE_P(Tabela, RadioDeCadaSateliteCriterio, testing::ValuesIn(CasosDoCriterio),
                         [](const testing::TestParamInfo<CasoDoCriterio> &caso) {
                             // Names each case after its row in place of GoogleTest's default
                             // index, so a failure or a --gtest_filter stays tied to the row when
                             // the table is reordered.
                             return std::string(caso.param.nome);
                         });

// A mode the threshold table does not know is listed without a verdict;
// with no downlink that has a criterion, the first is judged.
TEST(RadioDeCadaSatelite, ModoSemCriterioNaoEJulgado)
{
    QFile original(QString::fromUtf8(Transmissores));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QTemporaryDir pasta;
    // The quotes are part of the search, so only values that are exactly GMSK or BPSK change. Both
    // must go: with either left, FM-LEO-1 would still have a downlink with a criterion, and that
    // one would be judged.
    const QByteArray transmissores =
        arquivo(pasta, "psk31.json",
                original.readAll().replace("\"GMSK\"", "\"PSK31\"").replace("\"BPSK\"", "\"PSK31\""))
            .toUtf8();
    const std::vector<const char *> extras{"--transmitters", transmissores.constData(), "--hours", "6"};
    const Saida texto = executa(passagens(Amadores, extras));
    // No --separator here, so the decimals come with a point. The downlink stays 437.250 MHz, the
    // one FM-LEO-1 takes by default with its real modes.
    EXPECT_TRUE(texto.saida.contains(QStringLiteral("  sem critério\n   descida: 437.250 MHz PSK31 (sem critério), "
                                                    "27.0 dBm (presumida)  ao sol\n")))
        << texto.saida.toStdString();
    int vistas = 0;
    for (const QJsonValue &valor : passes(Amadores, extras)) {
        const QJsonObject passagem = valor.toObject();
        if (passagem["satelite"].toString() != QStringLiteral("FM-LEO-1"))
            continue;
        ++vistas;
        // The missing verdict has its own flag because `copia` is also null for a pass in shadow.
        // The threshold is null too, not 0, which could be read as a real figure.
        EXPECT_TRUE(passagem["semCriterio"].toBool());
        EXPECT_TRUE(passagem["copia"].isNull());
        EXPECT_TRUE(passagem["transmissor"].toObject()["limiar"].isNull());
        EXPECT_TRUE(passagem["transmissor"].toObject()["criterio"].isNull());
    }
    EXPECT_GT(vistas, 0);
}

// A row of --bands takes the place of the main radio's figures for its
// band only; its keys left out keep the main radio's.
TEST(RadioDeCadaSatelite, ABandaDoDownlinkDaASuaAntena)
{
    // Compares two runs that differ only by the 2m row. The row's gain replaces --gain and is not
    // added to it: 15 in place of 5 raises the signal by 10 dB, where a sum would raise it by 15.
    QTemporaryDir pasta;
    const QByteArray bandas = arquivo(pasta, "bandas.json", R"({"2m": {"antenna-gain": 15}})").toUtf8();
    const QJsonArray antes = passes(Embutidos, {"--gain", "5"});
    const QJsonArray depois = passes(Embutidos, {"--gain", "5", "--bands", bandas.constData()});
    // Stops the test if the sizes differ, because the loop pairs the passes by index and would
    // read past the end of the shorter list.
    ASSERT_EQ(depois.size(), antes.size());
    for (qsizetype i = 0; i < antes.size(); ++i) {
        const QJsonObject a = antes[i].toObject();
        const qint64 hertz = a["transmissor"].toObject()["frequencia"].toInteger();
        // The limit of 148 MHz falls between the downlinks in use: ISS at 145,800 and AO-7 at
        // 145,950 MHz gain 10 dB, while SO-50 and FO-29, above 435 MHz, must stay as they were.
        const double ganho = hertz < 148000000 ? 10 : 0;
        EXPECT_NEAR(depois[i].toObject()["tca"].toObject()["sinal"].toDouble(),
                    a["tca"].toObject()["sinal"].toDouble() + ganho, 0.01)
            << a["satelite"].toString().toStdString() << " " << hertz;
    }
}

// The frequency to tune at each step is the downlink's, exact, moved by the
// range rate: f·(1 − ṙ/c) to 1 Hz, whether the user typed it or the
// satellite's downlink gives it.
struct CasoDaSintonia {
    const char *nome;
    const char *tle;
    std::vector<const char *> extras;
    const char *satelite;
    // The frequency at rest, in Hz, which the range rate moves; for a linear transponder, the
    // centre of its passband.
    long double hertz;
};

class RadioDeCadaSateliteSintonia : public testing::TestWithParam<CasoDaSintonia> {};

// Recomputes the tuning from the range rate printed at the same step, so it checks that the two
// agree and not the orbit itself. A positive rate means the satellite is receding and lowers the
// frequency: at 1 km/s, 10489550000 Hz drops by about 34989 Hz.
TEST_P(RadioDeCadaSateliteSintonia, FrequenciaMovidaPelaTaxaDeDistancia)
{
    const CasoDaSintonia &c = GetParam();
    // In km/s because the report's range rate is; the ratio of the two must have no unit.
    constexpr long double Luz = 299792.458L; // km/s
    std::vector<const char *> extras = c.extras;
    // --track is what brings the points of each pass, and --step sets their spacing.
    extras.insert(extras.end(), {"--track", "--step", "60"});
    int passos = 0;
    for (const QJsonValue &valor : passes(c.tle, extras)) {
        const QJsonObject passagem = valor.toObject();
        if (passagem["satelite"].toString() != QString::fromUtf8(c.satelite))
            continue;
        for (const QJsonValue &ponto : passagem["pontos"].toArray()) {
            const long double taxa = ponto.toObject()["taxaDistancia"].toDouble();
            // The points give the frequency in MHz, hence the factor of 1e6 before comparing in
            // hertz.
            const long double sintonia = static_cast<long double>(ponto.toObject()["frequencia"].toDouble()) * 1e6L;
            // The tolerance of 1 Hz is tight enough to catch a loss of precision on the way: near
            // 10489,55 MHz a single-precision value moves in steps of about 1 kHz.
            EXPECT_NEAR(static_cast<double>(sintonia - c.hertz * (1 - taxa / Luz)), 0, 1);
            ++passos;
        }
    }
    EXPECT_GT(passos, 10);
}

// The first two rows are tuned to the main radio, since ESTACAO-1 has no downlink here: 10489,55
// MHz as given, and 145,9 MHz when --frequency is left out. The other two take the satellite's own
// downlink with no option at all.
const CasoDaSintonia CasosDaSintonia[] = {
    {"digitada_10489_55", Amadores, {"--frequency", "10489.55"}, "ESTACAO-1", 10489550000.0L},
    {"digitada_145_9", Amadores, {}, "ESTACAO-1", 145900000.0L},
    {"so_50_436_795", Embutidos, {}, "SO-50", 436795000.0L},
    {"centro_do_ao_7", Embutidos, {}, "AO-7", 145950000.0L},
};
INSTANTIATE_TEST_SUITE_P(Tabela, RadioDeCadaSateliteSintonia, testing::ValuesIn(CasosDaSintonia),
                         [](const testing::TestParamInfo<CasoDaSintonia> &caso) {
                             return std::string(caso.param.nome);
                         });

// A record SatNOGS would not write is a warning naming it; the others count.
TEST(RadioDeCadaSatelite, RegistroRuimEAvisoEOsOutrosValem)
{
    QFile original(QString::fromUtf8(Transmissores));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QTemporaryDir pasta;
    // The comma goes with the key, so what remains is still valid JSON and the complaint is about
    // one record, not about the file.
    const QString caminho =
        arquivo(pasta, "um_ruim.json", original.readAll().replace("\"uuid\": \"Ep8Bh8zXrZFTq7vWnPvvLc\",", ""));
    const QByteArray transmissores = caminho.toUtf8();
    const Saida saida = executa(passagens(Amadores, {"--transmitters", transmissores.constData(), "--json"}));
    // The whole of the standard error is compared, so a second warning about the other records
    // would fail the test.
    EXPECT_EQ(saida.erro,
              QStringLiteral("downlink-calc: aviso: --transmitters: '") + caminho
                  + QStringLiteral("': registro 2: falta \"uuid\"\n"));
    // One pass with a transmitter is enough to show that the remaining records were used.
    bool comDescida = false;
    for (const QJsonValue &passagem : passesDe(saida))
        comDescida = comDescida || passagem.toObject()["transmissor"].isObject();
    EXPECT_TRUE(comDescida);
}

// A choice of --radios the satellite cannot take is a warning, and the
// satellite is judged as without it.
TEST(RadioDeCadaSatelite, EscolhaQueOSateliteNaoTemEAviso)
{
    QTemporaryDir pasta;
    // Two different mismatches: 90002 is FM-LEO-1, which has downlinks but none called 'nenhum',
    // and 90000 is ESTACAO-1, which has no known downlink for an EIRP to apply to.
    const QByteArray radios =
        arquivo(pasta, "radios.json", R"({"90002": {"downlink": "nenhum"}, "90000": {"eirp": 30}})").toUtf8();
    const Saida saida =
        executa(passagens(Amadores, {"--transmitters", Transmissores, "--radios", radios.constData(), "--hours", "1"}));
    EXPECT_EQ(saida.status, 0);
    // ESTACAO-1 is warned about first although the file names 90002 before 90000, so the order of
    // the warnings is not that of the --radios file.
    EXPECT_EQ(saida.erro.toStdString(),
              "downlink-calc: aviso: ESTACAO-1: --radios dá a EIRP de um satélite sem descida conhecida; fica a do "
              "rádio da janela principal\n"
              "downlink-calc: aviso: FM-LEO-1: --radios escolhe a descida 'nenhum', que o satélite não tem; fica a "
              "descida padrão\n");
}

// The warnings wrote a name from the file raw to the terminal (an escape
// sequence clears it): the name and the downlink chosen as the report shows
// them, each control character as U+FFFD.
TEST(RadioDeCadaSatelite, AvisosComONomeLegivel)
{
    QTemporaryDir pasta;
    QFile amadores(QString::fromUtf8(Amadores));
    ASSERT_TRUE(amadores.open(QIODevice::ReadOnly));
    // The name now holds an ESC followed by "[2J", the terminal's sequence for clearing the
    // screen.
    const QByteArray tle = arquivo(pasta, "amadores.txt", amadores.readAll().replace("FM-LEO-1", "F\x1b[2JM")).toUtf8();
    const QByteArray radios = arquivo(pasta, "radios.json", R"({"90002": {"downlink": "n\u001b]0;x\u0007"}})").toUtf8();
    QStringList argumentos =
        passagens(tle.constData(), {"--transmitters", Transmissores, "--radios", radios.constData(), "--hours", "1"});
    // Index 6 is the value of --start set by passagens. A start on 1 June is 53 days after the
    // elements' epoch of 9 April, which brings out the warning about their age, a second message
    // that carries the name.
    argumentos[6] = QStringLiteral("2024-06-01T00:00:00Z");
    const Saida saida = executa(argumentos);
    EXPECT_EQ(saida.status, 0);
    // Just the control characters are replaced, one U+FFFD for each; the printable rest, such as
    // "[2J", stays as plain text.
    for (const char *linha : {"downlink-calc: aviso: F\uFFFD[2JM: a época do conjunto fica a 53 dias do início",
                              "downlink-calc: aviso: F\uFFFD[2JM: --radios escolhe a descida 'n\uFFFD]0;x\uFFFD'"})
        EXPECT_TRUE(saida.erro.contains(QString::fromUtf8(linha))) << saida.erro.toStdString();
    // The lines above are looked for inside the output, so this covers the remainder: no ESC may
    // appear anywhere in it.
    EXPECT_FALSE(saida.erro.contains(QLatin1Char('\x1b'))) << saida.erro.toStdString();
}

// Every refusal exits with 2, its message naming the option, the file and
// the key, and writes nothing.
struct CasoDeRecusa {
    const char *nome;
    // Without the leading dashes, which the test adds both to the argument and to the expected
    // message.
    const char *opcao;
    const char *conteudo; // of the file the option names, written as "arquivo"
    const char *mensagem; // after "downlink-calc: --option: 'path': ", or the whole line with no file
};

class RadioDeCadaSateliteRecusa : public testing::TestWithParam<CasoDeRecusa> {};

TEST_P(RadioDeCadaSateliteRecusa, Sai2ComAMensagem)
{
    const CasoDeRecusa &c = GetParam();
    QTemporaryDir pasta;
    const QString caminho = arquivo(pasta, "arquivo", c.conteudo);
    // The + binds tighter than <<, so the dashes and the option's name form one argument and the
    // path is the next. As --json is also given, the empty output checked below means that not
    // even an empty document is written.
    const Saida saida =
        executa(passagens(Amadores, {"--json"}) << QStringLiteral("--") + QString::fromUtf8(c.opcao) << caminho);
    EXPECT_EQ(saida.status, 2);
    EXPECT_TRUE(saida.saida.isEmpty());
    EXPECT_EQ(saida.erro,
              QStringLiteral("downlink-calc: --") + QString::fromUtf8(c.opcao) + QStringLiteral(": '") + caminho
                  + QStringLiteral("': ") + QString::fromUtf8(c.mensagem) + '\n');
}

// Several rows sit just past a limit: an EIRP of 101 against 100, a noise figure of 31 against 30,
// and -1e39, which is beyond single precision's range of about 3.4e38. "025544" repeats "25544"
// because catalogue keys are compared as numbers, not as text. The repeated "2m" has to be caught
// while the text is read, since a QJsonObject keeps one value for each key.
const CasoDeRecusa CasosDeRecusa[] = {
    {"transmissores_pagina", "transmitters", "<!DOCTYPE html><html></html>",
     "o arquivo é uma página HTML, não uma lista de transmissores."},
    {"transmissores_sem_json", "transmitters", "[{\"uuid\": ", "JSON, linha 1: o texto acaba antes do fim do valor."},
    {"transmissores_vazio", "transmitters", "[]", "o arquivo não traz nenhum transmissor."},
    {"radios_lista", "radios", "[]", "o arquivo deve trazer um objeto JSON."},
    {"radios_nome", "radios", R"({"ISS": {}})", "\"ISS\": a chave deve ser um número de catálogo, de 1 a 999999999."},
    {"radios_catalogo_zero", "radios", R"({"0": {}})",
     "\"0\": a chave deve ser um número de catálogo, de 1 a 999999999."},
    {"radios_repetido", "radios", R"({"25544": {}, "025544": {}})", "\"025544\": o satélite já veio antes."},
    {"radios_valor", "radios", R"({"25544": 36})", "\"25544\": o valor deve ser um objeto."},
    {"radios_uuid", "radios", R"({"25544": {"downlink": 7}})",
     "\"25544\": \"downlink\": o valor deve ser o uuid de um transmissor."},
    {"radios_eirp_demais", "radios", R"({"25544": {"eirp": 101}})",
     "\"25544\": \"eirp\": O valor não pode ser maior que 100 !"},
    {"radios_eirp_texto", "radios", R"({"25544": {"eirp": "36"}})", "\"25544\": \"eirp\": o valor deve ser um número."},
    {"radios_eirp_sem_single", "radios", R"({"25544": {"eirp": -1e39}})",
     "\"25544\": \"eirp\": Floating point overflow."},
    {"radios_chave", "radios", R"({"25544": {"power": 1}})",
     "\"25544\": \"power\": chave desconhecida; as chaves são downlink e eirp."},
    {"bandas_banda", "bands", R"({"6m": {}})",
     "\"6m\": banda desconhecida; as bandas são 2m, 70cm, 23cm, 13cm, 3cm e outras."},
    {"bandas_repetida", "bands", R"({"2m": {}, "2m": {}})", "\"2m\": a banda já veio antes."},
    {"bandas_chave", "bands", R"({"2m": {"gain": 12}})",
     "\"2m\": \"gain\": chave desconhecida; as chaves são antenna-gain, cable-loss, connector-loss e noise-figure."},
    {"bandas_perda_negativa", "bands", R"({"70cm": {"cable-loss": -1}})",
     "70 cm, Perda no cabo (dB): A perda não pode ser negativa !"},
    {"bandas_figura_demais", "bands", R"({"23cm": {"noise-figure": 31}})",
     "23 cm, Figura de ruído (dB): A figura de ruído deve ser um número de 0 a 30 dB !"},
};
INSTANTIATE_TEST_SUITE_P(Tabela, RadioDeCadaSateliteRecusa, testing::ValuesIn(CasosDeRecusa),
                         [](const testing::TestParamInfo<CasoDeRecusa> &caso) { return std::string(caso.param.nome); });

// The options with no file, their refusals whole.
TEST(RadioDeCadaSatelite, RecusasDasOpcoesSemArquivo)
{
    // Holds the complete argument list, not just extras, because the last case must run without
    // --passes.
    struct Caso {
        QStringList argumentos;
        const char *erro;
    };
    // Two kinds of refusal: a bad value or an absent file gives one line, while options that
    // cannot go together, or that lack --passes, also bring the hint about --help.
    const Caso casos[] = {
        {passagens(Amadores, {"--assumed-eirp", "101"}),
         "downlink-calc: --assumed-eirp: O valor não pode ser maior "
         "que 100 !\n"},
        {passagens(Amadores, {"--linear", "am"}),
         "downlink-calc: --linear: modo desconhecido 'am'; um transponder linear se julga em ssb ou cw.\n"},
        {passagens(Amadores, {"--transmitters", PASTA_DOS_TESTES "/ausente.json"}),
         "downlink-calc: --transmitters: não existe o arquivo '" PASTA_DOS_TESTES "/ausente.json'\n"},
        {passagens("-", {"--transmitters", "-"}),
         "downlink-calc: --tle e --transmitters não podem ler ambos da entrada padrão ('-')\n"
         "Tente 'downlink-calc --help' para mais informações.\n"},
        {{"--radios", Transmissores},
         "downlink-calc: --radios só vale com --passes.\nTente 'downlink-calc --help' para mais informações.\n"},
    };
    for (const Caso &caso : casos) {
        const Saida saida = executa(caso.argumentos);
        EXPECT_EQ(saida.status, 2) << caso.erro;
        EXPECT_TRUE(saida.saida.isEmpty());
        EXPECT_EQ(saida.erro.toStdString(), caso.erro);
    }
}

// A batch line takes the options as keys, and the standard input is the
// batch's.
TEST(RadioDeCadaSatelite, LoteComOsTransmissores)
{
    // The keys are the option names without dashes. The flag is given as true and the EIRP as a
    // number, where the command line has a bare option and the text "20".
    const QJsonObject linha{{"passes", true},  {"locator", "GG66rm"},           {"start", "2024-04-09T12:00:00Z"},
                            {"tle", Amadores}, {"transmitters", Transmissores}, {"assumed-eirp", 20}};
    // The same line with "-" for the transmitters. The standard input is already taken by the
    // batch, so this one must be refused by itself while the first keeps its result.
    QJsonObject daEntrada = linha;
    daEntrada["transmitters"] = "-";
    // Compact form is required: a batch holds one object per line, and the indented form would
    // spread each over several.
    const Saida lote = executa({"--batch"}, QStringLiteral("C"),
                               QJsonDocument(linha).toJson(QJsonDocument::Compact) + "\n"
                                   + QJsonDocument(daEntrada).toJson(QJsonDocument::Compact) + "\n");
    const QStringList linhas = lote.saida.split('\n', Qt::SkipEmptyParts);
    // Stops the test before the indexing below if a line is missing. The empty piece after the
    // last newline was already dropped by the split.
    ASSERT_EQ(linhas.size(), 2);
    // The batch must give the same passes, field by field, as a single run with the same options.
    EXPECT_EQ(QJsonDocument::fromJson(linhas[0].toUtf8()).object()["passagens"],
              passes(Amadores, {"--transmitters", Transmissores, "--assumed-eirp", "20"}));
    // The refusal takes its place in the standard output as JSON with the number of its line, so a
    // script can match results to requests.
    EXPECT_EQ(linhas[1].toStdString(),
              "{\"linha\":2,\"erro\":\"--transmitters: a entrada padrão traz o lote; dê o nome de um arquivo.\"}");
}

} // namespace

// QProcess wants an application object.
int main(int argc, char **argv)
{
    // Built before the tests and destroyed after them, so it exists for as long as a test may
    // start the program.
    QCoreApplication aplicacao(argc, argv);
    // Takes GoogleTest's own flags, such as --gtest_filter, out of argv and must come before
    // RUN_ALL_TESTS.
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
