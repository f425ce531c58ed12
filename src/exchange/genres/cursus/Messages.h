#pragma once
// The texts of the cursus and modules' kind: the column headers written to files, the titles the
// dialogs show and the reasons of a refused line, resource strings so that the current language
// replaces them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

ORV_RESOURCESTRING(GenresCursus_RS_ColNUMERO, 66760, "NUMERO")
ORV_RESOURCESTRING(GenresCursus_RS_ColCURCODE, 66761, "CUR_CODE")
ORV_RESOURCESTRING(GenresCursus_RS_ColCURNOM, 66762, "CUR_NOM")
ORV_RESOURCESTRING(GenresCursus_RS_ColMODCODE, 66763, "MOD_CODE")
ORV_RESOURCESTRING(GenresCursus_RS_ColMODNOM, 66764, "MOD_NOM")
ORV_RESOURCESTRING(GenresCursus_RS_ColNATURE, 66765, "NATURE")
ORV_RESOURCESTRING(GenresCursus_RS_ColMATCODE, 66766, "MAT_CODE")
ORV_RESOURCESTRING(GenresCursus_RS_ColMATNOM, 66767, "MAT_NOM")
ORV_RESOURCESTRING(GenresCursus_RS_ColMATID, 66768, "MAT_UID")
ORV_RESOURCESTRING(GenresCursus_RS_ColMATECTS, 66769, "MAT_ECTS")
ORV_RESOURCESTRING(GenresCursus_RS_AffNUMERO, 66770, "N° d'enregistrement")
ORV_RESOURCESTRING(GenresCursus_RS_AffCURCODE, 66771, "Cursus - Code")
ORV_RESOURCESTRING(GenresCursus_RS_AffCURNOM, 66772, "Cursus - Nom")
ORV_RESOURCESTRING(GenresCursus_RS_AffMODCODE, 66773, "Module - Code")
ORV_RESOURCESTRING(GenresCursus_RS_AffMODNOM, 66774, "Module - Nom")
ORV_RESOURCESTRING(GenresCursus_RS_AffMATCODE, 66775, "Matière - Code")
ORV_RESOURCESTRING(GenresCursus_RS_AffMATNOM, 66776, "Matière - Libellé")
ORV_RESOURCESTRING(GenresCursus_RS_AffMATID, 66777, "Matière - UID-Identifiant")
ORV_RESOURCESTRING(GenresCursus_RS_AffMATECTS, 66778, "ECTS")
ORV_RESOURCESTRING(GenresCursus_RS_AffNATURE, 66779, "Nature")
ORV_RESOURCESTRING(GenresCursus_RS_Introuvable, 66780, "%1 n'a pas pu être trouvé ni créé : %2")
ORV_RESOURCESTRING(GenresCursus_RS_RattachementRefuse, 66781, "Le module n'a pas pu être rattaché au cursus : %1")

} // namespace orv
