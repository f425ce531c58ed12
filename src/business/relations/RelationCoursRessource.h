#pragma once
// Course–resource relations over the base handed in: a course reaches each resource through one or
// more relation records, each with the weeks in which the resource takes part. The relations
// between one course and one resource are ranked 1, 2, … by record number; the same rank in another
// course is its counterpart. Also: the weeks of a resource in a course (alone or with its related
// resources), the weekly use of a room, counts of a course's resources, and the comparison of two
// courses before they are merged or synchronised.
//
// Cursors moved are put back unless said.
// Threads: the user-interface thread only.

#include "values/temps/Domaine.h"

#include <array>
#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
struct TypeTableauIndices;

// The 52 weekly counters of a room's use by a course (index 0 is week 1).
using TypeOccupationsHebdomadaires = std::array<int32_t, 52>;

// Elements of DifferencesEntreCours.
enum : uint8_t { DiffPlacement = 0, DiffProprietes = 1, DiffStructure = 2 };
// The set of differences: bit n for element n.
using TypeDifferencesCours = uint8_t;

// Bits of the aspects DifferencesEntreCours compares (a 16-bit set).
enum : uint16_t
{
    AspectDuree = 1u << 0,
    AspectMatiere = 1u << 1,
    AspectTypologie = 1u << 2,
    AspectPonderation = 1u << 3,
    AspectPonderationT2 = 1u << 4,
    AspectProtection = 1u << 5,
    AspectProprietaire = 1u << 6,
    AspectMemo = 1u << 7,
    AspectEtat = 1u << 8,
    AspectMobile = 1u << 9,
    AspectFractionnement = 1u << 10,
    AspectPlace = 1u << 11,
    AspectSemainesCommunes = 1u << 12,
    AspectRelations = 1u << 13,
    AspectSite = 1u << 14,
};

// ---- relations between a course and a resource
void AjouterRelationsCoursRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t ANumeroCours,
                                    TypeTableauIndices& AEnsemble);
// The first relation (order resource, course), 0 when none.
uint32_t NumeroRelationCoursEtRessource(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroRessource);
// Moves the course-relation cursor to the relation of that rank; false (nothing moved) for rank
// 0 or a rank above the count. Not restored.
bool AccederRelationCoursDeRang(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroRessource, uint32_t ARang);
uint32_t RangRelationCoursCourante(TBaseXiOV& ABase);
uint32_t RangRelationCours(TBaseXiOV& ABase, uint32_t ANumeroRelation);
// From the current relation (course C, resource X, rank k) to the relation of rank k between
// ANumeroCours and X. Not restored.
bool AccederRelationCorrespondanteDuCours(TBaseXiOV& ABase, uint32_t ANumeroCours);
bool AccederRelationCorrespondanteDuCoursCourant(TBaseXiOV& ABase);

// ---- weeks of a resource in a course
bool RessourceDansCoursSurDomaine(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t ANumeroCours,
                                  const TypeDomaine& ADomaine,
                                  bool AAvecDomaineCours);
bool RessourceParticipeAuCoursSurDomaine(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t ANumeroCours,
                                         const TypeDomaine& ADomaine);
TypeDomaine DomaineRessourceDansCours(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t ANumeroCours,
                                      bool ASurDomaineCours,
                                      bool AAvecPartiesLiees, bool AAvecRessourcesApparentees);
TypeOccupationsHebdomadaires OccupationsHebdomadairesSalleDansCours(TBaseXiOV& ABase, uint32_t ANumeroSalle,
                                                                    uint32_t ANumeroCours);

// ---- counts
uint32_t NombrePublicsDuCours(TBaseXiOV& ABase, uint32_t ANumeroCours);
uint32_t NombreRessourcesEffectivesDuCoursCourant(TBaseXiOV& ABase);
// Walk callback: AParametre is a TypeRessourcesEtDomaine; adds the current course's resources on
// those weeks.
struct TypeRessourcesEtDomaine
{
    TypeTableauIndices* Ensemble = nullptr;
    TypeDomaine Domaine;
};
bool AjouterRessourcesDuCoursCourant(TBaseXiOV& ABase, void* AParametre);

// ---- comparison
TypeDifferencesCours DifferencesEntreCours(TBaseXiOV& ABase, uint32_t ANumeroCours1, uint32_t ANumeroCours2,
                                           uint16_t AAspects);

} // namespace orv
