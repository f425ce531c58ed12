#pragma once
// The 52 functional rights of a user, stored per user group as a set of 256 bits (32 bytes; bit
// n is bit n mod 8 of byte n div 8) and expanded into TypeDroitsFonctionnels when asked for.
// A set written by an older version lacks bit 54 (NouvelleVersion): reading it adds what those
// versions granted implicitly:
//
//   1. bits 6-23, 26, 30-32, 54 and 103;  2. with bit 1, bits 27 and 33;  3. with bit 2, 24 and 25.
//
// The masks per authorisation kind and the default sets of a new group are the constants below.
//
// The users base and the rights:
// `users/base` holds the users base of the program (`TBaseXiUtilisateursOV`, the abstract
// `TBaseXiUtilisateurs` of `data/utilisateurs` made concrete): users, groups, server profiles and
// assignments. Logins are enciphered and compared trimmed and case-folded; a password is never
// logged, shown or compared in clear outside its enciphered form. The rest of the program reaches
// the base through the registered users-base management (`DonnerTableUtilisateurs` ... answer none
// without it). The merge deletes what the other base no longer holds, assignments first, so that no
// deletion is refused for a reference still held.
//
// The 52 functional rights (`DroitsFonctionnels.h`) are derived per call from the connected user's
// group for the current profile (`DroitsUtilisateur.h`): what the derivation reads is one record
// (`TypeContexteDroits`) that tests build by hand; the `DroitUtilisateur...` accessors read it from
// the program. A group's set is kept within its kind's mask before and after an old set (without
// bit 54) is upgraded: no group holds a right outside its kind's mask. A stored set shorter than 32
// bytes is read to its end only, the missing bytes counting as no right.

#include "data/utilisateurs/GenreAutorisation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace orv {

using TypeEnsembleDroits = std::array<uint8_t, 32>;

// The set of the listed bits, ranges given as {first, last}.
TypeEnsembleDroits EnsembleDroits(std::initializer_list<std::pair<int, int>> APlages);
inline bool ContientDroit(const TypeEnsembleDroits& AEnsemble, int ABit)
{
    return (AEnsemble[size_t(ABit / 8)] >> (ABit % 8)) & 1;
}
inline void AjouterDroit(TypeEnsembleDroits& AEnsemble, int ABit) { AEnsemble[size_t(ABit / 8)] |= uint8_t(1u << (ABit % 8)); }
inline void RetirerDroit(TypeEnsembleDroits& AEnsemble, int ABit)
{
    AEnsemble[size_t(ABit / 8)] &= uint8_t(~(1u << (ABit % 8)));
}
TypeEnsembleDroits Intersection(const TypeEnsembleDroits& A, const TypeEnsembleDroits& B);

// The 32 bytes as a group's stored array, and back. A stored array shorter than 32 bytes is
// read to its end only: the missing bytes count as no right.
std::vector<uint8_t> EnsembleDroitsEnTableau(const TypeEnsembleDroits& AEnsemble);
TypeEnsembleDroits TableauEnEnsembleDroits(const std::vector<uint8_t>& ATableau);

// Bits 1-37 and 50-61.
const TypeEnsembleDroits& MasqueComplet();
// Bits 50-61 and 100-103.
const TypeEnsembleDroits& MasqueConsultation();
// Bits 1-255.
const TypeEnsembleDroits& TousLesDroits();
// The mask of a kind: complete for GA_Admin and GA_Modif, consultation otherwise.
const TypeEnsembleDroits& MasqueDuGenre(TypeGenreAutorisation AGenre);
// GA_Admin: 1-37, 50-61; GA_Modif: 1-33, 50-61; others: 50-55, 100-103.
TypeEnsembleDroits DonnerEnsembleDroitsParDefaut(TypeGenreAutorisation AGenre);

// Bit 54 absent: the set upgraded as above; otherwise unchanged.
TypeEnsembleDroits MettreAJourEnsembleDroits(const TypeEnsembleDroits& AEnsemble);

struct TypeDroitsFonctionnels
{
    bool ActivationUsageExclusif = false;
    bool CreationSuppressionDeCours = false;
    bool ReservationDeSalle = false;
    bool RechercheDeSalle = false;
    bool AccesSallesDesCoursProteges = false;
    bool EnseignantsConsult = false;
    bool EnseignantsOccConsult = false;
    bool CoursConsult = false;
    bool ServicesMatiereConsult = false;
    bool ServicesProfsConsult = false;
    bool ServicesClassesConsult = false;
    bool ServicesSallesConsult = false;
    bool CreationDeMatiere = false;
    bool SuppressionDeMatiere = false;
    bool ModificationDeMatiere = false;
    bool CreationDeProf = false;
    bool SuppressionDeProf = false;
    bool ModificationDeProf = false;
    bool CreationDeDiplome = false;
    bool SuppressionDeDiplome = false;
    bool ModificationDeDiplome = false;
    bool CreationDeTD = false;
    bool SuppressionDeTD = false;
    bool ModificationDeTD = false;
    bool CreationDeEleve = false;
    bool SuppressionDeEleve = false;
    bool ModificationDeEleve = false;
    bool CreationDeSalle = false;
    bool SuppressionDeSalle = false;
    bool ModificationDeSalle = false;
    bool CreationDeCours = false;
    bool SuppressionDeCours = false;
    bool ModificationDeCours = false;
    bool LancementPlacementAuto = false;
    bool RepartirSalles = false;
    bool ActivationServiceWeb = false;
    bool VisualisationReservationSalle = false;
    bool ActivationEnvoiMails = false;
    bool CreationDeCursus = false;
    bool SuppressionDeCursus = false;
    bool ModificationDeCursus = false;
    bool ActivationImpressions = false;
    bool ActivationGenerationPDF = false;
    bool ActivationExportOzmEnICal = false;
    bool ActivationLettresEtSMSTypes = false;
    bool ActivationEmissionSMS = false;
    bool ActivationGenerationPagesHTML = false;
    bool AutoriserEditionCalendrier = false;
    bool AutoriserAccesAbsences = false;
    bool NouvelleVersion = false;
    bool AutoriserCreationDemandeReservation = false;
    bool AutoriserCreationDemandeReservationSiSalleOccupe = false;
};

// Each field with its bit, in field order.
struct TypeChampDroit
{
    bool TypeDroitsFonctionnels::*Champ;
    int Bit;
};
inline constexpr int NombreDroitsFonctionnels = 52;
const std::array<TypeChampDroit, NombreDroitsFonctionnels>& ChampsDroitsFonctionnels();

// The set of the true fields.
TypeEnsembleDroits ConvertirDroitsFonctionnelsEnEnsembleDroits(const TypeDroitsFonctionnels& ADroits);
// Upgraded when bit 54 is absent, then every field from its bit.
TypeDroitsFonctionnels ConvertirEnsembleDroitsEnDroitsFonctionnels(const TypeEnsembleDroits& AEnsemble);

} // namespace orv
