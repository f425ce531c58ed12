#pragma once
// What reading the article flags of the user's settings file asks of the extraction rules,
// which sit above the users layer: start-up registers the rules' answer with the net base
// (TSectionsParametresUtilisateur::DefinirSuiteDrapeaux). Without it the flags are stored as
// read and nothing follows them.
//
// The reading calls it in this order: DeployerRelations once, after the relations took their
// flags and before the partitions follow their classes; then, course by course, the courses
// the file names (not a child course) through MarquerCoursExtrait, and every course through
// MettreAJourDansDomaineCours before its families are stored.
//
// Threads: the user-interface thread only.

#include <cstdint>

namespace orv {

class TParametresUtilisateur;

struct ISuiteDrapeauxArticles
{
    virtual ~ISuiteDrapeauxArticles() = default;
    // The relations to the components of each class, group and room group follow whether it
    // shows them unfolded (the classes' partitions with them).
    virtual void DeployerRelations(TParametresUtilisateur& AParametres) = 0;
    // The course and its whole family (a parent's children) take the flag.
    virtual void MarquerCoursExtrait(TParametresUtilisateur& AParametres, uint32_t ANumeroCours, bool AExtrait) = 0;
    // Whether the course lies in the displayed period, computed again and stored.
    virtual void MettreAJourDansDomaineCours(TParametresUtilisateur& AParametres, uint32_t ANumeroCours) = 0;
};

} // namespace orv
