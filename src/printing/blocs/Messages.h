#pragma once
// The texts of the print blocks: resource strings, so that the current language replaces them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

ORV_RESOURCESTRING(ImpressionBloc_RS_ZoneTropPetite, 63630,
                   "La zone d'impression déterminée par les paramètres d'impression (taille de police, marges ...) "
                   "n'est pas suffisamment grande pour imprimer les grilles d'emplois du temps définies.")
ORV_RESOURCESTRING(ImpressionBloc_RS_Page, 63631, "Page")

// Programming errors of the callers of a block.
inline constexpr const char* KMsgBlocSansColonnes = "Le bloc d'impression n'a pas de colonnes.";
inline constexpr const char* KMsgBlocNombreLignesNul = "Le nombre de lignes libres d'un bloc doit être positif.";
inline constexpr const char* KMsgBlocSansCanevas = "Le bloc d'impression n'a pas de canevas.";

void DeclarerResourceStringsBlocsImpression();

} // namespace orv
