#pragma once
// The deletion of the rows selected in a resource list, on the base handed in. Each row is a
// relation whose second end is the resource shown. Resources protected against the connected
// user are left alone, and so are resources in use (outside the groups list); on the groups
// list a row that joins a group to one of its components is a link to take off rather than a
// resource to delete. What was left alone is told in one message; the deletion itself is asked
// for, the resources the service refuses are told as in use, and links the service refuses to
// take off are told with its reason. The screens handed in tell and ask: nothing here opens a
// dialog.
//
//   SupprimerRelationsDeLaListe(liste.Selection(), TypeGenreListe::GL_Groupe, ecrans);
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

struct IEcransListesRessources;

// True when at least one resource was deleted, or at least one of several links was taken off.
// When nothing is deletable, one link goes to the components screen and several are taken off
// through the resource service. The current display is refreshed in every case.
bool SupprimerRelationsDeLaListe(TBaseXiOV& ABase, const std::vector<uint32_t>& ARelations, TypeGenreListe AGenreListe,
                                 IEcransListesRessources& AEcrans);

// "<no rights on> 2 resources protected", a line break, "3 resources in use": either part alone
// when the other count is 0, empty when both are.
QString TexteRessourcesNonSupprimees(uint32_t ANombreProtegees, uint32_t ANombreUtilisees);

// "Un lien n'a pas pu être retiré de son groupe." (or "N liens…"), then the service's reason on
// a line of its own when there is one.
QString MsgLiensNonRetires(uint32_t ANombre, const QString& ARaison);

} // namespace orv
