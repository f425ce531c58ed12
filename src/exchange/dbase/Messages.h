#pragma once
// The texts of the dBase files. The messages of a field looked up by name are resource strings,
// so that the current language replaces them; their placeholders are filled with Format. The
// reasons a file read back is refused, and the limits a written file keeps, are French messages
// in the printf form they are filled with.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// The name asked for, the file's name.
ORV_RESOURCESTRING(DBase_RS_ChampManquant_SS, 62050, "Le champ \"%0:s\" n'existe pas dans le fichier %1:s.")
ORV_RESOURCESTRING(DBase_RS_ErreurConversionEnDate, 62051, "Conversion en date impossible.")
ORV_RESOURCESTRING(DBase_RS_ErreurConversionEnBouleen, 62052, "Conversion en bouléen impossible.")
ORV_RESOURCESTRING(DBase_RS_ErreurConversionEnChaine, 62053, "Conversion en chaîne impossible.")
ORV_RESOURCESTRING(DBase_RS_ErreurConversionEnNombre, 62054, "Conversion en nombre impossible.")
// The file's name, the field's name.
ORV_RESOURCESTRING(DBase_RS_NomFichierNomDuChamp_SS, 62055, "Fichier : %0:s; Champ = \"%1:s\"")

// Declares the texts above to the program's module (the module initialiser calls it).
void DeclarerResourceStringsDBase();

namespace MessagesDBase {

// A file read back that is not a dBase III table as this program writes them (the file's name,
// then the reason).
inline constexpr const char* FichierIllisible = "Le fichier dBase \"%s\" ne peut pas être lu : %s";
inline constexpr const char* EnteteIncomplet = "son en-tête est incomplet";
inline constexpr const char* TailleArticleNulle = "la longueur de ses enregistrements est nulle";
inline constexpr const char* DescripteurIncomplet = "la description de ses champs est incomplète";
// The type letter, the field's name.
inline constexpr const char* GenreInconnu = "le type \"%s\" du champ \"%s\" n'est pas un type dBase III (C, D, L, M ou N)";
inline constexpr const char* LongueurChampNulle = "le champ \"%s\" a une longueur nulle";
inline constexpr const char* ChampsHorsArticle = "ses champs dépassent la longueur de ses enregistrements";
inline constexpr const char* DebutArticlesInvalide = "le début de ses enregistrements est mal placé";
// The number of records the header announces.
inline constexpr const char* ArticlesManquants = "il annonce %d enregistrements que le fichier ne contient pas";
// A write the stream took short (the file's name).
inline constexpr const char* FichierNonEcrit = "L'écriture du fichier dBase \"%s\" a échoué : le support est peut-être plein";
// A builder asked for its file once it handed it over.
inline constexpr const char* FichierRemis = "Le fichier dBase a déjà été remis : il ne peut plus être complété";
// Opening the file failed (the system's reason).
inline constexpr const char* OuvertureImpossible = "Le fichier dBase \"%s\" ne peut pas être ouvert : %s";

// A field declared beyond what a dBase III file can hold (the field's name, then the limit).
inline constexpr const char* LongueurChampHorsLimites =
    "Le champ \"%s\" ne peut pas être déclaré : sa longueur doit être comprise entre 1 et 255";
inline constexpr const char* ArticleTropLong =
    "Le champ \"%s\" ne peut pas être déclaré : un enregistrement dBase ne peut dépasser 65 535 octets";
inline constexpr const char* TropDeChamps =
    "Le champ \"%s\" ne peut pas être déclaré : un fichier dBase ne peut décrire autant de champs";
// A number the dBase target could not write (the value, the column).
inline constexpr const char* NombreIllisible = "La valeur \"%s\" de la colonne \"%s\" n'est pas un nombre";
inline constexpr const char* NombreTropLong =
    "La valeur %s ne tient pas dans la colonne \"%s\" de %d caractères";

} // namespace MessagesDBase

} // namespace orv
