/*
 * Builds the request of a --passes run from the options given. montaPedidoDasPassagens first
 * refuses missing or conflicting options, then fills one PedidoDasPassagens step by step: the
 * radio side through montaPedido and radiosPedidos, the rest through helpers that read one option
 * or one closely tied pair. Later steps use what earlier ones stored or checked, so their order
 * matters. An absent optional setting takes its default or stays empty, and a value that does not
 * read or lies out of range ends the whole request with ErroDeValor, so no partial request is
 * returned.
 */
#include "cli/pedido_passagens.h"

#include "cli/entrada_saida.h"
#include "model/enlace/regras_entrada.h"
#include "model/passagens/copia.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

constexpr int HorasPadrao = 24;
// The refusal in horasPedidas spells out 240 as text, so the two must change together.
constexpr int HorasMaximas = 240;

// Options that mean nothing without --passes.
[[noreturn]] void recusa(const char *opcao, const std::string &mensagem)
{
    throw ErroDeValor(std::string("--") + opcao + ": " + mensagem);
}

const std::string *valorDe(const OpcoesDadas &opcoes, const char *nome)
{
    const auto opcao = opcoes.find(nome);
    return opcao == opcoes.end() ? nullptr : &opcao->second;
}

// The whole text as one number, or none.
template <typename Numero>
std::optional<Numero> numeroInteiro(const std::string &texto)
{
    Numero valor{};
    // Reading must end exactly at the end of the text: "24h" stops before the h and gives none,
    // and so do an empty text, a leading space or a plus sign. Despite the name it also serves for
    // double, where "2.5" reads whole but "2,5" does not.
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (erro != std::errc() || fim != texto.data() + texto.size())
        return std::nullopt;
    return valor;
}

void confereCombinacoes(const OpcoesDadas &opcoes)
{
    if (!opcoes.count(OpcaoTle))
        throw ErroDeUso("--passes pede --tle com os conjuntos de elementos");
    // Equal counts mean neither or both, since the map holds a name at most once; only exactly one
    // of the two gets past.
    if (opcoes.count(OpcaoEstacao) == opcoes.count(OpcaoLocator))
        throw ErroDeUso("--passes pede a estação: --station ou --locator, um dos dois");
    if (opcoes.count(OpcaoModo) && opcoes.count(OpcaoCn0))
        throw ErroDeUso("--mode e --cn0 não vão juntos: escolha um dos dois");
    // Remembers the first file option given as "-". Standard input can be consumed only once, so a
    // second one is refused here, before anything is read, with both names in the message.
    std::string daEntrada;
    for (const char *opcao : OpcoesDeArquivo) {
        const std::string *texto = valorDe(opcoes, opcao);
        if (!texto || *texto != "-")
            continue;
        if (!daEntrada.empty())
            throw ErroDeUso("--" + daEntrada + " e --" + opcao + " não podem ler ambos da entrada padrão ('-')");
        daEntrada = opcao;
    }
}

void estacaoPedida(const OpcoesDadas &opcoes, PedidoDasPassagens &pedido)
{
    const char *opcao = opcoes.count(OpcaoEstacao) ? OpcaoEstacao : OpcaoLocator;
    // confereCombinacoes has already made sure that one of the two options is present, so valorDe
    // is not null here.
    const std::string &texto = *valorDe(opcoes, opcao);
    try {
        if (opcao == OpcaoEstacao) {
            pedido.estacao = leEstacao(texto);
            pedido.locator = locatorDe(pedido.estacao.latitude, pedido.estacao.longitude);
        } else {
            pedido.estacao = estacaoDoLocator(texto);
            pedido.locator = texto;
        }
    } catch (const ErroEstacao &erro) {
        recusa(opcao, erro.what());
    }
}

Instante inicioPedido(const OpcoesDadas &opcoes, Instante agora)
{
    const std::string *texto = valorDe(opcoes, OpcaoInicio);
    if (!texto)
        return agora;
    try {
        return leInstante(*texto);
    } catch (const ErroInstante &erro) {
        // recusa never returns, so this path needs no return value; dropping its [[noreturn]]
        // would leave the function ending without one in the compiler's eyes.
        recusa(OpcaoInicio, erro.what());
    }
}

std::chrono::hours horasPedidas(const OpcoesDadas &opcoes)
{
    const std::string *texto = valorDe(opcoes, OpcaoHoras);
    if (!texto)
        return std::chrono::hours(HorasPadrao);
    const std::optional<int> horas = numeroInteiro<int>(*texto);
    if (!horas || *horas < 1 || *horas > HorasMaximas)
        recusa(OpcaoHoras, "as horas devem ser um número inteiro de 1 a 240");
    return std::chrono::hours(*horas);
}

// The interval's end is reckoned from the start: it too must be an instant
// the report can write.
Instante fimPedido(const OpcoesDadas &opcoes, Instante inicio)
{
    const Instante fim = inicio + horasPedidas(opcoes);
    try {
        confereAlcance(fim);
    } catch (const ErroInstante &erro) {
        // The error is put on --start even when a large --hours carries the end out of reach, so
        // the prefix tells the user that the end is a sum of both.
        recusa(OpcaoInicio, std::string("o fim das previsões (início mais --hours): ") + erro.what());
    }
    return fim;
}

std::chrono::milliseconds passoPedido(const OpcoesDadas &opcoes)
{
    const std::string *texto = valorDe(opcoes, OpcaoPassoDoPercurso);
    if (!texto)
        return PassoDaGeometria;
    // A step of less than a millisecond would never move on.
    const std::optional<double> segundos = numeroInteiro<double>(*texto);
    // Written as a negated range so that a NaN, which from_chars can read from "nan", fails both
    // comparisons and is refused too.
    if (!segundos || !(*segundos >= 0.001 && *segundos <= 86400))
        recusa(OpcaoPassoDoPercurso, "o passo deve ser um número de segundos maior que zero, até 86400");
    // Rounded to the nearest millisecond: 0.0127 s gives 12.7 and becomes 13 ms. The lower bound
    // of 0.001 keeps the result at 1 ms or more.
    return std::chrono::milliseconds(std::llround(*segundos * 1000));
}

std::optional<unsigned> linhasPedidas(const OpcoesDadas &opcoes)
{
    const std::string *texto = valorDe(opcoes, OpcaoLinhas);
    if (!texto)
        return std::nullopt;
    // For an unsigned type from_chars takes no minus sign, so "-1" fails to read instead of
    // wrapping round to a huge count.
    const std::optional<unsigned> linhas = numeroInteiro<unsigned>(*texto);
    if (!linhas || *linhas < 1 || *linhas > LinhasMaximas)
        recusa(OpcaoLinhas, "o número de threads deve ser um inteiro de 1 a " + std::to_string(LinhasMaximas));
    return *linhas;
}

// The mode's threshold, or the one typed.
void limiarPedido(const OpcoesDadas &opcoes, PedidoDasPassagens &pedido)
{
    if (const std::string *texto = valorDe(opcoes, OpcaoCn0)) {
        const std::optional<double> cn0 = numeroInteiro<double>(*texto);
        // Text that does not read is passed on as NaN, so the rule judges it like any other value
        // and supplies the message.
        const Veredito veredito = limiarDeCopiaDe0a100(cn0.value_or(std::numeric_limits<double>::quiet_NaN()));
        if (!veredito.aceito())
            recusa(OpcaoCn0, veredito.motivo);
        pedido.previsao.limiar = veredito.valor;
        // Stored besides the threshold because it also applies to a downlink with no criterion;
        // when the threshold comes from a mode this stays empty.
        pedido.previsao.cn0Dada = veredito.valor;
        pedido.modo = "C/N0 dada";
        return;
    }
    const std::string *texto = valorDe(opcoes, OpcaoModo);
    // With neither --cn0 nor --mode the threshold is that of "ssb".
    const std::optional<ModoDeOperacao> modo = modoDeOperacao(texto ? *texto : "ssb");
    if (!modo)
        recusa(OpcaoModo,
               "modo desconhecido '" + *texto + "'; os modos são cw, ssb, fm, afsk1200, bpsk1200, fsk9600 e ft8");
    pedido.previsao.limiar = modo->limiar;
    pedido.modo = modo->nome;
}

// An input that cannot be read is said of --tle, as the link budget's
// request says it.
std::string textoDosConjuntos(const OpcoesDadas &opcoes)
{
    try {
        return conteudoDaOpcao(opcoes, OpcaoTle, motivoDoCorpo);
    } catch (const ErroDeEntradaOuSaida &erro) {
        // Only the input or output error is renamed here; an ErroDeValor from conteudoDaOpcao is
        // not caught and goes up unchanged.
        recusa(OpcaoTle, erro.what());
    }
}

std::vector<ConjuntoLido> conjuntosPedidos(const OpcoesDadas &opcoes)
{
    const std::string texto = textoDosConjuntos(opcoes);
    // The text is judged as a whole before it is parsed. The check for an empty list then covers a
    // text that passes but yields no set, so the request carries at least one.
    if (const std::optional<std::string> recusaDoTexto = recusaDoArquivo(texto))
        recusa(OpcaoTle, *recusaDoTexto);
    std::vector<ConjuntoLido> conjuntos = leConjuntos(texto);
    if (conjuntos.empty())
        recusa(OpcaoTle, "o arquivo não traz nenhum conjunto de elementos");
    return conjuntos;
}

} // namespace

PedidoDasPassagens montaPedidoDasPassagens(const OpcoesDadas &opcoes, char separadorDoLocale, Instante agora)
{
    // Must come first: estacaoPedida dereferences the station option on the strength of this
    // check.
    confereCombinacoes(opcoes);
    PedidoDasPassagens pedido;
    pedido.radio = montaPedido(opcoes, separadorDoLocale);
    estacaoPedida(opcoes, pedido);
    pedido.previsao.inicio = inicioPedido(opcoes, agora);
    // Needs the start stored just above, since the end is reckoned from it.
    pedido.previsao.fim = fimPedido(opcoes, pedido.previsao.inicio);
    // Taken from the radio request, which must therefore be built before this, and narrowed from
    // long double to double.
    pedido.previsao.elevacaoMinima = static_cast<double>(pedido.radio.elevacaoMinima);
    pedido.previsao.passo = passoPedido(opcoes);
    pedido.previsao.comPercurso = opcoes.count(OpcaoPercurso) != 0;
    limiarPedido(opcoes, pedido);
    pedido.radios = radiosPedidos(opcoes, pedido.radio);
    pedido.conjuntos = conjuntosPedidos(opcoes);
    pedido.linhas = linhasPedidas(opcoes);
    return pedido;
}
