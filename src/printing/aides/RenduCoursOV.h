#pragma once
// What a printed course says, as the user chose in the print dialog: which informations of a
// course are printed (subject, teacher, group, class, parts, room, site, date and number of the
// session, type, weighting, memo, head-count, durations), in which style, how each resource is
// named (by code, name or long label; a teacher by civility, name, first name or code) and in
// which order the contents follow each other. Kept in the user's print settings under the keys
// of docs/formats.md, "Print settings"; the styles are not stored.

#include "controls/composants/OrdresNodeTreeControl.h"
#include "printing/grille/RenduGrille.h"

#include <QString>

#include <cstdint>

namespace orv {

class TProprietes;

// How a resource or subject is named; a set of them is one byte, bit n for value n.
enum TypeEltRendu : uint8_t { impAffCode, impAffLibelle, impAffLibLong };
using TypeRenduMatiere = uint8_t;
using TypeRenduDiplome = uint8_t;
using TypeRenduGroupe = uint8_t;
using TypeRenduTD = uint8_t;
using TypeRenduOption = uint8_t;
using TypeRenduSalle = uint8_t;

// How a teacher is named; a set of them is one byte.
enum TypeEltRenduProf : uint8_t
{
    impAffProfCode,
    impAffProfNom,
    impAffProfPrenom,
    impAffProfCivilite,
    impAffProfNomMajuscule,
    impAffProfPrenomComplet,
    impAffProfInitialePrenom,
};
using TypeRenduProf = uint8_t;

// The contents of a printed course, whose order the user chooses.
enum class TypeContenu : uint8_t
{
    impContenuDateSeance,
    impContenuMatiere,
    impContenuEnseignant,
    impContenuRegroupement,
    impContenuDiplome,
    impContenuTD,
    impContenuOption,
    impContenuSalle,
    impContenuSite,
    impContenuTypologie,
    impContenuDuree,
    impContenuDureePonderee,
    impContenuPonderation,
    impContenuMemo,
    impContenuEffectif,
    impContenuNumeroSeance,
};
inline constexpr int NombreContenusCours = 16;

// A list of integers kept under a key: "<key>.Elt_0", "<key>.Elt_1"... in a sub-tree named by
// the key.
class TOrdresNodeTreeControlOV : public TOrdresNodeTreeControl
{
public:
    using TOrdresNodeTreeControl::TOrdresNodeTreeControl;

    // Nothing is written for an empty list.
    void EcrireProps(TProprietes& AProps, const QString& ANomProp) const;
    // Read only when the sub-tree holds exactly as many entries as the list, each present;
    // otherwise the list is left as it was.
    void LireProps(const TProprietes& AProps, const QString& ANomProp);
};

class TRenduCoursOV : public TRenduCours
{
public:
    TRenduCoursOV();

    TypeRenduInfoCours Matiere{true, fsBold};
    TypeRenduInfoCours Enseignant{true, 0};
    TypeRenduInfoCours Regroupement{false, 0};
    TypeRenduInfoCours Diplome{true, 0};
    TypeRenduInfoCours TD{false, 0};
    TypeRenduInfoCours Option{false, 0};
    TypeRenduInfoCours Salle{true, fsItalic};
    TypeRenduInfoCours Site{false, fsItalic};
    TypeRenduInfoCours DateSeance{false, fsUnderline};
    TypeRenduInfoCours NumeroSeance{false, 0};
    TypeRenduInfoCours Typologie{false, 0};
    TypeRenduInfoCours Ponderation{false, 0};
    TypeRenduInfoCours Duree{false, 0};
    TypeRenduInfoCours DureePonderee{false, 0};
    TypeRenduInfoCours Memo{false, 0};
    TypeRenduInfoCours Effectif{false, 0};

    TypeRenduMatiere RenduMatiere = 1u << impAffLibelle;
    TypeRenduDiplome RenduDiplome = 1u << impAffLibelle;
    TypeRenduGroupe RenduGroupe = 1u << impAffLibelle;
    TypeRenduTD RenduTD = 1u << impAffLibelle;
    TypeRenduOption RenduOption = 1u << impAffLibelle;
    TypeRenduSalle RenduSalle = 1u << impAffLibelle;
    TypeRenduProf RenduProf = (1u << impAffProfNom) | (1u << impAffProfCivilite);
    bool InsertSessions = false;
    // The sixteen contents in printing order, 0 to 15 at first.
    TOrdresNodeTreeControlOV OrdreContenu{NombreContenusCours};

    void MettreRenduMatiere(TypeEltRendu AElt, bool AVal) { Mettre(RenduMatiere, AElt, AVal); }
    void MettreRenduDiplome(TypeEltRendu AElt, bool AVal) { Mettre(RenduDiplome, AElt, AVal); }
    void MettreRenduSalle(TypeEltRendu AElt, bool AVal) { Mettre(RenduSalle, AElt, AVal); }
    void MettreRenduTD(TypeEltRendu AElt, bool AVal) { Mettre(RenduTD, AElt, AVal); }
    void MettreRenduOption(TypeEltRendu AElt, bool AVal) { Mettre(RenduOption, AElt, AVal); }
    void MettreRenduGroupe(TypeEltRendu AElt, bool AVal) { Mettre(RenduGroupe, AElt, AVal); }
    void MettreRenduProf(TypeEltRenduProf AElt, bool AVal) { Mettre(RenduProf, AElt, AVal); }

    void LireProps(const TProprietes& AProps);
    void EcrireProps(TProprietes& AProps) const;

private:
    static void Mettre(uint8_t& AEnsemble, uint8_t AElt, bool AVal)
    {
        if (AVal)
            AEnsemble = uint8_t(AEnsemble | (1u << AElt));
        else
            AEnsemble = uint8_t(AEnsemble & ~(1u << AElt));
    }
};

} // namespace orv
