#include "model/elementos/conjuntos_tle.h"
#include "model/formatos/json.h"

#include <gtest/gtest.h>

#include <string>

// The JSON reader on what it must take and on hostile text: every text that
// is not JSON is refused with the line where it stops, none crashes.

namespace {

TEST(LeJson, ValoresDeCadaTipo)
{
    const ValorJson v = leJson(" {\"a\": [1, -0.5e+3, \"x\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\ud83d\\ude00\"],\n"
                               "\"b\": {}, \"c\": [], \"d\": true, \"e\": false, \"f\": null} \r\n");
    ASSERT_EQ(v.tipo, ValorJson::Tipo::Objeto);
    ASSERT_EQ(v.membros.size(), 6u);
    const ValorJson &a = v.membros[0].second;
    ASSERT_EQ(a.itens.size(), 3u);
    EXPECT_EQ(a.itens[0].texto, "1");
    EXPECT_EQ(a.itens[1].tipo, ValorJson::Tipo::Numero);
    EXPECT_EQ(a.itens[1].texto, "-0.5e+3");
    EXPECT_EQ(a.itens[2].texto, "x\"\\/\b\f\n\r\t\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(v.membros[1].second.tipo, ValorJson::Tipo::Objeto);
    EXPECT_EQ(v.membros[2].second.tipo, ValorJson::Tipo::Lista);
    EXPECT_EQ(v.membros[3].second.texto, "true");
    EXPECT_EQ(v.membros[5].second.tipo, ValorJson::Tipo::Nulo);
    EXPECT_EQ(v.inicio, 1u);
}

struct CasoJsonRuim {
    const char *nome;
    std::string texto;
    const char *mensagem;
};

class LeJsonRecusa : public testing::TestWithParam<CasoJsonRuim> {};

TEST_P(LeJsonRecusa, MensagemComALinha)
{
    try {
        leJson(GetParam().texto);
        ADD_FAILURE() << "accepted";
    } catch (const ErroJson &erro) {
        EXPECT_STREQ(erro.what(), GetParam().mensagem);
    }
}

const CasoJsonRuim CasosJsonRuins[] = {
    {"vazio", "", "JSON, linha 1: o texto acaba antes do fim do valor"},
    {"cortado_no_meio", "[{\"A\": 1,\n\"B\": \"abc", "JSON, linha 2: o texto acaba antes do fim do valor"},
    {"cortado_depois_da_virgula", "[1,", "JSON, linha 1: o texto acaba antes do fim do valor"},
    {"virgula_no_fim", "[1,]", "JSON, linha 1: valor inesperado"},
    {"sem_dois_pontos", "{\"a\" 1}", "JSON, linha 1: era esperado ':'"},
    {"nome_sem_aspas", "{a: 1}", "JSON, linha 1: era esperado o nome de um membro, entre aspas"},
    {"sem_fechar", "[1 2]", "JSON, linha 1: era esperado ']'"},
    {"zero_a_esquerda", "[01]", "JSON, linha 1: número mal escrito"},
    {"ponto_sem_algarismo", "[1.]", "JSON, linha 1: número mal escrito"},
    {"expoente_vazio", "[1e]", "JSON, linha 1: número mal escrito"},
    {"sinal_mais", "[+1]", "JSON, linha 1: valor inesperado"},
    {"nan", "[NaN]", "JSON, linha 1: valor inesperado"},
    {"escape_desconhecido", "[\"\\x\"]", "JSON, linha 1: escape desconhecido em um texto"},
    {"escape_curto", "[\"\\u12\"]", "JSON, linha 1: escape \\u sem quatro algarismos hexadecimais"},
    {"substituto_sozinho", "[\"\\ud83d\"]", "JSON, linha 1: escape \\u de um substituto sem par"},
    {"controle_no_texto", "[\"a\nb\"]", "JSON, linha 2: caractere de controle dentro de um texto"},
    {"dois_valores", "[] []", "JSON, linha 1: há texto depois do fim do valor"},
    {"fundo_demais", std::string(100000, '['), "JSON, linha 1: valores aninhados a mais de 64 níveis"},
    {"objetos_fundo_demais",
     [] {
         std::string texto;
         for (int i = 0; i < 65; ++i)
             texto += "{\"a\":";
         return texto;
     }(),
     "JSON, linha 1: valores aninhados a mais de 64 níveis"},
};
INSTANTIATE_TEST_SUITE_P(Tabela, LeJsonRecusa, testing::ValuesIn(CasosJsonRuins),
                         [](const testing::TestParamInfo<CasoJsonRuim> &caso) { return std::string(caso.param.nome); });

TEST(LeJson, SessentaEQuatroNiveisSeLeem)
{
    EXPECT_NO_THROW(leJson(std::string(63, '[') + std::string(63, ']')));
}

// In a file of sets: a text that is not JSON is one refused set at the line
// where it stops; a huge number is a field that does not read.
TEST(LeJson, ArquivoQuebradoOuNumeroEnorme)
{
    const std::vector<ConjuntoLido> quebrado = leConjuntos("[\n{\"OBJECT_NAME\": \"ISS\",\n\"EPOCH\": ");
    ASSERT_EQ(quebrado.size(), 1u);
    EXPECT_EQ(quebrado[0].linha, 3);
    EXPECT_EQ(quebrado[0].erro, "OMM 1 (linha 3): JSON, linha 3: o texto acaba antes do fim do valor");

    const std::vector<ConjuntoLido> enorme = leConjuntos("[{\"OBJECT_NAME\": \"ISS\", \"NORAD_CAT_ID\": 1, "
                                                         "\"EPOCH\": \"2024-04-09T12:00:00\", \"ECCENTRICITY\": 1"
                                                         + std::string(5000, '0') + "}, 7]");
    ASSERT_EQ(enorme.size(), 2u);
    EXPECT_EQ(
        enorme[0].erro.value_or("").rfind("OMM 1 (linha 1, ISS): o campo ECCENTRICITY não se lê como número: \"100", 0),
        0u);
    EXPECT_EQ(enorme[1].erro, "OMM 2 (linha 1): JSON: o item 2 não é um objeto");
}

} // namespace
