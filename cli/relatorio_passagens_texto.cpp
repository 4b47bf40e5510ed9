#include "cli/relatorio_passagens.h"

#include "cli/nome_legivel.h"
#include "model/numeros/precisoes.h"
#include "model/passagens/textos_das_passagens.h"
#include "model/passagens/textos_do_radio.h"

#include <string>
#include <vector>

namespace {

// A name or message from a file, as the plain report shows it.
std::string legivel(const std::string &texto)
{
    return nomeLegivel(texto).toStdString();
}

// The fields of a line, two spaces apart, and its end.
std::string linha(const std::vector<std::string> &campos)
{
    std::string texto;
    for (std::size_t i = 0; i < campos.size(); ++i)
        texto.append(i == 0 ? "" : "  ").append(campos[i]);
    return texto + "\n";
}

std::string linhaDaPassagem(const RelatorioDasPassagens &r, const PassagemDoSatelite &entrada,
                            const RelogioDaPassagem &relogio)
{
    const PassagemPrevista &prevista = *entrada.prevista;
    const Passagem &p = prevista.passagem;
    const char s = r.separador;
    std::vector<std::string> campos{
        legivel(entrada.satelite),
        dataEHoraDoRelatorio(p.aos.instante),
        duracaoDoRelatorio(p.los.instante - p.aos.instante),
        "máx " + textoComUnidade(Grandeza::Elevacao, p.tca.elevacao, s),
        "az " + textoDoAzimute(p.aos.azimute) + " → " + textoDoAzimute(p.los.azimute),
        copiaDoRelatorio(prevista.copia, relogio),
    };
    // A downlink with no criterion has no margin to give.
    if (!prevista.copia.semCriterio)
        campos.push_back("margem " + textoComUnidade(Grandeza::Margem, prevista.copia.margemMaxima, s));
    if (emCurso(p, r.inicio))
        campos.emplace_back("em curso");
    if (p.sempreVisivel)
        campos.emplace_back("sempre visível");
    return linha(campos);
}

// Below the pass, indented as its steps: what it was judged by and whether
// the satellite is in sunlight.
std::string linhaDoRadio(const PassagemPrevista &prevista, char s)
{
    return linha({"   descida: " + textoDaDescida(prevista.radio, s), textoDaLuz(prevista.luz)});
}

std::string linhaDoPasso(const PontoDoOrcamento &ponto, char s, const RelogioDaPassagem &relogio)
{
    return linha({
        "   " + relogio.hora(ponto.instante),
        "az " + textoComUnidade(Grandeza::Azimute, azimuteNoCirculo(Grandeza::Azimute, ponto.visada.azimute), s),
        "el " + textoComUnidade(Grandeza::Elevacao, ponto.visada.elevacao, s),
        textoComUnidade(Grandeza::Distancia, ponto.visada.distancia, s),
        textoComUnidade(Grandeza::Sinal, ponto.sinal, s),
        textoDaLeituraS(ponto.sMeter, "S 0", s),
        "S/N " + textoComUnidade(Grandeza::RelacaoSinalRuido, ponto.relacaoSinalRuido, s),
        "C/N0 " + textoComUnidade(Grandeza::Cn0, ponto.cn0, s),
        "Doppler " + textoComUnidade(Grandeza::Doppler, ponto.doppler, s),
        textoComUnidade(Grandeza::Sintonia, ponto.frequencia, s),
    });
}

std::string cabecalho(const RelatorioDasPassagens &r)
{
    const char s = r.separador;
    return "Passagens sobre " + r.locator + " (" + textoComUnidade(Grandeza::Coordenada, r.estacao.latitude, s) + ", "
        + textoComUnidade(Grandeza::Coordenada, r.estacao.longitude, s) + ", "
        + textoComUnidade(Grandeza::AltitudeDaEstacao, r.estacao.altitude, s) + ") de " + escreveInstante(r.inicio)
        + " a " + escreveInstante(r.fim) + ", acima de " + textoComUnidade(Grandeza::Elevacao, r.elevacaoMinima, s)
        + ".\nCópia em " + r.modo + ": C/N0 de " + textoComUnidade(Grandeza::Cn0, r.limiar, s) + " ou mais"
        + (r.comDescidas ? " nos satélites sem descida conhecida; nos outros, pelo critério da sua descida" : "")
        + ".\n\n";
}

// The lines of a pass, or of a satellite with its error.
std::string linhasDaEntrada(const RelatorioDasPassagens &r, const PassagemDoSatelite &entrada)
{
    if (!entrada.prevista)
        return legivel(entrada.satelite) + "  erro: " + legivel(*entrada.erro) + "\n";
    // Every time of the pass on one clock: with offsets if they change within it.
    const RelogioDaPassagem relogio = relogioDaPassagem(entrada.prevista->passagem);
    std::string texto = linhaDaPassagem(r, entrada, relogio);
    texto += linhaDoRadio(*entrada.prevista, r.separador);
    for (const PontoDoOrcamento &ponto : entrada.prevista->percurso)
        texto += linhaDoPasso(ponto, r.separador, relogio);
    return texto;
}

class TextoDoRelatorio : public FormaDoRelatorio {
public:
    std::string entrada(const RelatorioDasPassagens &r, const PassagemDoSatelite &e) const override
    {
        return linhasDaEntrada(r, e);
    }

    std::string antes(const RelatorioDasPassagens &r, bool semEntradas) const override
    {
        return cabecalho(r) + (semEntradas ? "Nenhuma passagem no intervalo.\n" : "");
    }

    std::string entreEntradas() const override { return {}; }
    std::string depois(const RelatorioDasPassagens &, bool) const override { return {}; }
};

} // namespace

std::unique_ptr<FormaDoRelatorio> formaDeTexto()
{
    return std::make_unique<TextoDoRelatorio>();
}
