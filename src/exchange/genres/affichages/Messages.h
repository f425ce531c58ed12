#pragma once
// The texts of the exports of what the displays show: the column headers written to files and the
// titles the dialogs show, resource strings so that the current language replaces them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// Calls not made: the column headers.
ORV_RESOURCESTRING(GenresAffichages_RS_ColNOM_ENS, 67000, "NOM_ENS")
ORV_RESOURCESTRING(GenresAffichages_RS_ColPRENOM_ENS, 67001, "PRENOM_ENS")
ORV_RESOURCESTRING(GenresAffichages_RS_ColENSEIGNANT, 67002, "ENSEIGNANT")
ORV_RESOURCESTRING(GenresAffichages_RS_ColDDEBUT, 67003, "DDEBUT")
ORV_RESOURCESTRING(GenresAffichages_RS_ColHDEBUT, 67004, "HDEBUT")
ORV_RESOURCESTRING(GenresAffichages_RS_ColHFIN, 67005, "HFIN")
ORV_RESOURCESTRING(GenresAffichages_RS_ColDATEHEURE, 67006, "DATEHEURE")
ORV_RESOURCESTRING(GenresAffichages_RS_ColPROMOTION, 67007, "PROMOTION")
ORV_RESOURCESTRING(GenresAffichages_RS_ColMATIERE, 67008, "MATIERE")
ORV_RESOURCESTRING(GenresAffichages_RS_ColTYPE, 67009, "TYPE")
ORV_RESOURCESTRING(GenresAffichages_RS_ColSALLE, 67010, "SALLE")

// Calls not made: the titles the dialogs list.
ORV_RESOURCESTRING(GenresAffichages_RS_AffProfNom, 67030, "Enseignant - Nom")
ORV_RESOURCESTRING(GenresAffichages_RS_AffProfPrenom, 67031, "Enseignant - Prénom")
ORV_RESOURCESTRING(GenresAffichages_RS_AffProfPerso, 67032, "Enseignant - Nom et prénom")
ORV_RESOURCESTRING(GenresAffichages_RS_AffDateHeure, 67033, "Date et heure")
ORV_RESOURCESTRING(GenresAffichages_RS_AffDateDebut, 67034, "Date début")
ORV_RESOURCESTRING(GenresAffichages_RS_AffHeureDebut, 67035, "Heure début")
ORV_RESOURCESTRING(GenresAffichages_RS_AffHeureFin, 67036, "Heure fin")
ORV_RESOURCESTRING(GenresAffichages_RS_AffPromo, 67037, "Promotions - Nom")
ORV_RESOURCESTRING(GenresAffichages_RS_AffMatiere, 67038, "Matière")
ORV_RESOURCESTRING(GenresAffichages_RS_AffType, 67039, "Type")
ORV_RESOURCESTRING(GenresAffichages_RS_AffSalle, 67040, "Salles")

} // namespace orv
