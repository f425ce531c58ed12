#pragma once
// TActionsClientsVisibilite: what the table changes of the open base do to the connected user's
// visibility. An article created during the session gets its visibility record from its owner,
// as the articles of the base got theirs when the settings were read, and loses it before it is
// deleted: without a record a new subject, student, cursus or resource would be hidden as soon
// as data filtering is on. The default calendar is made visible, a new link between two rooms
// gets its visualisable flag, and the current calendar and the filter flag are the user's
// settings.
//
// A course created or changed (or whose resources changed) gets its visualisable flag
// recomputed with its family, so that under data filtering it shows as soon as one of its
// resources or its subject is visible, without waiting for the next full recompute.
//
// A course created or changed gets its "in the display weeks" flag recomputed: the calculation
// window and the extraction count courses through the index on that stored flag, so a new
// course would otherwise stay out of them until the display weeks change. The other display
// data (resource marks, occupation rates) are the lists' and the grids' own, recomputed when
// they are drawn: here they do nothing. The translated labels are rewritten by the label step
// the program hands in.
//
//   TActionsClientsVisibilite actions([] { return netBaseDeRang0; });
//   environnement.ActionsClients = &actions;   // outlives every base made with it
//
// Threads: the thread of the base.
//
// The graphical client's base object:
// The base object lives in `app/base`: `TNetBaseClientServeurOV` (over the users layer's
// `TSupNetBaseUtilisateur`, so the connected user's settings file is read and written with the
// base), `TSupNetBaseClientGraphique` (the table notifications of the base of rank 0, the
// visibility records in transactions, the verifier, the user's colour sets) and
// `TSupNetBaseRiredivod` (over it). What the users layer reports about an unreadable settings file
// goes to the environment's `Signalement`, else to the message box handed in, never to a blocking
// box of its own when a box is handed in.
//
// - **Table notifications go through an interface.** `TNotifiableOV_ClientsGraphiques` decides when
//   (18 subscriptions, withdrawn before each reading and when freed, nothing while a base is read);
//   the client's layers (`IActionsClientsGraphiques`, in the environment) do the work. The program
//   hands in `TActionsClientsVisibilite` (made by the application object, outliving every base): an
//   article created during the session gets its visibility record from its owner, as those read with
//   the settings did, and loses it before its deletion, so data filtering never hides a new subject,
//   student, cursus or resource for want of a record; the default calendar is made visible and a new
//   link between rooms gets its visualisable flag. Its display actions do nothing: the lists and
//   grids recompute what they show when they draw.
//
// - **The processing after reading calls the base's services through `IServicesApresLecture`**
//   (verification, students' passwords, family relations); without them those steps are left out.
//
// - **Collaborators are handed in** (`TEnvironnementBaseClient`): the message box, who may convert a
//   base, the program's version, the session's access mode, where an older per-user file goes. Each
//   left empty takes the program's own (process dialogs, the users layer's rights); tests hand in
//   their own and touch no process-wide state.
//
// - **Conversion is guarded.** A base of an older version opens only for an administrator of the
//   current server profile connected in modification; an old ".smp" base older than 6.0.0 is refused
//   with the version that can convert it.
//
// - **Every opening and closing is announced** through `DonnerEvenementOuvertureFermetureBase`,
//   before and after; each base read gets its computed head-counts afresh, behind the program's box.
//
// - **Lock failures end the locking.** The single-workstation manager raises with the cause's text
//   (read-only texts win, then "in use", then "no write right" when the first file could not be
//   created); a failed read-write lock is not followed by the read-only mode. Only a save-as copy
//   shows the text itself.
//
// - **Nothing is deleted before its copy is written.** The per-user files of an older base move into
//   the per-user folder: copied first (through a temporary name), deleted only once the copy is
//   whole; an unknown login's file stays; links are neither followed nor removed.
//
// - **A save-as deletes nothing of the user's.** The attached documents (the folder named like the
//   base file) are copied into the new name's folder, files of the same name replaced, nothing of
//   that folder deleted first: a folder named like the new base may hold anything.
//
// - **A failed image is a failure.** `EcrireImageBase` answers a `TStatut`: a caller that caches a
//   base image keeps it only on success.
//
// - **The local services are made all or nothing** (`TProxiesServicesLocauxOV`): one table,
//   `LignesServicesLocauxOV`, gives their fixed order, a row making one service or the services of
//   one library through that library's creator, and lists the interfaces each row registers (65 in
//   all; a row without maker names what nothing of this build serves). The program's start-up makes
//   the table and nothing else, and its test checks that an opened base serves exactly what the rows
//   say. A service that cannot be made fails the opening with its message, and the services made
//   before it go with the list. The resource service, made first of its library's, answers for the
//   resource interface; a service of a kind of resource registers that interface only while nobody
//   serves it, so that each also works alone.
//
// - **No room's availabilities are cleared after loading**: the processing after reading clears the
//   availabilities and wishes of the parts (TD and options) only.
//
// - **The processing after reading does on the base what the base holds, and asks the rest.** Its
//   repairs run with the stamping of course changes suspended (lifted again on failure); the
//   screens' steps (end of reading of the main window, the week-set object's calendar, the split
//   courses of 6.0.3.x bases, the lists' sort, the quota reconciliation, the week-set refresh, the
//   automatic closing timer) are hooks of `TCrochetsApresLecture` handed in through the environment;
//   the steps that go through the business rules of the open base (families of the parts, partition
//   colours, occupancy rates) run only when the base read is the current one. The partition colours
//   never leave the session modified by themselves. Empty cursus contributions are removed through
//   `IServicesApresLecture::EnleverApportCursusVide`, whose default goes through the cursus services
//   of the base's own list. Bases below 7.0.99 have their old contribution tables converted instead.
//
// - **Doubled part links are removed from bases before 8.0.0 only** (version, sub-version and
//   release compared): an 8.0.x base (8.0.50 among them) keeps both directions of its links. Those
//   versions wrote one direction; repairing a later base would delete a link its user made.
//
// - **The visibility records follow the transactions.** They are not stored tables, so each
//   transaction of the base of rank 0 keeps a copy of them
//   (`TSupInfosTransactionSupplementaireClient`) and a rollback puts it back once the tables are
//   rolled back (a record whose article is gone is dropped). The copy costs one walk of the records
//   per transaction.
//
// - **The screens' side of opening and closing is the environment's**: the users' synchronisation
//   and the re-attachment of parent courses after a grid conversion at the end of loading, the
//   screens' preparation after opening and release before closing, the verifier's maker, the work
//   groups' colour sets and the processing parameters once the user's settings are read. The colour
//   sets of the boxes (skin data 1) and of the course sheet (skin data 3) go through the registered
//   skin manager unless the environment applies them.
//
// - **What the base object tells the screens of the single-workstation edition is the environment's
//   too**: the selection dialog's remembered choices and the menu's week-set object before a
//   reading, the automatic-save timer and the week-set panel's current week set after it, the menu
//   and the panel before a loaded base closes, the web-publication check after loading an older
//   base, the global data module told that no base is loaded when a loaded base is re-initialised,
//   the course sheet's diagnosis freed after closing. Each hook left empty is skipped, so a base
//   object made without screens (tests, tools) reads and closes alone.
//
// - **Obsolete external files are cleared only for a base of the program's own version** (version,
//   sub-version and release): the external-file service deletes, inside the folders of its own kinds
//   only and without following links, the files no row names. A converted base keeps every file
//   until it is saved in the new version. With the library option "netbase" on, the result of every
//   reading and writing (also the one an abandoned reading or a failed writing carries) is shown to
//   the developer, then the failure goes on.

#include "app/base/ActionsClientsGraphiques.h"

#include <functional>

namespace orv {

class TSupNetBaseUtilisateur;

class TActionsClientsVisibilite : public TActionsAffichageMuettes
{
public:
    // ANet: the base object whose tables are followed (none between bases: nothing is done).
    explicit TActionsClientsVisibilite(std::function<TSupNetBaseUtilisateur*()> ANet) : FNet(std::move(ANet)) {}

    void AjouterVisibilite(TypeElementVisibilite AGenre, uint32_t ANumero) override;
    void SupprimerVisibilite(TypeElementVisibilite AGenre, uint32_t ANumero) override;
    void RendreCalendrierVisible(uint32_t ACalendrier) override;
    void MettreAJourVisibiliteRelationRessources(uint32_t ARelation, bool AFiltrageDonneesActif) override;
    void MettreAJourVisualisableCours(uint32_t ACours) override;
    void MettreAJourDansDomaineCours(uint32_t ACours) override;

    bool FiltrageDonneesActif() override;
    uint32_t NumeroCalendrierCourant() override;
    void SetNumeroCalendrierCourant(uint32_t ACalendrier) override;

    // The label step run after each stored change of the base's customised words (nothing
    // until the program hands it).
    void DefinirAppliquerTraduction(std::function<void()> AAppliquer) { FAppliquerTraduction = std::move(AAppliquer); }
    void AppliquerModificationTraduction() override
    {
        if (FAppliquerTraduction)
            FAppliquerTraduction();
    }

private:
    std::function<TSupNetBaseUtilisateur*()> FNet;
    std::function<void()> FAppliquerTraduction;
};

} // namespace orv
