#pragma once
// How a person's name is composed from the civility, the name and the first name
// (TypeModeNomEtPrenom, the same rule for teachers, students and parents), and the initials of
// a first name.
//
//   NomEtPrenomSelonMode("M.", "Lefort", "Claire", TypeModeNomEtPrenom::MNP_Civ_Nom_IPrenom);
//       // "M. Lefort C."
//   InitialesDuPrenom("anne-lise marie");   // "A.-L."

#include <QString>

#include <cstdint>

namespace orv {

enum class TypeModeNomEtPrenom : uint8_t {
    MNP_Nom,
    MNP_Civ_Nom,
    MNP_Prenom,
    MNP_Nom_Prenom,
    MNP_Civ_Nom_Prenom,
    MNP_Nom_IPrenom,
    MNP_Civ_Nom_IPrenom,
    MNP_INom_IPrenom,
    MNP_IPrenom_Nom,
    MNP_Civ_IPrenom_Nom,
    MNP_Prenom_Nom,
    MNP_Civ_Prenom_Nom,
    MNP_1er_Prenom,
    MNP_2eme_Prenom,
    MNP_3eme_Prenom,
    MNP_Prenoms,
    MNP_Nom_Prenoms,
    MNP_Civ_Nom_Prenoms,
    MNP_Nom_PremierPrenomFormatte,
    MNP_PremierPrenomFormatte_Nom,
    MNP_1er_PrenomFormatte
};

inline constexpr int NombreModesNomEtPrenom = 21;

// The name in a mode; ACivilite is the civility's text (empty for none). The modes that need a
// formatted or second or third first name give an empty text. The result never begins or ends
// with a blank or a control character.
QString NomEtPrenomSelonMode(const QString& ACivilite, const QString& ANom, const QString& APrenom,
                             TypeModeNomEtPrenom AMode);

// The initials of the first word of a first name (only blanks separate words), one per part
// between "-", each upper-cased and followed by "."; parts joined by "-". Empty for an empty
// first name.
QString InitialesDuPrenom(const QString& APrenom);

// The text without the blanks and control characters at both ends (every character up to the
// space).
QString SansBlancsAuxBords(const QString& ATexte);

} // namespace orv
