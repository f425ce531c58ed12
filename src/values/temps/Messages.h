#pragma once
// The French messages and fixed texts of the time values, in one place.

namespace orv {

// Durations.
inline constexpr const char* MsgChaineEnDuree = "Impossible de convertir en durée la chaîne \"%s\".";
inline constexpr const char* MsgCaractereInattendu = "Caractère inattendu \"%0:s\" après \"%1:s\".";
inline constexpr const char* MsgMinutesIncorrectes = "Nombre de minutes incorrect \"%d\".";
inline constexpr const char* MsgUniteInconnue =
    "Unité inconnue \"%0:s\", les unités connues sont \"%1:s\" et \"%2:s\".";
inline constexpr const char* MsgSeparateurHoraireInconnu = "Séparateur horaire inconnu \"%0:s\" au lieu de \"%1:s\".";
inline constexpr const char* MsgDureeNegative = "- %s";

// Clock times: a part that is not an integer.
inline constexpr const char* MsgEntierInvalide = "''%s'' n'est pas une valeur entière valide";

// Week-set sentences.
inline constexpr const char* RS_DomaineLe = "le";
inline constexpr const char* RS_DomaineAu = "au";
inline constexpr const char* RS_DomaineDu = "du";
inline constexpr const char* RS_DomaineEntreLe = "entre le";
inline constexpr const char* RS_DomaineEtLe = "et le";
inline constexpr const char* RS_Semaine = "semaine";
// The hour sign looked for when splitting a written clock time.
inline constexpr const char* RS_Const_h = "h";

} // namespace orv
