/*
 * Supplies the wording that the comparison code builds its errors, reports and file names from.
 * Some texts are complete, some carry numbered places that the caller fills with QString's arg,
 * and some are pieces that the caller joins end to end. A change to a marker or to a space at
 * either end therefore changes the output, and the tests compare several of these texts character
 * by character.
 */
#pragma once
// The texts of the comparison of two bases: the problems of a table, the lines of the summary,
// and the dialog's captions.

namespace orv::MessagesComparaison {

// Between the lines of a report, as the program's other reports end theirs.
inline constexpr const char* SautLigne = "\r\n";

// A table and its articles.
inline constexpr const char* EnteteTable = "Table [%1]";
inline constexpr const char* NombreArticlesDifferent =
    "Les deux tables n'ont pas le même nombre d'articles : Table source : %1 -> Table dest : %2";
inline constexpr const char* ArticleSourceInexistant = "Table source : article numéro %1 inexistant";
inline constexpr const char* ErreurSurArticle = "Erreur sur l'article d'";
inline constexpr const char* AucunArticleCorrespondant = "Table dest : aucun article correspondant à ";
// The text closes its own parenthesis after the third place. With ident 12 in both bases the line
// begins "Les articles d'ident 12 et 12 sont différents : (Article Source : Ident : 12, ".
inline constexpr const char* ArticlesDifferents = "Les articles d'ident %1 et %2 sont différents : (Article Source : %3)";
inline constexpr const char* ChampsDifferents = "Champs différents";
inline constexpr const char* ReferenceNonTrouvee = "Référence non trouvée : ";
inline constexpr const char* AucuneCorrespondance =
    "Aucune correspondance dans la table %1 n'a été trouvée pour le numéro %2";
inline constexpr const char* ExceptionTranslation = "Exception déclanchée lors de la translation des references :";
inline constexpr const char* TableDestAbsente = "Table dest : table absente";
inline constexpr const char* ClasseEnregistreeDeuxFois = "La table %1 a déjà sa liste de champs";

// The two bases.
inline constexpr const char* NombreTablesDifferent = "Les deux bases n'ont pas le même nombre de tables : ";
inline constexpr const char* Base1Tables = "Base 1 : ";
inline constexpr const char* Base2Tables = "Base 2 : ";
// Follows the count of each base, so the joined sentence reads "Base 1 : 3 tables Base 2 : 2
// tables " and keeps its final space.
inline constexpr const char* Tables = " tables ";
inline constexpr const char* DebutComparaison = "Debut comparaison des Tables";

// The summary.
inline constexpr const char* LectureCorrecte = " : Lecture de la base correctement effectuée.";
inline constexpr const char* Detail = "Détail :";
inline constexpr const char* DossierRapports = "ComparaisonBases";
inline constexpr const char* FichierSortie = "Output.txt";
// Added after the class name has been filtered, so its dot is not dropped with the others.
inline constexpr const char* ExtensionRapportTable = ".txt";

// The dialog.
inline constexpr const char* Titre = "Comparaison de 2 bases";
inline constexpr const char* LibelleBase1 = "Base 1 :";
inline constexpr const char* LibelleBase2 = "Base 2 :";
inline constexpr const char* BoutonGo = "Go !";
inline constexpr const char* BoutonAfficher = "Afficher le résultat";
inline constexpr const char* BoutonFermer = "Fermer";
inline constexpr const char* FiltreBases = "(*.orv)|*.orv";
inline constexpr const char* ComparaisonEnCours = "Comparaison des bases en cours ...";
inline constexpr const char* DossierNonCree = "Le dossier \"%1\" n'a pas pu être créé.";
// Both places are filled by one arg call, so a "%2" inside the file's path is not taken for a
// place.
inline constexpr const char* RapportNonEcrit = "Le rapport \"%1\" n'a pas pu être écrit : %2";
inline constexpr const char* ComparaisonInterrompue = "La comparaison a été interrompue : %1";

} // namespace orv::MessagesComparaison
