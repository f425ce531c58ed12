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

} // namespace orv::MessagesTexteImportExport
