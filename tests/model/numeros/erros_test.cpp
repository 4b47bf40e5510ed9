#include "model/numeros/erros.h"
#include "tests/model/apoio.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CasoMensagem {
    const char *mensagem;
    const char *mostrada;
};

class MensagemDeErro : public testing::TestWithParam<CasoMensagem> {};

TEST_P(MensagemDeErro, PontoFinalQuandoOUltimoCaractereVemDepoisDoPonto)
{
    EXPECT_EQ(mensagemDeErro(GetParam().mensagem), GetParam().mostrada);
}

const CasoMensagem CasosDeMensagem[] = {
    {"Floating point division by zero", "Floating point division by zero."},
    {"'12.5' is not a valid floating point value", "'12.5' is not a valid floating point value."},
    {"termina em 9", "termina em 9."},
    {"termina em /", "termina em /."},
    {"termina em \xC3\xA7\xC3\xA3o", "termina em \xC3\xA7\xC3\xA3o."},
    // "." itself and everything that sorts before it get nothing.
    {"termina em .", "termina em ."},
    {"termina em -", "termina em -"},
    {"termina em !", "termina em !"},
    {"termina em )", "termina em )"},
    {"termina em '", "termina em '"},
    {"termina em  ", "termina em  "},
    {"", ""},
};
INSTANTIATE_TEST_SUITE_P(Tabela, MensagemDeErro, testing::ValuesIn(CasosDeMensagem),
                         [](const testing::TestParamInfo<CasoMensagem> &caso) {
                             return apoio::nomeDoCaso(caso.param.mensagem);
                         });

} // namespace
