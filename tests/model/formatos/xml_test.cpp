#include "model/elementos/conjuntos_tle.h"
#include "model/formatos/xml.h"

#include <gtest/gtest.h>

#include <string>

// The XML reader on what it must take and on hostile text: every text that
// is not such XML is refused with the line where it stops, none crashes.

namespace {

TEST(LeXml, ElementosTextoEEntidades)
{
    const ElementoXml raiz =
        leXml("<?xml version=\"1.0\"?>\n<!-- c -->\n<ns:a x='1>' y=\"2\">t&amp;&lt;&gt;&quot;&apos;&#233;&#x1F600;"
              "<b/><c>um<!-- c --><![CDATA[<d>]]></c ></a>\n"
              + std::string() + "<!-- fim -->\n");
    EXPECT_EQ(raiz.nome, "a");
    EXPECT_EQ(raiz.texto, "t&<>\"'\xC3\xA9\xF0\x9F\x98\x80");
    ASSERT_EQ(raiz.filhos.size(), 2u);
    EXPECT_EQ(raiz.filhos[0].nome, "b");
    EXPECT_EQ(raiz.filhos[1].texto, "um<d>");
}

struct CasoXmlRuim {
    const char *nome;
    std::string texto;
    const char *mensagem;
};

class LeXmlRecusa : public testing::TestWithParam<CasoXmlRuim> {};

TEST_P(LeXmlRecusa, MensagemComALinha)
{
    try {
        leXml(GetParam().texto);
        ADD_FAILURE() << "accepted";
    } catch (const ErroXml &erro) {
        EXPECT_STREQ(erro.what(), GetParam().mensagem);
    }
}

std::string aninhado(int niveis)
{
    std::string texto;
    for (int i = 0; i < niveis; ++i)
        texto += "<a>";
    return texto;
}

const CasoXmlRuim CasosXmlRuins[] = {
    {"vazio", "", "XML, linha 1: era esperado um elemento"},
    {"cortado", "<ndm>\n<omm><EPOCH>2024", "XML, linha 2: o elemento EPOCH não se fecha"},
    {"cortado_na_marca", "<ndm>\n<omm", "XML, linha 2: marca sem fim"},
    {"atributo_sem_fim", "<ndm a=\"1>\n</ndm>", "XML, linha 1: marca sem fim"},
    {"fecha_com_outro_nome", "<a><b></a></b>", "XML, linha 1: o elemento b se fecha com outro nome"},
    {"comentario_sem_fim", "<a><!-- x", "XML, linha 1: \"<!--\" sem \"-->\""},
    {"instrucao_sem_fim", "<?xml version=\"1.0\"", "XML, linha 1: \"<?\" sem \"?>\""},
    {"comentario_curto", "<a><!--->", "XML, linha 1: \"<!--\" sem \"-->\""},
    {"cdata_sem_fim", "<a><![CDATA[x", "XML, linha 1: \"<![CDATA[\" sem \"]]>\""},
    {"entidade_desconhecida", "<a>&nbsp;</a>", "XML, linha 1: entidade desconhecida"},
    {"entidade_sem_ponto_e_virgula", "<a>&amp</a>", "XML, linha 1: entidade desconhecida"},
    {"referencia_enorme", "<a>&#99999999999999999999;</a>", "XML, linha 1: entidade desconhecida"},
    {"referencia_zero", "<a>&#0;</a>", "XML, linha 1: entidade desconhecida"},
    {"doctype", "<!DOCTYPE a [<!ENTITY x \"xx\">]><a>&x;</a>",
     "XML, linha 1: declaração de tipo de documento não é aceita"},
    {"dois_elementos_raiz", "<a/><b/>", "XML, linha 1: há texto depois do fim do elemento raiz"},
    {"texto_antes", "x<a/>", "XML, linha 1: era esperado um elemento"},
    {"marca_sem_nome", "<a>< b/></a>", "XML, linha 1: elemento sem nome"},
    {"fundo_demais", aninhado(100000), "XML, linha 1: elementos aninhados a mais de 64 níveis"},
};
INSTANTIATE_TEST_SUITE_P(Tabela, LeXmlRecusa, testing::ValuesIn(CasosXmlRuins),
                         [](const testing::TestParamInfo<CasoXmlRuim> &caso) { return std::string(caso.param.nome); });

// In a file of sets: a text that is not XML is one refused set at the line
// where it stops; an <omm> missing a field is refused by name.
TEST(LeXml, ArquivoQuebradoOuCampoFaltando)
{
    const std::vector<ConjuntoLido> quebrado = leConjuntos("<ndm>\n<omm>\n<OBJECT_NAME>ISS</OBJECT_NAME>\n");
    ASSERT_EQ(quebrado.size(), 1u);
    EXPECT_EQ(quebrado[0].linha, 4);
    EXPECT_EQ(quebrado[0].erro, "OMM 1 (linha 4): XML, linha 4: o elemento omm não se fecha");

    const std::vector<ConjuntoLido> semEpoca =
        leConjuntos("<ndm>\n<omm><metadata><OBJECT_NAME>ISS</OBJECT_NAME></metadata></omm></ndm>");
    ASSERT_EQ(semEpoca.size(), 1u);
    EXPECT_EQ(semEpoca[0].erro, "OMM 1 (linha 2, ISS): falta o campo NORAD_CAT_ID");
    EXPECT_TRUE(leConjuntos("<ndm></ndm>").empty());
}

} // namespace
