#pragma once
// The texts of the SQL import source: its failures, resource strings so that the current
// language replaces them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

ORV_RESOURCESTRING(ImportSQL_RS_ErreurConnexion, 66910, "Erreur durant la connection à la base de données.")
ORV_RESOURCESTRING(ImportSQL_RS_ErreurRequete, 66911, "Erreur pendant la requete SQL.")
ORV_RESOURCESTRING(ImportSQL_RS_RequeteRefusee, 66912,
                   "Seule une requête de lecture (SELECT ou WITH … SELECT) est exécutée : cette requête est refusée.")
ORV_RESOURCESTRING(ImportSQL_RS_ChampIntrouvable, 66913, "Le champ « %1 » n'est pas une colonne du résultat de la requête.")

} // namespace orv
