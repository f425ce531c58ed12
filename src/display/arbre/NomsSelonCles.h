#pragma once
// Names of work groups, tabs and displays given by translation keys: the update handler made
// here reads the keys' texts in the current language at every update of the tree, so a change
// of language shows at the next update without rebuilding the tree.
//
//   affichage->OnUpdate = NomsSelonCles({"PlanningCours", {}, "PlanningCoursAide"});

#include "controls/objetsaffichage/ObjetAffichage.h"

#include <QString>

#include <functional>

namespace orv {

// The translation keys of a node's names; an empty key leaves that name as it is.
struct TClesNoms
{
    QString Nom;
    QString NomCourt;
    QString Description;
};

// With a condition (handed the update's context), the node is visible and active as the
// condition says and the update reports whether its visibility changed; without one, the
// flags are left alone and no change is reported.
TObjetAffichage::TSurUpdate NomsSelonCles(TClesNoms ACles, std::function<bool(TObject*)> ACondition = {});

} // namespace orv
