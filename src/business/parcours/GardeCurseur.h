#pragma once
// The scoped guard of current-article cursors: it saves the position of each cursor it is given
// and puts every one back when it goes out of scope, on every path (a return, an exception, a
// callback that stopped a walk). An operation that must leave a cursor where it found something
// says so with Conserver, which forgets that cursor's saved position instead of restoring it.
//
//   TGardeCurseur garde{base->XiRessource()->_Courant(), base->XiRelationCours()->_Courant()};
//   base->XiRessource()->_Courant()->Acceder(n);   // moved for the time of the scope
//
// Cursors are restored in the reverse order of their saving.
// Threads: the user-interface thread only.
//
// Business rules over a base:
// The rules of `business/parcours` and their neighbours read the base handed to them (`TBaseXiOV&`
// first) through the current-article cursors of its tables. Decisions:
//
// - **One cursor discipline.** An operation that moves a cursor for its own needs holds a
//   `TGardeCurseur` over it: the position is saved at once and restored on every path, a return, an
//   exception or a callback that stopped a walk; an operation that must leave a cursor on what it
//   found says so with `Conserver`. A cursor put back answers the result it had before the guard;
//   one kept answers the result of the operation's last move.
//
// - **Walks gather first, then call.** Every walk builds the list of articles it will visit before
//   the first call (that is how it "notes the next article"), so a callback may move any cursor; the
//   callback answers true to stop and the walk returns the last answer. Callbacks are
//   `TMethodeParcours` delegates; a plain procedure is adapted once by `ProcedureEnMethode`.
//
// - **Week loops walk the set bits** of the 64-bit week set (`OperationsDomaine.h`).
//
// - **The value containers' course walk** (`ParcourirCoursDesRessourcesDuTableau`) is served by
//   `TServicesParcoursCoursOV` (`business/parcours/ServicesParcoursCours.h`), an instance over the
//   base walked, registered by whoever walks it for the time of the walk. Its options:
//   `cParcoursCoursSansRegroupementMultiSalle`, `cParcoursCoursSansFiltre`.
//
// - **Multi-rooms**: the walks over one resource's relations take a course's run of relations with a
//   multi-room as one, its weeks the union; the walks over a course's resources visit the run once,
//   on its last relation.
//
// - **Related resources live here** (`RessourcesApparentees`,
//   `ParcourirRessourceEtRessourcesApparentees`) although the solver is their main user: the
//   resource rules call them, and the solver sits above. Each walk keeps its own visited set on the
//   stack (no process-wide stack is needed: a nested walk started by a callback has its own).
//
// - **What the users layer gives**: the displayed period and the display of all children come
//   through `IParametresUtilisateurCours` (`business/relations/InterfacesUtilisateur.h`); the server
//   profile, administrators and users' groups through `IDroitsBaseUtilisateurs` (see "Timetable
//   queries"); both registered in the extension registry; without them every week is displayed and
//   nobody administers the profile.
//
// - **Only a user owns a course**: the protection test compares the owner with a user's copy only,
//   as for rooms; a group whose copy number happens to equal the owner's is not the owner.
//
// - **Working days lost to holidays** start from the first holiday that ends on or after the first
//   day of the weeks asked, so a holiday under way counts for every week it covers.
//
// - **Process-wide state**: the compacting lock counter (`Compactage.h`), reset by the timetable
//   base's reset phase through `AjouterRemiseAZeroEtatProcessus`, which the relations module
//   initialiser calls.
//
// - **Service interfaces live with their tables when they name the domain's types**:
//   `IServiceFamille` (`domain/matieres/ServiceFamille.h`) and `IServiceCalendrier`
//   (`domain/referentiel/ServiceCalendrier.h`), with the GUIDs of the services; the operations
//   beyond those every implementation writes have a body raising `EServiceOperationAbsente`
//   (`data/acces/ServicesOV.h`), so a partial service (a test's) writes only what it serves.
//   `IServicePonderation` stays in `data/acces`.
//
// - **Process-wide state of the occupation figures** (user settings, the tables of students in
//   common, the weighting format and dialog, the week numbering of calendars) is a `TImmortel`
//   reset by the module initialisers' `AjouterRemiseAZeroEtatProcessus` registrations; the set of
//   resources to update, the family cumulations and the sort signal of
//   `DefinirSignalementTriRessources` are each base's own (`TEtatOccupationBase`, attached to the
//   base). The users layer copies the connected user's settings into `ParametresOccupation()`.
//   The peak of a room group is the room rules' own (`OccupationMaxSurPlaces`,
//   `OccupationMaxHorsPlaces` of `business/ressources`): every booking of the group or of one of
//   its rooms counts one room, as the group's yearly grid counts them; the places left out are a
//   `TypeOccupation` of the week's words (empty: none left out).
//
// - **Speed**: `bench/Relations_bench.cpp` lists the courses and the related resources of every
//   resource of generated bases of 10^4 and 10^5 relations.

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace orv {

class TGestionCourant_;

class TGardeCurseur
{
public:
    TGardeCurseur(std::initializer_list<TGestionCourant_*> ACurseurs);
    explicit TGardeCurseur(TGestionCourant_* ACurseur) : TGardeCurseur({ACurseur}) {}
    ~TGardeCurseur();
    TGardeCurseur(const TGardeCurseur&) = delete;
    TGardeCurseur& operator=(const TGardeCurseur&) = delete;

    // The cursor stays where the operation left it: its saved position is dropped, without
    // moving it, when the guard ends.
    void Conserver(TGestionCourant_* ACurseur);

private:
    struct TypeCurseurGarde
    {
        TGestionCourant_* Curseur = nullptr;
        bool Conserve = false;
        int32_t Resultat = 0; // the cursor's result when the guard took it
    };
    std::vector<TypeCurseurGarde> FCurseurs;
};

} // namespace orv
