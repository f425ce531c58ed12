#pragma once
// The choices of the user's settings that no lower layer declares: how wishes are entered, which
// linked resources a grid shows, teaching-service and occupancy displays,
// automatic TD and option creation, the interface language, the letter archive's kinds.
// Each is kept as its ordinal.

#include "domain/enums/EnsembleEnum.h"

#include <cstddef>
#include <cstdint>

namespace orv {

enum class TypeChoixSaisieVoeuxIndispo : uint8_t { svi_EnGrille, svi_EnPlanning };

enum class TypeParametreCoursAAfficherRessourceLiee : uint8_t {
    carl_ClasseAvecParties,
    carl_GroupeAvecComposantes,
    carl_PartiesAvecClasse,
    carl_PartiesAvecPartieLiee,
    carl_GroupeSalleAvecSalle,
    carl_SalleAvecGroupeSalle,
    carl_SalleAvecDemande
};
using TypeParametresCoursAAfficherRessourceLiee = TEnsembleEnum<TypeParametreCoursAAfficherRessourceLiee, 1>;

enum class TypeAffichageRealiseSemaineConcernee : uint8_t { SemainePrecedente, SemaineCourante, SemaineFiltre };
enum class TypeGenreAffichageVolumeRestant : uint8_t {
    VolumeRestantProgramme,
    VolumeRestantTheorique,
    VolumeRestantTheoriqueNonProgramme
};
enum class TypeDeploiementCoursDeRessource : uint8_t { TypologieDeCours, FamilleDeMatieres };
enum class TypeGenreAffichageCoursDeRessource : uint8_t { OrdreChronologique, CumulRessource };
enum class TypeParametreChoixColonneAffCoursDeRessource : uint8_t {
    CACR_ColSalle,
    CACR_ColPond,
    CACR_ColTotal,
    CACR_ColCursus
};
using TypeParametresChoixColonneAffCoursDeRessource = TEnsembleEnum<TypeParametreChoixColonneAffCoursDeRessource, 1>;
enum class TypeFamilleServiceProf : uint8_t { SansFamille, AvecFamilleMatiere, AvecFamilleClasse };

enum class TypeParametreCreationAutoTDOpt : uint8_t {
    PrefixeParCodePromo,
    PrefixeParNomPromo,
    PrefixeParNomPartition,
    HorsDecomptesHoraires
};
using TypeParametresCreationAutoTDOpt = TEnsembleEnum<TypeParametreCreationAutoTDOpt, 1>;

enum class TypeParametreGenreAffichageRessourceEleve : uint8_t { ElevesDeClasse, ElevesDeGroupe, ElevesDeNiveau };

enum class TypeAffichageOccupation : uint8_t { AOccup_Volume, AOccup_Taux, AOccup_Duree };
enum class TypeGenreOccupation : uint8_t { GOccup_Professeur, GOccup_Groupe, GOccup_Classe, GOccup_Salle };
inline constexpr size_t NombreGenresOccupation = 4;

enum class TypeChoixLangue : uint8_t { CL_LangueFrancais, CL_LangueItalien, CL_LangueAnglais };

enum class TypeGenreArchivageCourriers : uint8_t {
    gacLettreEnseignant,
    gacLettreEtudiant,
    gacLettreParent,
    gacSMSEnseignant,
    gacSMSEtudiant,
    gacSMSParent
};
inline constexpr size_t NombreGenresArchivageCourriers = 6;

// The ordinals of the weighting display formats the settings name (the formats themselves are
// the weighting layer's): the user's default, and the simplified fraction a new user gets.
inline constexpr uint8_t FormatPonderationDefaut = 0;
inline constexpr uint8_t FormatPonderationFractionSimplifiee = 6;

} // namespace orv
