#pragma once
// TInfoGrilleCoursEmploiHebdo: the model of one weekly grid: the timetable of a resource with one
// slice per week of the display weeks (the slices are the week numbers, in increasing order), the
// working days as day-ranges and the places of a day as rows. Each week keeps its own colouring
// of the resources' wishes and unavailabilities and its total of course durations (shown after
// the week's header when the user asks for it); both are caches, rebuilt as a whole when the
// resource, the weeks, the dimensions or the blocks change. A course may change week when its
// marker's weeks hold the new one.
//
// TInfoGrilleCoursEmploiHebdoNormal is the class the weekly planning frame makes.
//
// Threads: the user-interface thread only.
//
// The weekly planning:
// One small timetable per week of the display weeks, side by side: the weekly model's slices are
// week numbers (1 to 55; a week set holds weeks 1 to 52 only, so a slice beyond the school year
// belongs to no set), its day-ranges the working days (the day-range number is the day of the week)
// and its rows the places of a day. Decisions:
//
// - **Per-week caches, rebuilt whole.** Each week keeps its own colouring of the resources' wishes
//   and unavailabilities and its total of course durations; both are rebuilt when the resource, the
//   weeks, the dimensions (colourings) or the blocks (totals) change, never patched. A room booked
//   twice by one course in a week counts twice in the room's total; a student's grid never reads a
//   student's number as a room's.
//
// - **The drag colours are a rule over week sets.** `EtatCelluleDeplacementHebdo` takes the sets
//   (cell, course, siblings, selection, locked, grid, the place's blocking, tolerated and best
//   weeks) and answers 0 to 3; the view gathers them from the diagnosis the grid keeps and paints
//   them through the course view's margin (`EvaluerCelluleDiagnostic` is virtual for this), so the
//   rule is tested apart from painting.
//
// - **Every shown week is evaluated.** The course diagnosis asks its grid model which weeks to
//   evaluate (`TInfoGrilleCours::GetDomaineEvaluation`, handed the grid's weeks); a course grid
//   leaves out the locked weeks and the course's weeks outside the selection, the weekly grid keeps
//   every week asked, since it tells the locked and already-held weeks apart week by week.
//
// - **Blocks, not courses, are selected.** The frame installs its controller through
//   `IMondeCadresGrille::InstallerActionneurParBloc` (by default the frames' usual controller).
//
// - **The base frame is reusable.** `TFrameGrilleCustomPlanningHebdomadaire` fixes the planning
//   sizes, the days, the date hint and the configuration button; the weekly planning frame adds the
//   model, view, controller, message and swap; the weekly unavailability grid is to derive from it.
//
// - **A screen's world.** The display form asks `IMondePlanningHebdo` for the base, the settings,
//   the frames' world, the current list's element, the course sheet, the menus and the waiting box;
//   the program's answer (`TMondePlanningHebdoProgramme`) is made by its family
//   (`CreerEcransPlanningHebdo`) once a base has opened, which registers the form under
//   "TFicheAffichageGrillePlanningHebdomadaire".
//
// - **Build cost.** The weekly headers include no Qt Widgets header beyond what the frames and the
//   view already need; the model's headers stay on the course grid model's.
//
// - Growth from 10 to 52 weeks: x3 to x5 to build, x2.2 to x2.9 to paint, x2.6 a drag step. The
//   inputs a cell's colour shares with the others (the course, its siblings, the selection, the
//   locked weeks) are read once a paint.

#include "screens/planning/hebdo/InfoCommuneGrilleCoursHebdo.h"

#include "grid/cours/InfoGrilleCoursEmploi.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <map>
#include <memory>

namespace orv {

class TVoeuxEtIndispoCouleur;

// The header suffix of a week whose courses add up to no time at all.
inline constexpr const char* cSuffixeDureeNulle = "   [  -  ]";

class TInfoGrilleCoursEmploiHebdo : public TInfoGrilleCoursEmploi
{
public:
    // Dimensioned provisionally (every day-range of the master, no slice); the frame that owns
    // the grid dimensions it again with the days to show.
    explicit TInfoGrilleCoursEmploiHebdo(TInfoCommuneGrilleCoursHebdo* AInfoCommune);
    ~TInfoGrilleCoursEmploiHebdo() override;

    TInfoCommuneGrilleCoursHebdo* InfoCommuneHebdo() const;

    // The week's header, with " [<total>]" (or "   [  -  ]" for a total of 0) when the user shows
    // durations and the week has a total.
    TypeInfoTranche GetInfoTrancheGrille(int32_t AIndice) const override;
    // The day's header over the grid's weeks (its date when the grid shows one week).
    QString GetInfoPlageGrille(int32_t AIndice) const override;
    // Reason 1: week totals; reasons 0, 2 and 3: week colourings.
    void RecalculerCaches(int32_t ARaison) override;
    // The colour kind of the cell in its own week, -1 when the week has no colouring.
    int32_t GetIndispo(const TypeCelluleMaster& ACellule) const override;
    // Allowed when the marker's fixed weeks hold the new week or the marker keeps to one week.
    TypeChangementTranche ValiderChangementTranche(const TypePosition& APosition, int32_t ATrancheAvant,
                                                  const TMarqueur* AMarqueur, int32_t ATrancheApres) const override;
    // A course may be drawn by hand over several weeks.
    bool AutoriserCreationManuelle(const TypePosition& APosition) const override;
    // The position's weeks.
    TypeDomaine GetDomaineConcerne(const TypePosition& APosition) const override;
    // The resource holder, then one slice per week of the set.
    Possede<TRessourceGrilleStd> CreerRessourceGrille(const std::vector<TypeRessourceEx>& ARessources,
                                                      const TypeDomaine& ADomaine) override;
    // The slice's own week.
    TypeDomaine GetDomaineTranche(int32_t ATranche) const override;
    // The set's weeks when it lacks one of the grid's weeks; else every slice ({-1}).
    std::vector<int32_t> GetTranchesDomaine(const TypeDomaine& ADomaine) const override;
    // Every week asked: each week stands on its own grid, and the weeks a move may not take (the
    // locked ones, those the course already holds) are told apart week by week afterwards.
    TypeDomaine GetDomaineEvaluation(const TypeDomaine& ADomaine, const TInfoCours* AInfoCours) const override;

    // The total duration, in places, of the week's courses; false when the week has no total.
    bool DureeSemaine(int32_t ASemaine, uint32_t& ADuree) const;
    // The suffix the week's headers take (empty without a total).
    QString SuffixeDuree(int32_t ASemaine) const;
    const TVoeuxEtIndispoCouleur* IndisposSemaine(int32_t ASemaine) const;

protected:
    using TIndisposParSemaine = std::map<uint32_t, Possede<TVoeuxEtIndispoCouleur>>;
    // The colourings shown, by week: a grid on which the user paints previews its drag in them.
    TIndisposParSemaine& IndisposAffichees() { return FIndispos; }

private:
    void CalculerDurees();
    void CalculerIndispos();

    TIndisposParSemaine FIndispos;
    std::map<uint32_t, uint32_t> FDurees;
};

// The weekly grid of the planning frame; it also answers the block context.
class TInfoGrilleCoursEmploiHebdoNormal : public TInfoGrilleCoursEmploiHebdo, public virtual IContexteGrilleBlocStd
{
public:
    ORV_INTERFACES(TInfoGrilleCoursEmploiHebdo, IContexteGrilleBlocStd)

    using TInfoGrilleCoursEmploiHebdo::TInfoGrilleCoursEmploiHebdo;

    bool ConcerneeParCoursNumero(uint32_t ANumeroRef, const TypeDomaine& ADomaine) const override
    {
        return TInfoGrilleCoursEmploiHebdo::ConcerneeParCoursNumero(ANumeroRef, ADomaine);
    }
};

} // namespace orv
