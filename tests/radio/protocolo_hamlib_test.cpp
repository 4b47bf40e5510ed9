#include "radio/protocolo_hamlib.h"

#include "radio/aparelhos_hamlib.h"
#include "tests/radio/apoio.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// Hamlib's extended answers as rigctld and rotctld 4.5 write them, whole,
// in pieces and run together, and what no daemon writes.

namespace {

struct CasoDeResposta {
    const char *eco;
    const char *bytes;
    QStringList valores; // of the answer; empty with `lixo`
    int codigo;
    const char *lixo; // the text quoted in the refusal; none for an answer
    const char *nome;
};

class Resposta : public testing::TestWithParam<CasoDeResposta> {};

void confere(const std::optional<LeituraHamlib> &lida, const CasoDeResposta &caso)
{
    ASSERT_TRUE(lida);
    if (caso.lixo) {
        ASSERT_TRUE(std::holds_alternative<QString>(*lida));
        EXPECT_EQ(std::get<QString>(*lida).toStdString(),
                  std::string("a resposta não é do protocolo do Hamlib: «") + caso.lixo + "»");
        return;
    }
    ASSERT_TRUE(std::holds_alternative<RespostaHamlib>(*lida)) << std::get<QString>(*lida).toStdString();
    EXPECT_EQ(std::get<RespostaHamlib>(*lida).valores, caso.valores);
    EXPECT_EQ(std::get<RespostaHamlib>(*lida).codigo, caso.codigo);
}

TEST_P(Resposta, Inteira)
{
    const CasoDeResposta &caso = GetParam();
    LeitorHamlib leitor(QString::fromLatin1(caso.eco));
    QByteArray bytes(caso.bytes);
    confere(leitor.acrescenta(bytes), caso);
}

// As a socket may hand it over: a byte at a time. Nothing is read until
// the answer is whole.
TEST_P(Resposta, ByteAByte)
{
    const CasoDeResposta &caso = GetParam();
    LeitorHamlib leitor(QString::fromLatin1(caso.eco));
    const QByteArray todos(caso.bytes);
    QByteArray bytes;
    std::optional<LeituraHamlib> lida;
    for (qsizetype i = 0; i < todos.size() && !lida; ++i) {
        bytes += todos[i];
        lida = leitor.acrescenta(bytes);
    }
    confere(lida, caso);
}

const CasoDeResposta CasosDeResposta[] = {
    {"get_freq", "get_freq:\nFrequency: 145800000\nRPRT 0\n", {"145800000"}, 0, nullptr, "frequencia"},
    {"set_freq", "set_freq: 145800000\nRPRT 0\n", {}, 0, nullptr, "definida"},
    {"get_level", "get_level: STRENGTH\n-33\nRPRT 0\n", {"-33"}, 0, nullptr, "nivel"},
    {"get_mode", "get_mode:\nMode: FM\nPassband: 15000\nRPRT 0\n", {"FM", "15000"}, 0, nullptr, "modo"},
    {"get_pos", "get_pos:\nAzimuth: 163.00\nElevation: 41.00\nRPRT 0\n", {"163.00", "41.00"}, 0, nullptr, "posicao"},
    {"get_freq", "get_freq:\r\nFrequency: 145800000\r\nRPRT 0\r\n", {"145800000"}, 0, nullptr, "crlf"},
    {"set_pos", "set_pos: 1 200\nRPRT -1\n", {}, -1, nullptr, "erro_com_eco"},
    {"get_freq", "RPRT -11\n", {}, -11, nullptr, "erro_sem_eco"},
    {"get_freq", "isto não é o Hamlib\n", {}, 0, "isto não é o Hamlib", "lixo"},
    {"get_freq", "get_mode:\nMode: FM\nRPRT 0\n", {}, 0, "get_mode:", "eco_de_outro_comando"},
    {"get_freq", "RPRT 3\n", {}, 0, "RPRT 3", "codigo_positivo"},
    {"get_freq", "RPRT zero\n", {}, 0, "RPRT zero", "codigo_que_nao_eh_numero"},
    {"get_freq", "get_freq:\n1\n2\n3\n4\n5\n6\n7\n8\n9\nRPRT 0\n", {}, 0, "9", "valores_demais"},
    {"get_freq",
     "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
     "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
     "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
     {},
     0,
     "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
     "linha_sem_fim"},
};

INSTANTIATE_TEST_SUITE_P(Tabela, Resposta, testing::ValuesIn(CasosDeResposta),
                         [](const testing::TestParamInfo<CasoDeResposta> &caso) { return caso.param.nome; });

// An answer ends at its RPRT line: what came after it is the next one's.
TEST(ProtocoloHamlib, RespostasJuntasSeparadas)
{
    QByteArray bytes("set_freq: 145800000\nRPRT 0\nget_freq:\nFrequency: 145800000\n");
    LeitorHamlib definida(QStringLiteral("set_freq"));
    ASSERT_TRUE(definida.acrescenta(bytes));
    EXPECT_EQ(bytes, "get_freq:\nFrequency: 145800000\n");
    LeitorHamlib lida(QStringLiteral("get_freq"));
    EXPECT_FALSE(lida.acrescenta(bytes));
    bytes += "RPRT 0\n";
    const std::optional<LeituraHamlib> resposta = lida.acrescenta(bytes);
    ASSERT_TRUE(resposta);
    EXPECT_EQ(std::get<RespostaHamlib>(*resposta).valores, QStringList{QStringLiteral("145800000")});
    EXPECT_TRUE(bytes.isEmpty());
}

TEST(ProtocoloHamlib, EcoDeCadaComando)
{
    EXPECT_EQ(ecoDoComando(QStringLiteral("F 145800000")), QStringLiteral("set_freq"));
    EXPECT_EQ(ecoDoComando(QStringLiteral("f")), QStringLiteral("get_freq"));
    EXPECT_EQ(ecoDoComando(QStringLiteral("M USB 2400")), QStringLiteral("set_mode"));
    EXPECT_EQ(ecoDoComando(QStringLiteral("S 1 VFOB")), QStringLiteral("set_split_vfo"));
    EXPECT_EQ(ecoDoComando(QStringLiteral("I 145950000")), QStringLiteral("set_split_freq"));
    EXPECT_EQ(ecoDoComando(QStringLiteral("l STRENGTH")), QStringLiteral("get_level"));
    EXPECT_EQ(ecoDoComando(QStringLiteral("P 163.0 41.0")), QStringLiteral("set_pos"));
    EXPECT_EQ(ecoDoComando(QStringLiteral("p")), QStringLiteral("get_pos"));
    EXPECT_TRUE(ecoDoComando(QStringLiteral("Z")).isEmpty());
    EXPECT_TRUE(ecoDoComando(QString()).isEmpty());
}

TEST(ProtocoloHamlib, ErrosEmPortugues)
{
    EXPECT_EQ(mensagemDoErroHamlib(-1), QStringLiteral("parâmetro inválido (RPRT -1)"));
    EXPECT_EQ(mensagemDoErroHamlib(-5), QStringLiteral("o aparelho não respondeu a tempo (RPRT -5)"));
    EXPECT_EQ(mensagemDoErroHamlib(-11), QStringLiteral("função indisponível neste aparelho (RPRT -11)"));
    EXPECT_EQ(mensagemDoErroHamlib(-20), QStringLiteral("o aparelho está desligado (RPRT -20)"));
    EXPECT_EQ(mensagemDoErroHamlib(-99), QStringLiteral("erro desconhecido (RPRT -99)"));
}

TEST(ProtocoloHamlib, ModoDoRadio)
{
    EXPECT_EQ(modoDoRadio("FM", false), QStringLiteral("FM"));
    EXPECT_EQ(modoDoRadio("USB", true), QStringLiteral("USB"));
    EXPECT_EQ(modoDoRadio("lsb", true), QStringLiteral("LSB"));
    EXPECT_EQ(modoDoRadio("CW", false), QStringLiteral("CW"));
    EXPECT_EQ(modoDoRadio("", true), QStringLiteral("USB"));
    EXPECT_EQ(modoDoRadio("SSB", false), QStringLiteral("USB"));
    EXPECT_EQ(modoDoRadio("BPSK", false), QStringLiteral("PKTUSB"));
    EXPECT_EQ(modoDoRadio("AFSK", false), QStringLiteral("FM"));
    EXPECT_EQ(modoDoRadio("", false), QStringLiteral("FM"));
}

} // namespace
