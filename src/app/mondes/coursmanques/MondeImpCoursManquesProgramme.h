#pragma once
// TMondeImpCoursManquesProgramme: what the missed-courses print asks, answered over the missed
// courses' world of the open base (the base, the user's settings, the students his filtering
// lets him see), the missed-courses display in view (its levels, current level and two day
// boxes) and the timetable print dialogs' world of the program (rights, printers, file dialogs,
// common options). Made with the missed courses' world of each base.
//
//   TMondeImpCoursManquesProgramme monde(coursManques, emploi);
//   if (monde.Disponible()) TFicheImpCoursManques fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "app/mondes/impression/MondeImpressionSurEmploiProgramme.h"
#include "screens/impression/absences/MondeImpCoursManques.h"

#include <functional>

namespace orv {

class TMondeImpressionEmploiProgramme;
struct IFicheListeCoursManques;
struct TMondeCoursManques;

class TMondeImpCoursManquesProgramme final : public TMondeImpressionSurEmploiProgramme<IMondeImpCoursManques>
{
public:
    // ACoursManques outlives the world; AEmploi answers the timetable print world (null between
    // bases).
    TMondeImpCoursManquesProgramme(TMondeCoursManques& ACoursManques, std::function<TMondeImpressionEmploiProgramme*()> AEmploi);
    ~TMondeImpCoursManquesProgramme() override;

    bool Disponible() const;
    // The missed-courses display in view (the current display, else the primary list); tests
    // hand another.
    std::function<IFicheListeCoursManques*()> Affichage;

    TTableImpCoursManques CreerTable() override;

private:
    TMondeCoursManques& FCoursManques;
};

} // namespace orv
