#include "cli/relatorio.h"

#include "cli/escritor_json.h"
#include "model/enlace/recalculo_eirp.h"
#include "model/perfil/texto_do_perfil.h"

namespace {

// The JSON key of each result, in the order of Resultado.
const char *const Chaves[NumeroDeResultados] = {
    "raioCoberturaPior",   "distanciaMax", "atenuacaoPior",   "sinalPior",   "tensaoPior",   "sMeterPior",
    "raioCoberturaMelhor", "distanciaMin", "atenuacaoMelhor", "sinalMelhor", "tensaoMelhor", "sMeterMelhor",
};

// The stand-in of an EIRP that a power not above 0 W does not give is no
// quantity: null, as for any other number not computed.
void escreveDados(EscritorJson &json, const TDadosEnlace &dados)
{
    json.abreObjeto();
    for (const CampoDoEstado &campo : CamposDoEstado) {
        json.chave(campo.nome);
        if (campo.campo == &TDadosEnlace::novaEirp && !temEirp(dados))
            json.nulo();
        else
            json.numero(dados.*campo.campo);
    }
    json.fechaObjeto();
}

void escreveTextos(EscritorJson &json, const Relatorio &r)
{
    json.abreObjeto();
    for (int i = 0; i < NumeroDeResultados; ++i)
        json.chave(Chaves[i]).textoOuNulo(r.textos.textos[static_cast<std::size_t>(i)]);
    json.chave("novaEirp").textoOuNulo(r.novaEirp);
    json.fechaObjeto();
}

void escreveBarras(EscritorJson &json, const TTextosResultado &textos)
{
    json.abreObjeto();
    const char *const chaves[] = {"pior", "melhor"};
    for (std::size_t i = 0; i < textos.barras.size(); ++i) {
        json.chave(chaves[i]);
        if (textos.barras[i])
            json.inteiro(*textos.barras[i]);
        else
            json.nulo();
    }
    json.fechaObjeto();
}

void escreveOrbita(EscritorJson &json, const std::optional<TGeometriaOrbita> &orbita)
{
    if (!orbita)
        return json.nulo();
    json.abreObjeto();
    json.chave("semiEixoMaior").numero(orbita->semiEixoMaior);
    json.chave("distanciaFocal").numero(orbita->distanciaFocal);
    json.chave("excentricidade").numero(orbita->excentricidade);
    json.fechaObjeto();
}

void escreveReceptor(EscritorJson &json, const Relatorio &r)
{
    json.abreObjeto();
    json.chave("larguraBanda").numero(r.receptor.larguraBanda);
    json.chave("figuraRuido").numero(r.receptor.figuraRuido);
    json.chave("temperaturaAntena").numero(r.receptor.temperaturaAntena);
    if (r.ruido) {
        json.chave("temperaturaSistema").numero(r.ruido->temperaturaSistema);
        json.chave("ruido").numero(r.ruido->ruido);
    } else {
        json.chave("temperaturaSistema").nulo();
        json.chave("ruido").nulo();
    }
    json.fechaObjeto();
}

void escreveSinalRuido(EscritorJson &json, const std::optional<SinalRuidoDasCondicoes> &relacao)
{
    json.abreObjeto();
    if (relacao) {
        json.chave("pior").numero(relacao->pior);
        json.chave("melhor").numero(relacao->melhor);
    } else {
        json.chave("pior").nulo();
        json.chave("melhor").nulo();
    }
    json.fechaObjeto();
}

void escreveDoppler(EscritorJson &json, const DopplerMaximo &doppler)
{
    json.abreObjeto();
    json.chave("apogeu").numeroOuNulo(doppler.apogeu);
    json.chave("perigeu").numeroOuNulo(doppler.perigeu);
    json.fechaObjeto();
}

void escreveCondicao(EscritorJson &json, const Relatorio &r, const LinhaDoPerfil &linha, AlturaDoPerfil altura)
{
    const CondicaoNaElevacao &c = condicaoNaAltura(linha, altura);
    json.abreObjeto();
    json.chave("distancia").numero(c.distancia);
    json.chave("atenuacao").numero(c.atenuacao);
    json.chave("sinal").numero(c.sinal);
    json.chave("microvolts").numero(c.microvolts);
    json.chave("sMeter").texto(textoDoSMeter(c, altura, r.escala, r.separador));
    json.chave("relacaoSinalRuido").numeroOuNulo(c.relacaoSinalRuido);
    json.chave("doppler").numeroOuNulo(c.doppler);
    json.fechaObjeto();
}

void escrevePerfil(EscritorJson &json, const Relatorio &r)
{
    if (!r.perfil)
        return json.nulo();
    json.abreLista();
    for (const LinhaDoPerfil &linha : *r.perfil) {
        json.abreObjeto();
        json.chave("elevacao").numero(linha.elevacao);
        escreveCondicao(json.chave("apogeu"), r, linha, AlturaDoPerfil::Apogeu);
        escreveCondicao(json.chave("perigeu"), r, linha, AlturaDoPerfil::Perigeu);
        json.fechaObjeto();
    }
    json.fechaLista();
}

void escreveTle(EscritorJson &json, const ElementosOrbitais &tle)
{
    json.abreObjeto();
    json.chave("nome").texto(tle.nome);
    json.chave("epoca").abreObjeto();
    json.chave("ano").inteiro(tle.anoEpoca);
    json.chave("dia").numero(tle.diaEpoca);
    json.fechaObjeto();
    json.chave("apogeu").numero(tle.apogeu);
    json.chave("perigeu").numero(tle.perigeu);
    json.fechaObjeto();
}

} // namespace

std::string relatorioJson(const Relatorio &r, bool compacto)
{
    EscritorJson json(compacto);
    json.abreObjeto();
    json.chave("indice").inteiro(r.indice);
    const QString nome = nomeDoSatelite(r);
    if (nome.isEmpty())
        json.chave("satelite").nulo();
    else
        json.chave("satelite").texto(nome.toStdString());
    escreveDados(json.chave("dados"), r.dados);
    escreveTextos(json.chave("textos"), r);
    escreveBarras(json.chave("barras"), r.textos);
    escreveOrbita(json.chave("orbita"), r.orbita);
    escreveReceptor(json.chave("receptor"), r);
    escreveSinalRuido(json.chave("relacaoSinalRuido"), r.relacaoSinalRuido);
    escreveDoppler(json.chave("dopplerMaximo"), r.dopplerMaximo);
    if (r.comPerfil)
        escrevePerfil(json.chave("perfil"), r);
    if (r.tle)
        escreveTle(json.chave("tle"), *r.tle);
    json.chave("erro").textoOuNulo(r.erro);
    json.fechaObjeto();
    return json.termina();
}
