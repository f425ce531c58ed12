#pragma once
// Messages of the client-side service wrappers.

#include <QString>

namespace orv::acces {

inline QString MsgEchecCreationRelationRessourceMatiere()
{
    return QStringLiteral("Echec à la création de la relation ressource matière");
}
inline QString MsgAucuneBaseOuverte() { return QStringLiteral("Aucune base ouverte"); }
// A service answered the number of an article its table does not hold.
inline QString MsgCreeIntrouvable() { return QStringLiteral("L'article créé est introuvable."); }

} // namespace orv::acces
