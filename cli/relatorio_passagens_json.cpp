#include "cli/relatorio_passagens.h"

#include "cli/escritor_json.h"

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
    escreveCopia(json.chave("copia"), prevista.copia);
    json.chave("erro").nulo();
    if (r.comPercurso) {
        json.chave("pontos").abreLista();
        for (const PontoDoOrcamento &ponto : prevista.percurso)
            escrevePasso(json, ponto, r);
        json.fechaLista();
    }
    json.fechaObjeto();
}

} // namespace

std::string relatorioDasPassagensJson(const RelatorioDasPassagens &r, bool compacto)
{
    EscritorJson json(compacto);
    json.abreObjeto();
    escreveEstacao(json.chave("estacao"), r);
    json.chave("modo").texto(r.modo);
    json.chave("limiarCn0").numero(r.limiar);
    json.chave("inicio").texto(escreveInstante(r.inicio));
    json.chave("fim").texto(escreveInstante(r.fim));
    json.chave("elevacaoMinima").numero(r.elevacaoMinima);
    json.chave("passagens").abreLista();
    for (const PassagemDoSatelite &entrada : r.passagens)
        escrevePassagem(json, entrada, r);
    json.fechaLista();
    json.chave("erro").textoOuNulo(r.erro);
    json.fechaObjeto();
    return json.termina();
}
