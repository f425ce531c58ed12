#pragma once
// TInfoGrilleStd: the standard grid model, a grid showing the courses of one or several resources
// over a week set. The screen gives the resources and weeks (SetRessourceGrille); a derived model
// says which courses to show (DeterminerCours) and where each stands (DeterminerPosition), and
// this model declares their blocks.
//
// It answers IContexteGrilleCoursStd and IContexteGrilleDomaineStd. It carries the operations of
// IContexteGrilleRessourceStd, which the derived models that stand for resources answer by
// listing the interface.
//
// Course grids over the open base:
// `grid/standard` holds what knows resources and week sets but no base (resource kinds, break
// lines, selection detail, the contexts menus ask through); `grid/cours` the course grids over the
// base and the solver's evaluation; `grid/planning`, `grid/zones`, `grid/absences` the variants;
// `grid/vuestd`, `grid/blocs` and `grid/legende` the widgets. Decisions:
//
// - **What lives above the grids is handed in.** The user's preferences (`IPreferencesGrilleCours`:
//   the program's worlds hand `TPreferencesGrilleCoursUtilisateur` over the user's settings; none:
//   the defaults of `TypePreferencesGrilleCours`), the hour-label service (`IServiceLibelleHeure`),
//   the students' absence service (`IServiceAbsenceEleve`), the display names of a planning's rows
//   (`INomsRessourcesGrille`) and the course sheet the legend explains (`IFicheLegendable`) are
//   interfaces their owners register and the screens hand to the grids; the day-timetable shared
//   object belongs to the screens, and the grids' tests stand it in by
//   `grid/testing/GrilleCoursEssai.h`. Nothing here is
//   process-wide: the legend window is held by a `TLegendeDiagnostic` the sheet owns, the commit of
//   absences is a multicast event of the dated grids' shared object.
//
// - **The course grid shows the courses once per course**: relations of one resource (or of the
//   linked resources the preference names, through `TRessource::GetRessourceAssociee`) unite their
//   weeks. The booking-request slices are recomputed once per declaration, for every room.
//
// - **The diagnosis keeps one evaluation per duration of one course**; diagnosing another course
//   starts afresh (a kept evaluation of another course would answer for the wrong course).
//
// - **A refused absence period reads the base again.** When the absence service refuses a period
//   after earlier students' periods were written, the codes are computed again from the base (so the
//   grid shows what was recorded) and the refusal is told through `SurRefus`; the codes shown while
//   painting always start from the committed ones.
//
// - **A hidden legend window is freed at the next pass of the event loop** (`deleteLater`), so that
//   showing and hiding it does not pile windows up until exit; its close button may be the one
//   calling.
//
// - **A forbidden zone** is told to the screen as a `TEvenementMessageGrille` (1070, the cell's
//   code, the active code) posted to the controller's message target.
//
// - **A student's grid goes through the student's resources.** A student has no course relation: its
//   grid's resources are widened by the classes, parts and groups it stays in during the grid's
//   weeks, and a course shows in the weeks the grid's students attend it through the relation's
//   resource (`GetDomainePresenceEtudiantDeRessourceDansCours`); a student's number is never read as
//   a resource number.
//
// - **A simulated course in a planning keeps its time.** The grid model validates positions
//   read-only (`TInfoGrille::ValiderPosition` takes a const position), so instead of moving the
//   position back to the simulated course's day and hour, a planning refuses any position elsewhere
//   in time: the course may only change rows.
//
// - **The tab view of a course grid** (`TInfoGrilleVueOngletsCours`) answers the course context from
//   its source grid; like `TInfoGrilleVueOngletsStd` it is made with its source grid and slice, and
//   is not yet the class the expanded view (`controls/grillevue`) builds.
//
// - **The zone selector's test window** (`grid/fichetest`) is handed the shared day-timetable object
//   (the screens') and frees it after its grid.
//
// - A course's rows were found by walking the grid's rows and rows and linked resources told apart
//   by walking the list (courses x rows); they are now searched in sorted sets. A course's diagnosis
//   for one duration 0.47 ms and 6.7 ms made afresh, 0.05 us kept.

#include "grid/standard/ContextesGrilleStd.h"
#include "grid/standard/InfoGrilleLignesStd.h"

#include "controls/grillemodele/MarquesBloc.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class TDetailSelectionGrille;
class TRessourceGrilleStd;

// Why the caches are recomputed: the grid's resources changed.
inline constexpr int32_t cCachesRessourcesChangees = 0;

class TInfoGrilleStd : public TInfoGrilleLignesStd,
                       public virtual IContexteGrilleCoursStd,
                       public virtual IContexteGrilleDomaineStd,
                       public virtual IContexteGrilleRessourceStd
{
public:
    ORV_INTERFACES(TInfoGrilleLignesStd, IContexteGrilleCoursStd, IContexteGrilleDomaineStd)

    explicit TInfoGrilleStd(TInfoCommuneGrille* AInfoCommune);
    ~TInfoGrilleStd() override;

    bool EstVide() const override;
    void DeclarerBlocs() override;
    TypePosition GetPositionParDefaut(uint32_t ANumeroRef) const override;

    // Union of the weeks of the position's slices.
    virtual TypeDomaine GetDomaineConcerne(const TypePosition& APosition) const;
    // Builds the resource object from what the screen gives; none for nothing to show.
    virtual Possede<TRessourceGrilleStd> CreerRessourceGrille(const std::vector<TypeRessourceEx>& ARessources,
                                                              const TypeDomaine& ADomaine) = 0;
    virtual bool ConcerneeParCoursNumero(uint32_t ANumeroRef, const TypeDomaine& ADomaine) const;

    // ---- IContexteGrilleDomaineStd
    TypeDomaine GetDomaineGrille() const override;
    // The grid's week set for every slice.
    TypeDomaine GetDomaineTranche(int32_t ATranche) const override;
    // {-1}: all slices.
    std::vector<int32_t> GetTranchesDomaine(const TypeDomaine& ADomaine) const override;
    TypeCouloirs CouloirsFeries(TypePlage APlage, int32_t ATranche) const override
    {
        return TInfoGrilleLignesStd::CouloirsFeries(APlage, ATranche);
    }

    // ---- IContexteGrilleRessourceStd
    TypeRessourceEx GetRessourceTranche(int32_t ATranche) const override;
    // All the resources; per slice (in the order shown, a resource may repeat) when the
    // resource object has no global list.
    std::vector<TypeRessourceEx> GetRessources() const override;
    bool GetRessourceUnique(TypeRessourceEx& ARessource) const override;
    void SetRessourceGrille(const std::vector<TypeRessourceEx>& ARessources, const TypeDomaine& ADomaine) override;

    bool RessourceUnique(TypeRessourceEx& ARessource) const { return GetRessourceUnique(ARessource); }
    const TRessourceGrilleStd* RessourceGrille() const { return FRessourceGrille.get(); }
    // For each block whose mark is among AMarques: its course with the resource and weeks of its slice.
    Possede<TDetailSelectionGrille> CreerDetailSelection(TypeMarquesBloc AMarques) const;

protected:
    Possede<TRessourceGrilleStd> FRessourceGrille;
};

} // namespace orv
