#include "model/transmissores/transmissores.h"

#include "model/elementos/conjuntos_tle.h"
#include "model/transmissores/elementos_ou_transmissores.h"
#include "tests/model/orbitas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// The SatNOGS DB transmitters list: each record checked on its own and named
// by its position when refused, and the refusals of a whole file.

namespace {

using Campos = std::vector<std::pair<std::string, std::string>>; // a key and its JSON as written

// FO-29's linear transponder as SatNOGS writes it, keys it adds included.
const Campos Fo29 = {
    {"uuid", "\"pDw5uGs2jWXkEKDNkAPaFT\""},
    {"description", "\"Mode V/U (J) Linear\""},
    {"alive", "true"},
    {"type", "\"Transponder\""},
    {"uplink_low", "145900000"},
    {"uplink_high", "146000000"},
    {"uplink_drift", "null"},
    {"downlink_low", "435800000"},
    {"downlink_high", "435900000"},
    {"downlink_drift", "null"},
    {"mode", "\"USB\""},
    {"mode_id", "9"},
    {"uplink_mode", "\"LSB\""},
    {"invert", "true"},
    {"baud", "null"},
    {"sat_id", "\"XFTP-4157-4313-5013-1111\""},
    {"norad_cat_id", "24278"},
    {"norad_follow_id", "null"},
    {"status", "\"active\""},
    {"updated", "\"2023-03-14T09:12:01.452877Z\""},
    {"citation", "\"https://www.jarl.org/\""},
    {"service", "\"Amateur\""},
    {"iaru_coordination", "\"N/A\""},
    {"iaru_coordination_url", "\"\""},
    {"frequency_violation", "false"},
    {"unconfirmed", "false"},
};

// `campos` with the values of `trocas` in place of their own.
Campos com(Campos campos, const Campos &trocas)
{
    for (const auto &[chave, valor] : trocas) {
        for (auto &[nome, escrito] : campos) {
            if (nome == chave)
                escrito = valor;
        }
    }
    return campos;
}

Campos com(const Campos &campos, const std::string &chave, const std::string &valor)
{
    return com(campos, Campos{{chave, valor}});
}

Campos sem(Campos campos, const std::string &chave)
{
    campos.erase(
        std::remove_if(campos.begin(), campos.end(), [&chave](const auto &campo) { return campo.first == chave; }),
        campos.end());
    return campos;
}

std::string objeto(const Campos &campos)
{
    std::string texto = "{";
    for (const auto &[chave, valor] : campos)
        texto += (texto.size() > 1 ? ", \"" : "\"") + chave + "\": " + valor;
    return texto + "}";
}

std::string lista(const std::vector<std::string> &registros)
{
    std::string texto = "[";
    for (const std::string &registro : registros)
        texto += (texto.size() > 1 ? ",\n" : "\n") + registro;
    return texto + "\n]\n";
}

// SO-50's FM repeater: one uplink and one downlink frequency.
const Campos So50 = com(Fo29,
                        {{"uuid", "\"so50\""},
                         {"type", "\"Transceiver\""},
                         {"uplink_low", "145850000"},
                         {"uplink_high", "null"},
                         {"downlink_low", "436795000"},
                         {"downlink_high", "null"},
                         {"mode", "\"FM\""},
                         {"invert", "false"},
                         {"norad_cat_id", "27607"}});

TEST(LeTransmissores, TransponderComFaixa)
{
    const TransmissoresLidos lidos = leTransmissores(lista({objeto(Fo29)}));
    ASSERT_EQ(lidos.transmissores.size(), 1u);
    EXPECT_TRUE(lidos.recusas.empty());
    EXPECT_EQ(lidos.ignorados, 0);
    const Transmissor &fo29 = lidos.transmissores.front();
    EXPECT_EQ(fo29.uuid, "pDw5uGs2jWXkEKDNkAPaFT");
    EXPECT_EQ(fo29.descricao, "Mode V/U (J) Linear");
    EXPECT_TRUE(fo29.vivo);
    EXPECT_EQ(fo29.tipo, TipoDeTransmissor::Transponder);
    EXPECT_EQ(fo29.subidaBaixa, 145900000);
    EXPECT_EQ(fo29.subidaAlta, 146000000);
    EXPECT_EQ(fo29.descidaBaixa, 435800000);
    EXPECT_EQ(fo29.descidaAlta, 435900000);
    EXPECT_TRUE(fo29.temFaixaDeDescida());
    EXPECT_EQ(fo29.centroDaDescida(), 435850000.0L);
    EXPECT_EQ(fo29.modo, "USB");
    EXPECT_FALSE(fo29.baud);
    EXPECT_TRUE(fo29.invertido);
    EXPECT_EQ(fo29.catalogo, 24278);
    EXPECT_EQ(fo29.situacao, SituacaoDoTransmissor::Ativo);
    EXPECT_TRUE(fo29.ativo());
    EXPECT_TRUE(fo29.amador());
}

TEST(LeTransmissores, TransmissorFmDeUmaFrequencia)
{
    const TransmissoresLidos lidos = leTransmissores(lista({objeto(So50)}));
    ASSERT_EQ(lidos.transmissores.size(), 1u);
    const Transmissor &so50 = lidos.transmissores.front();
    EXPECT_EQ(so50.tipo, TipoDeTransmissor::Transceptor);
    EXPECT_EQ(so50.subidaBaixa, 145850000);
    EXPECT_FALSE(so50.subidaAlta);
    EXPECT_EQ(so50.descidaBaixa, 436795000);
    EXPECT_FALSE(so50.temFaixaDeDescida());
    EXPECT_EQ(so50.centroDaDescida(), 436795000.0L);
    EXPECT_EQ(so50.modo, "FM");
    EXPECT_FALSE(so50.invertido);
}

// A data beacon with its rate, off the air, of another service; SatNOGS's 0
// baud and null mode say it has none.
TEST(LeTransmissores, TransmissorDeDadosInativo)
{
    const Campos telemetria = com(So50,
                                  {{"type", "\"Transmitter\""},
                                   {"uplink_low", "null"},
                                   {"mode", "\"GMSK\""},
                                   {"baud", "9600.0"},
                                   {"alive", "false"},
                                   {"status", "\"inactive\""},
                                   {"service", "\"Earth Exploration\""}});
    const Campos semModo = com(telemetria, {{"mode", "null"}, {"baud", "0"}, {"status", "\"invalid\""}});
    const TransmissoresLidos lidos = leTransmissores(lista({objeto(telemetria), objeto(semModo)}));
    ASSERT_EQ(lidos.transmissores.size(), 2u);
    const Transmissor &dados = lidos.transmissores[0];
    EXPECT_EQ(dados.tipo, TipoDeTransmissor::Transmissor);
    EXPECT_EQ(dados.baud, 9600.0);
    EXPECT_FALSE(dados.vivo);
    EXPECT_EQ(dados.situacao, SituacaoDoTransmissor::Inativo);
    EXPECT_FALSE(dados.ativo());
    EXPECT_FALSE(dados.amador());
    EXPECT_FALSE(dados.subidaBaixa);
    EXPECT_EQ(lidos.transmissores[1].modo, "");
    EXPECT_FALSE(lidos.transmissores[1].baud);
    EXPECT_EQ(lidos.transmissores[1].situacao, SituacaoDoTransmissor::Invalido);
}

struct CasoDeHertz {
    const char *nome;
    const char *escrito;
    std::int64_t hertz;
};

class HertzEscritos : public testing::TestWithParam<CasoDeHertz> {};

// However a whole number is written, it is read exactly.
TEST_P(HertzEscritos, LidosExatos)
{
    const TransmissoresLidos lidos = leTransmissores(lista({objeto(com(So50, "downlink_low", GetParam().escrito))}));
    ASSERT_EQ(lidos.transmissores.size(), 1u) << (lidos.recusas.empty() ? "" : lidos.recusas.front());
    EXPECT_EQ(lidos.transmissores.front().descidaBaixa, GetParam().hertz);
}

INSTANTIATE_TEST_SUITE_P(Tabela, HertzEscritos,
                         testing::Values(CasoDeHertz{"inteiro", "436795000", 436795000},
                                         CasoDeHertz{"com_fracao_nula", "436795000.000", 436795000},
                                         CasoDeHertz{"com_expoente", "4.36795e8", 436795000},
                                         CasoDeHertz{"expoente_com_sinal", "436.795E+6", 436795000},
                                         CasoDeHertz{"expoente_negativo", "43679500000e-2", 436795000},
                                         CasoDeHertz{"dez_gigahertz", "10489550000", 10489550000},
                                         CasoDeHertz{"dezoito_algarismos", "999999999999999999", 999999999999999999}),
                         [](const testing::TestParamInfo<CasoDeHertz> &caso) { return std::string(caso.param.nome); });

// A high end equal to the low one is a single frequency; the middle of a
// passband may fall on a half hertz.
TEST(LeTransmissores, FaixaDeLarguraNulaEMeioHertz)
{
    const TransmissoresLidos lidos = leTransmissores(
        lista({objeto(com(Fo29, "downlink_high", "435800000")), objeto(com(Fo29, "downlink_high", "435800001"))}));
    ASSERT_EQ(lidos.transmissores.size(), 2u);
    EXPECT_FALSE(lidos.transmissores[0].descidaAlta);
    EXPECT_EQ(lidos.transmissores[0].centroDaDescida(), 435800000.0L);
    EXPECT_EQ(lidos.transmissores[1].centroDaDescida(), 435800000.5L);
}

// Records without a downlink or whose satellite has no catalogue number
// cannot be judged: counted, not kept, not refused.
TEST(LeTransmissores, SemDescidaOuSemCatalogoFicamDeFora)
{
    const TransmissoresLidos lidos =
        leTransmissores(lista({objeto(com(Fo29, {{"downlink_low", "null"}, {"downlink_high", "null"}})), objeto(So50),
                               objeto(com(Fo29, "norad_cat_id", "null"))}));
    ASSERT_EQ(lidos.transmissores.size(), 1u);
    EXPECT_EQ(lidos.transmissores.front().uuid, "so50");
    EXPECT_EQ(lidos.ignorados, 2);
    EXPECT_TRUE(lidos.recusas.empty());
}

TEST(LeTransmissores, ChavesDesconhecidasSaoIgnoradas)
{
    Campos futuro = Fo29;
    futuro.emplace(futuro.begin(), "versao", "{\"x\": [1, 2.5, null, \"três\"]}");
    futuro.emplace_back("frequency_violation_detail", "[]");
    EXPECT_EQ(leTransmissores(lista({objeto(futuro)})).transmissores.size(), 1u);
}

TEST(LeTransmissores, MarcaDeOrdemEFinsDeLinhaCrLf)
{
    const std::string texto = "\xEF\xBB\xBF[\r\n" + objeto(Fo29) + ",\r\n" + objeto(So50) + "\r\n]\r\n";
    EXPECT_EQ(leTransmissores(texto).transmissores.size(), 2u);
}

struct CasoRecusado {
    const char *nome;
    std::string registro;
    const char *mensagem;
};

class RegistroRecusado : public testing::TestWithParam<CasoRecusado> {};

// The bad record is the second of three: it is named by its position, the
// first and the third are kept.
TEST_P(RegistroRecusado, NomeadoPelaPosicaoEOsOutrosFicam)
{
    const TransmissoresLidos lidos = leTransmissores(lista({objeto(Fo29), GetParam().registro, objeto(So50)}));
    EXPECT_EQ(lidos.recusas, std::vector<std::string>{GetParam().mensagem});
    ASSERT_EQ(lidos.transmissores.size(), 2u);
    EXPECT_EQ(lidos.transmissores[0].catalogo, 24278);
    EXPECT_EQ(lidos.transmissores[1].catalogo, 27607);
    EXPECT_EQ(lidos.ignorados, 0);
}

const CasoRecusado CasosRecusados[] = {
    {"nao_e_objeto", "42", "registro 2: não é um objeto"},
    {"sem_uuid", objeto(sem(Fo29, "uuid")), "registro 2: falta \"uuid\""},
    {"uuid_numero", objeto(com(Fo29, "uuid", "7")), "registro 2: \"uuid\" não é um texto"},
    {"sem_descricao", objeto(sem(Fo29, "description")), "registro 2: falta \"description\""},
    {"alive_texto", objeto(com(Fo29, "alive", "\"true\"")), "registro 2: \"alive\" não é verdadeiro nem falso"},
    {"tipo_desconhecido", objeto(com(Fo29, "type", "\"Beacon\"")),
     "registro 2: \"type\" é \"Beacon\"; só Transmitter, Transceiver ou Transponder servem"},
    {"sem_subida_alta", objeto(sem(Fo29, "uplink_high")), "registro 2: falta \"uplink_high\""},
    {"subida_alta_sem_baixa", objeto(com(Fo29, "uplink_low", "null")),
     "registro 2: \"uplink_high\" vem sem \"uplink_low\""},
    {"subida_alta_abaixo", objeto(com(Fo29, "uplink_high", "145800000")),
     "registro 2: \"uplink_high\" fica abaixo de \"uplink_low\""},
    {"sem_descida", objeto(sem(Fo29, "downlink_low")), "registro 2: falta \"downlink_low\""},
    {"descida_fracionaria", objeto(com(Fo29, "downlink_low", "435800000.5")),
     "registro 2: \"downlink_low\" não é um número inteiro de Hz"},
    {"descida_em_texto", objeto(com(Fo29, "downlink_low", "\"435800000\"")),
     "registro 2: \"downlink_low\" não é um número inteiro de Hz"},
    {"descida_de_dezenove_algarismos", objeto(com(Fo29, "downlink_low", "1e18")),
     "registro 2: \"downlink_low\" não é um número inteiro de Hz"},
    {"descida_com_expoente_enorme", objeto(com(Fo29, "downlink_low", "1e99999999999")),
     "registro 2: \"downlink_low\" não é um número inteiro de Hz"},
    {"descida_negativa", objeto(com(Fo29, "downlink_low", "-435800000")),
     "registro 2: \"downlink_low\" não é maior que zero"},
    {"descida_zero", objeto(com(Fo29, "downlink_low", "0")), "registro 2: \"downlink_low\" não é maior que zero"},
    {"descida_alta_abaixo", objeto(com(Fo29, "downlink_high", "435799999")),
     "registro 2: \"downlink_high\" fica abaixo de \"downlink_low\""},
    {"descida_alta_sem_baixa", objeto(com(Fo29, "downlink_low", "null")),
     "registro 2: \"downlink_high\" vem sem \"downlink_low\""},
    {"modo_numero", objeto(com(Fo29, "mode", "9")), "registro 2: \"mode\" não é um texto"},
    {"invert_nulo", objeto(com(Fo29, "invert", "null")), "registro 2: \"invert\" não é verdadeiro nem falso"},
    {"baud_negativo", objeto(com(Fo29, "baud", "-1200")), "registro 2: \"baud\" não é um número maior ou igual a zero"},
    {"baud_em_texto", objeto(com(Fo29, "baud", "\"9600\"")),
     "registro 2: \"baud\" não é um número maior ou igual a zero"},
    {"baud_infinito", objeto(com(Fo29, "baud", "1e999")), "registro 2: \"baud\" não é um número maior ou igual a zero"},
    {"sem_catalogo", objeto(sem(Fo29, "norad_cat_id")), "registro 2: falta \"norad_cat_id\""},
    {"catalogo_zero", objeto(com(Fo29, "norad_cat_id", "0")),
     "registro 2: \"norad_cat_id\" não é um número de catálogo de 1 a 999999999"},
    {"catalogo_negativo", objeto(com(Fo29, "norad_cat_id", "-24278")),
     "registro 2: \"norad_cat_id\" não é um número de catálogo de 1 a 999999999"},
    {"catalogo_de_dez_algarismos", objeto(com(Fo29, "norad_cat_id", "1000000000")),
     "registro 2: \"norad_cat_id\" não é um número de catálogo de 1 a 999999999"},
    {"catalogo_fracionario", objeto(com(Fo29, "norad_cat_id", "24278.5")),
     "registro 2: \"norad_cat_id\" não é um número de catálogo de 1 a 999999999"},
    {"catalogo_em_texto", objeto(com(Fo29, "norad_cat_id", "\"24278\"")),
     "registro 2: \"norad_cat_id\" não é um número de catálogo de 1 a 999999999"},
    {"situacao_desconhecida", objeto(com(Fo29, "status", "\"dead\"")),
     "registro 2: \"status\" é \"dead\"; só active, inactive ou invalid servem"},
    {"sem_servico", objeto(sem(Fo29, "service")), "registro 2: falta \"service\""},
    {"servico_nulo", objeto(com(Fo29, "service", "null")), "registro 2: \"service\" não é um texto"},
    // A record without a downlink is still checked: a bad one is refused,
    // not left out.
    {"sem_descida_e_com_erro",
     objeto(com(Fo29, {{"downlink_low", "null"}, {"downlink_high", "null"}, {"status", "\"dead\""}})),
     "registro 2: \"status\" é \"dead\"; só active, inactive ou invalid servem"},
    // The first broken key, in SatNOGS's order, is the one named.
    {"dois_erros", objeto(com(Fo29, {{"status", "\"dead\""}, {"alive", "1"}})),
     "registro 2: \"alive\" não é verdadeiro nem falso"},
};
INSTANTIATE_TEST_SUITE_P(Tabela, RegistroRecusado, testing::ValuesIn(CasosRecusados),
                         [](const testing::TestParamInfo<CasoRecusado> &caso) { return std::string(caso.param.nome); });

// Every record bad is no whole-file refusal: each refusal says what to fix.
TEST(LeTransmissores, TodosRecusadosNaoRecusamOArquivo)
{
    const TransmissoresLidos lidos =
        leTransmissores(lista({objeto(sem(Fo29, "uuid")), objeto(So50), "null", objeto(com(So50, "baud", "-1"))}));
    EXPECT_EQ(lidos.transmissores.size(), 1u);
    EXPECT_EQ(lidos.recusas,
              (std::vector<std::string>{"registro 1: falta \"uuid\"", "registro 3: não é um objeto",
                                        "registro 4: \"baud\" não é um número maior ou igual a zero"}));
    const TransmissoresLidos soRuins = leTransmissores(lista({objeto(sem(Fo29, "uuid"))}));
    EXPECT_TRUE(soRuins.transmissores.empty());
    EXPECT_EQ(soRuins.recusas.size(), 1u);
}

struct CasoDeArquivo {
    const char *nome;
    std::string texto;
    const char *mensagem;
};

class ArquivoRecusado : public testing::TestWithParam<CasoDeArquivo> {};

TEST_P(ArquivoRecusado, MensagemDizPorque)
{
    try {
        leTransmissores(GetParam().texto);
        FAIL() << "o arquivo foi aceito";
    } catch (const ErroTransmissores &erro) {
        EXPECT_STREQ(erro.what(), GetParam().mensagem);
    }
}

const CasoDeArquivo CasosDeArquivo[] = {
    {"pagina_html", "<!DOCTYPE html>\n<html><body>Server Error</body></html>\n",
     "o arquivo é uma página HTML, não uma lista de transmissores"},
    {"pagina_html_com_marca_de_ordem", "\xEF\xBB\xBF\r\n  <HTML lang=\"en\">\r\n<head></head>",
     "o arquivo é uma página HTML, não uma lista de transmissores"},
    {"json_quebrado", "[\n" + objeto(Fo29) + ",\n{\"uuid\": }\n]", "JSON, linha 3: valor inesperado"},
    {"elementos_tle",
     "ISS (ZARYA)\n1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927\n"
     "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537\n",
     "JSON, linha 1: valor inesperado"},
    {"vazio", "", "JSON, linha 1: o texto acaba antes do fim do valor"},
    {"objeto_em_vez_de_lista", objeto(Fo29), "o arquivo não é uma lista JSON de transmissores"},
    {"lista_vazia", "\xEF\xBB\xBF [ ]\r\n", "o arquivo não traz nenhum transmissor"},
    {"so_sem_descida", lista({objeto(com(Fo29, {{"downlink_low", "null"}, {"downlink_high", "null"}}))}),
     "o arquivo não traz nenhum transmissor com descida e número de catálogo"},
    {"grande_demais", std::string(TamanhoMaximoDosConjuntos + 1, ' '),
     "o arquivo passa de 16 MB, mais do que um arquivo de transmissores pode ter"},
};
INSTANTIATE_TEST_SUITE_P(Tabela, ArquivoRecusado, testing::ValuesIn(CasosDeArquivo),
                         [](const testing::TestParamInfo<CasoDeArquivo> &caso) {
                             return std::string(caso.param.nome);
                         });

TEST(LeTransmissores, ArquivoNoLimiteEAceito)
{
    std::string texto = lista({objeto(Fo29)});
    texto.resize(TamanhoMaximoDosConjuntos, ' ');
    EXPECT_EQ(leTransmissores(texto).transmissores.size(), 1u);
}

Transmissor transmissor(const std::string &uuid, long catalogo, SituacaoDoTransmissor situacao)
{
    Transmissor lido;
    lido.uuid = uuid;
    lido.catalogo = catalogo;
    lido.situacao = situacao;
    return lido;
}

std::vector<std::string> uuids(const std::vector<Transmissor> &transmissores)
{
    std::vector<std::string> nomes;
    for (const Transmissor &t : transmissores)
        nomes.push_back(t.uuid);
    return nomes;
}

TEST(TransmissoresDo, AtivosPrimeiroNaOrdemDoArquivo)
{
    using S = SituacaoDoTransmissor;
    const std::vector<Transmissor> todos = {
        transmissor("inativo", 7530, S::Inativo), transmissor("ativo1", 7530, S::Ativo),
        transmissor("outro", 24278, S::Ativo),    transmissor("invalido", 7530, S::Invalido),
        transmissor("ativo2", 7530, S::Ativo),
    };
    EXPECT_EQ(uuids(transmissoresDo(todos, 7530)),
              (std::vector<std::string>{"ativo1", "ativo2", "inativo", "invalido"}));
    EXPECT_EQ(uuids(transmissoresDo(todos, 24278)), std::vector<std::string>{"outro"});
    EXPECT_TRUE(transmissoresDo(todos, 25544).empty());
}

TEST(Transmissores, UmaListaDeTransmissoresSeDistingueDeElementos)
{
    EXPECT_TRUE(ehListaDeTransmissores("\xEF\xBB\xBF [ {\"uuid\": \"a\", \"downlink_low\": 1} ]"));
    EXPECT_TRUE(ehListaDeTransmissores("[{\"downlink_low\": null, \"uuid\": \"a\""));
    EXPECT_FALSE(ehListaDeTransmissores("[{\"OBJECT_NAME\": \"ISS\", \"NORAD_CAT_ID\": 25544}]"));
    EXPECT_FALSE(ehListaDeTransmissores("[{\"uuid\": \"a\"}, {\"downlink_low\": 1}]"));
    EXPECT_FALSE(ehListaDeTransmissores("{\"uuid\": \"a\", \"downlink_low\": 1}"));
    EXPECT_FALSE(ehListaDeTransmissores("ISS (ZARYA)\n1 25544U"));
    EXPECT_FALSE(ehListaDeTransmissores(""));
}

// The passes window told a file and a source's body apart in two places:
// one reading gives the transmitters of a list of them, a byte order mark
// before it, and the sets of anything else.
TEST(Transmissores, ElementosOuTransmissoresPeloConteudo)
{
    const ElementosOuTransmissores transmissores = leElementosOuTransmissores("\xEF\xBB\xBF" + lista({objeto(Fo29)}));
    ASSERT_TRUE(std::holds_alternative<TransmissoresLidos>(transmissores));
    EXPECT_EQ(std::get<TransmissoresLidos>(transmissores).transmissores.size(), 1u);
    const ElementosOuTransmissores conjuntos = leElementosOuTransmissores(orbitas::conjunto(orbitas::Iss, "ISS"));
    ASSERT_TRUE(std::holds_alternative<std::vector<ConjuntoLido>>(conjuntos));
    const std::vector<ConjuntoLido> &lidos = std::get<std::vector<ConjuntoLido>>(conjuntos);
    ASSERT_EQ(lidos.size(), 1u);
    EXPECT_EQ(nomeDoConjunto(lidos.front()), "ISS");
    EXPECT_THROW(leElementosOuTransmissores("[{\"uuid\": \"a\", \"downlink_low\": 1"), ErroTransmissores);
}

TEST(Transmissores, ArquivoSemNenhumTransmissorLidoNaoTomaOLugarDosGuardados)
{
    TransmissoresLidos lidos;
    EXPECT_EQ(recusaDosTransmissores(lidos), "o arquivo não traz nenhum transmissor");
    lidos.recusas = {"registro 1: falta \"uuid\"", "registro 2: não é um objeto"};
    EXPECT_EQ(recusaDosTransmissores(lidos), "nenhum transmissor do arquivo se lê (registro 1: falta \"uuid\")");
    lidos.transmissores.emplace_back();
    EXPECT_FALSE(recusaDosTransmissores(lidos));
}

} // namespace
