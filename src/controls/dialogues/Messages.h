/*
 * Holds the button captions, titles and font name of the message boxes as constants.
 */
#pragma once
// The texts of the message boxes.

namespace orv::dialogues {

// By the Qt convention, the ampersand marks the letter after it as the keyboard shortcut.
inline constexpr const char* KBoutonOui = "&Oui";
inline constexpr const char* KBoutonOuiPourTous = "Oui pour tous";
inline constexpr const char* KBoutonNon = "&Non";
inline constexpr const char* KBoutonNonPourTous = "Non pour tous";
inline constexpr const char* KBoutonAnnuler = "&Annuler";
inline constexpr const char* KBoutonValider = "&Valider";
inline constexpr const char* KBoutonReessayer = "&Réessayer";
inline constexpr const char* KBoutonFermer = "&Fermer";
inline constexpr const char* KBoutonCreer = "&Créer";
inline constexpr const char* KBoutonInterrompre = "&Interrompre";
inline constexpr const char* KBoutonExporter = "&Exporter";

inline constexpr const char* KTitreInformation = "Information";
inline constexpr const char* KTitreConfirmation = "Confirmation";
inline constexpr const char* KSeparateurTitre = " - ";

// Used both to draw the texts and to measure them in LargeurAutoMessage, so that the computed
// width suits what is shown.
inline constexpr const char* KPoliceMessages = "Arial";

} // namespace orv::dialogues
