#pragma once
// The extraction rules' answer to the reading of the article flags of the user's settings file
// (ISuiteDrapeauxArticles), which start-up registers with each base it makes:
//   - the unfolding: the resource relations are walked in the order of their ends (first kind,
//     first resource, second kind, second resource); each class, group or room group met
//     through a relation to one of its components is handled once, and the relations to the
//     resources linked to it take whether it is unfolded, through the relation step of the
//     extraction commands (a room of a group carries its own row, a class its partitions);
//   - a course's extraction with its whole family, through the course-extraction command;
//   - a course's period state, through the course rules.
// The reading runs before any screen shows: the commands get screens that show nothing.
// The walks work on the open base of the process, the only one whose settings are read.
//
//   net->SectionsParametres().DefinirSuiteDrapeaux(std::make_shared<TSuiteDrapeauxExtraction>());
//
// Threads: the user-interface thread only.

#include "users/fichierparametres/SuiteDrapeauxArticles.h"

namespace orv {

class TSuiteDrapeauxExtraction : public ISuiteDrapeauxArticles
{
public:
    void DeployerRelations(TParametresUtilisateur& AParametres) override;
    void MarquerCoursExtrait(TParametresUtilisateur& AParametres, uint32_t ANumeroCours, bool AExtrait) override;
    void MettreAJourDansDomaineCours(TParametresUtilisateur& AParametres, uint32_t ANumeroCours) override;
};

} // namespace orv
