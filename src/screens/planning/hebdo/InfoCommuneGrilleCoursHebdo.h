#pragma once
// TInfoCommuneGrilleCoursHebdo: what the weekly grids of a screen share. A weekly grid shows one
// small timetable per week: its slices are week numbers (1 to 55), its day-ranges the working
// days (a day-range's number is the day of the week, 1 for Monday) and its rows the places of a
// day. This object writes the week headers (the week's number, or its calendar number, its
// Monday-to-Friday dates, the padlock of a locked week), says which weeks an action on the
// selected blocks concerns, which weeks a moved course is recommended and which it may not take.
//
//   TInfoCommuneGrilleCoursHebdo commune(base, abonnes, nullptr, &parametres);
//   TInfoGrilleCoursEmploiHebdoNormal g(&commune);
//   g.Dimensionner({1, 2, 3, 4, 5}, {0}, {}, commune.FNbHorairesMaster, 0);
//   g.SetRessourceGrille({prof}, semaines);      // one slice per week of the set
//
// Threads: the user-interface thread only.

#include "grid/cours/InfoCommuneGrilleCours.h"

#include <cstdint>
#include <vector>

namespace orv {

class TParametresUtilisateur;

// The picture of a locked week's header.
inline constexpr const char* cIconeSemaineVerrouillee = "VerrouPeriodeActiveGris";

class TInfoCommuneGrilleCoursHebdo : public TInfoCommuneGrilleCours
{
public:
    // AParametres: the user's settings (calendar week numbers, durations in the headers); none
    // reads the week ranks without durations. Not owned; it outlives the object.
    TInfoCommuneGrilleCoursHebdo(TBaseXiOV* AXiB, const TypeAbonnes& AAbonnes, IPreferencesGrilleCours* APreferences,
                                 TParametresUtilisateur* AParametres, TFabriqueDiagnosticGrille AClasseDiagnostic = {});
    ~TInfoCommuneGrilleCoursHebdo() override;

    // Short text: the week's number (its calendar number when the user asks for it); long text:
    // "Semaine N (du <first working day> au <last working day>)"; right-aligned; the padlock
    // picture for a locked week.
    TypeInfoTranche GetInfoTranche(int32_t ATranche) const override;
    // The day's name (over the whole year).
    QString GetInfoPlage(TypePlage APlage) const override;
    // The move marker's recommended weeks: the best weeks of its place among its fixed weeks;
    // the selection follows them unless the developer option asks for picking templates by hand.
    void DoRecalculerSelection() override;
    bool SynchroniserSelectionSurRecommandation() const override;
    // Weeks the diagnosis adds to a course (its free potential weeks when mobile) and removes
    // (the weeks beyond its number of weeks when not yet placed, and every locked week).
    void ImposerTranchesSuppDiagnostic(const TInfoCours* AInfoCours, std::vector<int32_t>& ATranchesSupp,
                                       std::vector<int32_t>& ATranchesMoins) override;
    // The position's slices are the set's weeks, its day-range the place's day.
    bool SetPlaceEtDomaineDansPosition(uint32_t APlace, const TypeDomaine& ADomaine, TypePosition& APosition) const override;
    // The weeks an action on the selection applies to: the selected blocks' weeks when they
    // belong to one course and are not all its weeks, else the default weeks (locked weeks kept).
    TypeDomaine GetDomaineSelection(const TypeDomaine& ADomaineParDefaut) const override;
    // The day-range is the day.
    TypeJourOV GetJourOV(TypePlage APlage, int32_t ATranche) const override;

    // Whether the moved course may not go to week ASemaine when it comes from week AOrigine:
    // another week it (or, for a child, a sibling) already takes, or, for the same week, a
    // locked, protected or saturated-group diagnosis at the marker's place.
    bool EstSemaineNonPlacable(int32_t ASemaine, int32_t AOrigine) const;

    // The week's number as the headers write it.
    QString NumeroSemaine(int32_t ASemaine) const;
    TParametresUtilisateur* Parametres() const { return FParametres; }

private:
    TParametresUtilisateur* FParametres;
};

} // namespace orv
