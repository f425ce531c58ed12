/*
 * Binds the File menu's commands to the program's actions and keeps the items' visibility and
 * enabled state in step with the session. The constructor fills the callbacks the caller left
 * empty, installs the handlers, registers the idle pass and refreshes the states once, in that
 * order. A chosen item goes through its handler to a callback of FContexte, which reaches the
 * file, archive, support or administration code. ActualiserEtats reads the state callbacks and
 * applies the result to both menus through the KItemsCommandes table.
 */
#include "app/demarrage/fenetre/CommandesMenusDemarrage.h"

#include "app/administration/ContexteAdministrationUtilisateurs.h"
#include "app/administration/FicheAdministrationUtilisateurs.h"
#include "app/archives/ModuleZip.h"
#include "app/assistance/ContexteAssistance.h"
#include "app/assistance/CourrierAssistanceClientServeurOV.h"
#include "app/fichiers/DialoguesFichiers.h"
#include "app/fichiers/FabriqueGestionnaireFichier.h"
#include "app/fichiers/FermetureBase.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "app/recherche/FicheRechercherBase.h"
#include "data/basexi/ListeNetBases.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "display/menus/EcrMenus.h"
#include "display/menus/SXReouvertureBases.h"
#include "display/menus/TableItemsMenus.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"
#include "users/ecrans/Login.h"
#include "users/parametres/EtatSession.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <map>

namespace orv {

namespace {

// The items standing for each command: in the menu without a base, then with one ("" when
// that menu has none).
struct TItemsCommande
{
    TypeItemMenuDemarrage Item;
    const char16_t* SansBase;
    const char16_t* AvecBase;
};

// Item and ActualiserEtats both walk this table, so a command without a row here is neither found
// nor refreshed. One command can carry different names: RechercherBase is "RechercherBase2" in the
// menu without a base and "RechercherBase" in the other.
const TItemsCommande KItemsCommandes[] = {
    {TypeItemMenuDemarrage::ChargerBase, u"ChargerBaseDebut", u"CmdChargerBase"},
    {TypeItemMenuDemarrage::RechercherBase, u"RechercherBase2", u"RechercherBase"},
    {TypeItemMenuDemarrage::Enregistrer, u"", u"CmdEnregistrer"},
    {TypeItemMenuDemarrage::FermerBase, u"", u"CmdFermerBase"},
    {TypeItemMenuDemarrage::RecupererBase, u"CmdRecupererBaseDebut", u"CmdRecupererBase"},
    {TypeItemMenuDemarrage::ArchiverBase, u"CmdArchiverCompacterBaseDebut", u"CmdArchiverCompacterBase"},
    {TypeItemMenuDemarrage::EnvoiBaseAssistance, u"CmdEnvoiBaseAssistanceDebut", u"CmdEnvoiBaseAssistance"},
    {TypeItemMenuDemarrage::AdministrationUtilisateurs, u"cmdAdminUtilisateursDebut", u"cmdAdminUtilisateurs"},
    {TypeItemMenuDemarrage::Quitter, u"QuitterDebut", u"CmdQuitter"},
};

// Answers false when no rights object is available, which hides the administration item. The
// current profile is asked again at each call, so a change of profile shows at the next refresh.
bool AdministrateurProgramme()
{
    const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
    return droits && droits->EstAdministrateurDuProfil(droits->NumeroProfilServeurCourant());
}

void ChargerBaseProgramme()
{
    QString nom;
    const auto& choisir = FabriqueGestionnaireFichier().EnvironnementFichiers().ChoisirFichier;
    // A missing chooser, a refused dialog and an empty name all end here without opening anything.
    if (choisir && choisir(FiltreBasesDialogue(), QString(), nom) && !nom.isEmpty())
        (void)TGestionnaireFichier::OuvrirBaseDansInterface(nom);
}

void EnregistrerBaseProgramme()
{
    // The loaded base is checked here too, because the command can also come from a quick button
    // and not just from the menu item.
    if (EstNetBaseChargee(0))
        (void)CreerGestionnaireFichier(QString(), NetBaseCourante())->EnregistrerLaBaseCourante();
}

void ArchiverBaseProgramme(bool ACompression)
{
    QString restauree;
    // A restored base is opened at once; an archive written leaves the open base as it was.
    if (TModuleZip::LancerZip(ACompression, restauree, &NetBaseCourante) && !ACompression && !restauree.isEmpty())
        (void)TGestionnaireFichier::OuvrirBaseDansInterface(restauree);
}

void EnvoyerBaseAssistanceProgramme(IMessagerieAssistance* AMessagerie)
{
    TContexteAssistance contexte;
    contexte.Messagerie = AMessagerie;
    // The function itself is handed over, not its result, so the file name is read when the
    // support step asks for it.
    contexte.FichierBase = &NetBaseCourante;
    (void)TCourrierAssistanceClientServeurOV::Lancer(contexte);
}

// Replaces just the empty callbacks, so what the caller supplies wins; the tests rely on this to
// put recorders in place of real commands. Quitter, Messagerie and MettreAJourFicheCreation are
// left as given and may stay empty, so their users test them first. The other callbacks can be
// called without a test afterwards.
void CompleterContexte(TContexteMenusDemarrage& AContexte)
{
    TContexteMenusDemarrage& c = AContexte;
    if (!c.Connecte)
        c.Connecte = [] { return EstConnecte(); };
    if (!c.ModeConsultation)
        c.ModeConsultation = [] { return ModeAcces() == ModeAccesConsultation; };
    if (!c.Administrateur)
        c.Administrateur = &AdministrateurProgramme;
    if (!c.BaseEnregistree)
        c.BaseEnregistree = [] { return EstNetBaseAssignee(0); };
    if (!c.BaseChargee)
        c.BaseChargee = [] { return EstNetBaseChargee(0); };
    if (!c.ChargerBase)
        c.ChargerBase = &ChargerBaseProgramme;
    if (!c.EnregistrerBase)
        c.EnregistrerBase = &EnregistrerBaseProgramme;
    if (!c.FermerBase)
        c.FermerBase = [] { (void)FermerBaseAvecConfirmation(true); };
    // The default takes a copy of BaseChargee, so it must come after that callback has been
    // filled; placed earlier, it could copy an empty function.
    if (!c.RechercherBase)
        c.RechercherBase = [chargee = c.BaseChargee] { TFicheRechercherBase::RechercherBase(chargee); };
    if (!c.ArchiverBase)
        c.ArchiverBase = &ArchiverBaseProgramme;
    if (!c.EnvoyerBaseAssistance)
        c.EnvoyerBaseAssistance = [messagerie = c.Messagerie] {
            // Messagerie is asked at each sending; without a provider, a null mail service is
            // passed on.
            EnvoyerBaseAssistanceProgramme(messagerie ? messagerie() : nullptr);
        };
    if (!c.OuvrirBase)
        c.OuvrirBase = [](const QString& AFichier) { (void)TGestionnaireFichier::OuvrirBaseDansInterface(AFichier); };
    if (!c.AdministrerUtilisateurs) {
        // When the administration leaves nobody connected, it closes this program's main
        // window, whatever other window is on screen.
        const auto quitter = c.Quitter;
        // The copy of Quitter is taken at this point, so a value given to the context later would
        // not reach the administration.
        c.AdministrerUtilisateurs = [quitter](bool ABaseOuverte) {
            // The base is looked up when the administration asks for it; the cast gives null when
            // the current base is not a TBaseXiOV.
            TContexteAdministrationUtilisateurs contexte = TContexteAdministrationUtilisateurs::Programme(
                [] { return dynamic_cast<TBaseXiOV*>(DonnerBaseXiCourante()); });
            contexte.UtilisateurConnecte = [] { return DonnerGestionUtilisateurConnecte(); };
            contexte.FermerFenetrePrincipale = [quitter] {
                if (quitter)
                    quitter();
            };
            (void)AfficherAdministrationUtilisateurs(ABaseOuverte, contexte);
        };
    }
}

} // namespace

TCommandesMenusDemarrage::TCommandesMenusDemarrage(TFicheMenus& AMenus, TContexteMenusDemarrage AContexte)
    : FMenus(AMenus), FContexte(std::move(AContexte))
{
    // This must precede the binding and the first refresh, as both the handlers and
    // ActualiserEtats call the completed callbacks without testing them.
    CompleterContexte(FContexte);
    Lier();
    // The full menu state is not written yet: the idle pass shows these items as it may.
    FMenus.PasseEtatMenus = [this] { ActualiserEtats(); };
    // Sets the items right at once, without waiting for the first idle pass.
    ActualiserEtats();
}

TCommandesMenusDemarrage::~TCommandesMenusDemarrage()
{
    // The pass captures this object, so the form must forget it before the object goes.
    FMenus.PasseEtatMenus = {};
}

void TCommandesMenusDemarrage::Lier()
{
    TContexteMenusDemarrage& c = FContexte;
    TFicheMenus& menus = FMenus;
    const auto lier = [&menus, &c](TypeCommandeMenu ACommande, std::function<void(QAction*)> AGestionnaire) {
        // With LaisserFichiersAuxMenus set, these four names are skipped and keep whatever handler
        // the form already has. The others are still bound: CmdFermerBaseClick, for instance, is
        // handled here in either case.
        static const TypeCommandeMenu laissees[] = {TypeCommandeMenu::CmdChargerBaseClick, TypeCommandeMenu::CmdEnregistrerClick,
                                                    TypeCommandeMenu::CmdArchiveBaseClick, TypeCommandeMenu::CmdQuitterClick};
        if (c.LaisserFichiersAuxMenus && std::ranges::find(laissees, ACommande) != std::end(laissees))
            return;
        menus.DefinirGestionnaire(ACommande, std::move(AGestionnaire));
    };
    lier(TypeCommandeMenu::CmdChargerBaseClick, [&menus, &c](QAction*) {
        // No menu-state pass under the file dialog, and the pass comes back whatever happens.
        menus.SuspendreInactivite();
        struct TReprise
        {
            TFicheMenus& Menus;
            ~TReprise() { Menus.ReprendreInactivite(); }
        } reprise{menus};
        c.ChargerBase();
    });
    lier(TypeCommandeMenu::RechercherBaseClick, [&c](QAction*) { c.RechercherBase(); });
    lier(TypeCommandeMenu::CmdEnregistrerClick, [&c](QAction*) { c.EnregistrerBase(); });
    lier(TypeCommandeMenu::CmdFermerBaseClick, [&c](QAction*) { c.FermerBase(); });
    // Tag 1: restore a compacted base; otherwise archive one.
    lier(TypeCommandeMenu::CmdArchiveBaseClick, [&c](QAction* A) { c.ArchiverBase(!(A && TagItem(*A) == 1)); });
    lier(TypeCommandeMenu::CmdEnvoiBaseAssistanceClick, [&c](QAction*) { c.EnvoyerBaseAssistance(); });
    // Both answers are needed: a base registered but not yet loaded gives false, and the
    // administration opens as if there were no base.
    lier(TypeCommandeMenu::cmdAdminUtilisateursClick, [&c](QAction*) { c.AdministrerUtilisateurs(c.BaseEnregistree() && c.BaseChargee()); });
    lier(TypeCommandeMenu::CmdQuitterClick, [&c](QAction*) {
        // No default exists for Quitter, so without one the command does nothing.
        if (c.Quitter)
            c.Quitter();
    });
    lier(TypeCommandeMenu::RechargerBaseNumeroClick, [&c](QAction* A) {
        // The file comes from the path attached to the item, not from its caption. A null action
        // or an item without a path opens nothing.
        if (const QString fichier = A ? TReouvertureBases::CheminItem(*A) : QString(); !fichier.isEmpty())
            c.OuvrirBase(fichier);
    });
}

// Finds the command's row, then asks the form for the name of the wanted menu. FermerBase has no
// name in the menu without a base, so Item(false, FermerBase) gives nullptr, and callers must test
// the result.
QAction* TCommandesMenusDemarrage::Item(bool AAvecBase, TypeItemMenuDemarrage AItem) const
{
    for (const TItemsCommande& i : KItemsCommandes)
        if (i.Item == AItem)
            return FMenus.Item(AAvecBase ? i.AvecBase : i.SansBase);
    return nullptr;
}

void TCommandesMenusDemarrage::ActualiserEtats()
{
    // The state is read once, before the loop, so one refresh judges all the items on the same
    // answers.
    const bool connecte = FContexte.Connecte();
    const bool consultation = FContexte.ModeConsultation();
    const bool administrateur = FContexte.Administrateur();
    const bool enregistree = FContexte.BaseEnregistree();
    // The loading is asked about just for a registered base, so chargee implies enregistree.
    const bool chargee = enregistree && FContexte.BaseChargee();
    for (const TItemsCommande& i : KItemsCommandes) {
        bool visible = true;
        // The starting rule is visible, and enabled when connected; the cases below change it
        // where a command needs more.
        bool actif = connecte;
        switch (i.Item) {
        case TypeItemMenuDemarrage::ChargerBase:
        case TypeItemMenuDemarrage::RechercherBase:
        case TypeItemMenuDemarrage::RecupererBase:
            break;
        case TypeItemMenuDemarrage::Enregistrer:
            visible = !consultation;
            // Saving needs a loaded base. In consultation mode visible is false, so the item is
            // hidden and disabled together.
            actif = connecte && visible && chargee;
            break;
        case TypeItemMenuDemarrage::FermerBase:
            // Closing asks for a registered base alone: one that is not loaded can be closed but
            // not saved.
            actif = connecte && enregistree;
            break;
        // A user who may only consult restores an archive but writes none.
        case TypeItemMenuDemarrage::ArchiverBase:
            actif = connecte && !consultation;
            break;
        case TypeItemMenuDemarrage::EnvoiBaseAssistance:
        case TypeItemMenuDemarrage::Quitter:
            // These two stay usable with nobody connected.
            actif = true;
            break;
        case TypeItemMenuDemarrage::AdministrationUtilisateurs:
            // Hidden as well as disabled unless the user is both connected and an administrator.
            visible = connecte && administrateur;
            actif = visible;
            break;
        }
        // Both menus are written at each refresh, so the one not on screen is already right when
        // it takes over. A menu lacking the item is passed over.
        for (bool avecBase : {false, true})
            if (QAction* action = Item(avecBase, i.Item)) {
                action->setVisible(visible);
                action->setEnabled(actif);
            }
    }
    // While the creation form is open, its week editor follows the sheet.
    if (FContexte.MettreAJourFicheCreation)
        FContexte.MettreAJourFicheCreation();
    // The recent bases follow the opening of a base.
    for (const char16_t* n : {u"RechargerBase", u"RechargerBaseDebut"})
        if (QAction* action = FMenus.Item(n))
            action->setEnabled(connecte);
}

} // namespace orv
