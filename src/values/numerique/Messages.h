#pragma once
// French messages raised by the value types of this library, kept in one place so that the
// translation layer finds them under the same text.

namespace orv::MessagesNumerique {

// "%0:d" is the stored length, "%1:d" the capacity of the type the value is read through.
inline constexpr const char16_t* RS_ChaineCourteTropLongue =
    u"Une chaîne courte de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:d";
inline constexpr const char16_t* RS_ChaineCourteAnsiTropLongue =
    u"Une chaîne courte ANSI de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:dAnsi";

// "%1" is the number of bytes received, "%2" the number expected.
inline constexpr const char16_t* RS_ImageTailleIncorrecte =
    u"Image de taille incorrecte : %1 octets reçus au lieu de %2";

// "%1" is the position asked for, "%2" the capacity.
inline constexpr const char16_t* RS_CaractereHorsChaine =
    u"Position de caractère %1 hors de la chaîne courte (1 à %2)";

// "%1" is the element asked for, "%2" the number of elements the bit set holds.
inline constexpr const char16_t* RS_ElementHorsEnsemble =
    u"Élément %1 hors de l'ensemble de bits (0 à %2)";
inline constexpr const char16_t* RS_EnsemblesDeTaillesDifferentes =
    u"Les ensembles de bits combinés n'ont pas la même taille";

// "%1" is the week asked for.
inline constexpr const char16_t* RS_SemaineHorsAnnee =
    u"Semaine %1 hors de l'année scolaire (1 à 52)";

} // namespace orv::MessagesNumerique
