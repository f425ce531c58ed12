#pragma once
// The main window's week panel: one multi-row week-set panel whose rows show, from the bottom
// up, the user's active period (the working filter of weeks), the potential weeks of the
// selected courses (only when they have some), the weeks of the course and the weeks of the
// resource. TObjetDomainePrincipal lays it out and keeps the table (Rangs) that tells which row
// holds which set.
//
// The main window owns it beside the panel widget: it sets the panel (DefinirPanneau) and the
// routine that lays its container out again, then calls InitialiserObjetDomaine once (no
// potential, week editing on, value editing off, white selection). Whoever writes on the panel
// or reads its rows is handed the object (or a source of it, when made before the main window):
// the grids' week panel, the menu-state pass, the week edits, the promotion list's calendars
// and the language switch. They call InitialiserRangDomaine then InitialiserObjetDomaine with
// the same flag, so that the rows of the table exist in the panel.
//
//   TObjetDomainePrincipal objet;
//   objet.DefinirPanneau(&panneau);
//   objet.InitialiserRangDomaine(true);
//   objet.InitialiserObjetDomaine(&base, true, true, false, 0xFFFFFF, false);
//   objet.EditeurDeLEntree(RD_Cours)->SetDomaine(semaines);
//
// Threads: the user-interface thread only.

#include <array>
#include <cstdint>
#include <functional>

namespace orv {

class TBaseXiOV;
class TSXSkinCustomDomaine;
class TSXSkinObjetDomaine;

// Entries of the rank table.
enum : int32_t {
    RD_PeriodeActive = 1,
    RD_Potentiel = 2,
    RD_Cours = 3,
    RD_Ressource = 4,
};
// Row numbers (from 1) by entry; −1 for an absent row; entry 0 always 0.
using TRangDomaine = std::array<int32_t, 5>;
// The table while no course is mobile: no potential row.
inline constexpr TRangDomaine RangDomaineSansPotentiel{0, 1, -1, 2, 3};

class TObjetDomainePrincipal
{
public:
    // The table without potential, no panel, no layout routine.
    TObjetDomainePrincipal() = default;
    TObjetDomainePrincipal(const TObjetDomainePrincipal&) = delete;
    TObjetDomainePrincipal& operator=(const TObjetDomainePrincipal&) = delete;

    const TRangDomaine& Rangs() const { return FRangs; }
    // The panel (not owned; it outlives its setting), nullptr until set.
    TSXSkinObjetDomaine* Panneau() const { return FPanneau; }
    void DefinirPanneau(TSXSkinObjetDomaine* APanneau) { FPanneau = APanneau; }
    // What lays the panel's container out again; empty until set.
    void DefinirSurPreRedimensionnement(std::function<void()> AProcedure);
    // The panel's editor of a table entry (RD_PeriodeActive … RD_Ressource); none without a
    // panel, for an absent row or one the panel does not have.
    TSXSkinCustomDomaine* EditeurDeLEntree(int32_t AEntree) const;

    // With mobile courses the table is 0, 1, 2, 3, 4; without, 0, 1, −1, 2, 3.
    void InitialiserRangDomaine(bool AvecCoursMobile);
    // Rebuilds the panel: 4 rows 88 pixels high with potential, else 3 rows 80 high; the
    // resource row keeps its weeks, greyed weeks, mask, label, options and value handler; the
    // others are set afresh; the panel's first day is ABase's once a base is loaded (none given:
    // it is left). APlacementJourFerie has no effect. Nothing without a panel.
    void InitialiserObjetDomaine(const TBaseXiOV* ABase, bool AvecPotentiel, bool AvecEditionDomaine,
                                 bool AvecEditionValeur, int32_t ACouleurSelection, bool APlacementJourFerie);
    // The row labels again in the current language (the potential label only on 4 rows); the
    // resource row takes the generic label. Nothing without a panel.
    void ReinitialiserLibellesTitres();

private:
    TRangDomaine FRangs = RangDomaineSansPotentiel;
    TSXSkinObjetDomaine* FPanneau = nullptr;
    std::function<void()> FSurPreRedimensionnement;
};

// How a collaborator made before the main window reaches its object: the main window's, or
// null while there is none.
using TSourceObjetDomainePrincipal = std::function<TObjetDomainePrincipal*()>;

} // namespace orv
