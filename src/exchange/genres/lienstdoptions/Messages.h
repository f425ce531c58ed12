/*
 * Declares fifteen strings, numbered 66700 to 66714 without a gap, each with its French default
 * text. The eleven titles are used by the dialog rows in Module.cpp, and all fifteen are handed to
 * DeclarerResourceStrings there, so a string added here has to be added to that list as well. The
 * reasons carry %1 and %2 as places for values filled in at run time; a replacement text must keep
 * the same markers.
 */
#pragma once
// The texts of the links' kind: the titles the import dialog shows and the reasons of a refused
// line, resource strings so that the current language replaces them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// The numbers identify the strings, so each must stay unique; a new one takes the next free number
// and leaves the others as they are.
ORV_RESOURCESTRING(GenresLiensTDOptions_RS_AffPROMO_CODE, 66700, "Promotion - Code")
ORV_RESOURCESTRING(GenresLiensTDOptions_RS_AffPROMO_ID, 66701, "Promotion - UID-Identifiant")
ORV_RESOURCESTRING(GenresLiensTDOptions_RS_AffPROMO_NOM, 66702, "Promotion - Nom")
ORV_RESOURCESTRING(GenresLiensTDOptions_RS_AffPARTITION1, 66703, "Partition 1 - Nom")
ORV_RESOURCESTRING(GenresLiensTDOptions_RS_AffPART1_CODE, 66704, "Partie 1 - Code")
ORV_RESOURCESTRING(GenresLiensTDOptions_RS_AffPART1_ID, 66705, "Partie 1 - UID-Identifiant")
ORV_RESOURCESTRING(GenresLiensTDOptions_RS_AffPART1_NOM, 66706, "Partie 1 - Nom")
ORV_RESOURCESTRING(GenresLiensTDOptions_RS_AffPARTITION2, 66707, "Partition 2 - Nom")
ORV_RESOURCESTRING(GenresLiensTDOptions_RS_AffPART2_CODE, 66708, "Partie 2 - Code")
ORV_RESOURCESTRING(GenresLiensTDOptions_RS_AffPART2_ID, 66709, "Partie 2 - UID-Identifiant")
ORV_RESOURCESTRING(GenresLiensTDOptions_RS_AffPART2_NOM, 66710, "Partie 2 - Nom")
ORV_RESOURCESTRING(GenresLiensTDOptions_RS_PartieContredite, 66711, "La partie %1 ne porte ni le nom ni le code que donne la ligne.")
ORV_RESOURCESTRING(GenresLiensTDOptions_RS_PromotionIntrouvable, 66712, "Aucune promotion ne correspond à la ligne et aucune n'a pu être créée.")
ORV_RESOURCESTRING(GenresLiensTDOptions_RS_PartieIntrouvable, 66713, "La partie %1 n'a pas pu être trouvée ni créée : %2")
ORV_RESOURCESTRING(GenresLiensTDOptions_RS_LienRefuse, 66714, "Les parties n'ont pas pu être liées : %1")

} // namespace orv
