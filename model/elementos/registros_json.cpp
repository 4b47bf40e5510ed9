#include "model/elementos/registros_omm.h"
#include "model/formatos/json.h"
#include "model/formatos/linhas_do_texto.h"

namespace {

RegistroOmm registro(std::string_view texto, const ValorJson &item, int ordem)
{
    RegistroOmm lido;
    lido.ordem = ordem;
    lido.linha = numeroDaLinha(texto, item.inicio);
    lido.linhas = linhasDoTrecho(texto.substr(item.inicio, item.fim - item.inicio));
    if (item.tipo != ValorJson::Tipo::Objeto) {
        lido.erro = "JSON: o item " + std::to_string(ordem) + " não é um objeto";
        return lido;
    }
    for (const auto &[chave, valor] : item.membros) {
        if (valor.tipo == ValorJson::Tipo::Texto || valor.tipo == ValorJson::Tipo::Numero
            || valor.tipo == ValorJson::Tipo::Logico)
            lido.campos[chave] = std::string(semBrancosNaPonta(valor.texto));
    }
    return lido;
}

} // namespace

std::vector<RegistroOmm> registrosJson(std::string_view texto)
{
    std::vector<RegistroOmm> registros;
    try {
        const ValorJson documento = leJson(texto);
        if (documento.tipo != ValorJson::Tipo::Lista)
            return {registro(texto, documento, 1)};
        for (const ValorJson &item : documento.itens)
            registros.push_back(registro(texto, item, static_cast<int>(registros.size()) + 1));
    } catch (const ErroJson &erro) {
        RegistroOmm quebrado;
        quebrado.linha = numeroDaLinha(texto, erro.posicao);
        quebrado.erro = erro.what();
        registros = {quebrado};
    }
    return registros;
}
