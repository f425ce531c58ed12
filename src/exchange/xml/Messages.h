#pragma once
// The French messages of the XML document utility, in the printf form they are filled with. The
// first three are the texts of translation keys, shown when no language module gives them.

namespace orv::MessagesUtilitaireXML {

// "UtilitaireXMLFichierIntrouvable": the file's name.
inline constexpr const char* FichierIntrouvable = "Le fichier \"%s\" est introuvable";
// "UtilitaireXMLErreurChargement": the reason, the line.
inline constexpr const char* ErreurChargement = "Le fichier XML n'a pas pu être chargé : %s (ligne %d)";
// "UtilitaireXMLErreurValidation": the reason, the line.
inline constexpr const char* ErreurValidation = "Le document XML n'est pas conforme au schéma : %s (ligne %d)";

inline constexpr const char* InitialisationDocument = "L'initialisation du document a échoué";
inline constexpr const char* InitialisationValidation = "L'initialisation de la validation a échoué";
inline constexpr const char* SchemaNonAjoute = "Le schéma n'a pas pu étre ajouté";
// Followed by why the schema could not be read.
inline constexpr const char* AjoutSchema = "Statut dans l'ajout du schema : ";
// Followed by the schema's name.
inline constexpr const char* ValideParSchema = "Validé par le schéma : ";

// The traced lines of a refused document: its line, the reason, the parser's code.
inline constexpr const char* TraceLigneChargement = "ErreurStatut ligne %d";
inline constexpr const char* TraceLigneValidation = "Erreur ligne %d";
inline constexpr const char* TraceRaison = "Raison %s";
inline constexpr const char* TraceCode = "Code %d ";

// The node operations (the name concerned).
inline constexpr const char* AjoutNoeud = "L'ajout du noeud %s à échoué";
inline constexpr const char* AjoutAttribut = "L'ajout de l'attribut %s à échoué";
inline constexpr const char* AjoutElement = "L'ajout de l'element %s à échoué";
inline constexpr const char* SuppressionNoeud = "La suppression de l'element %s à échoué";

} // namespace orv::MessagesUtilitaireXML
