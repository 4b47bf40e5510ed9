#include "model/elementos/registros_omm.h"
#include "model/formatos/linhas_do_texto.h"
#include "model/formatos/xml.h"

namespace {

// The elements within `elemento` that hold only text, by their names; the
// first of a name counts.
void camposDasFolhas(const ElementoXml &elemento, RegistroOmm &registro)
{
    for (const ElementoXml &filho : elemento.filhos) {
        if (filho.filhos.empty())
            registro.campos.emplace(filho.nome, std::string(semBrancosNaPonta(filho.texto)));
        else
            camposDasFolhas(filho, registro);
    }
}

void juntaOmms(std::string_view texto, const ElementoXml &elemento, std::vector<RegistroOmm> &registros)
{
    if (elemento.nome != "omm") {
        for (const ElementoXml &filho : elemento.filhos)
            juntaOmms(texto, filho, registros);
        return;
    }
    RegistroOmm lido;
    lido.ordem = static_cast<int>(registros.size()) + 1;
    lido.linha = numeroDaLinha(texto, elemento.inicio);
    lido.linhas = linhasDoTrecho(texto.substr(elemento.inicio, elemento.fim - elemento.inicio));
    camposDasFolhas(elemento, lido);
    registros.push_back(std::move(lido));
}

} // namespace

std::vector<RegistroOmm> registrosXml(std::string_view texto)
{
    std::vector<RegistroOmm> registros;
    try {
        juntaOmms(texto, leXml(texto), registros);
    } catch (const ErroXml &erro) {
        RegistroOmm quebrado;
        quebrado.linha = numeroDaLinha(texto, erro.posicao);
        quebrado.erro = erro.what();
        registros = {quebrado};
    }
    return registros;
}
