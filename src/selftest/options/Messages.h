#pragma once
// Texts of the developer options window and of its input dialog.

namespace orv::MessagesOptionsDynamiques {

inline constexpr const char* TitreFenetre = "Configuration";
inline constexpr const char* TitreOptionsDynamiques = "Options dynamiques";
inline constexpr const char* TitreJeuxDeTests = "Jeux de tests";
inline constexpr const char* NomOptionsExemple = "Test";

inline constexpr const char* Ok = "Ok";
inline constexpr const char* Fermer = "Fermer";
inline constexpr const char* Annuler = "Annuler";
inline constexpr const char* Exemple = "Exemple";
inline constexpr const char* ValeursParDefaut = "Réinitialiser les valeurs par defaut";
inline constexpr const char* Sauvegarder = "Sauvegarder";
inline constexpr const char* SupprimerSauvegarde = "Supprimer sauvegarde";
inline constexpr const char* HintSauvegarder = "Sauvegarder les options";
inline constexpr const char* ValeurParDefaut = "Valeur par défaut";

inline constexpr const char* ColonneIdentifiant = "Identifiant";
inline constexpr const char* ColonneDescription = "Description";
inline constexpr const char* ColonneType = "Type";
inline constexpr const char* ColonneValeur = "Valeur";

// Told when an action of the window could not be done.
inline constexpr const char* SuppressionImpossible = "Impossible de supprimer le fichier d'options \"%1\".";
// Told when a value typed in the input dialog does not read.
inline constexpr const char* ValeurIllisible = "La valeur « %1 » n'est pas valide pour ce type d'option.";
inline constexpr const char* AucuneValeurChoisie = "Aucune valeur n'est choisie.";
inline constexpr const char* DateIncomplete = "La date n'est pas complète.";

} // namespace orv::MessagesOptionsDynamiques
