#pragma once
// TObjetDomaineOV: what the main window's week panel shows of the timetable grids. It listens to
// the grids (diagnosis and pointer notifications) and fills the panel's rows: while a course of
// a one-course sheet is dragged, the weeks of the course with the holidays, blocked and tolerated
// weeks at the place under the mouse, the weeks where a free place exists elsewhere, and the
// blocked weeks of the sheet's current line; on a placed selected course, the holidays of its
// day; under the mouse on a one-resource grid, that resource's unavailable and wished weeks.
// The panel itself (rows, labels, colours) is the main window's (presentation/panneaux), laid out
// by the main window's TObjetDomainePrincipal that the context answers; this object only writes
// marks on it (and has its rows laid out again when their number changes), so it works on
// whichever panel its context answers.
//
//   IPtr<TObjetDomaineOV> panneau = CreerPartage<TObjetDomaineOV>(contexte);
//   monde.DefinirObjetDomaine(panneau.get());          // the week edits read the drag from it
//   abonnes.push_back(IPtr<IInterface>(panneau.get()));  // handed to each grid
//
// Threads: the user-interface thread only (grids notify there).
//
// The course sheet window:
// - **The current-display tests** (`screens/cours/domaine/TestsAffichageCourant.h`) read the display
//   engine's level-2 identifier; a form taking the identifier serves tests.

#include "controls/grillemodele/AbonneDiagnostic.h"
#include "controls/grillevue/AbonneSurvolSouris.h"
#include "core/objet/ObjetInterfacable.h"
#include "presentation/panneaux/ObjetDomainePrincipal.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <functional>

namespace orv {

class TBaseXiOV;
class TDiagnostics;
class TSXSkinCustomDomaine;
class TSXSkinObjetDomaine;
class TypeFicheCours;

// What the panel reads; every member may be left empty (the open program's answer, or nothing).
struct TContexteObjetDomaineOV
{
    // The main window's week panel object: its rank table, its layout and, when Panneau is empty,
    // its panel; empty or null (no main window): no panel, the table without potential.
    TSourceObjetDomainePrincipal ObjetPrincipal;
    // The panel written on; empty: the main window's (ObjetPrincipal's).
    std::function<TSXSkinObjetDomaine*()> Panneau;
    // The sheet whose single course is followed; null between bases.
    std::function<TypeFicheCours*()> Fiche;
    // The diagnosis of the sheet's course; empty: the current course's (DiagnosticsCoursCourant).
    std::function<TDiagnostics*()> Diagnostics;
    // The resource and course relation of the sheet window's current line; false when there is
    // none or it is a requested room.
    std::function<bool(uint32_t& ARessource, uint32_t& ARelation)> RubriqueCourante;
    // While the panel shows the apprenticeship-centre rows its rows are left as they are.
    std::function<bool()> ModeCFA;
    // Asks the next menu update to refresh the panel.
    std::function<void()> DemanderRafraichissement;
};

// Colours (0x00BBGGRR) of the holidays of the course row: the placed course's day, the drag.
inline constexpr int32_t CouleurFerieCoursPlace = 4737096;
inline constexpr int32_t CouleurFerieDrag = 255;
// The selection colour of the resource row under the mouse: the button face of the light scheme.
inline constexpr int32_t CouleurFondRessourceSurvol = 0x00F0F0F0;

class TObjetDomaineOV : public TObjetInterfacable, public virtual IAbonneDiagnostic, public virtual IAbonneSurvolSouris
{
public:
    ORV_INTERFACES(TObjetInterfacable, IAbonneDiagnostic, IAbonneSurvolSouris)

    // The place of "not yet told" (all bits set).
    static constexpr uint32_t PlaceNonInitialisee = 0xFFFFFFFFu;

    explicit TObjetDomaineOV(TContexteObjetDomaineOV AContexte = {});
    ~TObjetDomaineOV() override;

    TContexteObjetDomaineOV& Contexte() { return FContexte; }

    // The place under the dragged course: PlaceNonInitialisee before any diagnosis or
    // deselection, the base's no-place value outside a drag.
    uint32_t PlaceDrag() const { return FPlaceDrag; }
    bool PlaceDragInitialisee() const { return FPlaceDrag != PlaceNonInitialisee; }

    // IAbonneDiagnostic
    void ApresSelectionOuMarque(TFournisseurMarqueursGrille* AFournisseur, const TypeInfosBlocs& ABlocsMarques,
                                IContexteGrille* AContexte, TypeMarqueBloc AMarque) override;
    void ApresDeselectionComplete(TFournisseurMarqueursGrille* AFournisseur, const TypeInfosBlocs& ABlocsMarques,
                                  IContexteGrille* AContexte) override;
    bool ApresDiagnostic(TFournisseurMarqueursGrille* AFournisseur, TypeEnDiagnostic AEnDiagnostic,
                         IContexteGrille* AContexte) override;
    void EviterRect(TFournisseurMarqueursGrille*, const QRect&) override {}
    void AvantDestructionGrille(TFournisseurMarqueursGrille*) override {}
    void ApresCreationCoursTmp(TFournisseurMarqueursGrille*, uint32_t, TypePlacabiliteInfoCours) override {}

    // IAbonneSurvolSouris
    void NotifierSurvol(IContexteGrille* AContexte, TypeEtatShift AShift, const TypeCelluleMaster& ACellule) override;

    // The editor of a row kind (RD_PeriodeActive … RD_Ressource); null for an absent row.
    TSXSkinCustomDomaine* EditeurDuRang(int32_t AGenre) const;

private:
    TObjetDomainePrincipal* ObjetPrincipal() const;
    TSXSkinObjetDomaine* Panneau() const;
    const TRangDomaine& Rangs() const;
    TypeFicheCours* Fiche() const;
    TDiagnostics* Diagnostics() const;
    void Rafraichir();
    // The rows again when their number no longer matches the sheet's potential weeks.
    void ReconstruireSiBesoin(const TypeFicheCours& AFiche);
    void EffacerMarques();
    uint32_t PlaceNulle(const TypeFicheCours* AFiche) const;
    void DiagnostiquerDrag(TFournisseurMarqueursGrille& AFournisseur, IContexteGrille* AContexte,
                           TypeFicheCours& AFiche, TDiagnostics& ADiagnostics);

    TContexteObjetDomaineOV FContexte;
    uint32_t FPlaceDrag = PlaceNonInitialisee;
};

// The weeks in which a room of the course blocks every place of the week it could go to: for
// each room relation, weeks 1 to 52 cut down by the room's blocked weeks at each place of the
// grid (the places outside the grid skipped), holiday weeks counted as blocked unless the
// user allows placement on holidays; other relations give nothing. The union over relations.
TypeDomaine SemainesSalleSansPlace(TBaseXiOV& ABase, TDiagnostics& ADiagnostics, uint32_t ANumeroCours,
                                   bool APlacementSurJourFerie);

} // namespace orv
