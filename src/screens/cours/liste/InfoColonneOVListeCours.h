#pragma once
// TInfoColonneOVListeCours: one column of the course lists (the course list screen and the
// unplaced-courses screen). It knows which course value it shows, reads its rows from the
// course display table, draws its title and cells, and applies the user's in-place edits
// through the course operations and the small course dialogs. A print of the list reads its
// cells' texts and format from the column's descriptor, for any course row
// (TColonneDescripteursGenre).
//
//   auto col = FairePossede<TInfoColonneOVListeCours>(TParametresColonneListeCours{
//       table, liste, monde, panelFamille, TypeColonneCours::ColCoursDuree, infos, 42, hint, false, true});
//   liste.AjouterColonne(std::move(col));
//
// A parent row shows a value its children may share (head-count, weighting, duration, type,
// memo) only when they all have it, and a child row leaves it empty then, so that a shared value
// shows once. Edits refuse protected courses and, for some columns, child or parent rows.
// Threads: the user-interface thread only.
//
// The course list:
// `TFicheListeCours2` is the primary list of the course displays, registered in the frame-class
// registry under its class name (and `TFicheListeCoursAppelOblig`, the same list for the mandatory
// calls, which hides the course sheet and never shows it). Its rows are a `TAffichageListeCours`
// (`screens/cours/lignes`), its columns `TInfoColonneOVListeCours`. Decisions:
//
// - **A world handed in.** The screen and its columns ask everything outside themselves of
//   `IMondeListeCours`: the base, the user's settings it reads and writes (sort columns, totals by
//   family, unfolded rubrics), the course operations' record, rights, the work group, the boxes, the
//   waiting forms, the refresh of the current display, the column catalogue, the presence of the
//   columns that depend on the base's set-up, and the small dialogs of the in-place edits. Its
//   family of screens (`CreerEcransListeCours`, `app/mondes/listecours`) registers both classes,
//   makes `TMondeListeCoursProgramme` when a base has opened and frees it before it closes; the
//   tests use `screens/cours/testing/MondeListeCoursEssai.h` (the small base, fake services,
//   recording operations).
//
// - **Edits go through the landed operations.** Head-count, grouping, breaks, duration, memo,
//   placement properties, state, call obligation use the workers of `operations/cours`; the grouping
//   name, the head-count over the cell, the export status and the cursus choice are asked of the
//   world. A shared value shows once (`TexteCelluleListeCours`): on the parent when every child has
//   it, else on each child.
//
// - **The screen outlives its handlers.** A waiting box lets window events through, in which the
//   display may drop its last reference to the frame; the handlers that may show one hold a
//   reference for their time (`GardeVie`), so the frame goes after they return.
//
// - **The program's answers** (`app/mondes/cours/EcransOperationsCoursProgramme`): the primary
//   list's selection, whether a list is shown and whether it is the course list come from the course
//   entry of `SelectionsDesListes`; "refreshed for these courses" is the multicast event the list
//   subscribes to. `RectangleEcranListeCours` (a light header) places the export-status dialog over
//   the list, from the column and from the menu.
//
// - **Every editable column reaches its dialog.** Type, site and weightings open the shared
//   selection pickers, a parent's subject the subject choice beside the list, the family column the
//   family chooser, the owner column the access-rights window, the day-and-time column the detail of
//   the course's occurrences, the number of lessons an in-place number over the cell (through the
//   week-set editor); the world asks them (`ChoisirValeurColonne` and its neighbours), so the tests
//   script them. The family chooser and the occurrence detail belong to program libraries added
//   after the list's world: start-up hands them in (`TActionsListeCoursProgramme`).
//
// - **Families, titles, counters and the catalogue.** The family combo (totals mode) lists the
//   course families by name and repairs the user's family for totals; the family button and a click
//   on the family column's title open the family menu. The bottom counter reads "extracted / in
//   period   (shown)" from the base's course counts, and the title follows the first count that is
//   not zero (`TitreListeCours`). Column widths (per screen-size class) and the column order are
//   written back to the user's column catalogue.
//
// - **The export info box.** A press on the export-status icon of a course with findings arms a 10
//   ms timer (deletion off until the release); if the button is still down it shows, for the one
//   selected course, the box `BoiteInfosExportLumerel` chooses: a message (not exported, or exported
//   to the services only) or the course's export detail. The detail frame is asked of
//   `TActionsListeCoursProgramme::CreerCadreDetailExport`, which start-up fills with
//   `CreerCadreDetailExportProgramme`; without rows no box opens. The message box is 300 pixels
//   wide; the detail box takes its frame's size (every column and row of its list in view, beyond
//   the two thirds of the screen `adjustSize` would keep). A release during the building closes the
//   box once built. Program tests (`app/demarrage/DetailExportLumerelBaseOuverte_test.cpp`, helpers
//   in `app/demarrage/testing/DetailExportListeCoursEssai.h`): on a copy of the school-size base a
//   placed course with teacher and students is made exported to OZM through the status operation,
//   the status column shown through the list's key button, and the long click shows the frame whole
//   with one row a week; the sheet hook `GarderFicheCoursProgramme` loads the sheet's courses back
//   without touching the list's selection.
//
// - **The composition's size class.** When the composition lays the list out it gives it the class's
//   font and row height and the catalogue's widths of that class (`AppliquerCompositionListe`); the
//   frame is never wider than its columns.
//
// - **The unplaced-courses window** (`TFicheCoursNonPlaces`, `EcrCoursNonPlaces.h`) lists a
//   resource's courses failed or to place (a parent only with one of its children among them,
//   courses that only the display tables know never), or those the grid's permutation search finds
//   for the cell under the mouse (a child with its parent, a parent alone left out), with the course
//   list's columns (`ColonnesDefiniesListeCours`, the cursus column always) under its own catalogue
//   kind and the user's own two sort keys of that window. Its openers (`OuvertureCoursNonPlaces.h`,
//   a light header) answer the grid frames' world (`IMondeCadresGrille::AfficherCoursNonPlaces`,
//   `AfficherCoursPlacablesALaPlace`): the program's frame world calls the course operations'
//   collaborators, where start-up installs the window over the course list's world
//   (`InstallerCoursNonPlaces`, `TMondeCoursNonPlacesProgramme`) until the family goes. The window
//   asks `IMondeCoursNonPlaces` what the course list's world does not give (the place search, the
//   family extraction, the processing weeks, the modal showing), so its tests script the showing
//   (`MondeCoursNonPlacesEssai.h`). Validating (OK, or the end of a cell edit) empties the shared
//   course selection, extracts the chosen course with its family, empties the processing weeks and
//   loads the course alone into the sheet; Escape and the close button change nothing. Its close and
//   validate buttons have a fixed size (`KLargeurBoutonCoursNonPlaces` ×
//   `KHauteurBoutonCoursNonPlaces`): the skinned buttons have no size hint and the button row
//   squeezed them to nothing.
//
// - **Seen by the tour**: `TourEcransCoursNonPlaces` (`--cours-non-places`,
//   `apps/tourecrans/EtapeCoursNonPlaces.h`) gives the copy of the reference base, which has no
//   teacher, a teacher with a placed course and one to place over the user's weeks (a committed
//   transaction), shows the teachers' timetable, chooses the teachers of the list one at a time as a
//   click does until a grid offers its unplaced-courses button, clicks it, and fails unless the
//   window lists the course to place and not the placed one, its close button shows, and that button
//   closes it; with `--photos` it saves the window as
//   "MODALE_TFicheCoursNonPlaces-PLANNINGS.PROFESSEURS.GRILLEOZMNG.png" (no reference picture: the
//   tour compares none).
//
// - **Seen by the tour**: `TourEcransDetailExportLumerel` (`--detail-export-lumerel`,
//   `apps/tourecrans/EtapeDetailExportLumerel.h`), on the school-size base: the course list's first
//   placed course with teacher and students made exported to OZM in the copy, the status column
//   shown through the key button, the long click on its icon checked to show the frame whole with
//   one row a week of the course and the release to close it; with `--photos` the box is saved as
//   "BOITE_TCadreDetailCoursExportLUMEREL.png".
//
// - **Build cost**: `RectangleListeCours.h` and `MondeListeCours.h` include no Qt Widgets header;
//   only the screen's own sources and tests include `EcrListeCours.h`.
//
// - **Reference picture**: `ReferencesListeCours_test.cpp` compares the screen on the small test
//   base (sorted by day and time then teacher, a parent over its two children, one course selected)
//   with `references/liste_cours_ecran.png`.
//
// - **The edit mode freezes only the rows it changes** (`TAffichageLignes::EditerALaModification`:
//   a changed row compares as it was when the mode began, a row made meanwhile after the others),
//   the update recomputes the visibility of its own rows, and a batch of at most one row in 32 with
//   no parent or child course is placed row by row; a larger batch, or one with parents and
//   children, sorts once. The sheet keeps how many rubrics each resource has, so a select-all does
//   not walk the rubrics at each course.

#include "presentation/cellules/ColonneDescripteursGenre.h"
#include "presentation/colonnes/ColonnesCours.h"

#include <QString>

#include <cstdint>
#include <vector>

class QWidget;

namespace orv {

class TAffichageListeCours;
class TCanevas;
class TSXSkinListe;
struct IMondeListeCours;
struct TypeAffichageListeCours;

// The colours of the course cells, 0x00BBGGRR, with their defaults.
struct TCouleursListeCours
{
    int32_t EtatEnEchec = 0x000000C0;
    int32_t EtatAPoser = 0x00C08000;
    int32_t EtatNonPlacable = 0x00808080;
    int32_t EtatAutre = 0x00000000;
    int32_t HorsPeriode = 0x00A0A0A0;
    int32_t Fond = 0x00FFFFFF;
    int32_t TexteRegroupement = 0x00FFFFFF;
    int32_t TropPetite = 0x000000FF;
    // The compactability of a parent block in the duration column.
    int32_t NonEvaluable = 0x005913EA;
    int32_t NonCompactable = 0x001094F7;
    int32_t Compactable = 0x00E8B753;
    // Pixels: the text margins, the child indent, where the last child's band stops.
    int MargeGauche = 3;
    int MargeHaut = 2;
    int RetraitFils = 10;
    int RetraitDernierFils = 7;
    int RetraitRegroupement = 2;
};

// The subject box of a parent's subject cell: its size and its top below the list's.
struct TTailleChoixMatiereListeCours
{
    int Largeur = 200;
    int Hauteur = 500;
    int Haut = 50;
};

struct TParametresColonneListeCours
{
    TAffichageListeCours& Table;
    TSXSkinListe& Liste;
    IMondeListeCours& Monde;
    // The family button panel shown in the title of the family column (may be null).
    QWidget* PanelBtnFamille = nullptr;
    TypeColonneCours Genre = TypeColonneCours::ColCoursBidon;
    // The column's catalogue entry (titles, widths).
    TypeInfosColonne Infos;
    int32_t Largeur = 0;
    QString HintCelluleTitre;
    // A list working on a selection (the unplaced courses): every column editable, no existence
    // check of the row's course.
    bool EstSurSelection = false;
    bool Editable = false;
};

// What a text cell shows for the row: the shared values only once (on the parent when every
// child has them, else on each child); empty for the columns drawn as pictures.
QString TexteCelluleListeCours(const TypeAffichageListeCours& ALigne, TypeColonneCours AColonne);
// The grouping name is drawn in white on its colour: not on a child, only when there is a name
// and the list's first sort is the grouping.
bool RegroupementEnCouleur(const TypeAffichageListeCours& ALigne, TypeColonneCours APremierTri);

class TInfoColonneOVListeCours;
// A course column's cells: a row of the course table, read by the column that paints it.
using TTableDescripteursCours = TTableDescripteurs<TypeAffichageListeCours, TInfoColonneOVListeCours, TypeColonneCours>;

class TInfoColonneOVListeCours
    : public TColonneDescripteursGenre<TColonneCatalogue, TypeAffichageListeCours, TAffichageListeCours, IMondeListeCours,
                                       TypeColonneCours, TInfoColonneOVListeCours>
{
public:
    explicit TInfoColonneOVListeCours(const TParametresColonneListeCours& AParametres);

    bool EstSurSelection() const { return FEstSurSelection; }
    // Protection and child refusals show an alert.
    bool AvecMessages = true;
    TCouleursListeCours Couleurs;
    TTailleChoixMatiereListeCours TailleChoixMatiere;

    // The rows of these courses brought up to date (selection kept), the line count following.
    void ActualiserLignes(const std::vector<uint32_t>& ANumerosCours, bool ARecalculerRegroupement);

    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

    // The drawing of a data cell on a given canvas (the list's while it paints).
    void DessinerCelluleSur(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule);

private:
    // The cells of every course column, by column.
    static const TTableDescripteursCours& Descripteurs();
    bool LigneDuRang(int32_t ARow, TypeAffichageListeCours& ALigne) const;
    // Fills the cell in the row's colours (italic for a parent) and answers where its text goes.
    QRect PreparerCelluleCours(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, const TypeAffichageListeCours& ALigne,
                               uint32_t AFormat) const;
    void DessinerTexteCours(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, const TypeAffichageListeCours& ALigne,
                            const QString& ATexte, uint32_t AFormat) const;
    int32_t CouleurEtat(const TypeAffichageListeCours& ALigne) const;
    // Refusals: true when the edit may go on.
    bool VerifierNonProtege(const TypeAffichageListeCours& ALigne);
    bool VerifierNonFils(const TypeAffichageListeCours& ALigne);
    bool VerifierNonPere(const TypeAffichageListeCours& ALigne);
    // The column's own edit; true when the edit continues to the next line.
    bool EditerColonne(const TypeAffichageListeCours& ALigne, int32_t ACol, int32_t ARow);
    void EditerRegroupement(const TypeAffichageListeCours& ALigne);
    QRect RectangleChoixMatiere() const;
    // The name of the family the family column shows (its title).
    QString NomFamilleAffichee() const;
    std::vector<uint32_t> SelectionSansFils() const;
    std::vector<uint32_t> SelectionAvecFils() const;

    bool FEstSurSelection;
    QWidget* FPanelBtnFamille;
};

} // namespace orv
