#pragma once
// Messages of the stored data items library.

#include <QString>

namespace orv::donnees {

// Headings under which the errors of the steps of a data item's writing or reading are gathered.
inline QString MsgErreurSerialisationNetDonnee() { return QStringLiteral("Erreur de sérialisation NetDonnee %s"); }
inline QString MsgErreurDeserialisationNetDonnee() { return QStringLiteral("Erreur de désérialisation NetDonnee %s"); }

// A record description that cannot give a serialiser (a programming error of a stored layout).
inline QString MsgDescriptionIncorrecte()
{
    return QStringLiteral("Description incorrecte de l'article stocké %1 : %2");
}

// A stored boolean whose byte is neither 0 nor 1 (%1: the field, %2: the byte).
inline QString MsgBooleenIllisible()
{
    return QStringLiteral("Fichier endommagé : le champ %1 contient la valeur %2 au lieu d'un booléen (0 ou 1)");
}

} // namespace orv::donnees
