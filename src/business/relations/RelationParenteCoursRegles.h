#pragma once
// Parent and child courses over the base handed in: a parent course (CoursPere) keeps the common
// definition, each child (CoursFils) is placed on its own, through one parent-child record per
// child. The current course is the article under the course cursor; cursors moved are put back
// unless an operation says otherwise. Changes are written straight into the in-memory course table
// (the potential weeks of a mobile course's children through the client-server change).
//
// A holder of class operations, never instantiated.
// Threads: the user-interface thread only.

#include "business/parcours/DelegueParcours.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
struct TypeCours;

class TRelationParenteCours
{
public:
    TRelationParenteCours() = delete;

    // The records where the course is the parent (by child), then the one where it is the child.
    static std::vector<uint32_t> Liste(TBaseXiOV& ABase, uint32_t ANumeroCours);
    // A parent: true, nothing moves; a simple course: false; a child: the course cursor on its
    // parent, the relation cursor on its record (put back when there is none). Saves nothing.
    static bool AccederCoursPereDuCoursCourant(TBaseXiOV& ABase);
    // The course cursor on the first child (lowest number); the relation cursor put back.
    static bool AccederPremierFilsDuCoursCourant(TBaseXiOV& ABase);
    // The course's own number unless it is a child; the parent's (0 when its record is missing).
    static uint32_t NumeroCoursPereDuCoursCourant(TBaseXiOV& ABase);
    static bool AUnFilsNonPlacable(TBaseXiOV& ABase, uint32_t ANumeroPere);

    // With AvecPere the current course first, then each child (course and relation cursors on
    // it); the course cursor back on the parent.
    static bool ParcourirFilsDuCoursCourant(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre,
                                            bool AvecPere);
    // For a current child: its brothers (itself with AvecSoiMeme) by number; the course cursor
    // back on the child. False, nothing called, for another course.
    static bool ParcourirFreresDuCoursCourant(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre,
                                              bool AvecSoiMeme);
    // The current course's records by number, the relation cursor on each.
    static bool ParcourirRelationsParenteDuCoursCourant(TBaseXiOV& ABase, const TMethodeParcours& AMethode,
                                                        void* AParametre);

    static uint32_t NombreFilsDuCoursCourant(TBaseXiOV& ABase);
    static uint32_t NombreFilsPlacesDuCoursCourant(TBaseXiOV& ABase);
    static uint32_t NombreFilsNonPlacesDuCoursCourant(TBaseXiOV& ABase);
    static uint32_t NombreSemainesDuPere(TBaseXiOV& ABase);
    static uint32_t NombreSemainesDesFreres(TBaseXiOV& ABase);

    static TypeDomaine DomaineFilsPlacesDuCoursCourant(TBaseXiOV& ABase);
    static TypeDomaine DomaineFilsPlacesDuCours(TBaseXiOV& ABase, uint32_t ANumeroCours);
    static TypeDomaine DomaineFreresPlacesDuCoursCourant(TBaseXiOV& ABase);
    static TypeDomaine DomaineFreresPlacesDuCours(TBaseXiOV& ABase, uint32_t ANumeroCours);
    static TypeDomaine DomaineFreresNonPlacesDuCoursCourant(TBaseXiOV& ABase);
    // Empty for a parent or a superposable course; a local copy answers for the course it copies.
    static TypeDomaine DomaineOccupeParLesFreresDuCoursCourant(TBaseXiOV& ABase);
    static TypeDomaine DomaineOccupeParLesFreresDuCours(TBaseXiOV& ABase, uint32_t ANumeroCours);
    static TypeDomaine DomaineCoursDuPere(TBaseXiOV& ABase);
    static TypeDomaine DomainePotentielDuPere(TBaseXiOV& ABase);

    // Whether the course lies in the displayed period (the connected user's settings).
    static bool CalculerDansDomaineCours(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeCours& ACours);
    static void MettreAJourDansDomaineCours(TBaseXiOV& ABase, uint32_t ANumeroCours);
    static void ModifierEstExtraitDeCours(TBaseXiOV& ABase, const std::vector<uint32_t>& ACours, bool AValeur);
    // The whole family of the course (a child: its parent and every child of it).
    static void ModifierEstExtraitFamilleCours(TBaseXiOV& ABase, uint32_t ANumeroCours, bool AValeur, bool AForcer);
    // The potential weeks of the children of a mobile course: the parent's potential weeks less
    // those of the placed children, plus each child's own weeks.
    static void RecalculerDomainesPotentielsDesFils(TBaseXiOV& ABase, uint32_t ANumeroCours);
};

} // namespace orv
