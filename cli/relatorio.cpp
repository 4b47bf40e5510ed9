#include "cli/relatorio.h"

QString nomeLegivel(const std::string &nome)
{
    QString legivel = QString::fromStdString(nome);
    for (QChar &c : legivel)
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    return legivel;
}

QString nomeDoSatelite(const Relatorio &r)
{
    if (r.tle)
        return nomeLegivel(r.tle->nome);
    if (r.indice < 0 || r.indice >= NumeroDeSatelites)
        return {};
    return QString::fromUtf8(Satelites[static_cast<std::size_t>(r.indice)].nome);
}
