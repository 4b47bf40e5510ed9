#pragma once

// What the command tests ask of a JSON object: the set of its keys, and the
// set they expect.
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <initializer_list>

inline QSet<QString> chaves(const QJsonObject &objeto)
{
    const QStringList lista = objeto.keys();
    return QSet<QString>(lista.begin(), lista.end());
}

inline QSet<QString> conjunto(std::initializer_list<const char *> nomes)
{
    QSet<QString> resultado;
    for (const char *nome : nomes)
        resultado.insert(QString::fromLatin1(nome));
    return resultado;
}
