#pragma once
// The columns of the teacher, class, group and room lists, in the order of their column sets:
// the ordinal of a column is what the settings file stores as a list's sort column, so the
// order below never changes and new columns only go at the end.
//
// The key of each column (how a list sorts on it) belongs to the resource sorts of the rules
// floor; the settings only keep the ordinals and read them back through ColonneDeRang, which
// turns an ordinal outside the type into the list's name column.
//
//   TypeColonneSalle c = ColonneDeRang<TypeColonneSalle>(octetLu);   // ColSalleNom when unknown

#include <cstddef>
#include <cstdint>

namespace orv {

enum class TypeColonneProf : uint8_t {
    ColProfBidon, ColProfCivilite, ColProfCode, ColProfNom, ColProfNomComplet, ColProfPrenom, ColProfEmail,
    ColProfApport, ColProfNbMois, ColProfQuotiteMensuelle, ColProfModeCalcul, ColProfT1, ColProfStatut,
    ColProfCoefficient, ColProfT2Th, ColProfT3, ColProfT1MaxHebdo, ColProfT1MaxCycle, ColProfT1Annuel,
    ColProfT2ThAnnuel, ColProfT3Min, ColProfT3Annuel, ColProfT3AnnuelPourHS, ColProfA1, ColProfTotal1,
    ColProfT1Disponible, ColProfT3Disponible, ColProfTempDisponible, ColProfHSS, ColProfHSA, ColProfA2, ColProfHC,
    ColProfT1Realise, ColProfT2ThRealise, ColProfT3Realise, ColProfA1Realise, ColProfTotal1Realise,
    ColProfA2Realise, ColProfEcartT3, ColProfT1Restant, ColProfT2ThRestant, ColProfT3Restant, ColProfA1Restant,
    ColProfTotal1Restant, ColProfA2Restant, ColProfFamille, ColProfMHJ, ColProfMHH, ColProfApportAnnuel,
    ColProfOccAnnuel, ColProfPond, ColProfOccPond, ColProfEcartAnnuel, ColProfOccPeriode, ColProfNbJoursPresent,
    ColProfPresents, ColProfMotDePasse, ColProfT1Periode, ColProfT2ThPeriode, ColProfT2ThRealisePeriode,
    ColProfT3RealisePeriode, ColProfProprietaire, ColProfProfil, ColProfMatiere, ColProfVisible, ColProfPubliable,
    ColProfIdentifiant, ColProfIdentifiantCAS, ColProfIdentifiantConnexion, ColProfJoursParAnMaximum,
    ColProfJoursParSemaineMaximum, ColProfDemiJoursParSemaineMaximum, ColProfDiplomes, ColProfSMS
};

enum class TypeColonneClasse : uint8_t {
    ColClasseBidon, ColClasseCode, ColClasseNom, ColClasseNomComplet, ColClasseCursus, ColClasseFamille,
    ColClasseEffectif, ColClasseEffSaisi, ColClasseEffCalcule, ColClasseMHJ, ColClasseMHH, ColClasseOccAnnuel,
    ColClasseOccPeriode, ColClasseCalendrier, ColClasseHE, ColClasseNbJoursPresent, ColClassePresents,
    ColClasseLibelleLong, ColClasseProprietaire, ColClasseProfil, ColClasseLiensEleve, ColClasseVisible,
    ColClassePubliable, ColClasseIdentifiant, ColClasseNbProfs
};

enum class TypeColonneGroupe : uint8_t {
    ColGroupeBidon, ColGroupeCode, ColGroupeNom, ColGroupeOccAnnuelle, ColGroupeOccPeriode, ColGroupeEffSaisi,
    ColGroupeEffCalcule, ColGroupeProprietaire, ColGroupeProfil, ColGroupeVisible, ColGroupeIdentifiant
};

enum class TypeColonneSalle : uint8_t {
    ColSalleBidon, ColSalleCode, ColSalleNom, ColSalleNomComplet, ColSalleSite, ColSalleLibelleLong,
    ColSalleFamille, ColSalleEff, ColSalleNb, ColSalleOccAnnuelle, ColSalleOccPeriode, ColSalleAcces,
    ColSalleProfil, ColSalleVisible, ColSallePubliable, ColSalleIdentifiant, ColSalleEmailResp,
    ColSalleAccessibleALaReservation, ColSalleDocumentJoint
};

// The number of columns of each list and its name column (the sort of a new user, and of a
// stored ordinal that is not a column).
template <typename T> struct TColonnesListe;
template <> struct TColonnesListe<TypeColonneProf>
{
    static constexpr size_t Nombre = 74;
    static constexpr TypeColonneProf Nom = TypeColonneProf::ColProfNom;
};
template <> struct TColonnesListe<TypeColonneClasse>
{
    static constexpr size_t Nombre = 25;
    static constexpr TypeColonneClasse Nom = TypeColonneClasse::ColClasseNom;
};
template <> struct TColonnesListe<TypeColonneGroupe>
{
    static constexpr size_t Nombre = 11;
    static constexpr TypeColonneGroupe Nom = TypeColonneGroupe::ColGroupeNom;
};
template <> struct TColonnesListe<TypeColonneSalle>
{
    static constexpr size_t Nombre = 19;
    static constexpr TypeColonneSalle Nom = TypeColonneSalle::ColSalleNom;
};

static_assert(size_t(TypeColonneProf::ColProfSMS) + 1 == TColonnesListe<TypeColonneProf>::Nombre);
static_assert(size_t(TypeColonneClasse::ColClasseNbProfs) + 1 == TColonnesListe<TypeColonneClasse>::Nombre);
static_assert(size_t(TypeColonneGroupe::ColGroupeIdentifiant) + 1 == TColonnesListe<TypeColonneGroupe>::Nombre);
static_assert(size_t(TypeColonneSalle::ColSalleDocumentJoint) + 1 == TColonnesListe<TypeColonneSalle>::Nombre);

template <typename T> constexpr T ColonneDeRang(uint8_t ARang)
{
    return ARang < TColonnesListe<T>::Nombre ? T(ARang) : TColonnesListe<T>::Nom;
}

} // namespace orv
