#pragma once
// TGestionBaseUtilisateurs: the users base of the application, kept in one file beside the
// executable ("Orvanel2011.profils"): it owns the base's two objects (made by the instantiator,
// rank 0), opens the file with the right locks or creates it, saves it when it is writable,
// serialises it into a stream for a client or reads it back from one, merges another users base
// into it and imports one from another file.
//
//   auto g = CreerPartage<TGestionBaseUtilisateurs>(instanciateur, utilisateurs::NomFichierUtilisateurs);
//   g->CreerObjets();
//   if (TStatut s = g->OuvrirOuCreerFichier(true); !s) ...   // s.Message() says why; nothing shown
//
// A file that another instance writes is opened read-only when the users base allows it; such a
// base is never written (EnregistrerSiModifiable answers that it was not saved).
// Threads: the user-interface thread only.
//
// - **User operations on courses** are opened and closed by the table (`NotifierDebutOperation`,
//   `NotifierFinOperation`) or the bracket object; a nested one leaves the outer one in force. The
//   users layer names the operation (`TOperationUtilisateur`); the stored course table stamps
//   courses from it and calls `NotifierChangementCoursIndirect` around changes of the tables that
//   belong to a course. The split: the conversion of old stamps (`TOperationUtilisateur::Convertir`)
//   stays in `data/utilisateurs`, below the stored courses that call it; opening an operation with
//   the connected user's copy and its label (`TOuvertureOperation::SetOperation`,
//   `IntituleOperation`) live in `users/base`, above the courses table they open it on.
//
// The curriculum and publication tables follow these decisions:
//
// - **The element of a subject of a cursus is found by its genre**: `NumeroElement` refers to the
//   table the base associates with the value of `GenreApport` (`TypeInfoGenreApport()`:
//   `ApportCursus` the cursus, `ApportModule` the modules); the timetable base declares that
//   association, tests declare it themselves (`domain/testing/CursusEssai.h`).
//
// - **The programme conversion map lives for one reading**: the reading of a base opens
//   `TConversionProgrammesPendantLecture` over the programme table, which creates
//   `LDictionnaireConversionProgrammme8040` and frees it when the reading ends, failed or not; the
//   old programme layouts fill it, the old programme–resource relations read it.
//
// - **A damaged colour never stops the publishing**: `THttpChaine::StringToTColor` answers the
//   default colour (`CouleurHttpParDefaut`, black, or the caller's) for an empty or non-hexadecimal
//   text and logs a non-empty one under "orv.publication", as every other reader of a value falls
//   back to its zero value.
//
// - **A path in the publication tree stops at its first failed step**: a missing node or a node with
//   a value ends the path with 0, and the getters under a path read nothing then, so a later step is
//   never looked up among the nodes of the root.
//
// - **The parent of a publication node is checked once the base completes its referencing**
//   (`CompleterReferencement`: `IdentPere`, by ident, in the same table, 0 for the root).
//
// The external files of a base lie beside it, in the folder named after the base file (one
// sub-folder per kind); the external files service sits with the table it serves, above the service
// base classes, because the table is a domain table. Decisions:
//
// - **Paths named by a base are confined.** Stored paths keep "\" as their separator and become "/"
//   only where they reach the file system, through `TXiFichierExterne::CheminPhysique`: a path that
//   is absolute, has a ".." part or a control character, passes through a symbolic link below the
//   base's root, or lands outside it is refused (reading, writing, renaming, deleting, restoring and
//   scanning alike). A relative path is cut from a full one only after its prefix is checked. Folder
//   names that come from translations and the names of print formats and attached documents are
//   plain file names or nothing; a document name given as a path keeps its last part.
//
// - **A change of a file is undone as a whole or refused.** Before the service changes, renames or
//   deletes a file, the file's content is staged in "_SysTransaction" under the row's ident (the
//   first content since the last save is kept); when a file that exists cannot be read, or its copy
//   cannot be written, the change is refused before anything moves. Abandoning the changes writes
//   the staged contents back; saving deletes them. A base that saves each change at once stages
//   nothing.
//
// - **Deleting a file deletes its row first**, in the operation's transaction: a row still in use
//   (an attached document, a template) keeps its file, and a file that cannot be deleted brings its
//   row back.
//
// - **The program serves the external files of every opened base.** The base instantiator gives the
//   table its configuration and adds the service after the base's other local services. A base with
//   no name of its own (not named yet, or named by its extension alone) has no root: its folder
//   would be the one the base lies in, so none of its paths is accepted. The cleaning of unlisted
//   files at opening (`SupprimerFichiersObsoletes`) walks only the folders of the kinds that ask for
//   it (none in this product), follows no link, and passes over the other kinds' folders and the
//   staging folder.
//
// - **References by the kind of person** (sent letters to teachers, students or parents) name
//   `TypeGenreIndividuMessage`, whose ordinal the rows keep in 32-bit integers: the timetable base
//   associates its values with the resources (teachers), students and parents tables.
//
// The general library's floors form one ordered chain: core below values (values use the
// serialisation registries), the controls above values, and the runtime floor (translation,
// application object, options) above the controls, whose message box without a panel the
// application installs at start-up (`DefinirProcBoiteSansPanneau`).
//
// The solver's foundations follow these decisions:
//
// - **Weighted weekly values keep their sign.** `TValeurPlaceCours::AjouterValeurs` adds coefficient
//   × value to the estimate for any non-zero coefficient, so that a negative coefficient (subject
//   repulsion, -10 by default) lowers the estimate of the places it concerns; `AjouterValeur` keeps
//   its rule (only a product of the coefficient's sign counts).
//
// - **Occupations are cut at the end of the week.** `TEvalRess` ignores an occupation that starts
//   past the last place of the week and cuts one that runs past it (a course or an unavailability
//   left beyond the grid after a change of grid or an import), so that its passes stay within its
//   table; `ValeurDeLaPlace` answers 0 for a place outside the week or a week outside 1..52.
//
// - **Sums of place values saturate** (`TMethodesMathematique::IncrementerSansDebordement`): in rows
//   of `TValeurPlaceCours`, in `TValPlaces`; `TEvalRess` computes in 32-bit ring arithmetic and
//   clamps (above 32767 to 32766, below -32767 to -32766).
//
// - **The week choice stops when nothing worth choosing is left**: `TValPlaces::TrouverMeilleurs`
//   answers the weeks taken so far when the weeks of value -32767 or more run out.
//
// - **Course diagnoses look resources up in the open base** (`DonnerBaseXiOVCourante`): a resource
//   number 0 is the resource table's current article, a relation number 0 the course relations
//   table's; a resource that is not in the base gets no diagnosis, nor do the totals.
//
// - **Place diagnoses release their blockers to their own allocator** on `Clear`, so that a
//   diagnosis reused place after place stops allocating once grown.
//
// Timetable base:
// **Application.** `TApplicationOVBase` (`data/utilisateurs`) registers the news manager under
// `IGestionInfosDynamiques` and gives it, at launch, the status stored by the last session; both
// come from the factory the news service installs (`DefinirFabriqueInfosDynamiques`); without it
// the application runs without news. Its `NotifierChangmentUtilisateurInfosDynamiques` is
// subscribed to the application's change event (`runtime/application/ChangementApplication.h`)
// between `Initialize` and `Finalize`, asks for the targets only when the news are active, and
// passes them on only when there is one at least. The registrations are made by the outermost
// initialisation only, and `Finalize` undoes them in reverse order before its parent's.
//
// **Reset phase.** `RemettreAZeroEtatProcessus()` (`timetable/base/RemiseAZeroEtatProcessus.h`, a
// phase of the module initialisers) puts the process-wide state back as the program starts with it:
// the list of bases (globals manager first, then its bases, its instantiator, the current rank),
// the current base, the former grid of a time-grid
// conversion, the stamping-suspension counter, the extension registry, the news service's factory,
// then the state the layers above registered from their module initialisers with
// `AjouterRemiseAZeroEtatProcessus` (the compacting lock, the caches of the rules and screens). No
// production file includes test support: the test fixture `test::TGlobalesBaseOVEssai`
// (`timetable/testing/GlobalesEssai.h`) calls the phase when the test starts and when it ends, and
// `timetable/testing/BaseOVEssai.h` gives the instantiator that the list asks for a `TBaseXiOV` of
// a rank.

#include "core/objet/ObjetInterfacable.h"
#include "data/base/CycleNetBase.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"

#include <QString>

#include <memory>

namespace orv {

struct IBinaryFormatter;
class INetBase;
class TBaseXi;
class TBaseXiUtilisateurs;
class TNetBaseUtilisateurs;
class TStream;
struct IInstanciateurBase;

enum class TypeEnregistrementUtilisateurs : uint8_t
{
    Enregistre,              // written
    LectureSeuleNonEnregistre, // opened read-only: nothing written
    Echec,                   // the write failed
};

struct IGestionBaseUtilisateurs : virtual IInterface
{
    ORV_INTERFACE("{E1D9C6B2-3F4A-4B5C-8D6E-7F8091A2B3C4}")
    virtual TBaseXiUtilisateurs* GetBaseXiUTI() = 0;
    virtual TNetBaseUtilisateurs* GetNetBaseUTI() = 0;
    virtual QString GetNomFichier() = 0;
    virtual void CreerObjets() = 0;
    virtual void LibererObjets() = 0;
    virtual void InstancierAutreBase(Possede<TBaseXi>& ABaseXi, Possede<INetBase>& ANetBase) = 0;
    // Opens the users file (created when missing), saved after with AAvecEcriture; the failure
    // carries the message that says why (the lock, the reading, the writing), which the caller
    // tells: nothing is shown here.
    virtual TStatut OuvrirOuCreerFichier(bool AAvecEcriture) = 0;
    virtual void SerialiserVersStream(TStream* AStream, bool APartielle) = 0;
    virtual void DeserialiserDepuisStream(TStream* AStream, bool ARemplacer) = 0;
    // Replaces the users file by that one, then opens the users file again; the failure says why
    // (the other file could not be read, the copy or the opening again failed), for the caller
    // to tell.
    virtual TStatut ImporterDepuis(const QString& ANomFichier) = 0;
    [[nodiscard]] virtual TypeEnregistrementUtilisateurs EnregistrerSiModifiable() = 0;
    virtual void FusionnerAvec(IBinaryFormatter* AFormatter) = 0;
    virtual TStream* GetStreamFichier() = 0;
};

class TGestionBaseUtilisateurs : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs
{
public:
    // ANomFichier: joined to the executable's folder (ADossier for the tests) when not empty.
    TGestionBaseUtilisateurs(const IPtr<IInstanciateurBase>& AInstanciateur, const QString& ANomFichier,
                             const QString& ADossier = QString());
    ~TGestionBaseUtilisateurs() override;
    ORV_INTERFACES(TObjetInterfacable, IGestionBaseUtilisateurs)

    TBaseXiUtilisateurs* GetBaseXiUTI() override { return FBaseXiUTI; }
    TNetBaseUtilisateurs* GetNetBaseUTI() override { return FNetBaseUTI; }
    QString GetNomFichier() override { return FNomFichier; }
    void CreerObjets() override;
    void LibererObjets() override;
    void InstancierAutreBase(Possede<TBaseXi>& ABaseXi, Possede<INetBase>& ANetBase) override;
    TStatut OuvrirOuCreerFichier(bool AAvecEcriture) override;
    void SerialiserVersStream(TStream* AStream, bool APartielle) override;
    void DeserialiserDepuisStream(TStream* AStream, bool ARemplacer) override;
    TStatut ImporterDepuis(const QString& ANomFichier) override;
    TypeEnregistrementUtilisateurs EnregistrerSiModifiable() override;
    void FusionnerAvec(IBinaryFormatter* AFormatter) override;
    TStream* GetStreamFichier() override;

    // Opens a users file in these modes; a failure says why.
    TStatut OuvrirFichierUtilisateurs(const QString& ANomFichier, const TypeStrategiesOuverture& AModes);

private:
    IPtr<IInstanciateurBase> FInstanciateur;
    QString FNomFichier;
    // The in-memory base outlives its database object.
    Possede<TBaseXi> FBaseXi;
    Possede<INetBase> FNetBase;
    TBaseXiUtilisateurs* FBaseXiUTI = nullptr;
    TNetBaseUtilisateurs* FNetBaseUTI = nullptr;
};

// The users base's locking outcome handler: once no mode is left, a failed lock raises
// EExceptionVerrouillageFichier saying why the first failed file could not be opened.
class TGestionnaireResultatVerrouillageFichierUTI : public TObjetInterfacable,
                                                    public virtual IGestionResultatVerrouillageFichier
{
public:
    ORV_INTERFACES(TObjetInterfacable, IGestionResultatVerrouillageFichier)
    void GestionEchecVerrouillage(TNetBase* ANetBase, TypeModeOuvertureFichier AMode,
                                  TypeModeOuvertureFichier AModeSuivant,
                                  const std::vector<TNetFichier*>& AFichiersEnEchec) override;
    void GestionReussiteVerrouillage(TNetBase*, TypeModeOuvertureFichier) override {}
};

} // namespace orv
