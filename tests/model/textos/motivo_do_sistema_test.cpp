#include "model/textos/motivo_do_sistema.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

struct CasoDeMotivo {
    const char *nome;
    int erro;
    Acesso acesso;
    const char *motivo;
};

class MotivoDoSistema : public testing::TestWithParam<CasoDeMotivo> {};

// The system's English text ("Too many levels of symbolic links") came inside
// Portuguese messages: the usual reasons are said in Portuguese whatever the
// locale, a permission by what was asked of the file.
TEST_P(MotivoDoSistema, EmPortugues)
{
    const CasoDeMotivo &c = GetParam();
    EXPECT_EQ(motivoDoSistema(c.erro, c.acesso), c.motivo);
}

const CasoDeMotivo CasosDeMotivo[] = {
    {"ciclo_de_ligacoes", ELOOP, Acesso::Leitura, "há um ciclo de ligações simbólicas"},
    {"sem_permissao_de_leitura", EACCES, Acesso::Leitura, "sem permissão de leitura"},
    {"sem_permissao_de_escrita", EACCES, Acesso::Escrita, "sem permissão de escrita"},
    {"ausente", ENOENT, Acesso::Leitura, "o arquivo não existe"},
    {"canal_fechado", EBADF, Acesso::Escrita, "o canal não está aberto"},
    {"disco_cheio", ENOSPC, Acesso::Escrita, "não há espaço no dispositivo"},
    {"diretorio", EISDIR, Acesso::Leitura, "é um diretório"},
};
INSTANTIATE_TEST_SUITE_P(Tabela, MotivoDoSistema, testing::ValuesIn(CasosDeMotivo),
                         [](const testing::TestParamInfo<CasoDeMotivo> &caso) { return std::string(caso.param.nome); });

// A value outside the table still says which it was.
TEST(MotivoDoSistema, OutroPeloNumero)
{
    EXPECT_EQ(motivoDoSistema(ENOTSOCK, Acesso::Leitura).rfind("erro do sistema " + std::to_string(ENOTSOCK) + " (", 0),
              0u);
}

} // namespace
