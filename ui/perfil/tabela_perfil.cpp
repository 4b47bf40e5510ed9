#include "ui/perfil/tabela_perfil.h"

namespace {

QStringList lista(const TextosDoPerfil &textos)
{
    QStringList lista;
    lista.reserve(static_cast<qsizetype>(textos.size()));
    for (const std::string &texto : textos)
        lista.append(QString::fromStdString(texto));
    return lista;
}

} // namespace

QStringList cabecalhoDaTabela()
{
    return lista(titulosDoPerfil(true));
}

QStringList celulasDaLinha(const LinhaDoPerfil &linha, AlturaDoPerfil altura, EscalaS escala, char separador)
{
    return lista(celulasDoPerfil(linha, altura, escala, separador, false));
}

QString nomeDaLinha(const QStringList &celulas)
{
    return cabecalhoDaTabela().constFirst() + QStringLiteral(": ") + celulas.value(0);
}

QString textoParaCopiar(const QList<TabelaDaAltura> &tabelas)
{
    QString texto;
    const QString cabecalho = cabecalhoDaTabela().join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const TabelaDaAltura &tabela : tabelas) {
        if (!texto.isEmpty())
            texto += QLatin1Char('\n');
        texto += tabela.titulo + QLatin1Char('\n') + cabecalho;
        for (const QStringList &linha : tabela.linhas)
            texto += linha.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return texto;
}
