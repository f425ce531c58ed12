#pragma once
// The French messages of the text sources and targets, in the printf form they are filled with.

namespace orv::MessagesTexteImportExport {

// A tuple asked of a text source after its last line.
inline constexpr const char* ImportApresFin = "Import demandé après fin des données";
// The stream of a text export took fewer bytes than written.
inline constexpr const char* EcritureFlux = "L'écriture de l'export a échoué : le support est peut-être plein";
// The file of an export (its name).
inline constexpr const char* EcritureFichier = "Le fichier \"%s\" n'a pas pu être écrit : %s";

// A file with more columns than an import takes (its count, the bound).
inline constexpr const char* TropDeColonnes =
    "Le fichier compte %1 colonnes : un import en accepte au plus %2. Vérifiez le séparateur choisi.";

// A line with more values than the source's columns (its number in the file, its values, the
// columns).
inline constexpr const char* ValeursEnTrop =
    "Ligne %1 : %2 valeurs pour %3 colonnes ; les valeurs en trop n'ont pas été importées.";
// The lines with too many values beyond those the report names one by one (their count).
inline constexpr const char* AutresLignesValeursEnTrop =
    "%1 autres lignes comptent plus de valeurs que de colonnes ; leurs valeurs en trop n'ont pas été importées.";
// A file without byte-order mark that is not valid UTF-8.
inline constexpr const char* LuEnWindows1252 =
    "Le fichier n'est pas en UTF-8 : il a été lu en Windows-1252. Si des caractères accentués sont mal lus, "
    "enregistrez-le en UTF-8 et importez-le de nouveau.";

} // namespace orv::MessagesTexteImportExport
