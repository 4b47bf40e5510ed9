#include "relatorio.h"

#include "escritor_json.h"
#include "precisoes.h"
#include "texto_da_passagem.h"

namespace {

// JSON key and window caption of each result, in the order of Resultado.
struct DescricaoResultado {
    const char *chave;
    const char *legenda;
};

const DescricaoResultado Resultados[NumeroDeResultados] = {
    {"raioCoberturaPior", "Raio da área de cobertura :"},
    {"distanciaMax", "Distância do satélite:"},
    {"atenuacaoPior", "Atenuação de propagação :"},
    {"sinalPior", "Sinal recebido :"},
    {"tensaoPior", "ou :"},
    {"sMeterPior", "ou :"},
    {"raioCoberturaMelhor", "Raio da área de cobertura :"},
    {"distanciaMin", "Distância do satélite :"},
    {"atenuacaoMelhor", "Atenuação de propagação :"},
    {"sinalMelhor", "Sinal recebido :"},
    {"tensaoMelhor", "ou :"},
    {"sMeterMelhor", "ou :"},
};

const QString TextoDoTraco = QString::fromUtf8(Traco.data(), static_cast<qsizetype>(Traco.size()));

// The element set's name, or the list entry's, or nothing.
QString nomeDoSatelite(const Relatorio &r)
{
    if (r.tle)
        return QString::fromStdString(r.tle->nome);
    if (r.indice < 0 || r.indice >= NumeroDeSatelites)
        return {};
    return QString::fromUtf8(Satelites[static_cast<std::size_t>(r.indice)].nome);
}

// ------------------------------------------------------------------- JSON

void escreveDados(EscritorJson &json, const TDadosEnlace &dados)
{
    json.abreObjeto();
    for (const CampoDoEstado &campo : CamposDoEstado)
        json.chave(campo.nome).numero(dados.*campo.campo);
    json.fechaObjeto();
}

void escreveTextos(EscritorJson &json, const Relatorio &r)
{
    json.abreObjeto();
    for (int i = 0; i < NumeroDeResultados; ++i)
        json.chave(Resultados[i].chave).textoOuNulo(r.textos.textos[static_cast<std::size_t>(i)]);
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

void escreveCondicao(EscritorJson &json, const Relatorio &r, const LinhaDoPerfil &linha, AlturaDaPassagem altura)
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
        escreveCondicao(json.chave("apogeu"), r, linha, AlturaDaPassagem::Apogeu);
        escreveCondicao(json.chave("perigeu"), r, linha, AlturaDaPassagem::Perigeu);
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

// ------------------------------------------------------------ plain text

QString texto(const std::optional<std::string> &valor)
{
    return valor ? QString::fromStdString(*valor) : TextoDoTraco;
}

QString linhasDaCondicao(const Relatorio &r, const char *titulo, int primeiro, const QString &barra)
{
    QString saida = QString::fromUtf8(titulo) + QLatin1Char('\n');
    for (int i = primeiro; i < primeiro + NumeroDeResultados / 2; ++i)
        saida +=
            QStringLiteral("  %1 %2\n")
                .arg(QString::fromUtf8(Resultados[i].legenda), texto(r.textos.textos[static_cast<std::size_t>(i)]));
    return saida + QStringLiteral("  S meter do receptor : %1\n").arg(barra);
}

QString textoDaBarra(const std::optional<std::int64_t> &posicao)
{
    return posicao ? QString::number(*posicao) : TextoDoTraco;
}

// A quantity with its unit, or a dash.
QString comUnidade(Grandeza grandeza, const std::optional<long double> &valor, char separador)
{
    return QString::fromStdString(textoOuTraco(grandeza, valor, separador, true));
}

QString linhasDoReceptor(const Relatorio &r, char separador)
{
    auto doRuido = [&r](long double RuidoNaEntrada::*campo) -> std::optional<long double> {
        return r.ruido ? std::optional<long double>((*r.ruido).*campo) : std::nullopt;
    };
    auto daRelacao = [&r](long double SinalRuidoDasCondicoes::*campo) -> std::optional<long double> {
        return r.relacaoSinalRuido ? std::optional<long double>((*r.relacaoSinalRuido).*campo) : std::nullopt;
    };
    QString saida = QStringLiteral("Receptor\n");
    saida += QStringLiteral("  Largura de banda : %1\n")
                 .arg(comUnidade(Grandeza::LarguraDeBanda, r.receptor.larguraBanda, separador));
    saida += QStringLiteral("  Figura de ruído : %1\n")
                 .arg(comUnidade(Grandeza::FiguraDeRuido, r.receptor.figuraRuido, separador));
    saida += QStringLiteral("  Temperatura da antena : %1\n")
                 .arg(comUnidade(Grandeza::TemperaturaDaAntena, r.receptor.temperaturaAntena, separador));
    saida +=
        QStringLiteral("  Temperatura do sistema : %1\n")
            .arg(comUnidade(Grandeza::TemperaturaDoSistema, doRuido(&RuidoNaEntrada::temperaturaSistema), separador));
    saida += QStringLiteral("  Ruído na entrada : %1\n")
                 .arg(comUnidade(Grandeza::Ruido, doRuido(&RuidoNaEntrada::ruido), separador));
    saida += QStringLiteral("  Relação sinal/ruído, pior condição : %1\n")
                 .arg(comUnidade(Grandeza::RelacaoSinalRuido, daRelacao(&SinalRuidoDasCondicoes::pior), separador));
    saida += QStringLiteral("  Relação sinal/ruído, melhor condição : %1\n")
                 .arg(comUnidade(Grandeza::RelacaoSinalRuido, daRelacao(&SinalRuidoDasCondicoes::melhor), separador));
    saida += QStringLiteral("  Doppler máximo, no apogeu : %1\n")
                 .arg(comUnidade(Grandeza::Doppler, r.dopplerMaximo.apogeu, separador));
    saida += QStringLiteral("  Doppler máximo, no perigeu : %1\n")
                 .arg(comUnidade(Grandeza::Doppler, r.dopplerMaximo.perigeu, separador));
    return saida;
}

QString linhasDoTle(const ElementosOrbitais &tle, char separador)
{
    return QStringLiteral("TLE : %1, época %2 dia %3, apogeu %4, perigeu %5\n")
        .arg(QString::fromStdString(tle.nome), QString::number(tle.anoEpoca),
             comUnidade(Grandeza::DiaDaEpoca, tle.diaEpoca, separador),
             comUnidade(Grandeza::AlturaDoElemento, tle.apogeu, separador),
             comUnidade(Grandeza::AlturaDoElemento, tle.perigeu, separador));
}

// Columns of the profile, each right-aligned to its widest cell.
using Tabela = std::vector<std::vector<QString>>;

QString alinhada(const Tabela &tabela)
{
    std::vector<qsizetype> larguras(tabela.front().size(), 0);
    for (const std::vector<QString> &linha : tabela)
        for (std::size_t i = 0; i < linha.size(); ++i)
            larguras[i] = std::max(larguras[i], linha[i].size());
    QString saida;
    for (const std::vector<QString> &linha : tabela) {
        QString texto;
        for (std::size_t i = 0; i < linha.size(); ++i)
            texto += QStringLiteral("  ") + linha[i].rightJustified(larguras[i]);
        saida += texto + QLatin1Char('\n');
    }
    return saida;
}

std::vector<QString> linhaDaTabela(const TextosDoPerfil &textos)
{
    std::vector<QString> linha;
    for (const std::string &texto : textos)
        linha.push_back(QString::fromStdString(texto));
    return linha;
}

QString tabelaDaCondicao(const Relatorio &r, AlturaDaPassagem altura, char separador)
{
    Tabela tabela{linhaDaTabela(titulosDoPerfil(false))};
    for (const LinhaDoPerfil &linha : *r.perfil)
        tabela.push_back(linhaDaTabela(celulasDoPerfil(linha, altura, r.escala, separador, true)));
    return alinhada(tabela);
}

QString linhasDoPerfil(const Relatorio &r, char separador)
{
    if (!r.perfil)
        return QStringLiteral("Perfil por elevação : —\n");
    const QString escala = (r.escala == EscalaS::VHF ? QStringLiteral("VHF/UHF, ") : QStringLiteral("HF, "))
        + QString::fromStdString(textoDoNivelS9(r.escala));
    return QStringLiteral("Perfil por elevação, satélite no apogeu (S meter %1)\n").arg(escala)
        + tabelaDaCondicao(r, AlturaDaPassagem::Apogeu, separador)
        + QStringLiteral("\nPerfil por elevação, satélite no perigeu (S meter %1)\n").arg(escala)
        + tabelaDaCondicao(r, AlturaDaPassagem::Perigeu, separador);
}

} // namespace

QString relatorioTexto(const Relatorio &r, char separador)
{
    const QString nome = nomeDoSatelite(r);
    QString saida = QStringLiteral("Satélite : %1\n").arg(nome.isEmpty() ? TextoDoTraco : nome);
    if (r.tle)
        saida += linhasDoTle(*r.tle, separador);
    saida += QStringLiteral("Nova EIRP = %1\n\n").arg(texto(r.novaEirp));
    saida +=
        linhasDaCondicao(r, "Pior condição (satélite no apogeu e no horizonte)", 0, textoDaBarra(r.textos.barras[0]));
    saida += QLatin1Char('\n');
    saida += linhasDaCondicao(r, "Melhor condição (satélite no perigeu e na vertical)", NumeroDeResultados / 2,
                              textoDaBarra(r.textos.barras[1]));
    saida += QLatin1Char('\n') + linhasDoReceptor(r, separador);
    if (r.comPerfil)
        saida += QLatin1Char('\n') + linhasDoPerfil(r, separador);
    return saida;
}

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
