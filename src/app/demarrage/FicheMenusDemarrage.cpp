/*
 * Builds two "Fichier" menus, one for when no base is open and one for when a base is, and routes
 * their items and the quick commands to functions held in a context. The constructor first fills
 * the context's empty functions with the program's own, then makes both menus once; they are
 * switched afterwards, not rebuilt. A triggered item goes through Executer, which calls the
 * matching context function. Visibility and enabling are worked out apart, in ActualiserEtats,
 * from the context's state functions, each time a menu is requested or opens.
 */
#include "app/demarrage/FicheMenusDemarrage.h"

#include "app/administration/ContexteAdministrationUtilisateurs.h"
#include "app/administration/FicheAdministrationUtilisateurs.h"
#include "app/archives/ModuleZip.h"
#include "app/assistance/ContexteAssistance.h"
#include "app/assistance/CourrierAssistanceClientServeurOV.h"
#include "app/demarrage/Messages.h"
#include "app/fichiers/DialoguesFichiers.h"
#include "app/fichiers/FabriqueGestionnaireFichier.h"
#include "app/fichiers/FermetureBase.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "app/recherche/FicheRechercherBase.h"
#include "data/basexi/ListeNetBases.h"
#include "display/controles/SXMainMenu.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"
#include "users/ecrans/Login.h"
#include "users/parametres/EtatSession.h"

#include <QAction>
#include <QMenu>

#include <map>

namespace orv {

namespace {

// Both menus' look: colours as the menu form gives them, sizes in pixels.
struct TApparenceMenusDemarrage
{
    QColor Fond = QColor(0xEC, 0xEC, 0xEC);
    QColor Selection = QColor(0x81, 0x81, 0x81);
    QColor FinDegrade = QColor(0xCB, 0xCB, 0xCB);
    int HauteurItem = 17;
    int HauteurSeparateur = 10;
    int LargeurBarre = 18;
    int RayonCourbure = 8;
    int TaillePolice = 9;
    int TaillePoliceTitre = 11;
};

// Gives one menu bar its whole look. Bar, border and checked colours repeat the background so that
// they do not stand out, while separators and the selected item share one darker grey.
void Habiller(TSXMainMenu& AMenu, const TApparenceMenusDemarrage& A = {})
{
    AMenu.MenuItemHeight = A.HauteurItem;
    AMenu.SeparatorHeight = A.HauteurSeparateur;
    AMenu.BarWidth = A.LargeurBarre;
    AMenu.BarColor = A.Fond;
    AMenu.Color = A.Fond;
    AMenu.SeparatorColor = A.Selection;
    AMenu.SelectedBorderColor = A.Selection;
    AMenu.SelectedColor = A.Selection;
    AMenu.SelectedFontColor = QColor(0xFF, 0xFF, 0xFF);
    AMenu.FontColor = QColor(0, 0, 0);
    AMenu.BorderColor = A.Fond;
    AMenu.CheckedColor = A.Fond;
    AMenu.FlatMenu = true;
    AMenu.FontName = QStringLiteral("Arial");
    AMenu.FontSize = A.TaillePolice;
    AMenu.RayonCourbure = A.RayonCourbure;
    AMenu.EndGradientColor = A.FinDegrade;
    QFont titre(QStringLiteral("Arial"));
    titre.setBold(true);
    titre.setPixelSize(A.TaillePoliceTitre);
    AMenu.FontMenuTitre = titre;
}

// An item's caption: its translation, else the French text.
struct TLibelleItem
{
    TypeItemMenuDemarrage Item;
    const char* Cle;
    const char* Texte;
};

// Each item of the File menu needs one entry here, since Libelle finds its caption by searching
// this table. The ampersand marks the keyboard access letter: "Re&chercher" answers to C, because
// R would not tell it apart from "Récupérer".
const TLibelleItem KLibelles[] = {
    {TypeItemMenuDemarrage::ChargerBase, "SupConst&ouvrir_une_base_...8", "&Ouvrir une base..."},
    {TypeItemMenuDemarrage::RechercherBase, "EcrMenusRechercherUneBase", "Re&chercher une base..."},
    {TypeItemMenuDemarrage::Enregistrer, "EcrMenusEnregistrer", "&Enregistrer"},
    {TypeItemMenuDemarrage::FermerBase, "SupFermerBase", "&Fermer la base"},
    {TypeItemMenuDemarrage::RecupererBase, "EcrMenusRecupererBaseCompactee", "Récupérer une base compactée..."},
    {TypeItemMenuDemarrage::ArchiverBase, "EcrMenusArchiverCompacterBase", "Archiver et compacter une base..."},
    {TypeItemMenuDemarrage::EnvoiBaseAssistance, "EcrMenusEnvoyerBaseAssistance", "Envoyer la base à l'assistance..."},
    {TypeItemMenuDemarrage::AdministrationUtilisateurs, "SupConstAdministration_des_utilisateurs3",
     "Administration des utilisateurs..."},
    {TypeItemMenuDemarrage::Quitter, "EcrMenusQuitter", "&Quitter"},
};

// The French text is decoded as UTF-8 because some captions carry accents. An item missing from
// the table gets an empty caption.
QString Libelle(TypeItemMenuDemarrage AItem)
{
    for (const TLibelleItem& l : KLibelles)
        if (l.Item == AItem)
            return demarrage::Texte(l.Cle, QString::fromUtf8(l.Texte));
    return {};
}

// Without a rights object the answer is no, which hides the user administration.
bool AdministrateurProgramme()
{
    const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
    return droits && droits->EstAdministrateurDuProfil(droits->NumeroProfilServeurCourant());
}

// Asks for a file, then opens it in the interface. Nothing happens when no file chooser is
// installed, when the choice is cancelled or when the name comes back empty.
void ChargerBaseProgramme()
{
    QString nom;
    const auto& choisir = FabriqueGestionnaireFichier().EnvironnementFichiers().ChoisirFichier;
    if (choisir && choisir(FiltreBasesDialogue(), QString(), nom) && !nom.isEmpty())
        (void)TGestionnaireFichier::OuvrirBaseDansInterface(nom);
}

// Does nothing unless base 0, the slot the state functions below also ask about, is loaded.
void EnregistrerBaseProgramme()
{
    if (EstNetBaseChargee(0))
        (void)CreerGestionnaireFichier(QString(), NetBaseCourante())->EnregistrerLaBaseCourante();
}

// Serves both directions: true archives a base, false restores one. Only a successful restoration
// that returns a name leads to opening a base.
void ArchiverBaseProgramme(bool ACompression)
{
    QString restauree;
    // A restored base is opened at once; an archive written leaves the open base as it was.
    if (TModuleZip::LancerZip(ACompression, restauree) && !ACompression && !restauree.isEmpty())
        (void)TGestionnaireFichier::OuvrirBaseDansInterface(restauree);
}

void EnvoyerBaseAssistanceProgramme()
{
    // The program has no mail sending of its own yet: the command says so to the user.
    (void)TCourrierAssistanceClientServeurOV::Lancer(TContexteAssistance{});
}

// Fills in only the functions the caller left empty, so a test or another host can replace them
// one by one. Afterwards every function but Quitter can be called without a check; Quitter has no
// default here and must be tested before each call.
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
    if (!c.RechercherBase)
        c.RechercherBase = [] { TFicheRechercherBase::RechercherBase(); };
    if (!c.ArchiverBase)
        c.ArchiverBase = &ArchiverBaseProgramme;
    if (!c.EnvoyerBaseAssistance)
        c.EnvoyerBaseAssistance = &EnvoyerBaseAssistanceProgramme;
    if (!c.AdministrerUtilisateurs) {
        // When the administration leaves nobody connected, it closes this program's main
        // window, whatever other window is on screen.
        const auto quitter = c.Quitter;
        // Quitter is captured by copy, so this function does not depend on where the context lives
        // or on its being moved. It also means that a Quitter assigned to the context later would
        // not be seen here.
        c.AdministrerUtilisateurs = [quitter](bool ABaseOuverte) {
            TContexteAdministrationUtilisateurs contexte = TContexteAdministrationUtilisateurs::Programme();
            contexte.FermerFenetrePrincipale = [quitter] {
                if (quitter)
                    quitter();
            };
            (void)AfficherAdministrationUtilisateurs(ABaseOuverte, contexte);
        };
    }
}

} // namespace

// One menu bar with its items by kind. The actions belong to the Qt menu inside the bar, so the
// pointers in Items are valid only as long as Barre lives.
struct TFicheMenusDemarrage::TMenu
{
    std::unique_ptr<TSXMainMenu> Barre;
    std::map<TypeItemMenuDemarrage, QAction*> Items;
};

// The context is completed before the menus exist, so no item can reach an empty function. The
// items capture this object and read FContexte when triggered.
TFicheMenusDemarrage::TFicheMenusDemarrage(TContexteMenusDemarrage AContexte) : FContexte(std::move(AContexte))
{
    CompleterContexte(FContexte);
    FMenuSansBase = CreerMenu(false);
    FMenuAvecBase = CreerMenu(true);
}

// Defined here and not in the header because destroying the unique_ptr members needs the full
// definition of TMenu.
TFicheMenusDemarrage::~TFicheMenusDemarrage() = default;

std::unique_ptr<TFicheMenusDemarrage::TMenu> TFicheMenusDemarrage::CreerMenu(bool AAvecBase)
{
    auto menu = std::make_unique<TMenu>();
    // Made without parent: the main window lays it in its menu slot when its state asks for it.
    menu->Barre = std::make_unique<TSXMainMenu>();
    menu->Barre->setObjectName(AAvecBase ? QStringLiteral("MenuCharge") : QStringLiteral("MenuDebut"));
    Habiller(*menu->Barre);
    QMenu* fichier = menu->Barre->addMenu(demarrage::Texte("EcrMenusFichier", QStringLiteral("&Fichier")));
    // This helper borrows the local menu by reference and is used only within this call. The
    // connected function outlives the call, so it captures just this object and the item's value.
    const auto ajouter = [this, &menu, fichier](TypeItemMenuDemarrage AItem) {
        QAction* action = fichier->addAction(Libelle(AItem));
        QObject::connect(action, &QAction::triggered, [this, AItem] { Executer(AItem); });
        menu->Items[AItem] = action;
    };
    ajouter(TypeItemMenuDemarrage::ChargerBase);
    ajouter(TypeItemMenuDemarrage::RechercherBase);
    // Only the menu with a base gets these two, so Item(false, Enregistrer) returns nullptr.
    if (AAvecBase) {
        ajouter(TypeItemMenuDemarrage::Enregistrer);
        ajouter(TypeItemMenuDemarrage::FermerBase);
    }
    fichier->addSeparator();
    ajouter(TypeItemMenuDemarrage::RecupererBase);
    ajouter(TypeItemMenuDemarrage::ArchiverBase);
    ajouter(TypeItemMenuDemarrage::EnvoiBaseAssistance);
    fichier->addSeparator();
    ajouter(TypeItemMenuDemarrage::AdministrationUtilisateurs);
    fichier->addSeparator();
    ajouter(TypeItemMenuDemarrage::Quitter);
    // The states are those of the moment the menu opens.
    QObject::connect(fichier, &QMenu::aboutToShow, [this] { ActualiserEtats(); });
    return menu;
}

// Refreshes the states before handing out the bar, so it is right even before its File menu is
// first opened. The bar stays owned by this object.
QMenuBar* TFicheMenusDemarrage::MenuPrincipal(bool AAvecBase)
{
    ActualiserEtats();
    return AAvecBase ? FMenuAvecBase->Barre.get() : FMenuSansBase->Barre.get();
}

QAction* TFicheMenusDemarrage::Item(bool AAvecBase, TypeItemMenuDemarrage AItem) const
{
    const TMenu& menu = AAvecBase ? *FMenuAvecBase : *FMenuSansBase;
    const auto it = menu.Items.find(AItem);
    return it == menu.Items.end() ? nullptr : it->second;
}

// Reads the program's state once, then applies it to both menus, so they cannot disagree. Each
// item starts visible and enabled when connected, and the switch changes only what differs from
// that.
void TFicheMenusDemarrage::ActualiserEtats()
{
    const bool connecte = FContexte.Connecte();
    const bool consultation = FContexte.ModeConsultation();
    const bool administrateur = FContexte.Administrateur();
    const bool enregistree = FContexte.BaseEnregistree();
    // Whether the base is loaded is asked only when one is registered, so chargee implies
    // enregistree.
    const bool chargee = enregistree && FContexte.BaseChargee();
    for (const TMenu* menu : {FMenuSansBase.get(), FMenuAvecBase.get()})
        for (const auto& [item, action] : menu->Items) {
            bool visible = true;
            bool actif = connecte;
            switch (item) {
            // These need only a connection. Restoring an archive therefore stays possible in
            // consultation mode.
            case TypeItemMenuDemarrage::ChargerBase:
            case TypeItemMenuDemarrage::RechercherBase:
            case TypeItemMenuDemarrage::RecupererBase:
                break;
            case TypeItemMenuDemarrage::Enregistrer:
                // Connected in consultation mode with a loaded base, visible is false and so actif
                // is false too: the item is hidden and cannot be triggered either.
                visible = !consultation;
                actif = connecte && visible && chargee;
                break;
            case TypeItemMenuDemarrage::FermerBase:
                // Being registered is enough here: a base that is registered but not loaded can be
                // closed, though not saved.
                actif = connecte && enregistree;
                break;
            // A user who may only consult restores an archive but writes none.
            case TypeItemMenuDemarrage::ArchiverBase:
                actif = connecte && !consultation;
                break;
            case TypeItemMenuDemarrage::EnvoiBaseAssistance:
            case TypeItemMenuDemarrage::Quitter:
                // Enabled even with nobody connected, so that the program can still be left and
                // the support service reached.
                actif = true;
                break;
            case TypeItemMenuDemarrage::AdministrationUtilisateurs:
                // Hidden, not merely greyed, for anyone who is not a connected administrator.
                visible = connecte && administrateur;
                actif = visible;
                break;
            }
            action->setVisible(visible);
            action->setEnabled(actif);
        }
}

// Among the quick buttons only saving is shown, whatever the state of the program, although
// ExecuterCommande below also accepts opening and searching.
bool TFicheMenusDemarrage::ItemVisible(TypeItemMenuRapide AItem)
{
    return AItem == TypeItemMenuRapide::Enregistrer;
}

// Runs an item's command without checking its state again: it relies on ActualiserEtats having
// disabled what is not allowed.
void TFicheMenusDemarrage::Executer(TypeItemMenuDemarrage AItem)
{
    switch (AItem) {
    case TypeItemMenuDemarrage::ChargerBase:
        FContexte.ChargerBase();
        break;
    case TypeItemMenuDemarrage::RechercherBase:
        FContexte.RechercherBase();
        break;
    case TypeItemMenuDemarrage::Enregistrer:
        FContexte.EnregistrerBase();
        break;
    case TypeItemMenuDemarrage::FermerBase:
        FContexte.FermerBase();
        break;
    case TypeItemMenuDemarrage::RecupererBase:
        FContexte.ArchiverBase(false);
        break;
    case TypeItemMenuDemarrage::ArchiverBase:
        FContexte.ArchiverBase(true);
        break;
    case TypeItemMenuDemarrage::EnvoiBaseAssistance:
        FContexte.EnvoyerBaseAssistance();
        break;
    case TypeItemMenuDemarrage::AdministrationUtilisateurs:
        // The same rule as chargee in ActualiserEtats, but read again now, since the base may have
        // changed since the menu was drawn.
        FContexte.AdministrerUtilisateurs(FContexte.BaseEnregistree() && FContexte.BaseChargee());
        break;
    case TypeItemMenuDemarrage::Quitter:
        if (FContexte.Quitter)
            FContexte.Quitter();
        break;
    }
}

void TFicheMenusDemarrage::ExecuterCommande(TypeCommandeRapide ACommande)
{
    switch (ACommande) {
    case TypeCommandeRapide::ChargerBase:
        FContexte.ChargerBase();
        break;
    case TypeCommandeRapide::RechercherBase:
        FContexte.RechercherBase();
        break;
    case TypeCommandeRapide::Enregistrer:
        FContexte.EnregistrerBase();
        break;
    // Quick commands with no counterpart in these menus are ignored silently.
    default:
        break;
    }
}

} // namespace orv
