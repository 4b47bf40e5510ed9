#include "cli/relatorio_passagens.h"

#include "cli/escritor_json.h"
#include "model/passagens/limiares.h"

#include <cmath>
#include <optional>
#include <utility>

namespace {

void escreveEstacao(EscritorJson &json, const RelatorioDasPassagens &r)
{
    json.abreObjeto();
    json.chave("latitude").numero(r.estacao.latitude);
    json.chave("longitude").numero(r.estacao.longitude);
    json.chave("altitude").numero(r.estacao.altitude);
    json.chave("locator").texto(r.locator);
    json.fechaObjeto();
}

// When and where the satellite is: the first keys of an extreme and a step.
void escreveOndeEsta(EscritorJson &json, const PontoDoOrcamento &ponto)
{
    json.chave("instante").texto(escreveInstante(ponto.instante));
    json.chave("azimute").numero(ponto.visada.azimute);
    json.chave("elevacao").numero(ponto.visada.elevacao);
    json.chave("distancia").numero(ponto.visada.distancia);
}

// AOS, TCA or LOS.
void escreveExtremo(EscritorJson &json, const PontoDoOrcamento &ponto)
{
    json.abreObjeto();
    escreveOndeEsta(json, ponto);
    json.chave("sinal").numero(ponto.sinal);
    json.chave("relacaoSinalRuido").numero(ponto.relacaoSinalRuido);
    json.chave("doppler").numero(ponto.doppler);
    json.fechaObjeto();
}

double segundos(std::chrono::milliseconds duracao)
{
    return std::chrono::duration<double>(duracao).count();
}

void escreveCopia(EscritorJson &json, const VereditoDeCopia &copia)
{
    if (!copia.intervalo)
        return json.nulo();
    const IntervaloDeCopia &intervalo = *copia.intervalo;
    json.abreObjeto();
    json.chave("de").texto(escreveInstante(intervalo.de.instante));
    json.chave("ate").texto(escreveInstante(intervalo.ate.instante));
    json.chave("elevacaoInicial").numero(intervalo.de.elevacao);
    json.chave("elevacaoFinal").numero(intervalo.ate.elevacao);
    json.chave("duracao").numero(segundos(intervalo.duracao));
    json.chave("margemMaxima").numero(copia.margemMaxima);
    json.fechaObjeto();
}

// A transmitter's frequency as it gives it, in whole Hz, or the centre of
// its passband, a whole or half Hz.
void escreveHertz(EscritorJson &json, long double hertz)
{
    const long double inteiro = std::floor(hertz);
    if (inteiro == hertz)
        return json.inteiro(static_cast<long long>(inteiro));
    json.numero(hertz);
}

// The downlink a satellite was judged by; null for the main radio's.
void escreveTransmissor(EscritorJson &json, const RadioDoSatelite &radio, char separador)
{
    const Transmissor *descida = radio.descida();
    if (!descida)
        return json.nulo();
    const std::optional<LimiarDoDownlink> &limiar = radio.limiar;
    json.abreObjeto();
    json.chave("uuid").texto(descida->uuid);
    json.chave("descricao").texto(descida->descricao);
    escreveHertz(json.chave("frequencia"), descida->centroDaDescida());
    json.chave("modo").textoOuNulo(descida->modo.empty() ? std::nullopt : std::optional(descida->modo));
    json.chave("baud").numeroOuNulo(descida->baud);
    json.chave("eirp").numero(radio.eirp);
    json.chave("eirpPresumida").logico(radio.eirpPresumida());
    json.chave("limiar").numeroOuNulo(limiar ? std::optional(limiar->cn0) : std::nullopt);
    json.chave("criterio").textoOuNulo(limiar ? std::optional(nomeDoLimiar(*limiar, separador)) : std::nullopt);
    json.fechaObjeto();
}

void escreveIluminacao(EscritorJson &json, const IluminacaoDaPassagem &luz)
{
    json.abreObjeto();
    json.chave("aos").logico(luz.aos);
    json.chave("tca").logico(luz.tca);
    json.chave("los").logico(luz.los);
    json.chave("trechos").abreLista();
    for (const TrechoIluminado &trecho : luz.trechos) {
        json.abreObjeto();
        json.chave("de").texto(escreveInstante(trecho.de));
        json.chave("ate").texto(escreveInstante(trecho.ate));
        json.fechaObjeto();
    }
    json.fechaLista();
    json.fechaObjeto();
}

void escrevePasso(EscritorJson &json, const PontoDoOrcamento &ponto, const RelatorioDasPassagens &r)
{
    json.abreObjeto();
    escreveOndeEsta(json, ponto);
    json.chave("taxaDistancia").numero(ponto.visada.taxaDistancia);
    json.chave("atenuacao").numero(ponto.atenuacao);
    json.chave("sinal").numero(ponto.sinal);
    json.chave("microvolts").numero(ponto.microvolts);
    json.chave("sMeter").texto(textoDaLeituraS(ponto.sMeter, "S 0", r.separador));
    json.chave("relacaoSinalRuido").numero(ponto.relacaoSinalRuido);
    json.chave("cn0").numero(ponto.cn0);
    json.chave("doppler").numero(ponto.doppler);
    json.chave("frequencia").numero(ponto.frequencia);
    json.fechaObjeto();
}

void escrevePassagem(EscritorJson &json, const PassagemDoSatelite &entrada, const RelatorioDasPassagens &r)
{
    json.abreObjeto();
    json.chave("satelite").texto(entrada.satelite);
    json.chave("catalogo");
    if (entrada.catalogo)
        json.inteiro(*entrada.catalogo);
    else
        json.nulo();
    json.chave("designador").textoOuNulo(entrada.designador);
    if (!entrada.prevista) {
        json.chave("erro").texto(*entrada.erro);
        return json.fechaObjeto();
    }
    const PassagemPrevista &prevista = *entrada.prevista;
    const char *const extremos[] = {"aos", "tca", "los"};
    for (std::size_t i = 0; i < entrada.extremos.size(); ++i)
        escreveExtremo(json.chave(extremos[i]), entrada.extremos[i]);
    json.chave("duracao").numero(segundos(prevista.passagem.los.instante - prevista.passagem.aos.instante));
    json.chave("sempreVisivel").logico(prevista.passagem.sempreVisivel);
    json.chave("emCurso").logico(emCurso(prevista.passagem, r.inicio));
    escreveTransmissor(json.chave("transmissor"), prevista.radio, r.separador);
    // "copia" stays null for every pass not copiable, as scripts read it;
    // why not, when it is not the budget, beside it.
    escreveCopia(json.chave("copia"), prevista.copia);
    json.chave("semCriterio").logico(prevista.copia.semCriterio);
    json.chave("naSombra").logico(prevista.copia.naSombra);
    escreveIluminacao(json.chave("iluminacao"), prevista.luz);
    json.chave("erro").nulo();
    if (r.comPercurso) {
        json.chave("pontos").abreLista();
        for (const PontoDoOrcamento &ponto : prevista.percurso)
            escrevePasso(json, ponto, r);
        json.fechaLista();
    }
    json.fechaObjeto();
}

// The document up to its list of entries, opened.
void escreveAteAsEntradas(EscritorJson &json, const RelatorioDasPassagens &r)
{
    json.abreObjeto();
    escreveEstacao(json.chave("estacao"), r);
    json.chave("modo").texto(r.modo);
    json.chave("limiarCn0").numero(r.limiar);
    json.chave("inicio").texto(escreveInstante(r.inicio));
    json.chave("fim").texto(escreveInstante(r.fim));
    json.chave("elevacaoMinima").numero(r.elevacaoMinima);
    json.chave("passagens").abreLista();
}

void escreveDepoisDasEntradas(EscritorJson &json, const RelatorioDasPassagens &r)
{
    json.fechaLista();
    json.chave("erro").textoOuNulo(r.erro);
    json.fechaObjeto();
}

// The pieces are cut from whole documents, so that each is written as the
// writer writes it: an entry is the part of a document opened down to its
// list (any such document: the entry's place is the same) after the opening.
class JsonDoRelatorio : public FormaDoRelatorio {
public:
    explicit JsonDoRelatorio(bool compacto) : compacto_(compacto)
    {
        naLista_ = escrito(naLista()).size();
        EscritorJson comNulo = naLista();
        comNulo.nulo();
        nulo_ = escrito(std::move(comNulo)).size() - naLista_;
    }

    std::string entrada(const RelatorioDasPassagens &r, const PassagemDoSatelite &e) const override
    {
        EscritorJson json = naLista();
        escrevePassagem(json, e, r);
        return escrito(std::move(json)).substr(naLista_);
    }

    std::string antes(const RelatorioDasPassagens &r, bool) const override
    {
        EscritorJson json(compacto_);
        escreveAteAsEntradas(json, r);
        return escrito(std::move(json));
    }

    // The first entry has a line of its own, as every other; the writer puts
    // only the comma between them.
    std::string entreEntradas() const override { return ","; }

    // After a list with entries, its closing bracket has a line of its own:
    // the document with one entry (null) tells what follows it.
    std::string depois(const RelatorioDasPassagens &r, bool semEntradas) const override
    {
        EscritorJson json(compacto_);
        escreveAteAsEntradas(json, r);
        if (!semEntradas)
            json.nulo();
        escreveDepoisDasEntradas(json, r);
        const std::size_t entradas = antes(r, semEntradas).size() + (semEntradas ? 0 : nulo_);
        return json.termina().substr(entradas);
    }

private:
    EscritorJson naLista() const
    {
        EscritorJson json(compacto_);
        json.abreObjeto();
        json.chave("passagens").abreLista();
        return json;
    }

    // What `json` wrote, without the line end termina() ends an indented
    // document with.
    std::string escrito(EscritorJson &&json) const
    {
        std::string texto = json.termina();
        if (!compacto_)
            texto.pop_back();
        return texto;
    }

    bool compacto_;
    std::size_t naLista_ = 0; // the opening of a document down to its list
    std::size_t nulo_ = 0;    // a null entry in its place
};

} // namespace

std::unique_ptr<FormaDoRelatorio> formaDeJson(bool compacto)
{
    return std::make_unique<JsonDoRelatorio>(compacto);
}
