#pragma once
// What the shared editing routines of the resource lists ask of the list on display: its kinds,
// its selection, its rows by rank, and the refresh, re-sort and row-count steps. The list screens
// answer it; the tests answer it with a small fake. A routine is handed the list that asked, never
// reaches it through a global: a null list reads as "no list on display" (empty selection, the
// refresh steps do nothing).
//
//   void ActualiserApresPublication(IListeCouranteRessources* AListe);
//
// Threads: the user-interface thread only.
//
// The selection commands of the resource lists:
// `CommandesSelectionRessources.h` holds the main menu's commands that change one field on every
// selected resource (head-count, number of rooms, site of rooms, maximum hours, presence maxima,
// password, generated passwords) over `IMondeCommandesSelection`. The service wrappers answer the
// resources they refused; a command names every refused resource (protected, refused by the
// room-count check or by the service) in one information box after the others have changed.
//
// Editing the resource lists: cells, students, owners:
// What the resource list screens share to edit and describe, built before the screens themselves
// and tested on fakes and on small bases. Decisions:
//
// - **One interface for the list on display.** The routines reach the list that asked through
//   `IListeCouranteRessources` (its kinds, its selection, its rows by rank, the row count, the sort
//   column's name; refresh, rebuild, re-sort): the list screens answer it, the tests answer it with
//   `ListeCouranteRessourcesEssai.h`. A null list reads as "no list on display".
//
// - **Cell inputs handed in.** The editing procedures open their input through `ISaisieCelluleListe`
//   (`TSaisieCelluleListe` lays the editors of `controls/editioncellule` over a list cell), so their
//   rules (minutes shown, centi-hours stored; a click elsewhere ending the editing but for the
//   monthly quota; the protected room told only on the first cell; a name refused for lack of rights
//   ending quietly) run in tests without a list on screen. The state they share with the screens
//   (`NomEnSaisie`, `ProfesseurCourantCFA`) is a record the program keeps (`TEtatEditionListes`) and
//   hands in with the context, with the user's answers and the limits of the inputs
//   (`TypeLimitesEditionListes`).
//
// - **The subject tick dialog** (`ModifierMatieresRessources`) runs the check list of
//   `screens/cours/selectionmatieres`; its fill, click and validation steps are free functions over
//   the rows, so a test drives them without the dialog. A refused addition shows the wrapper's alert
//   and the next subjects go on.
//
// - **Refusals are told.** A civility refused for some students, an owner refused for some items, a
//   deletion refused: one alert says how many kept their former state (with the service's reason
//   when it gave one); the others keep their change. The owner dialog keeps "Valider" disabled until
//   an owner is chosen.
//
// - **The base verification checks the students.** `TEnvironnementVerificationProgramme` runs
//   `VerifierCoherenceAffectationToutesClasses` when the service found nothing, and answers a
//   problem when students in common between parts were found; the report's extraction goes through
//   the Extract menu's context.
//
// - **The owner dialog's world** (`IMondeFicheProprio`): the users of the users file with their role
//   in the current server profile, the connected user's role, the base's user copies, the current
//   list's selection, the current module and cursus. The dialog filters the users (never the guest,
//   never one who only reads) and reads the first item's owner from the base (the first student in
//   alphabetical order). Its two entries, `ChoisirProprietaire` and
//   `ChoisirProprietaireDesElements`, take the list control it opens beside and the world.
//   `TMondeFicheProprioBase` answers the world over the users file (`users/base`: assignments to the
//   current server profile, the guest, the connected user) and the open base's user copies; the
//   list's selection and the screens' current module and cursus are handed in as functions.
//
// - **Build cost**: the headers forward-declare the list control, the selection table and the dialog
//   interfaces; only `ContexteEditionListes.h` includes the resource record (for
//   `ProfesseurCourantCFA`). The dialog's widgets stay in its source.
//
// - The detection grows about x8 to x11 for x5 students, beyond the x5.5 aimed at: its cost is in
//   the detection of `business/cumuls` (`DetecterElevesEnCommun` and the pairs' tables), not in this
//   library's walk, and is the first place to look.

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

enum class TypeGenreListe : uint8_t;
enum class TypeGenreRessource : uint8_t;

class IListeCouranteRessources
{
public:
    IListeCouranteRessources() = default;
    virtual ~IListeCouranteRessources() = default;
    IListeCouranteRessources(const IListeCouranteRessources&) = delete;
    IListeCouranteRessources& operator=(const IListeCouranteRessources&) = delete;

    // The kinds of the list screen (the list kind and the resource kind it shows).
    virtual TypeGenreListe GenreListe() const = 0;
    virtual TypeGenreRessource GenreRessource() const = 0;
    // The list's selection, ascending: relation numbers for rooms, teachers, promotions and
    // groups, student numbers for students, subject numbers for subjects.
    virtual std::vector<uint32_t> Selection() const = 0;
    // The relation (or article) number of the data row of that rank (from 1), 0 when none.
    virtual uint32_t NumeroDuRang(uint32_t ARang) const = 0;
    // The number of data rows the list shows.
    virtual uint32_t NombreLignes() const = 0;
    // The name of the column the list is sorted on ("ColProfPubliable"…), empty when none.
    virtual QString ColonneTri() const = 0;

    // The rows of those numbers made again from the base, the selection kept when asked.
    virtual void MettreAJourLignes(const std::vector<uint32_t>& ANumeros, bool AActualiserSelection) = 0;
    // Every row made again from the base.
    virtual void ActualiserListe() = 0;
    // The rows sorted again on the user's sort fields of the list.
    virtual void Retrier() = 0;
    // The list control's row count set again.
    virtual void InitialiserNombreLignes(uint32_t ANombre) = 0;
};

} // namespace orv
