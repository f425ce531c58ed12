#pragma once
// Messages of the option wrappers, in the printf form they are filled with.

namespace orv::MessagesOptions {

// Asked before a release build reads an option file a developer left beside the program.
inline constexpr const char* QuestionLectureDebut = "Voulez-vous lire le fichier xml (";
inline constexpr const char* QuestionLectureFin =
    ") d'options alors que le logiciel a été compilé en mode release\r\n"
    "et que le fichier xml ne contient pas forcément les options de production ?";

inline constexpr const char* TitreModification = "Modification de %s (%s)";
inline constexpr const char* NumeroHorsLimites = "Numéro d'option hors limites (%d)";
inline constexpr const char* ElementRacine = "Options";

// Why an option file, or one of its entries, was not used.
inline constexpr const char* FichierIllisible = "Fichier d'options \"%s\" illisible : %s";
inline constexpr const char* RacineIncorrecte =
    "Fichier d'options \"%s\" : l'élément racine est \"%s\" au lieu de \"Options\"";
inline constexpr const char* EntreeIgnoree = "Option \"%s\" ignorée : %s";
inline constexpr const char* OptionInconnue = "option inconnue";
inline constexpr const char* SansNom = "élément sans attribut \"nom\"";
inline constexpr const char* TropProfonde = "plus de %d niveaux";
inline constexpr const char* OctetsInvalides = "texte illisible (octets UTF-8 invalides, ligne %d)";
inline constexpr const char* FichierOctetsInvalides = "Fichier d'options \"%s\" : octets UTF-8 invalides, lignes %s";
inline constexpr const char* TypeIncorrect = "type %d attendu, %d trouvé";
inline constexpr const char* EcritureImpossible = "Impossible d'écrire le fichier d'options \"%s\" : %s";

} // namespace orv::MessagesOptions
