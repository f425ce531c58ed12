#pragma once
// TContenuSelecPlanningGeneral: what the general planning's selection box offers for one kind of
// resource (teachers, classes with their parts, rooms): every resource of the kind visible under
// the data filter that the planning does not show yet, and, when the box asks for the extracted
// ones only, those extracted (a part whose class is, a room whose group is). Teachers sorted by
// name, capacity, occupation or site are a flat list with type-ahead; classes, rooms and every
// family sort are a tree of rows (TAffichageSelecPlanningGeneral) whose resource rows are ticked.
//
//   TContenuSelecPlanningGeneral contenu(contexte, TypeGenreRessource::Salle, relationsMontrees, memoire);
//   boite.SetLibellesTris(LibellesTrisPlanningGeneral(base, TypeGenreRessource::Salle), memoire.NoTri);
//   ... the box runs ...
//   contenu.Selection();   // the resources chosen once validated
//
// Threads: the user-interface thread only.
//
// The resource and general plannings:
// `TFicheAffichageGrillePlanningRessource` is the "PLANNINGRESSNG" display of the teachers',
// classes' and rooms' tabs; `TFicheAffichageGrillePlanningGeneral` the "PLANNINGGENERALNG" display
// of the courses' tab. Both lay out one frame over a `TFrameEnsembleGrille` whose shared
// information is a `TInfoCommuneGrilleCoursPlanning` (rows titled by `TNomsRessourcesPlanning`):
// the resource planning's `TFrameGrillePlanningRessource` (one tab a day shown in plannings, or one
// for the week), and the general planning's `TFrameGrillePlanningGeneral`, which derives from it
// and adds a foot of buttons and the "Enlever" item of its grids' menus
// (`TFournisseurPopupGrilleGeneralCours`). Decisions:
//
// - **A world handed in.** Both forms ask `IMondePlannings` for the base, the settings, the frames'
//   world, the rows selected in the current list, the course sheet, the general planning's selection
//   box, the menus and the waiting box; their family (`CreerEcransPlannings`) registers both classes
//   and makes `TMondePlanningsProgramme` once a base has opened.
//
// - **The collection is a set of resource relations.** A resource of the general planning is kept as
//   the relation that names it (its class → a part, its room group → a room, itself → itself,
//   `RelationsPlanningGeneral.h`) and shown in the order of the relations by kind and name of both
//   resources, whatever the order it was added in; a relation that went is passed over. The frame
//   keeps relation numbers, not ranks, so that a change of the table while the display is up cannot
//   make a rank name another resource. Nothing new added draws nothing again
//   (`TFrameGrillePlanningGeneral::NombreAffichages`).
//
// - **Kept in the user's settings for the session.** The view (per day with its tab, or per week)
//   goes to `AfficherPlanningEnJourEnSemaine`, the collection to `ListeRessourcesPlanningGeneral`,
//   when a form goes; the settings file has no place for the collection, so it lasts as long as the
//   base stays open.
//
// - **The selection box** (`ChoisirRessourcesPlanningGeneral`) runs `TContenuSelecPlanningGeneral`
//   with the "extracted only" strip `TFrameDecoExtraits`: teachers sorted by name, capacity,
//   occupation or site are a flat list with type-ahead; classes, rooms and every family sort are the
//   rows of `TAffichageSelecPlanningGeneral` (headings per sub-family, the one without rubric last;
//   classes over their parts and room groups over their rooms, foldable; ticked rows). A parent row
//   is made only for a parent the box offers, so a class already shown is never offered to reach its
//   parts. The sort and the strip come back in `TMemoireSelecPlanningGeneral` even from a cancelled
//   box, one memory per kind for the frame's life.
//
// - **The grid frames' two hooks** added for these frames: `TFrameGrille::HauteurPied` (room kept
//   under the grids for a foot) and `ApresPreparationVue` (a frame's own menus after the world
//   prepared a new view).
//
// - **Seen by tests and the tour.** `EcransPlannings_test` drives both forms over a world of its own
//   (`references/planning_general_semaine.png`), `SelecPlanningGeneral_test` the box's rows and a
//   real box run headless; `PlanningGeneralBaseOuverte_test` ticks two teachers in the box of the
//   program on the reference base
//   (`app/demarrage/references/planning_general_deux_enseignants.png`); `TourEcrans` fails unless
//   both displays show for real.
//
// - **Speed** (`bench/PlanningsRessources_bench.cpp`): the planning of 5, 20 and 80 of 80 teachers
//   sharing 3,000 courses, built and painted per day and per week, and the box's rows for 200, 800
//   and 3,200 rooms under a family of 8 wings (every heading unfolded, one room group opened).
//   Folding a heading or a group re-sorts the visible rows once at the next read.

#include "screens/planning/plannings/AffichageSelecPlanningGeneral.h"
#include "screens/planning/plannings/MondePlannings.h"

#include "controls/selection/ContenuSelec.h"
#include "platform/rtl/Possede.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace orv {

class TBaseXiOV;
class TGuetteurClicSelec;

// What the content reads besides the base: the data filter (every resource visible when none).
struct TContexteSelecPlanningGeneral
{
    TBaseXiOV& Base;
    std::function<bool(uint32_t)> RessourceVisible;
};

// The sort labels of the box for a kind: the name; for rooms the capacity, the occupation rate
// and, when sites are active, the site; then the families of the kind's family genre.
QStringList LibellesTrisPlanningGeneral(TBaseXiOV& ABase, TypeGenreRessource AGenre);
// The sort number of a label's rank (from 0) for that kind.
int32_t NoTriSauvEnNoTri(TBaseXiOV& ABase, TypeGenreRessource AGenre, int32_t ARang);
TypeGenreFamilles GenreFamilleDeGenre(TypeGenreRessource AGenre);
// The resource is extracted: its own relation (a part: its class's relation to it) is extracted
// and visualisable.
bool RessourceExtraitePlanningGeneral(TBaseXiOV& ABase, uint32_t ARessource);

class TContenuSelecPlanningGeneral : public TContenuSelec
{
public:
    // ARelationsAffichees: the relations the planning shows; AMemoire: the last sort and filter.
    TContenuSelecPlanningGeneral(TContexteSelecPlanningGeneral AContexte, TypeGenreRessource AGenre,
                                 std::set<uint32_t> ARelationsAffichees, const TMemoireSelecPlanningGeneral& AMemoire);
    ~TContenuSelecPlanningGeneral() override;

    bool ValiderSelection(TSXSelec* ASender, const TTableauEntiers& ASelectionPlus,
                          const TTableauEntiers& ASelectionMoins) override;
    bool RecalculerChoix(TSXSelec* ASender, TTableauEntiers& ASelectionPlus, TTableauEntiers& ASelectionMoins,
                         int32_t& ANbChoix, bool AConserverSelection) override;
    TypeEtatCoche GetCheckInitiale(TSXSelec* ASender, int32_t ARow) override;
    bool OnRequeteClic(TSXSelec* ASender, int32_t ARow, int32_t ACol) override;
    int32_t OnChangeTri(TSXSelec* ASender, int32_t ANoOptionTri) override;
    int32_t OnParseur(TSXSelec* ASender, const QString& AChaine) override;
    QString GetTexte(TSXSelec* ASender, int32_t ACol, int32_t ARow, bool ASelectionne, QFont& AFont, int32_t& ABrush,
                     QRect& ARect, uint32_t& AFormat, int32_t ANoGroupeColonnes) override;
    // In a tree: a heading's check cell in the heading colour; a part's name in italics after the
    // swatch of its partition's colour; a class's or room group's name after its fold picture.
    bool DessinerCellule(TSXSelec* ASender, int32_t ACol, int32_t ARow, bool ASelectionne, TCanevas& ACanevas,
                         const QRect& ARect) override;

    // Only the extracted resources, or all; the rows are rebuilt at the next computation.
    void SetAvecNonExtraits(bool AQueLesExtraits);
    // The sort of a label's rank; the rows are rebuilt when the box is a tree.
    void ChoisirTri(int32_t ARang, const QString& ACaption);
    // A tree of rows rather than a flat list.
    bool EstModeArbre() const;
    // Offered: visible, not shown yet, and extracted when only those are asked for.
    bool Filtrer(uint32_t ARessource) const;

    // The resources offered in the flat order (the flat list's items).
    const std::vector<uint32_t>& NumerosRessources() const { return FNumerosRessources; }
    TAffichageSelecPlanningGeneral& TableAff() { return *FTableAff; }
    const std::set<uint32_t>& Selection() const { return FSelection; }
    // The sort and filter to remember, even after a cancel.
    TMemoireSelecPlanningGeneral Memoire() const;
    int32_t NoTri() const { return FNoTri; }

private:
    // The candidates of the kind, filtered and in the flat order.
    void CalculerCandidats();
    // Notes the presses on the box's list; the last one fell on a fold picture.
    void GuetterClics(TSXSelec* ABoite);
    bool ClicSurDeploiement(TSXSelec* ABoite) const;

    TContexteSelecPlanningGeneral FContexte;
    Possede<TAffichageSelecPlanningGeneral> FTableAff;
    TypeGenreRessource FGenre;
    bool FQueLesExtraits = false;
    int32_t FNoTriSauv = 0;
    int32_t FNoTri = cTriSelecNom;
    QString FCaptionTri;
    bool FAvecInit = true;
    std::set<uint32_t> FSelection;
    std::set<uint32_t> FRessourcesAffichees;
    std::vector<uint32_t> FNumerosRessources;
    Possede<TGuetteurClicSelec> FGuetteur;
};

} // namespace orv
