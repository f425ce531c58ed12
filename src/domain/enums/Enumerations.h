#pragma once
// The kinds, states and options that the records of the course and resource tables and of the
// tables around them store. Each enumeration is stored as its ordinal byte; each set keeps the
// byte width of its stored form (TEnsembleEnum). Every enumeration and set has its descriptor
// (TypeInfo...) for the field catalogue of the tables; the SQL export writes the value names
// given by EnTexte.

#include "core/objet/Interface.h"
#include "domain/enums/EnsembleEnum.h"
#include "values/conteneurs/CardinalDomaine.h"
#include "values/conteneurs/RessourceEx.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orv {

struct TTypeInfo;

// Placement state of a course.
enum class TypeEtatCours : uint8_t { EnEchec, Impose, Pose, APoser, NonPlacable };

// Kinship of a course.
enum class TypeParenteCours : uint8_t { CoursPere, CoursFils, CoursSimple };

enum class TypeGenreCompactabilite : uint8_t { NonIdentique, NonCompactable, NonEvaluable };
using TypeEnsembleCompactabilite = TEnsembleEnum<TypeGenreCompactabilite, 1>;

// How a course may be split.
enum class TypeGenreFractionnement : uint8_t { NonFractionnable, SansSuperposition, Superposable };

enum class TypeProtectionAcces : uint8_t { AccesLibre, AccesProtege };

// Why a course could not be placed.
enum class TypeRaisonEchec : uint8_t {
    Indetermine,
    AucuneSolution,
    TropDIndisponibilites,
    PasAssezPlacesDisponibles,
    DebordementMHH,
    DebordementMHJ,
    DebordementMMH,
    DebordementMMJ,
    TropDeCoursMemeMatiere
};

// How a course is exported to Lumerel.
enum class TypeStatusExportationLumerel : uint8_t {
    SLM_ExporterNotation,
    SLM_ExporterOZM,
    SLM_NonExporte,
    SLM_ExporterSeulementNotation
};

// What limits the export of a course to Lumerel.
enum class TypeInfoComplementaireLumerel : uint8_t {
    TICL_NonExportable_ModeRepartition,
    TICL_PartiellementNonExportable_ModeRepartition,
    TICL_NonExportable_RessourceMalPreciseePere,
    TICL_NonExportable_RessourceMalPreciseeSimple,
    TICL_NonExportable_NonPlaceExportService,
    TICL_NonExportable_NonPlaceNonExporte,
    TICL_NonExportable_SansEleves,
    TICL_PartiellementNonExportable_SansEleves,
    TICL_NonExportable_SansProfesseur,
    TICL_PartiellementNonExportable_SansProfesseur,
    TICL_ADetailler_Periodes,
    TICL_ADetailler_Groupes,
    TICL_ADetailler_AfficherFils,
    TICL_NonExportable_CoEnseignement,
    TICL_Exportable
};
using TypeInfosComplementairesLumerel = TEnsembleEnum<TypeInfoComplementaireLumerel, 2>;

// Who created or last changed an article.
enum class TypeGenreModifiant : uint8_t { dmUtilisateur, dmRessource };

// Kind of a resource.
enum class TypeGenreRessource : uint8_t { Professeur, Groupe, Classe, TD, Option, Salle };
using TypeListeGenreRessource = TEnsembleEnum<TypeGenreRessource, 1>;

// The wider kind (TypeGenreRessourceEx, with students, parents and staff) and its 16-bit set.
using TypeGenresRessourcesEx = TypeGenresRessourceEx;

// How a teacher's extra hours are computed.
enum class TypeModeCalculHS : uint8_t { AvecT3Min, CalculReel };

// The five periods of a calendar.
enum class TypeGenreCalendrier : uint8_t { P1, P2, P3, P4, P5 };

// Whether a course type requires a call.
enum class TypeAppelObligTypologieCours : uint8_t { aotcNonRenseignee, aotcOui, aotcNon };

// What a family classifies.
enum class TypeGenreFamilles : uint8_t {
    GF_Matieres,
    GF_Professeurs,
    GF_Classes,
    GF_Eleves,
    GF_Salles,
    GF_Cursus,
    GF_Modules,
    GF_Cours
};
using TypeGenresFamilles = TEnsembleEnum<TypeGenreFamilles, 1>;

// The kinds of list the main window shows one at a time; commands that act on "the current
// list" name it by this kind.
enum class TypeGenreListe : uint8_t {
    GL_Aucune,
    GL_Matiere,
    GL_Module,
    GL_Professeur,
    GL_Classe,
    GL_Eleve,
    GL_Groupe,
    GL_Salle,
    GL_Cours,
    GL_Cursus,
    GL_DemandeReservation,
    GL_SuiviDeDemandes,
    GL_Courrier,
    GL_SMS,
    GL_ArchiveCourrier,
    GL_ArchiveSMS,
    GL_AbsenceEleve,
    GL_GrilleAbsence,
    GL_Parents
};
inline constexpr size_t NombreGenresListe = 19;

// Where an article is kept.
enum class TypePersistance : uint8_t { epBase, epLocale };

// What the verification of a base repaired on an article.
enum class TypeCauseReparation : uint8_t {
    ParenteInvalide,
    PlaceInvalide,
    PlacePereInvalide,
    DureeInvalide,
    EtatInvalide,
    EtatPereInvalide,
    CompactageInvalide,
    CompactabiliteInvalide,
    DomaineHorsPlein,
    DomaineCoursInvalide,
    DomainePotentielInvalide,
    MobiliteInvalide,
    FractionnementInvalide,
    NombreSeancesInvalide,
    MatiereCoursInvalide,
    ProtectionInvalide,
    CoursSansRessource,
    CoursPereMonoFils,
    Superposition,
    DomaineRelationInvalide,
    DomaineRelationFilsInvalide,
    RelationFilsManquante,
    RelationRessourceInvalide,
    RelationParenteInvalide,
    DoublonRelationCours,
    NumeroPartitionInvalide,
    NomRessourceVide,
    PrenomInvalide,
    RelationCoursInvalide,
    NumeroCoursPereNul,
    NumeroCoursPereInvalide,
    PartitionOptionManquante,
    GenreInvalide,
    LiensPartieInvalide,
    IndisponibiliteInvalide,
    ProctectionCoursSurCoursFils,
    ProtectionCoursSansCours
};
// Five bytes in the course and resource records.
using TypeCausesReparation = TEnsembleEnum<TypeCauseReparation, 5>;

// The user operation under which a change is made.
enum class TypeOperationUtilisateur : uint8_t {
    TO_OperationNulle,
    TO_OperationInconnu,
    TO_ChangementVersionBase,
    TO_CoursCreation,
    TO_CoursDuplication,
    TO_CoursModification,
    TO_CoursPonderation,
    TO_CoursPonderationT2,
    TO_CoursTypologie,
    TO_CoursFractionnement,
    TO_CoursDroitsAcces,
    TO_CoursMemo,
    TO_CoursMatiere,
    TO_CoursDuree,
    TO_CoursPlacement,
    TO_CoursMobilite,
    TO_CoursEffectif,
    TO_CoursNoGroupe,
    TO_CoursGenerationNoGroupe,
    TO_CoursStatutPlace,
    TO_CoursSite,
    TO_CoursDepositionnement,
    TO_CoursVerrouillage,
    TO_CoursDeverrouillage,
    TO_CoursRenduPlacable,
    TO_CoursRenduNonPlacable,
    TO_CoursVerrouillageSouple,
    TO_CoursSuppression,
    TO_CoursCompactage,
    To_CoursAjoutRessource,
    TO_CoursRemplacementRessources,
    TO_CoursRetraitRessources,
    TO_CoursPresenceRessource,
    TO_CoursPlacementAutomatique,
    TO_CoursResolutionEchecs,
    TO_CoursPeriode,
    TO_VerificationBase,
    TO_CoursIndispoSaisie,
    TO_CoursPeriodeRessource,
    TO_CoursPermutationsPossibles,
    TO_CoursStatusExportLumerel,
    TO_CoursPlacerAmenager,
    TO_CoursRespecterPauses,
    TO_CoursAppelOblig,
    TO_CoursCursusAssocies,
    TO_CoursGenererSalles,
    TO_CoursPermutation,
    TO_CoursFusion,
    TO_CoursFamille
};

// Brackets a user operation on courses: its creation opens the operation on the courses table,
// its release closes it.
struct INotifieurDebutFinOperationCours : virtual IInterface
{
    ORV_INTERFACE("{E169C631-1A9B-4E7B-BAE5-E05E3F8DB8D4}")
};

// A family number of a course, 0..7, and the one-byte set of them.
using TypeBitsInterval = uint8_t;
using TypeSmallSet = TEnsembleEnum<TypeBitsInterval, 1>;

using TypeRessourceExDynArray = std::vector<TypeRessourceEx>;
using TypeCardinalDomaineDynArray = std::vector<TypeCardinalDomaine>;

// Value names, exactly as the enumerations spell them. A value outside the enumeration (read
// from a damaged record) leaves ATexte as it was.
void EnTexte(TypeEtatCours AValeur, QString& ATexte);
void EnTexte(TypeGenreCompactabilite AValeur, QString& ATexte);
void EnTexte(TypeGenreFractionnement AValeur, QString& ATexte);
void EnTexte(TypeParenteCours AValeur, QString& ATexte);
void EnTexte(TypeProtectionAcces AValeur, QString& ATexte);
void EnTexte(TypeRaisonEchec AValeur, QString& ATexte);
void EnTexte(TypeStatusExportationLumerel AValeur, QString& ATexte);
void EnTexte(TypeGenreRessource AValeur, QString& ATexte);
void EnTexte(TypeModeCalculHS AValeur, QString& ATexte);
// The names of the members in ordinal order, joined by ", " (empty for the empty set).
QString EnTexte(const TypeEnsembleCompactabilite& AEnsemble);

// The state that dominates when the states of several courses are combined: the first when its
// rank is strictly higher (EnEchec 5, APoser 4, Pose 3, Impose 2, NonPlacable 1), else the
// second.
TypeEtatCours EtatDominant(TypeEtatCours AEtat1, TypeEtatCours AEtat2);

// False for aotcNon, true otherwise (callers ask only for a filled-in value).
bool AppelObligEnBooleen(TypeAppelObligTypologieCours AValeur);

// Professeur, Groupe, Classe and Salle give their wide kind, TD and Option give PartieEx; any
// other value InvalideEx.
TypeGenreRessourceEx GenreRessourceEnGenreRessourceEx(TypeGenreRessource AGenre);

// The forms in which stored layouts and parameters keep the resource-kind sets.
class TMethodesListeGenreRessource
{
public:
    TMethodesListeGenreRessource() = delete;
    // The set's byte as a Cardinal.
    static uint32_t ListeGenreRessourceEnCardinal(const TypeListeGenreRessource& AValeur);
    // The set made of the low byte.
    static TypeListeGenreRessource CardinalEnListeGenreRessource(uint32_t AValeur);
};

class TMethodesGenresRessources
{
public:
    TMethodesGenresRessources() = delete;
    // The set's two bytes as a Cardinal.
    static uint32_t GenresRessourcesExEnCardinal(const TypeGenresRessourcesEx& AValeur);
    // The set made of the two low bytes.
    static TypeGenresRessourcesEx CardinalEnGenresRessourcesEx(uint32_t AValeur);
};

// Descriptors (one byte per enumeration; sets at their stored width).
const TTypeInfo* TypeInfoEtatCours();
const TTypeInfo* TypeInfoParenteCours();
const TTypeInfo* TypeInfoGenreCompactabilite();
const TTypeInfo* TypeInfoEnsembleCompactabilite();
const TTypeInfo* TypeInfoGenreFractionnement();
const TTypeInfo* TypeInfoProtectionAcces();
const TTypeInfo* TypeInfoRaisonEchec();
const TTypeInfo* TypeInfoStatusExportationLumerel();
const TTypeInfo* TypeInfoInfoComplementaireLumerel();
const TTypeInfo* TypeInfoInfosComplementairesLumerel();
const TTypeInfo* TypeInfoGenreModifiant();
const TTypeInfo* TypeInfoGenreRessource();
const TTypeInfo* TypeInfoListeGenreRessource();
const TTypeInfo* TypeInfoGenreRessourceEx();
const TTypeInfo* TypeInfoGenresRessourcesEx();
const TTypeInfo* TypeInfoModeCalculHS();
const TTypeInfo* TypeInfoGenreCalendrier();
const TTypeInfo* TypeInfoAppelObligTypologieCours();
const TTypeInfo* TypeInfoGenreFamilles();
const TTypeInfo* TypeInfoGenresFamilles();
const TTypeInfo* TypeInfoGenreListe();
const TTypeInfo* TypeInfoPersistance();
const TTypeInfo* TypeInfoCauseReparation();
const TTypeInfo* TypeInfoCausesReparation();
const TTypeInfo* TypeInfoOperationUtilisateur();
const TTypeInfo* TypeInfoBitsInterval();
const TTypeInfo* TypeInfoSmallSet();

static_assert(sizeof(TypeEnsembleCompactabilite) == 1);
static_assert(sizeof(TypeInfosComplementairesLumerel) == 2);
static_assert(sizeof(TypeListeGenreRessource) == 1);
static_assert(sizeof(TypeGenresRessourcesEx) == 2);
static_assert(sizeof(TypeGenresFamilles) == 1);
static_assert(sizeof(TypeCausesReparation) == 5);
static_assert(sizeof(TypeSmallSet) == 1);

} // namespace orv
