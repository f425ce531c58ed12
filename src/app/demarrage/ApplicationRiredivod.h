#pragma once
// TApplicationRiredivod: the application object of the single-workstation edition, the last link
// of the application chain (over TApplicationClientGraphique). Besides the inherited steps it
// makes what this edition is:
//
//   Initialize         the skinned controls and waiting boxes, the base instantiator of the
//                      edition, the skin manager, the hooks the lower layers wait for (solver
//                      environment, place evaluation, contextual menu, warnings journalled);
//   LancerApplication  the title, then in order the single-instance check, the screen check
//                      (1024 x 768 at least), the update check (not with "TestsAutomatiques"),
//                      the news request, the users file, the connected user, the main window, the
//                      login hooks, the single-workstation profile, the login, and the base named
//                      as first parameter (not with "TestsAutomatiques");
//   Finalize           everything undone, tolerating what was never made (a failed start-up
//                      runs it too).
//
// It is the factory of the base-file managers (CreerGestionnaireFichier over the virtual
// InstancierGestionnaireFichier). Its collaborators are handed in (TEnvironnementDemarrage).
//
//   (void)TApplicationSarvex::Enregistrer(Creer<TApplicationRiredivod>(TEnvironnementDemarrage{}));
//   return DonnerApplicationSarvex()->Execute();
//
// The program and its base files:
// `apps/orvanel/main.cpp` starts Qt, runs `InitialiserModule_app_demarrage` (every library below
// the application object, in dependency order) and `TApplicationRiredivod::Execute`. The `app/`
// floor sits above `display/`, since the start-up builds the main window with its composition.
//
// - **Collaborators are handed in.** The application object takes a `TEnvironnementDemarrage`
//   (screen size, update check, language, folder of the users file, the base objects' and the file
//   manager's collaborators); tests give their own and drive the real object offscreen. The
//   application object is the factory of the base-file managers (`IFabriqueGestionnaireFichier`,
//   `CreerGestionnaireFichier` over the virtual `InstancierGestionnaireFichier`); the managers'
//   class methods find it through the registered application, else a default factory with an empty
//   environment.
//
// - **The course sheets and the processing weeks** are made by `TFichesCoursDemarrage`: it registers
//   the factory of the sheets of the loaded base before the inherited steps ask for it, chains
//   itself onto the base environment's hooks to open the processing weeks once the user's settings
//   are read and close them before the base closes, and meanwhile puts in front of the solver's
//   environment one that answers the processing weeks.
//
// - **Every start-up failure ends through `Finalize` with a failure code**, the update installer's
//   start included; `Finalize` tolerates what was never made, closes each loaded base before the
//   list of bases frees it (so that whoever follows openings and closings lets it go), then the
//   users base, and withdraws every registration and hook it installed, so the program can run again
//   in one process.
//
// - **Opening a base makes its services**: `TInstanciateurBaseRiredivod::SurOuvertureBase` builds
//   the list of local services from the rows of `LignesServicesLocauxOV`, then binds the course-side
//   services' proxies to the base's tables.
//
// - **The user's colours** (`app/demarrage/CouleursUtilisateurDemarrage`): the instantiator hands
//   every base object the program's sources of default colour choices (the colour sets of skin data
//   1 and 3, one entry per work group of the main display engine; they keep nothing and read the
//   registered skin manager and engine at each call), and chains itself onto the base environment's
//   hook after the settings are read, so that the work groups take the window colour set and the set
//   each one's entry names.
//
// - **The selection dialog** is the program's: its state (`TEtatSelection`: rows, per-kind options,
//   open rubrics) is made with the first steps of `Initialize`, the dialog over it once the language
//   is loaded, before the screen families, and both are handed to whoever opens the dialog (the
//   pickers, the program's worlds and menu commands, the course sheets' resource choice); the
//   dialog goes after the families, the state with the last steps. Its choices are reset before
//   each base read (`ReinitialiserOptionsSelection` of `rules/selection`, chained by
//   `TFichesCoursDemarrage` onto the base environment's hook).
//
// - **Backups and saves.** A backup that cannot be made before a save is written to the event
//   journal and the save goes on (the base file itself is replaced only once complete). Answering
//   yes to saving before a close, a failed save stops the close: the base stays open with its
//   changes. The manager never changes the process's current folder; names are made whole first. A
//   new base over an existing file moves the former files to the "_ancien" name first, so the new
//   base is never written over the former bytes.
//
// - **No visible screen, no waiting box.** On the offscreen and minimal platforms the program's
//   messages go to its log with their default answer (a second start then ends at once with its
//   message on the terminal).
//
// - **Cost.** `bench/GestionnaireFichier_bench.cpp`: opening, saving with backup and a plain copy on
//   bases of 2,000 and 20,000 courses (figures in its header).
//
// - **The search for base files** (`app/recherche`) walks the folders level by level with its own
//   walker (`TParcoursRecherche`, which never walks into a link to a folder, so a link to an
//   ancestor cannot make it endless) and keeps the results in a private in-memory table with a
//   sorted index per column (`TXiLigne`); its screen reaches the base-file manager, the folder
//   dialog and the deletion through `TContexteRechercheBase`, which tests fill with fakes. A deleted
//   file leaves the list and the table; a deletion that fails is told.
//
// Timetables as iCalendar files:
// `app/demarrage` registers it with the automatic exports (`ExportateurCalendriersIcal.h`). Tests
// read every calendar back with libical (`ValidationIcalEssai.h`) and compare two teachers' files
// with `testdata/` (`ORV_REFERENCES=ecrire` writes them). What repeats from week to week is
// computed once an export: a course's texts for one set of its relations in force, the UTC text of
// each local time, the calendar's key and stamp.

#include "app/demarrage/EnvironnementDemarrage.h"
#include "app/fichiers/FabriqueGestionnaireFichier.h"
#include "data/utilisateurs/ApplicationClientGraphique.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace orv {

class TActionsClientsVisibilite;
class TControlesProduit;
class TEcranPrincipalRiredivod;
class TObjetDomainePrincipal;
class TEnregistrementsBaseUtilisateurs;
class TEnvironnementSolveurApplication;
class TExportsAutomatiques;
class TFicheGlobales;
class TCommandesMenusDemarrage;
class TProgrammeCommandesMenus;
class TEtatMenusDemarrage;
class TCommandesExtractionCours;
class TFicheMenus;
class TGestionMenusProgramme;
class TFichesCoursDemarrage;
class TGlobalesGraphiquesDemarrage;
class TOperationsCoursDemarrage;
class TChoixRubriquesDemarrage;
class TContexteFicheDemarrage;
class TContexteFicheProgramme;
class TContexteOperationsCoursProgramme;
class TBaseXi;
class TBaseXiOV;
enum class TypeOperationOuverture : uint8_t;
class TRenvoiAvertissementsJournal;
class TSingletonMenuContextuelOV;
struct IGestionBaseUtilisateurs;
struct TEtatAppels;
class TMondeCoursManquesDeBase;
class TEcransMessagerie;
class TFamillesProgramme;
class TCalendriersFenetrePrincipale;
class TFicheSelection;
struct TEtatSelection;
template <class TMonde>
class TMondeDeBase;
class IMondeListesEtudiants;
class TModeleOccupation;
struct TContexteFamillesProgramme;

class TApplicationRiredivod : public TApplicationClientGraphique, public IFabriqueGestionnaireFichier
{
public:
    explicit TApplicationRiredivod(TEnvironnementDemarrage AEnvironnement = {});
    ~TApplicationRiredivod() override;
    QString NomClasse() const override { return QStringLiteral("TApplicationRiredivod"); }

    void Initialize() override;
    void LancerApplication() override;
    void Finalize() override;

    QString GetNomCommercial() override;
    IPtr<IInformationApplicationOV> CreerInformationApplicationOV() override;
    bool ChangeModeExclusif(bool AOn, TypeActionExclusive AAction, bool AMessageAvecNecessite,
                            const QString& AChaineCommande, bool AbSilencieux) override;
    bool IsModeExclusifInfo(TypeInfoModeExclusif AInfo) override;

    // IFabriqueGestionnaireFichier
    IPtr<IGestionnaireFichier> CreerGestionnaireFichier(const QString& ANomFichier, TNetBase* ANetBase) override;
    const TEnvironnementFichiers& EnvironnementFichiers() override { return FEnvironnement.Fichiers; }

    TEcranPrincipalRiredivod* EcranPrincipal() const { return FEcranPrincipal.get(); }
    TFicheMenus* FicheMenus() const { return FFicheMenus.get(); }
    // The program's context of the course operations (made with the application object) and the
    // course sheet's collaborators of the open base (null between bases), as the menu commands
    // and the screens' worlds are handed them.
    TContexteOperationsCoursProgramme* OperationsCours() const;
    TContexteFicheProgramme* ContexteFiche() const;
    // The base the screen families were opened over (null between bases), and where the
    // program's menus and worlds read it at each call.
    TBaseXiOV* BaseOuverte() const;
    std::function<TBaseXiOV*()> SourceBaseOuverte() const
    {
        return [this] { return BaseOuverte(); };
    }
    // The main window's week panel object (null while there is no main window), and where what
    // is made before the window reads it at each call.
    TObjetDomainePrincipal* ObjetDomainePrincipal() const;
    std::function<TObjetDomainePrincipal*()> SourceObjetDomainePrincipal() const
    {
        return [this] { return ObjetDomainePrincipal(); };
    }
    // The program's selection dialog (none before Initialize made it and after Finalize freed it).
    TFicheSelection* DialogueSelection() const { return FFicheSelection.get(); }
    // The student and absence lists' world of the open base (none between bases).
    IMondeListesEtudiants* MondeListesEtudiants() const;
    // The occupancy model of the open base, owned by its occupancy world (none between bases
    // and before the user's settings are read).
    TModeleOccupation* ModeleOccupation() const;
    // What the calls' displays keep from one base to the next (the call sheet's date).
    TEtatAppels* EtatAppels() const;
    TMondeDeBase<TMondeCoursManquesDeBase>* EcransCoursManques() const;
    // The mail sending and its settings dialog.
    TEcransMessagerie* EcransMessagerie() const;
    const TEnvironnementDemarrage& Environnement() const { return FEnvironnement; }
    // The program's print catalogue, made by Initialize (CreerCatalogue of the environment) and
    // freed by Finalize; null outside that span or when the environment makes none.
    IPtr<IDefinitionImpressionOV> Catalogue() const;
    // Where the libraries of the automatic exports register theirs (none when the environment
    // handed in its own).
    TExportsAutomatiques* ExportsAutomatiques() const { return FExportsAutomatiques.get(); }

protected:
    virtual IPtr<IGestionnaireFichier> InstancierGestionnaireFichier(const QString& ANomFichier, TNetBase* ANetBase);
    virtual void CreerFichesPrincipales();
    virtual void LibererFichesPrincipales();

private:
    void VerifierEcran();
    void OuvrirFichierUtilisateurs();
    void InstallerCrochetsConnexion();
    void Connecter();
    void CompleterEnvironnement();

    TEnvironnementDemarrage FEnvironnement;
    Possede<TExportsAutomatiques> FExportsAutomatiques;
    // Keeps the user's visibility records in step with the articles created and deleted.
    Possede<TActionsClientsVisibilite> FActionsClients;
    Possede<TControlesProduit> FControles;
    Possede<TEnvironnementSolveurApplication> FEnvironnementSolveur;
    Possede<TFichesCoursDemarrage> FFichesCours;
    Possede<TGlobalesGraphiquesDemarrage> FGlobalesGraphiques;
    Possede<TOperationsCoursDemarrage> FOperationsCours;
    // The selection dialog's state, from the first steps of Initialize to the last of Finalize
    // (the course sheets' hooks and the resource choice read it), and the dialog over it, made
    // before the screen families and freed after them.
    Possede<TEtatSelection> FEtatSelection;
    Possede<TFicheSelection> FFicheSelection;
    Possede<TChoixRubriquesDemarrage> FChoixRubriques;
    Possede<TContexteFicheDemarrage> FContexteFiche;
    Possede<TSingletonMenuContextuelOV> FMenuContextuel;
    Possede<TRenvoiAvertissementsJournal> FRenvoiAvertissements;
    // Made before the base instantiator and the families, whose worlds are handed it, and freed
    // after them.
    IPtr<IDefinitionImpressionOV> FCatalogue;
    // The screen families, made by walking the rows of their table (app/famillesprogramme), opened
    // over each base in their order and closed in the reverse order, with their print dialogs and
    // the worlds other parts of the program read.
    Possede<TFamillesProgramme> FFamilles;
    TContexteFamillesProgramme ContexteFamilles();
    void InstallerFabriquePublipostage(bool AInstaller);
    void SignalerFamille(const QString& AFamille, const QString& ARaison);
    // The main window's week panel bound to the user's calendars while a base is shown.
    Possede<TCalendriersFenetrePrincipale> FCalendriers;
    // The base the worlds above were made for (null between bases): they go, after the displays
    // and before the base, when it closes.
    TBaseXi* FBaseMondes = nullptr;
    // The menus and the global module outlive the window, which lends the one and follows the other.
    Possede<TFicheMenus> FFicheMenus;
    Possede<TCommandesMenusDemarrage> FCommandesMenus;
    // The commands on bases, printing, extractions, courses and resources (bound after the
    // start-up's, whose open, save and quit they take over).
    Possede<TProgrammeCommandesMenus> FCommandesMenusProgramme;
    // The menu-state pass, in place of the start-up's interim one.
    Possede<TEtatMenusDemarrage> FEtatMenus;
    // The commands of placement, identifiers, mailing, exchanges and verification.
    Possede<TGestionMenusProgramme> FGestionMenus;
    Possede<TCommandesExtractionCours> FCommandesExtraction;
    Possede<TFicheGlobales> FFicheGlobales;
    Possede<TEcranPrincipalRiredivod> FEcranPrincipal;
    bool FBaseAffichee = false;
    void SurOuvertureFermetureBase(TBaseXi* ABase, TypeOperationOuverture AOperation);
    void SurBaseChargee();
    Possede<TEnregistrementsBaseUtilisateurs> FEnregistrementsUtilisateurs;
    IPtr<IGestionBaseUtilisateurs> FGestionBaseUtilisateurs;
    bool FModeExclusif = false;
};

} // namespace orv
