#pragma once
// The texts of the standard import and export fields: resource strings, so that the current
// language replaces them. Their placeholders are filled with Format.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// Validation errors.
ORV_RESOURCESTRING(ImportExportChampsStd_RS_StringTrim, 61700,
                   "Les espaces présents au début ou à la fin de la valeur seront supprimés.")
ORV_RESOURCESTRING(ImportExportChampsStd_RS_ChampObligatoireVide, 61701, "Le champ obligatoire \"%s\" est vide")
ORV_RESOURCESTRING(ImportExportChampsStd_RS_StringVide, 61702,
                   "Le champ %s est vide et sera remplacé par la valeur par défaut")
ORV_RESOURCESTRING(ImportExportChampsStd_RS_ValeurTropLongue, 61703,
                   "La valeur \"%s\" est trop longue (%d caractères maximum)")
ORV_RESOURCESTRING(ImportExportChampsStd_RS_ValeurTropCourte, 61704,
                   "La valeur \"%s\" n'est pas assez longue (%d caractères minimum)")
ORV_RESOURCESTRING(ImportExportChampsStd_RS_CaractereNonNumerique, 61705,
                   "Les caractères non numériques de la valeur \"%s\" seront supprimés.")
ORV_RESOURCESTRING(ImportExportChampsStd_RS_ChampEnumErreur, 61706, "Seules les saisies suivantes sont acceptées : %s %s")
ORV_RESOURCESTRING(ImportExportChampsStd_RS_ChampDureeErreur, 61707,
                   "La valeur %s ne peut être convertie en durée.%sExemples corrects : 1%s15 pour 75 minutes ou "
                   "1%s25 pour 75 minutes.")
ORV_RESOURCESTRING(ImportExportChampsStd_RS_HorsBorne, 61708, "La valeur est hors bornes.")
ORV_RESOURCESTRING(ImportExportChampsStd_RS_HorsBorneMinMax, 61709,
                   "Elle doit être supérieure ou égale à %s et inférieure ou égale à %s.")
ORV_RESOURCESTRING(ImportExportChampsStd_RS_HorsBorneMin, 61710, "Elle doit être supérieure ou égale à %s.")
ORV_RESOURCESTRING(ImportExportChampsStd_RS_HorsBorneMax, 61711, "Elle doit être inférieure ou égale à %s.")
ORV_RESOURCESTRING(ImportExportChampsStd_RS_DureeMultiplesPasHoraire, 61712,
                   "La durée doit être un multiple du pas horaire %s")
ORV_RESOURCESTRING(ImportExportChampsStd_RS_FormatDateIncorrect, 61713,
                   "Le format de date est incorrect.%sExemple correct : %s")
ORV_RESOURCESTRING(ImportExportChampsStd_RS_FormatEntierIncorrect, 61714,
                   "La valeur \"%s\" n'est pas un nombre entier valide.")
ORV_RESOURCESTRING(ImportExportChampsStd_RS_FormatDoubleIncorrect, 61715,
                   "La valeur \"%s\" n'est pas un nombre réel valide.")
ORV_RESOURCESTRING(ImportExportChampsStd_RS_FormatDateEnListeIncorrect, 61716, "Le format de date \"%s\" est incorrect")

// Accepted texts of the boolean and sex fields, and the texts their export fields write.
ORV_RESOURCESTRING(ImportExportChampsStd_RS_OUILong, 61717, "OUI")
ORV_RESOURCESTRING(ImportExportChampsStd_RS_NONLong, 61718, "NON")
ORV_RESOURCESTRING(ImportExportChampsStd_RS_OUICourt, 61719, "O")
ORV_RESOURCESTRING(ImportExportChampsStd_RS_NONCourt, 61720, "N")
ORV_RESOURCESTRING(ImportExportChampsStd_RS_VRAILong, 61721, "VRAI")
ORV_RESOURCESTRING(ImportExportChampsStd_RS_FAUXLong, 61722, "FAUX")
ORV_RESOURCESTRING(ImportExportChampsStd_RS_VRAICourt, 61723, "V")
ORV_RESOURCESTRING(ImportExportChampsStd_RS_FAUXCourt, 61724, "F")
ORV_RESOURCESTRING(ImportExportChampsStd_RS_FemininCourt, 61725, "F")
ORV_RESOURCESTRING(ImportExportChampsStd_RS_MasculinCourt, 61726, "M")
ORV_RESOURCESTRING(ImportExportChampsStd_RS_GarconCourt, 61727, "G")
ORV_RESOURCESTRING(ImportExportChampsStd_RS_HommeCourt, 61728, "H")
ORV_RESOURCESTRING(ImportExportChampsStd_RS_Feminin, 61729, "Feminin")
ORV_RESOURCESTRING(ImportExportChampsStd_RS_Masculin, 61730, "Masculin")
ORV_RESOURCESTRING(ImportExportChampsStd_RS_FemininAccent, 61731, "Féminin")
ORV_RESOURCESTRING(ImportExportChampsStd_RS_Fille, 61732, "Fille")
ORV_RESOURCESTRING(ImportExportChampsStd_RS_Garcon, 61733, "Garçon")

// Declares the texts above to the program's module (the module initialiser calls it).
void DeclarerResourceStringsChampsImportExport();

} // namespace orv
