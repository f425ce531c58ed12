/*
 * Gives each text a named object, which the tree tables use by address as a label and the module
 * declares at start-up.
 */
#pragma once
// Resource strings of the settings and preferences windows.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// A new entry needs a number not already used in this list, and must be added to
// DeclarerResourceStringsParametres to be declared with the others.
ORV_RESOURCESTRING(GroupesDeTravailParametre_RS_CTraduction, 64701, "Libellés des données principales")
ORV_RESOURCESTRING(GroupesDeTravailParametre_RS_OngletModeleImpression, 64702, "Modèles d'impression")
ORV_RESOURCESTRING(GroupesDeTravailParametre_RS_OngletModeleCours, 64703, "Modèles de cours")
ORV_RESOURCESTRING(GroupesDeTravailPreference_RS_Langue, 64704, "Langue")
ORV_RESOURCESTRING(FicheModaleAffichageParametre_RS_Parametres, 64705, "Paramètres")
ORV_RESOURCESTRING(FicheModaleAffichageParametre_RS_Fermer, 64706, "Fermer")
ORV_RESOURCESTRING(FicheParamsInfosDynamiques_RS_Titre, 64708, "Paramétrer le contenu du menu Assistance")
ORV_RESOURCESTRING(FicheParamsInfosDynamiques_RS_Fermer, 64709, "&Fermer")

} // namespace orv
