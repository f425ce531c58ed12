#pragma once
// The course list's sort as the course operations ask it: the user's two sort columns from his
// settings, the sort of the whole list over the course-list sort (TrierLesCours) with the sort
// state kept here, and the courses kept in the display weeks with their in-period flag and
// sort values brought up to date. The world handed in keeps the course sheet across a sort;
// the sort of the whole list runs behind the program's waiting box, handed to the rule.
//
//   TTriListeCoursProgramme tri(&monde);   // monde outlives tri; nullptr: no sheet kept
//   tri.TrierLesCours(2, true);   // sorted again, the course sheet kept
//
// Between bases nothing is sorted. Threads: the user-interface thread only.

#include "operations/cours/ContexteOperationsCours.h"
#include "rules/tri/TriCours.h"

namespace orv {

class IMondeTriCours;
class TBaseXiOV;

class TTriListeCoursProgramme : public ITriListeCours
{
public:
    // ABase answers the open base (null between bases: nothing is sorted).
    TTriListeCoursProgramme(std::function<TBaseXiOV*()> ABase, IMondeTriCours* AMonde)
        : FBase(std::move(ABase)), FMonde(AMonde)
    {
    }

    TypeColonneCours PremiereColonneTri() const override;
    TypeColonneCours SecondeColonneTri() const override;
    // AIndicateur 0 sorts nothing; any other value sorts on the user's two criteria.
    void TrierLesCours(uint8_t AIndicateur, bool AConserverFiche) override;
    TListeCours GarderCoursDansDomaine(const TListeCours& ACours) override;

    // The state of the course list's sort (criteria in effect, last chosen).
    TEtatTriCours& Etat() { return FEtat; }

private:
    std::function<TBaseXiOV*()> FBase;
    IMondeTriCours* FMonde;
    TEtatTriCours FEtat;
};

} // namespace orv
