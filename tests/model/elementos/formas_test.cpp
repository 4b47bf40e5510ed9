#include "model/elementos/conjuntos_tle.h"
#include "model/orbita/tempo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The same two orbits (the ISS in 2008, a Molniya orbit on the deep-space
// branch) written in every form the tracking services publish: each gives
// the TLE's names, numbers and SGP4 states.

namespace {

const std::string Tle = "ISS (ZARYA)\n"
                        "1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927\n"
                        "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537\n"
                        "MOLNIYA\n"
                        "1 40296U 14086A   24100.50000000  .00000100  00000-0  10000-3 0  9997\n"
                        "2 40296  62.8000 100.0000 7000000 270.0000  10.0000  2.00600000 70002\n";

// Catalogue numbers past 99999, their checksums mended.
const std::string TleAlfa5 = "ISS (ZARYA)\n"
                             "1 E8493U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2921\n"
                             "2 E8493  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563531\n"
                             "MOLNIYA\n"
                             "1 Z9999U 14086A   24100.50000000  .00000100  00000-0  10000-3 0  9992\n"
                             "2 Z9999  62.8000 100.0000 7000000 270.0000  10.0000  2.00600000 70007\n";

// As CelesTrak writes it, with a byte order mark, CRLF line ends and a
// quoted name.
const std::string Csv =
    "\xEF\xBB\xBFOBJECT_NAME,OBJECT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,ARG_OF_PERICENTER,"
    "MEAN_ANOMALY,EPHEMERIS_TYPE,CLASSIFICATION_TYPE,NORAD_CAT_ID,ELEMENT_SET_NO,REV_AT_EPOCH,BSTAR,MEAN_MOTION_DOT,"
    "MEAN_MOTION_DDOT\r\n"
    "\"ISS (ZARYA)\",1998-067A,2008-09-20T12:25:40.104192,15.72125391,.0006703,51.6416,247.4627,130.5360,325.0288,"
    "0,U,25544,292,56353,-.11606E-4,-.2182E-4,0\r\n"
    "MOLNIYA,2014-086A,2024-04-09T12:00:00.000000,2.006,.7,62.8,100,270,10,0,U,40296,999,7000,.0001,.000001,0\r\n";

// The columns in another order, with others CelesTrak does not write, tabs
// and trailing blanks.
const std::string CsvEmOutraOrdem =
    "NORAD_CAT_ID,EXTRA,BSTAR,EPOCH,OBJECT_NAME,OBJECT_ID,MEAN_ANOMALY,ARG_OF_PERICENTER,RA_OF_ASC_NODE,"
    "INCLINATION,ECCENTRICITY,MEAN_MOTION   \n"
    "25544,x,-1.1606e-05,2008-09-20T12:25:40.104192,ISS (ZARYA),1998-067A,325.0288,130.5360,247.4627,"
    "51.6416,0.0006703,15.72125391\t\n"
    "\t40296 , \"a, b\" ,1e-4,2024-04-09T12:00:00Z,MOLNIYA,2014-086A,10,270,100,62.8,0.7,2.006\n";

const std::string Kvn = "CCSDS_OMM_VERS = 2.0\n"
                        "COMMENT GENERATED VIA SPACE-TRACK.ORG API\n"
                        "CREATION_DATE = 2024-04-09T13:00:00\n"
                        "ORIGINATOR = 18 SPCS\n"
                        "OBJECT_NAME = ISS (ZARYA)\n"
                        "OBJECT_ID = 1998-067A\n"
                        "CENTER_NAME = EARTH\n"
                        "REF_FRAME = TEME\n"
                        "TIME_SYSTEM = UTC\n"
                        "MEAN_ELEMENT_THEORY = SGP4\n"
                        "EPOCH = 2008-09-20T12:25:40.104192\n"
                        "MEAN_MOTION = 15.72125391 [rev/day]\n"
                        "ECCENTRICITY = .0006703\n"
                        "INCLINATION = 51.6416 [deg]\n"
                        "RA_OF_ASC_NODE = 247.4627\n"
                        "ARG_OF_PERICENTER = 130.5360\n"
                        "MEAN_ANOMALY = 325.0288\n"
                        "EPHEMERIS_TYPE = 0\n"
                        "CLASSIFICATION_TYPE = U\n"
                        "NORAD_CAT_ID = 25544\n"
                        "BSTAR = -.11606E-4\n"
                        "\n"
                        "CCSDS_OMM_VERS = 2.0\r\n"
                        "OBJECT_NAME\t= MOLNIYA  \r\n"
                        "OBJECT_ID = 2014-086A\r\n"
                        "EPOCH = 2024-04-09T12:00:00.000000\r\n"
                        "MEAN_MOTION = 2.006\r\n"
                        "ECCENTRICITY = 0.7\r\n"
                        "INCLINATION = 62.8\r\n"
                        "RA_OF_ASC_NODE = 100\r\n"
                        "ARG_OF_PERICENTER = 270\r\n"
                        "MEAN_ANOMALY = 10\r\n"
                        "NORAD_CAT_ID = 40296\r\n"
                        "BSTAR = 0.0001\r\n";

// As CelesTrak writes it (numbers as numbers), with a string where a
// number might be, an escape in a name and null for a field not given.
const std::string Json = "[{\"OBJECT_NAME\":\"ISS (ZARYA)\",\"OBJECT_ID\":\"1998-067A\","
                         "\"EPOCH\":\"2008-09-20T12:25:40.104192\",\"MEAN_MOTION\":15.72125391,"
                         "\"ECCENTRICITY\":0.0006703,\"INCLINATION\":51.6416,\"RA_OF_ASC_NODE\":247.4627,"
                         "\"ARG_OF_PERICENTER\":130.536,\"MEAN_ANOMALY\":325.0288,\"EPHEMERIS_TYPE\":0,"
                         "\"CLASSIFICATION_TYPE\":\"U\",\"NORAD_CAT_ID\":25544,\"ELEMENT_SET_NO\":999,"
                         "\"REV_AT_EPOCH\":56353,\"BSTAR\":-1.1606e-5,\"MEAN_MOTION_DOT\":-2.182e-5,"
                         "\"MEAN_MOTION_DDOT\":0},\r\n"
                         "\t{\n  \"OBJECT_NAME\": \"MOLN\\u0049YA\",\n  \"OBJECT_ID\": \"2014-086A\",\n"
                         "  \"EPOCH\": \"2024-04-09T12:00:00\",\n  \"MEAN_MOTION\": \"2.006\",\n"
                         "  \"ECCENTRICITY\": 0.7, \"INCLINATION\": 62.8, \"RA_OF_ASC_NODE\": 100,\n"
                         "  \"ARG_OF_PERICENTER\": 270, \"MEAN_ANOMALY\": 10, \"NORAD_CAT_ID\": \"40296\",\n"
                         "  \"BSTAR\": 1E-4, \"EPHEMERIS_TYPE\": null, \"TLE_LINE1\": [1, {\"a\": true}]\n}  ]\n";

// As CelesTrak serves it, with a comment, a character reference and CDATA.
const std::string Xml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<ndm xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xsi:noNamespaceSchemaLocation=\"https://sanaregistry.org/r/ndmxml_unqualified/ndmxml-2.0.0-master-2.0.xsd\">\n"
    "<omm id=\"CCSDS_OMM_VERS\" version=\"2.0\">\n"
    "<header><CREATION_DATE/><ORIGINATOR/></header>\n"
    "<body><segment><metadata><OBJECT_NAME>ISS (ZARYA)</OBJECT_NAME><OBJECT_ID>1998-067A</OBJECT_ID>"
    "<CENTER_NAME>EARTH</CENTER_NAME><REF_FRAME>TEME</REF_FRAME><TIME_SYSTEM>UTC</TIME_SYSTEM>"
    "<MEAN_ELEMENT_THEORY>SGP4</MEAN_ELEMENT_THEORY></metadata>\n"
    "<data><meanElements><EPOCH>2008-09-20T12:25:40.104192</EPOCH><MEAN_MOTION>15.72125391</MEAN_MOTION>"
    "<ECCENTRICITY>.0006703</ECCENTRICITY><INCLINATION>51.6416</INCLINATION><RA_OF_ASC_NODE>247.4627</RA_OF_ASC_NODE>"
    "<ARG_OF_PERICENTER>130.5360</ARG_OF_PERICENTER><MEAN_ANOMALY>325.0288</MEAN_ANOMALY></meanElements>\n"
    "<tleParameters><EPHEMERIS_TYPE>0</EPHEMERIS_TYPE><CLASSIFICATION_TYPE>U</CLASSIFICATION_TYPE>"
    "<NORAD_CAT_ID>25544</NORAD_CAT_ID><ELEMENT_SET_NO>999</ELEMENT_SET_NO><REV_AT_EPOCH>56353</REV_AT_EPOCH>"
    "<BSTAR>-.11606E-4</BSTAR><MEAN_MOTION_DOT>-.2182E-4</MEAN_MOTION_DOT><MEAN_MOTION_DDOT>0</MEAN_MOTION_DDOT>"
    "</tleParameters></data></segment></body></omm>\r\n"
    "<!-- the second -->\r\n"
    "<omm id=\"CCSDS_OMM_VERS\" version=\"2.0\"><body><segment>\r\n"
    "\t<metadata><OBJECT_NAME> MOL&#78;IYA </OBJECT_NAME><OBJECT_ID>2014-086A</OBJECT_ID></metadata>\r\n"
    "\t<data><meanElements><EPOCH>2024-04-09T12:00:00.000000</EPOCH><MEAN_MOTION>2.006</MEAN_MOTION>"
    "<ECCENTRICITY>.7</ECCENTRICITY><INCLINATION>62.8</INCLINATION><RA_OF_ASC_NODE>100</RA_OF_ASC_NODE>"
    "<ARG_OF_PERICENTER>270</ARG_OF_PERICENTER><MEAN_ANOMALY>10</MEAN_ANOMALY></meanElements>\r\n"
    "\t<tleParameters><NORAD_CAT_ID>40296</NORAD_CAT_ID><BSTAR><![CDATA[0.0001]]></BSTAR></tleParameters>"
    "</data></segment></body></omm>   \r\n"
    "</ndm>\r\n";

struct CasoDeForma {
    const char *nome;
    std::string texto;
    long catalogos[2];
    const char *designadores[2];
};

class Formas : public testing::TestWithParam<CasoDeForma> {};

// The states of every set at instants around both epochs.
std::vector<EstadoTeme> estados(const std::vector<ConjuntoLido> &conjuntos)
{
    std::vector<EstadoTeme> todos;
    for (const ConjuntoLido &conjunto : conjuntos) {
        for (const char *instante : {"2008-09-20T12:25:40Z", "2008-09-20T14:00:00Z", "2008-09-21T12:00:00Z",
                                     "2024-04-09T12:00:00Z", "2024-04-09T18:00:00Z", "2024-04-10T06:30:00Z"}) {
            const ResultadoSgp4 resultado =
                conjunto.sgp4->propaga(conjunto.sgp4->minutosDesdeAEpoca(leInstante(instante)));
            EXPECT_FALSE(resultado.erro);
            todos.push_back(resultado.estado);
        }
    }
    return todos;
}

TEST_P(Formas, MesmosNomesNumerosEEstadosQueOTle)
{
    const std::vector<ConjuntoLido> lidos = leConjuntos(GetParam().texto);
    ASSERT_EQ(lidos.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(lidos[i].orbita) << lidos[i].erro.value_or("");
        EXPECT_EQ(lidos[i].orbita->catalogo, GetParam().catalogos[i]);
        EXPECT_EQ(lidos[i].orbita->designador, GetParam().designadores[i]);
    }
    EXPECT_EQ(lidos[0].nome, "ISS (ZARYA)");
    EXPECT_EQ(lidos[1].nome, "MOLNIYA");
    const std::vector<EstadoTeme> esperados = estados(leConjuntos(Tle));
    const std::vector<EstadoTeme> obtidos = estados(lidos);
    for (std::size_t i = 0; i < esperados.size(); ++i) {
        EXPECT_LT(norma(obtidos[i].posicao - esperados[i].posicao), 1e-6) << i; // 1 mm
        EXPECT_LT(norma(obtidos[i].velocidade - esperados[i].velocidade), 1e-9) << i;
    }
}

// A set's own text read again is the same set.
TEST_P(Formas, OTextoDeCadaConjuntoSeLeDeNovo)
{
    for (const ConjuntoLido &lido : leConjuntos(GetParam().texto)) {
        const std::vector<ConjuntoLido> deNovo = leConjuntos(lido.texto());
        ASSERT_EQ(deNovo.size(), 1u) << lido.texto();
        ASSERT_TRUE(deNovo[0].orbita) << deNovo[0].erro.value_or("");
        EXPECT_EQ(deNovo[0].nome, lido.nome);
        EXPECT_EQ(deNovo[0].orbita->catalogo, lido.orbita->catalogo);
        const ElementosSgp4 &a = deNovo[0].orbita->sgp4;
        const ElementosSgp4 &b = lido.orbita->sgp4;
        EXPECT_EQ(a.diaDaEpoca, b.diaDaEpoca);
        EXPECT_EQ(a.fracaoDaEpoca, b.fracaoDaEpoca);
        EXPECT_EQ(a.movimentoMedio, b.movimentoMedio);
        EXPECT_EQ(a.excentricidade, b.excentricidade);
        EXPECT_EQ(a.bstar, b.bstar);
    }
}

const CasoDeForma CasosDeForma[] = {
    {"TLE", Tle, {25544, 40296}, {"1998-067A", "2014-086A"}},
    {"TLE_Alfa5", TleAlfa5, {148493, 339999}, {"1998-067A", "2014-086A"}},
    {"CSV", Csv, {25544, 40296}, {"1998-067A", "2014-086A"}},
    {"CSV_em_outra_ordem", CsvEmOutraOrdem, {25544, 40296}, {"1998-067A", "2014-086A"}},
    {"KVN", Kvn, {25544, 40296}, {"1998-067A", "2014-086A"}},
    {"JSON", Json, {25544, 40296}, {"1998-067A", "2014-086A"}},
    {"XML", Xml, {25544, 40296}, {"1998-067A", "2014-086A"}},
};
INSTANTIATE_TEST_SUITE_P(Tabela, Formas, testing::ValuesIn(CasosDeForma),
                         [](const testing::TestParamInfo<CasoDeForma> &caso) { return std::string(caso.param.nome); });

// A TLE file whose first name looks like another form's start is still a
// TLE file.
TEST(Formas, NomeQueLembraOutraForma)
{
    for (const std::string nome : {"<BEACON>", "<html>", "[CUBE] SAT", "SAT_A = 1", "OBJECT_NAME,EPOCH"}) {
        const std::vector<ConjuntoLido> lidos = leConjuntos(nome + "\n" + Tle.substr(Tle.find('\n') + 1));
        ASSERT_EQ(lidos.size(), 2u) << nome;
        EXPECT_EQ(lidos[0].nome, nome);
        EXPECT_TRUE(lidos[0].orbita) << nome;
    }
}

// An OMM's digits past a TLE's: SGP4 starts from them, as python-sgp4's
// omm.initialize does (reference states from it, km and km/s).
TEST(Formas, UmOmmNaoECortadoAosAlgarismosDoTle)
{
    const std::vector<ConjuntoLido> lidos =
        leConjuntos("OBJECT_NAME,OBJECT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,ARG_OF_PERICENTER,"
                    "MEAN_ANOMALY,EPHEMERIS_TYPE,NORAD_CAT_ID,BSTAR\n"
                    "ISS (ZARYA),1998-067A,2008-09-20T12:25:40.104192,15.72125391123456,0.000670312345,51.641612345,"
                    "247.462712345,130.536012345,325.028812345,0,25544,-1.1606123e-05\n");
    ASSERT_EQ(lidos.size(), 1u);
    ASSERT_TRUE(lidos[0].orbita) << lidos[0].erro.value_or("");
    EXPECT_EQ(lidos[0].orbita->movimentoMedio, 15.72125391123456L);
    EXPECT_EQ(lidos[0].orbita->excentricidade, 0.000670312345L);
    EXPECT_EQ(lidos[0].orbita->sgp4.bstar, -1.1606123e-05);
    struct Referencia {
        double minutos;
        Vetor3 posicao;
        Vetor3 velocidade;
    };
    const Referencia referencias[] = {
        {0,
         {4083.9025077886217, -993.6280316201613, 5243.604294536222},
         {2.5128338883558077, 7.259889572201945, -0.5837811920609377}},
        {90,
         {3820.928108225314, -1676.9049316045582, 5268.105418984165},
         {3.0305101301135453, 7.08299828882567, 0.0521225631412809}},
        {1440,
         {-3199.1166345385086, -5925.840432340913, -104.28208464555279},
         {4.160900790067884, -2.3408626761872915, 6.034240803154832}},
    };
    for (const Referencia &r : referencias) {
        const ResultadoSgp4 resultado = lidos[0].sgp4->propaga(r.minutos);
        EXPECT_LT(norma(resultado.estado.posicao - r.posicao), 1e-6) << r.minutos;
        EXPECT_LT(norma(resultado.estado.velocidade - r.velocidade), 1e-9) << r.minutos;
    }
}

} // namespace
