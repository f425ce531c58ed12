#pragma once
// IMondeListeGroupe: what the group list screen and its columns ask outside themselves, handed
// to the screen's constructor: the open base, the common columns' world and service wrappers,
// the row table's context, the user's settings of the group list (sort column, components
// shown, the student selection list unfolded), the current display and the switch to another,
// the column catalogue, the group services the list calls itself (creation, unfolding,
// deletion) and the pop-ups. The program answers over the open base (app/mondes/listegroupes);
// tests with MondeListeGroupeEssai.h.
//
// Threads: the user-interface thread only.
//
// The group list and the parents list on screen:
// `TFicheListeGroupe` is the primary list of the groups tab's displays, registered as
// "TFicheListeGroupe" by `TEcransListeGroupes`; its rows are a `TAffichageListeRegroupement`
// (`screens/listes/personnes`), its columns `TInfoColonneOVListeGroupe`. `TFicheListeParents` is
// the primary list of the absences work group's "PARENTS" display, registered as
// "TFicheListeParents" by `TEcransListeParents`; its rows are a `TAffichageListeParents`, its
// columns `TInfoColonneOVListeParents`. The group list stands on the resource list screen
// (`TFicheListeRessource<TGenreListeGroupe>`, `screens/listes/fiche`) as a kind without families
// (`AvecFamilles` false: no cumulation button, grouping combo nor family panel), its selection set
// by the relations themselves (`SelectionParRelationsExactes`: a promotion may be the component of
// several groups), asking no right beyond the access mode; its final class keeps its columns, the
// unfold button of a group's name cell, its layout (the composition's sizes, the student selection
// strip of the timetable display) and the drag ghost's colours. The parents list is built like the
// room list. Decisions:
//
// - **Worlds handed in.** `IMondeListeGroupe` (the room list's common-columns world told the group
//   kinds, the group services, the display engine's switch to another display) and
//   `IMondeListeParents` (the sort columns, the catalogue, the confirmed deletion, the waiting box);
//   the row tables' context of both is one `TContextePersonnesProgramme` (the user's settings and
//   the students' visibility of the settings file, every student visible when the file has none).
//   Tests use `screens/listes/groupes/testing` and `screens/listes/parents/testing`.
//
// - **An owner or profile gone from the users file is greyed**, the cell reading the row table's own
//   test (its hint is then always shown).
//
// - **Components are not the group list's.** A component's name is never edited there, a click on
//   the unfold button never starts the name input, and a deletion from the list deletes groups only:
//   a component's row stands for a promotion's part, which the list leaves alone.
//
// - **Laid out by the composition.** The group list takes the composition's font size and row height
//   and the catalogue's column widths of the size class (`AppliquerCompositionListe`), the frame no
//   wider than its columns; a row dragged shows a navy ghost over the list and the list's own
//   colours elsewhere. Its rows are read as values, so no table's current article needs saving
//   around a paint or a drag.
//
// - **Unfolding is the components' extraction.** The unfold button of a group row switches the
//   extraction of the group's component relations (what the base calls unfolded) and the table's
//   fold state, then updates that group's rows.
//
// - **A created group is selected and its components shown**: it is marked extracted, added to the
//   `GL_Groupe` selection given to the current display's primary list, and the engine goes to
//   "PLANNINGS"/"GROUPES"/"COMPOSANTE"; a refusal beeps, says "EcrGroupeRessourceExistante" and
//   keeps the typed group.
//
// - **Parents are read-only and always read again after a deletion**: the deletion asks (the routine
//   of `screens/planning/traitements`, shared with "Supprimer la sélection" of the parents tab), and
//   the selected parents' rows are updated whatever the service answered; the reload's waiting box
//   is hidden on every path.
//
// - **Not built yet**: the display composition's font and widths (`AppliquerCompositionListe`), the
//   drag ghost's colours, the saving of the base's current articles around a drag, the printed group
//   list's sort column, the mail merge's letters and SMS to the selected parents.

#include "platform/rtl/StatutOu.h"
#include "screens/hote/HoteEcran.h"
#include "screens/listes/fiche/MondeListeRessources.h"
#include "users/parametres/ColonnesListesRessources.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TContexteListesPersonnes;

// The common columns, the list, the sort column, the current display, the catalogue, the grid and
// the pop-ups: IMondeListeRessources.
struct IMondeListeGroupe : IHoteEcran, IMondeListeRessources<TypeColonneGroupe>
{
    // The row table's context; it outlives the screen.
    virtual const TContexteListesPersonnes& ContexteTable() = 0;

    // ---- the user's settings of the group list
    // The components of groups are listed (the unfold button), and its switch.
    virtual bool AvecComposantes() = 0;
    virtual void BasculerAvecComposantes() = 0;
    // The groups sorted again by the user's criteria.
    virtual void AppliquerTriGroupes() = 0;
    // The base manages students one by one, and the student selection list under the list is
    // unfolded (the timetable display gives it room below).
    virtual bool GestionParEleves() = 0;
    virtual bool ListeSelectionElevesDeployee() = 0;

    // ---- the current display
    // The display engine goes to that display (work group, tab, display).
    virtual void AllerAffichage(const QString& AGroupe, const QString& AOnglet, const QString& AAffichage) = 0;

    // ---- the base's set-up
    // The occupancy columns' title hint.
    virtual QString HintOccupation() = 0;
    // The resource's name per the user's display labels (the drag ghost).
    virtual QString NomRessourceSelonLibelles(uint32_t ARessource) = 0;
    // The user's sort column of group printouts, repaired like the list's.
    virtual void ReparerTriImpression(const std::vector<QString>& AColonnesAffichees) = 0;

    // ---- the group services the list calls itself
    // A new group with that code and name, marked extracted: its number, or why it was refused
    // (the service's reason).
    virtual TStatutOu<uint32_t> CreerGroupe(const QString& ACode, const QString& ANom) = 0;
    // The group's components shown or hidden in the resource display (their relations'
    // extraction switched).
    virtual void BasculerDeploiementGroupe(uint32_t AGroupe) = 0;
    // The resources of those relations deleted after the user's confirmation; whether anything was.
    virtual bool SupprimerGroupes(const std::vector<uint32_t>& ARelations) = 0;
};

} // namespace orv
