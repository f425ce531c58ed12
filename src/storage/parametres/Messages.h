#pragma once
// Messages of the stored parameter blocks and of the parameter section of a base file.

#include <QString>

namespace orv::stockageparametres {

// %d: the size read, %d: the bytes left.
inline QString MsgTailleLogoIncorrecte()
{
    return QStringLiteral("Taille du logo de l'établissement incorrecte (%d octets annoncés, %d restants).");
}
inline QString MsgFinInattendueParametres()
{
    return QStringLiteral("Fin inattendue des paramètres de la base.");
}
// %d: the count read, %d: the bytes left.
inline QString MsgNombreTraductionsIncorrect()
{
    return QStringLiteral("Nombre de libellés personnalisés incorrect (%d annoncés, %d octets restants).");
}
inline QString MsgSectionParametresVide()
{
    return QStringLiteral("La section des paramètres de la base est vide.");
}
inline QString MsgEnteteParametresIncomplet()
{
    return QStringLiteral("L'en-tête des paramètres de la base est incomplet.");
}
inline QString MsgVersionTropAncienne()
{
    return QStringLiteral("Cette base est d'une version trop ancienne pour être lue.");
}
// %s: the version of the file.
inline QString MsgVersionUlterieure()
{
    return QStringLiteral("Cette base a été enregistrée par une version plus récente du logiciel (%s).");
}
inline QString MsgMarqueurFinParametres()
{
    return QStringLiteral("Marqueur de fin des paramètres de la base incorrect.");
}
// %s: the name of the missing block.
inline QString MsgBlocParametresManquant()
{
    return QStringLiteral("Bloc de paramètres \"%s\" absent de la base.");
}

} // namespace orv::stockageparametres
