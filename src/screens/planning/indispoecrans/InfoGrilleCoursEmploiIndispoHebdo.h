#pragma once
// TInfoGrilleCoursEmploiIndispoHebdo: the weekly unavailability grid: one small timetable per
// display week, each week's cells coloured by that week's wishes and unavailabilities of the
// grid's resources, on which the user paints with a brush. A drag covers a range of places (from
// the first cell's day and place to the last one's, the days between whole: not a rectangle)
// over a range of weeks. While the button is down the drag is previewed over the colours as last
// read from the base (FIndisposRef); on release it is written for every resource of the grid,
// one call of the resource service per working day, over the weeks of the range that the grid
// shows and that are not locked; then the colours are read again from the base and the outcome
// told. A call that fails stops the writing and is told with its reason: the grid then shows
// what the base holds. Locked weeks are neither previewed nor written; days that are not worked
// write nothing. A drag started on a cell of the brush's kind (codes that differ in their lowest
// bit are one kind) erases that kind; any other drag paints it.
//
// With one resource its courses show as occupation blocks, week by week; with several, none.
//
//   TInfoGrilleCoursEmploiIndispoHebdo g(&commune);     // a TInfoCommuneGrilleCoursIndispoHebdo
//   g.Dimensionner({1, 2, 3, 4, 5}, {0}, {}, commune.FNbHorairesMaster, 0);
//   g.SetRessourceGrille({prof}, semaines);
//
// Threads: the user-interface thread only.
//
// The unavailability displays:
// `TFicheAffichageGrilleIndispo` is the "GRILLEINDISPONG" display of the teachers', classes',
// groups' and rooms' tabs, `TFicheAffichageGrilleIndispoCours` the same display beside the course
// list. They lay out a `TFrameEnsembleGrille` of one frame over the painting models of
// `screens/planning/indispo`: `TFrameGrilleIndisposOZMRessource` (the resources by day),
// `TFrameGrilleIndisposHebdo` (the resources week by week, on the weekly planning's frame base) or
// `TFrameGrilleIndisposOZMCours` (the courses by day). Each frame's grid lies under a brush panel
// (`TPanelBoutonIndispo`) on a background panel; the views (`TSXGrilleCoursIndispo` and its three
// kinds) draw occupation blocks (`TSXBlocOccupationIndispo`, over the landed `TSXBlocIndispo`) that
// count the courses of a room group shown alone and show the course-sheet picture otherwise.
// Decisions:
//
// - **The change of grid kind is posted.** The brush panel's combo posts the change to the first
//   parent that answers `IChangementSaisieIndispo` (the display form) through a queued call on that
//   form, so the frame that owns the panel is freed only once the combo's handler has returned; the
//   form then makes the set of the other kind, stores the kind in the user's settings and refreshes
//   it with the same selection. The call dies with the form.
//
// - **A weekly drag is a run of places, not a rectangle.** `TInfoGrilleCoursEmploiIndispoHebdo`
//   orders the two corners by day and place; the first day is covered from its place, the last up to
//   its place, the days between whole (`JoursZoneHebdo`, tested apart); days that are not worked and
//   locked weeks are neither previewed nor written. The preview starts again from the colours last
//   read from the base (`FIndisposRef`, a deep copy per week), through the weekly model's
//   `IndisposAffichees`.
//
// - **A refused write is told.** The weekly grid writes one call a working day through the session's
//   `EcrireDispoRessources`; the first failure stops the writing and is told with its reason
//   (`MessageEchecEcritureDispo`, as the grids by day), and the grid reads the base again.
//
// - **A group's grid has no controller**: its brushes stay up, its unavailability label is disabled
//   and the cursor over its cells is the no-entry one. The view keeps the cursor of the cell under
//   the pointer: the grid unsets it at each move over bare cells.
//
// - **A world handed in.** The forms ask `IMondeAffichageIndispo` for the base, the settings, the
//   frames' world, the painting session (`IMondeGrilleIndispo`), the current list's kind and
//   selection and the course list's selection; their family (`CreerEcransGrilleIndispo`) registers
//   both forms and makes `TMondeAffichageIndispoProgramme` once a base has opened. The tests use
//   `MondeAffichageIndispoEssai.h`.
//
// - **Seen by the tour in both kinds**: `TourEcrans` walks the displays on the grid kind
//   (`--saisie-indispo grille`), `TourEcransIndispoPlanning` the teachers' display on the weekly
//   kind. `EcransIndispo_test` compares a teacher's display of each kind with
//   `references/indispo_grille_enseignant.png` and `indispo_planning_enseignant.png`.

#include "screens/planning/hebdo/InfoGrilleCoursEmploiHebdo.h"

#include "grid/zones/ContexteGrilleZone.h"

#include "domain/temps/JourOV.h"
#include "platform/rtl/Possede.h"

#include <map>
#include <memory>

namespace orv {

class TInfoCommuneGrilleCoursIndispoHebdo;
class TInfoGrilleImplementIndispo;
class TJoursOuvres;

class TInfoGrilleCoursEmploiIndispoHebdo : public TInfoGrilleCoursEmploiHebdo, public virtual IContexteGrilleZone
{
public:
    ORV_INTERFACES(TInfoGrilleCoursEmploiHebdo, IContexteGrilleZone)

    // Dimensioned provisionally (day-range 0, no week); the frame gives the days.
    explicit TInfoGrilleCoursEmploiIndispoHebdo(TInfoCommuneGrilleCoursIndispoHebdo* AInfoCommune);
    ~TInfoGrilleCoursEmploiIndispoHebdo() override;

    TInfoCommuneGrilleCoursIndispoHebdo* InfoCommuneIndispo() const;

    // The weekly caches, then for reasons 0, 2 and 3 the colours become the reference.
    void RecalculerCaches(int32_t ARaison) override;
    // The presence blocks of the grid's only resource, week by week; none with several.
    void DeclarerBlocs() override;
    Possede<TInfoCours> CreerInfoCours(uint32_t ANumeroRef, const TypePosition& APosition) override;
    // All the resources side by side; one slice per week of the set.
    Possede<TRessourceGrilleStd> CreerRessourceGrille(const std::vector<TypeRessourceEx>& ARessources,
                                                      const TypeDomaine& ADomaine) override;

    // ---- IContexteGrilleZone
    int32_t GetCodeZone(const TypeCelluleMaster& ACellule) const override;
    // Refused (cursor 15) when a resource may not be changed, (cursor 31) when the cell's week is
    // locked.
    TypeBasculeZone PeutCommencerZone(const TypeCelluleMaster& ACellule, int32_t ACodeActif, TInfoBloc* ABlocDepart,
                                      TypeCurseur& ACurseur) const override;
    TypeModeModifZone ModeZone(int32_t ACodeCellule, int32_t ACodeActif) const override;
    void ModifierZone(const TypeCelluleMaster& APremiere, const TypeCelluleMaster& ADerniere, bool AFinal, bool AEffacer,
                      int32_t ACodeActif) override;
    void NotifierCommit() override;

    const TInfoGrilleImplementIndispo& Compagnon() const { return *FInfoGrilleImplementIndispo; }
    // The reference colours of a week, none.
    const TVoeuxEtIndispoCouleur* IndisposReference(int32_t ASemaine) const;

private:
    TIndisposParSemaine FIndisposRef;
    Possede<TInfoGrilleImplementIndispo> FInfoGrilleImplementIndispo;
};

// One working day of a drag: its rank among the working days and its first and last place.
struct TypeJourZoneHebdo
{
    uint32_t RangJour = 0;
    uint32_t PlaceDebut = 0;
    uint32_t PlaceFin = 0;
    bool operator==(const TypeJourZoneHebdo&) const = default;
};

// The working days a drag covers from day ADebut at place APlaceDebut to day AFin at place
// APlaceFin (days of the week, ADebut <= AFin): the first day from its place, the last to its
// place, the days between whole; days that are not worked are left out.
std::vector<TypeJourZoneHebdo> JoursZoneHebdo(const TJoursOuvres& AJoursOuvres, uint32_t APlacesParJour, TypeJourOV ADebut,
                                             uint32_t APlaceDebut, TypeJourOV AFin, uint32_t APlaceFin);

} // namespace orv
