#pragma once
// The texts of the parents, teachers, promotions and rooms list print dialogs: resource
// strings, so that the current language replaces them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

ORV_RESOURCESTRING(FicheImpParentListe_RS_Titre, 67561, "Impression de la liste des parents")
ORV_RESOURCESTRING(FicheImpParentListe_RS_TitrePage, 67562, "Liste des parents")
ORV_RESOURCESTRING(FicheImpDiplomeEleve_RS_Entree, 67563, "Entrée")
ORV_RESOURCESTRING(FicheImpDiplomeEleve_RS_Sortie, 67564, "Sortie")

} // namespace orv
