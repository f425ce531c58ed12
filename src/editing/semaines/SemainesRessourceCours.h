#pragma once
// Week computations of one resource in courses, for the course-sheet editing, the free-room
// search and the course service when it adds or replaces a resource:
//
//   SemainesDeLaRessourceDansLeCours   the weeks on which a resource (and the resources it
//                                      stands for or belongs to) already takes part in a course
//   SemainesLibresRessourcePourCours   the weeks on which it can take the course: not in it yet,
//                                      not busy elsewhere at the course's place, not unavailable,
//                                      a room of a multi-room left
//   ClasserCoursSelonDisponibilite     how courses split by the resource's free weeks
//   RessourceNonDerniereDuCours        whether the course keeps another resource without it
//   NombreSallesDisponibles            how many rooms of a multi-room are still free for courses
//
//   TSemainesRessourceCours semaines(base);
//   semaines.Exclure(relationRemplacee);           // the room being replaced counts free
//   TypeDomaine libres = semaines.SemainesLibresRessourcePourCours(salle, cours, true, potentiel, 1, 0);
//
// The object holds the state of one computation (the relations that do not count as presence);
// it only reads the tables, by article number, and moves no table's current article.
// Threads: the thread of the base (the user-interface thread, or the in-process service's).

#include "values/temps/Domaine.h"

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

namespace orv {

class TBaseXiOV;

// What ClasserCoursSelonDisponibilite answers.
struct TypeClassementDisponibilite
{
    std::vector<uint32_t> CoursGardes;           // the courses examined (parents replaced by their children)
    std::vector<uint32_t> CoursTotalementLibres; // the resource is free on every week asked of them
    std::vector<uint32_t> CoursPartiellementLibres;
    TypeDomaine SemainesLibres;                  // the free weeks, intersected or united over the courses
};

// The options of ClasserCoursSelonDisponibilite.
struct TypeOptionsClassementDisponibilite
{
    uint32_t RessourceRemplacee = 0; // 0: none
    bool Intersecter = false;        // the free weeks common to every course, else their union
    bool AvecDisponibilites = true;  // the resource's unavailabilities count
    // Leaves out the courses the connected user may not give the resource to, as
    // PeutModifier(resource, course) answers (empty: every course may be modified).
    bool SeulementModifiables = false;
    std::function<bool(uint32_t, uint32_t)> PeutModifier;
};

class TSemainesRessourceCours
{
public:
    // The base outlives this object.
    explicit TSemainesRessourceCours(TBaseXiOV& ABase) : FBase(ABase) {}

    // Relations of courses that do not count as presence (a relation being replaced).
    void Exclure(uint32_t ANumeroRelation);
    void ViderExclusions() { FExclues.clear(); }
    bool EstExclue(uint32_t ANumeroRelation) const { return FExclues.count(ANumeroRelation) != 0; }

    // The union of the weeks of the relations (not excluded) between the course and the resource
    // (unless a group) and, for a class, a part or an option, its related resources. A room
    // standing for several rooms contributes nothing.
    TypeDomaine SemainesDeLaRessourceDansLeCours(uint32_t ARessource, uint32_t ACours) const;

    // The weeks of ASemaines on which the resource can take the course (a parent: its
    // children). ASallesDemandees: the rooms asked at once of a multi-room (0: the resource is
    // the one being edited, its own first relation with the course does not count);
    // ARelationExclue (0: none) counts free for this call only. For a placed course the answer
    // holds the free weeks within its own weeks; elsewhere the weeks no examined course made
    // busy. ALibres, when given, receives the free weeks of the last course examined.
    TypeDomaine SemainesLibresRessourcePourCours(uint32_t ARessource, uint32_t ACours, bool AAvecDisponibilites,
                                                 const TypeDomaine& ASemaines, uint32_t ASallesDemandees,
                                                 uint32_t ARelationExclue, TypeDomaine* ALibres = nullptr);

    // Splits the courses by the free weeks of the resource ARessource on ASemaines.
    TypeClassementDisponibilite ClasserCoursSelonDisponibilite(uint32_t ARessource,
                                                               const std::vector<uint32_t>& ACours,
                                                               const TypeDomaine& ASemaines,
                                                               const TypeOptionsClassementDisponibilite& AOptions);

    // True when the course keeps another resource on ASemaines without this one (for a group:
    // another resource that is not one of its members, or a member beyond the group's weeks).
    bool RessourceNonDerniereDuCours(uint32_t ARessource, uint32_t ACours, const TypeDomaine& ASemaines) const;

    // For a room standing for two or more rooms: the largest number of rooms n (from its number
    // of rooms down to 1) that some course of ACours can still take on a week of lessons within
    // its potential weeks, ARelationExclue counting free; 0 when none, or for any other
    // resource.
    uint32_t NombreSallesDisponibles(uint32_t ASalle, const std::vector<uint32_t>& ACours,
                                     const TypeDomaine& ASemainesSeances, uint32_t ARelationExclue);

private:
    // The resource and those it stands for or belongs to, each once: a group's members, a
    // class's parts, a part's classes; a room of a group after the group.
    std::vector<uint32_t> RessourcesVisitees(uint32_t ARessource) const;
    bool EstMultiSalle(uint32_t ARessource) const;
    TypeDomaine LibresMultiSalle(uint32_t ASalle, uint32_t ACours, bool AAvecDisponibilites, const TypeDomaine& ASemaines,
                                 uint32_t ASallesDemandees) const;
    bool Place(uint32_t ACours, uint32_t& ADebut, uint32_t& AFin) const;

    TBaseXiOV& FBase;
    std::set<uint32_t> FExclues;
};

} // namespace orv
