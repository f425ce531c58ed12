#pragma once
// The texts of the import preview. The file filters and the refusal of an import whose mandatory
// fields are not all mapped are resource strings, so that the current language replaces them;
// the diagnostics of the cells are French messages in the printf form they are filled with. A
// line break is a carriage return and a line feed.

#include "runtime/traduction/ResourceString.h"

namespace orv {

ORV_RESOURCESTRING(ImportExportSimulation_RS_FiltreFichierTXT, 61760, "Fichier texte (*.txt) |*.txt|")
ORV_RESOURCESTRING(ImportExportSimulation_RS_FiltreAutreTexte, 61761, "Autre format texte |*.*|")
// The labels of the fields, each between double quotes, joined by ", ".
ORV_RESOURCESTRING(ImportExportSimulation_RS_ImportErreurUnChampObligatoire, 61762,
                   "Le champ obligatoire %s n'est pas spécifié")
ORV_RESOURCESTRING(ImportExportSimulation_RS_ImportErreurPlusieursChampsObligatoires, 61763,
                   "Les champs obligatoires %s ne sont pas spécifiés")

// Declares the texts above to the program's module (the module initialiser calls it).
void DeclarerResourceStringsSimulationImport();

namespace MessagesSimulationImport {

// The field's label.
inline constexpr const char* ChampObligatoireVide = "Le champ obligatoire \"%s\" est vide";
inline constexpr const char* CompositeIncomplet = "Champ composite incomplet : champ complémentaire manquant ou vide";
inline constexpr const char* ProblemeCorrespondance = "Problème de correspondance";
inline constexpr const char* ErreurNonRepertoriee = "Erreur non répertoriée. La ligne sera ignorée";

// The value, its length, the most or fewest characters.
inline constexpr const char* ChaineTropLongue = "La valeur \"%s\" est trop longue (%d caractères pour %d caractères maximum)";
inline constexpr const char* ChaineTropCourte =
    "La valeur \"%s\" n'est pas assez longue (%d caractères pour %d caractères minimum)";
// The value; then a line break and the bounds: both, the lower alone, the upper alone.
inline constexpr const char* HorsBornesSansBorne = "La valeur \"%s\" est hors bornes.";
inline constexpr const char* HorsBornes = "La valeur \"%s\" est hors bornes.%sElle doit être supérieure ou égale à %s et "
                                          "inférieure ou égale à %s.";
inline constexpr const char* HorsBorneMin = "La valeur \"%s\" est hors bornes.%sElle doit être supérieure ou égale à %s.";
inline constexpr const char* HorsBorneMax = "La valeur \"%s\" est hors bornes.%sElle doit être inférieure ou égale à %s.";
inline constexpr const char* ChaineVide = "Le champ est vide et sera remplacé par la valeur par défaut";
// A line break, the accepted entries.
inline constexpr const char* Enumere = "Seules les saisies suivantes sont acceptées : %s %s";
// The value, a line break, the hour character and the decimal separator of durations.
inline constexpr const char* DureeIncorrecte = "La valeur \"%s\" ne peut être convertie en durée.%sExemples corrects : "
                                               "1%s15 pour 75 minutes ou 1%s25 pour 75 minutes.";
inline constexpr const char* DureeMultiplePasHoraire = "La durée doit être un multiple du pas horaire %s";
// A line break, today's date.
inline constexpr const char* FormatDate = "Le format de date est incorrect.%sExemple correct : %s";
inline constexpr const char* FormatEntier = "La valeur \"%s\" n'est pas un nombre entier valide.";
inline constexpr const char* FormatDouble = "La valeur \"%s\" n'est pas un nombre réel valide.";
// A line break, the value as read, the value without its leading and trailing blanks.
inline constexpr const char* Trim = "Les espaces présents au début ou à la fin seront supprimés.%s\"%s\" devient \"%s\"";

} // namespace MessagesSimulationImport

} // namespace orv
