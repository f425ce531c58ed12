#pragma once
// TEcranPrincipal: the frame of the graphical client. At the top the quick-command bar (nine
// picture buttons, the exclusive-mode panel and the work-group bar), under it the tab bar, then
// the client zone (a rounded skinned panel) in which the main engine composes the current
// display, with the week-set panel underneath. It creates the four work groups in the main
// engine, shows whether a base is loaded (no base: the home picture, no bars; a base: the bars
// and the user's current display), keeps the window and application titles, enables the quick
// buttons from the user's rights and the current display, records the user's current work
// group, tab and display, and asks before quitting.
//
//   TEcranPrincipalRiredivod ecran(environnement);
//   ecran.show();                        // installs the notifications of the global module
//   globales.FichierOzMCharge(true);     // the base-file manager, once a base is loaded
//
// One instance; EcranPrincipal() gives it to the screens that may not see it.
// Threads: the user-interface thread only.
//
// The main window's work groups and tabs:
// - The four work groups (`display/principal/groupes`) build their tabs, and the tabs
//   (`display/principal/onglets`) their displays, once, when the tree is built
//   (`RemplirArbrePrincipal`); later updates only change names, visibility, activity and the current
//   nodes. What decides visibility (the open base's switches, the connected user's functional
//   rights, booking-request management, the debug option of the old unavailability grid) is read
//   through `IMondeArbrePrincipal`, handed in by the window
//   (`groupes/MondeArbrePrincipalProgramme.h` reads the program's) and faked by the tests
//   (`onglets/MondeArbreFactice.h`); the tree keeps a reference to it.
//
// - Each tab class describes its displays in one table (key, picture, list, frame, texts, condition,
//   mail merge) in its own order; a key set only chooses among them. A tab opens on the set's first
//   key in ordinal order, "GRILLEOZMNG" coming before the keys beginning with "GRILLEI". An empty
//   key set builds a tab without displays that stays hidden, rather than failing.
//
// - Work groups, tabs and displays answer their activation query with `ActivationHorsSaisie`: while
//   an in-place input is open the click ends it as cancelled and nothing switches.
//
// - Frames and lists are named by class; none of the screens of the main tree is registered yet, so
//   every name but `TFicheAffichageNulle` gives the labelled placeholder of the registry
//   (`TCadreProvisoire`, which stands for a list as well as for a frame). The test
//   `TableAdresses.ClassesDeCadresEtDeListes` lists every name the tree uses.
//
// - The names of the work groups and tabs are translation keys; a key the language module does not
//   know (none is installed yet) gives the French name of `onglets/TextesNoeudsParDefaut.cpp`, so
//   that no bar is left without captions.
//
// - The main window itself (`display/principal`, `TEcranPrincipal`) fills the main engine's tree,
//   hands the engine its two bars, and lends the menu slot of its layout to one of the menu form's
//   two main menus (`IFicheMenus`, declared there and answered by the menu form of `display/menus`):
//   a lent menu bar goes back without parent when the window changes menus or goes, so the form
//   keeps owning it. The window makes the home picture's frame (`TFicheLogo`, its panel laid over
//   the client area while no base is loaded) and tells the display debug window of each of its
//   resizes (`SignalerRetaillageFichePrincipale`); its quick buttons' pictures are drawn by
//   `scripts/images-boutons-rapides`. Everything above the display floor (closing the base with its
//   save question, the course sheet, what the current display allows) is handed in through
//   `TEnvironnementEcranPrincipal`, whose empty entries read the program's state
//   (`CompleterEnvironnementEcranPrincipal`). The global data module (`TFicheGlobales`) holds the
//   two notifications the start-up fires when the base is loaded (`ApresChargement`) and after it is
//   closed (the opening and closing event of the bases), and the timers of the automatic save and of
//   the weekly lock, which wait in steps of at most an hour on their context's clock
//   (`TMinuterieEcheance`) and never fire in exclusive mode.
//
// - The menu form (`display/menus`, `TFicheMenus`, file `EcrMenus.h`) now gives the window its two
//   menus and the start-up binds its own commands onto it (`TCommandesMenusDemarrage` of
//   `app/demarrage`, in place of the former File menus). Both menus are built from one table
//   (`TableItemsMenus.cpp`, about 370 items: name, caption, key or resource string, shortcut, tag,
//   start state, command); an item's click runs the handler bound to its command. Commands are a
//   typed identifier, `TypeCommandeMenu` (`CommandeMenu.h`, one value per handler the menus, the
//   main window's quick buttons and the form's own parts call, named after it; `NomCommandeMenu`
//   gives the name for traces and messages): the table stays data, and each command is bound once,
//   by `DefinirGestionnaire(TypeCommandeMenu, …)`, by the object that holds what it works on
//   (`TCommandesMenusDemarrage`, `TProgrammeCommandesMenus` through `LierCommandesMenus`,
//   `TGestionMenus`, `TCommandesExtractionCours`, the grid link). A command nobody bound does
//   nothing (`CommandesNonLiees`); a second binding while one is bound is recorded
//   (`CommandesRedefinies`). The commands this version does not have are declared in one list
//   (`CommandesHorsVersion`) and bound by none: the program's test over the reference base
//   (`LiaisonsMenusBaseOuverte`) fails on a command that is neither bound nor declared, on a
//   declared one that is bound, and on one bound twice. An item with the command `Aucune` is a title
//   of the menu component. The idle pass is `TOrdonnanceurInactivite`, a zero-delay single shot
//   armed at start and re-armed by each input event, which runs the menu state (`PasseEtatMenus`)
//   once a burst of input is handled; the open dialog suspends it. A hidden item loses its Qt
//   shortcut, so the F5 of the menu of displays is a `QShortcut` on the base menu; the menu of
//   displays keeps addresses, not display objects. The captions are re-read when the language module
//   changes (the form registers as a language notifiable, and reads them again on the next turn of
//   the loop in case the dictionary switched after it). The recent-bases lists
//   (`SXReouvertureBases.h`) keep each path in the item's data, so the compaction of the stored list
//   never reads a caption back; every entry is checked for its file, on a network mount (read from
//   `/proc/self/mounts`) for at most `DelaiReseauMs`, after which it is shown unchecked.
//
// - The menu state (`display/menus/etat`) is that idle pass: `TPasseEtatMenus` gathers one record
//   (`TContexteEtatMenus`: base, access mode, rights, current address, list and selections, course
//   sheet counts, the grid callbacks' answers), computes every item of both menus as a pure function
//   of it (`CalculerEtatMenus`, one file per menu), and `TAppliqueurEtatMenus` writes only the
//   values that differ (a hidden `QAction` answers disabled, so the enabled state given last stands
//   for it). The pass then asks for the quick buttons, the week-set widget (`TObjetDomaineMenus`,
//   with its T1 mode and `TimerException`), the menu of displays when the tree changed, and writes
//   the window's position only when it moved. The start-up installs it (`TEtatMenusDemarrage`) over
//   the open base's course sheet.
//
// - The menu commands on base files, printing and publishing, extractions and selections, courses
//   and resources (`display/menus/commandes`) are free functions over the collaborators they are
//   handed (`TEnvironnementCommandesMenus`: the current display, lists and session, the message and
//   waiting boxes with the value dialogs, the base-file manager, the print catalogue, the
//   publishing, the extraction module, the course operations and the resource-list operations), so
//   each decision is tested against one spy (`CommandesMenusEssai.h`); `LierCommandesMenus` binds
//   them by name onto the menu form, the item's tag as argument. The program's answers
//   (`app/commandesmenus`, `TProgrammeCommandesMenus`, bound by the start-up after its own file
//   commands, whose open, save and quit it takes over) read the main engine, the lists' selections
//   and the session, call the base-file manager and the open base's course operations, and say in a
//   French message that a command is not available yet where its work is not in this version.
//
// - The commands of placement and lists, users and identifiers, mailing and booking requests, data
//   exchange and updates, verification and developer tools (`display/menus/gestion`) are small
//   classes per area (`TCommandesPlacement`, `TCommandesIdentifiants`, `TCommandesPublipostage`,
//   `TCommandesEchanges`, `TCommandesVerification`) over records of collaborators
//   (`TContexteGestionMenus`); `TGestionMenus` binds them to their commands, binds the six grid
//   commands and the four enabling hooks to the grid-frame set of the current display
//   (`TLiaisonGrilleMenus`, none answering false), and fills the lists' general context-menu items.
//   An empty collaborator makes its command say that it is not available on this system. The
//   program's collaborators are filled by `app/gestionmenus` (`TGestionMenusProgramme`, made by the
//   start-up after its own commands), which also keeps the course sheet across a base verification
//   (`TEnvironnementVerificationProgramme`). A refused automatic-export setting is shown and its
//   dialog comes back with what was entered.

#include "display/arbre/ChangementAffichageDiffere.h"
#include "display/principal/EnvironnementEcranPrincipal.h"
#include "display/principal/FicheMenus.h"
#include "platform/rtl/Possede.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QMenuBar;
class QVBoxLayout;

namespace orv {

class TMondeArbrePrincipalProgramme;
class TObjetDomainePrincipal;
class TFicheLogo;
class TParametresUtilisateur;
class TObjetAffichage;
class TSXAffichage;
class TSXControleCollectionAffichage;
class TSXControleOngletsEtAffichages;
class TSXFlatBoutonImage;
class TSXCustomPanelArrondi;
class TSXSkinObjetDomaine;
class TSXSkinPanel;
class TSXSkinPanelArrondi;
class TSXbsSkinButton;

class TEcranPrincipal : public QWidget
{
public:
    explicit TEcranPrincipal(TEnvironnementEcranPrincipal AEnvironnement = {}, QWidget* AParent = nullptr);
    ~TEcranPrincipal() override;

    // ---- operations used by the other screens
    void MettreAJourBoutonRapides();
    void MettreAJourHintBoutonRapides();
    void RafraichirCouleurs();
    void ActualiserListeCalendriers();
    void RendreLesParents();
    void MAJTitre();
    void FichierOzMCharge(bool AOnCharge);
    // Frees the frames of the current display (and forgets a switch still to come) before the
    // base they were made for closes, so that no screen outlives the world it was handed; the
    // display is built again over the next base once it is loaded.
    void LibererAffichage();
    void FichierOzMNomFichier();
    // The quick buttons laid out from OpenBtn's left edge by their visibility (the last step of
    // MettreAJourBoutonRapides).
    void DisposerBoutonsRapides();
    // The client zone and the week-set panel placed in PanelContainer.
    void RetaillerPanneauPrincipal();
    // FormCloseQuery: whether the window may close now (the questions asked on the way).
    bool PeutFermer();

    // The application title: the base file's name without its extension, else the version.
    const QString& TitreApplication() const { return FTitreApplication; }
    // Told once the window accepted to close (the application ends its loop).
    std::function<void()> SurFermetureAcceptee;

    // ---- controls
    QWidget* SpeedPanel() const { return FSpeedPanel; }
    QWidget* PnlCommandes() const { return FPnlCommandes; }
    TSXFlatBoutonImage* OpenBtn() const { return FOpenBtn; }
    TSXFlatBoutonImage* ReouvreBtn() const { return FReouvreBtn; }
    TSXFlatBoutonImage* CmdRechercherBase() const { return FCmdRechercherBase; }
    TSXFlatBoutonImage* SaveBtn() const { return FSaveBtn; }
    TSXFlatBoutonImage* PrintBtn() const { return FPrintBtn; }
    TSXFlatBoutonImage* MailBtn() const { return FMailBtn; }
    TSXFlatBoutonImage* BtnCourrier() const { return FBtnCourrier; }
    TSXFlatBoutonImage* BtnEtiquette() const { return FBtnEtiquette; }
    TSXFlatBoutonImage* BtnSMS() const { return FBtnSMS; }
    QWidget* PanelDonnees() const { return FPanelDonnees; }
    TSXCustomPanelArrondi* PanelModeExclusif() const { return FPanelModeExclusif; }
    TSXbsSkinButton* BtnModeFonctionnement() const { return FBtnModeFonctionnement; }
    TSXControleCollectionAffichage* ControleCollection() const { return FControleCollection; }
    TSXControleOngletsEtAffichages* ControleOnglets() const { return FControleOnglets; }
    TSXSkinPanel* PanelContainer() const { return FPanelContainer; }
    TSXSkinPanelArrondi* SkinPanelArrondi() const { return FSkinPanelArrondi; }
    TSXSkinObjetDomaine* ObjetDomaine() const { return FObjetDomaine; }
    // The week panel's rank table and layout, over ObjetDomaine; it lives as long as the window.
    TObjetDomainePrincipal& ObjetDomainePrincipal() const { return *FObjetDomainePrincipal; }
    // The home picture's frame, and the panel it lays over the client zone (shown while no
    // base is loaded).
    TFicheLogo* FicheLogo() const { return FFicheLogo.get(); }
    QWidget* Logo() const;
    // The main menu in the window's menu slot (one of the menu form's two), or none.
    QWidget* MenuCourant() const { return FMenuCourant; }
    IMoteurAffichage& Moteur() const { return *FMoteur; }

protected:
    void closeEvent(QCloseEvent* AEvenement) override;
    void showEvent(QShowEvent* AEvenement) override;
    void hideEvent(QHideEvent* AEvenement) override;
    void resizeEvent(QResizeEvent* AEvenement) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

private:
    void CreerControles();
    void CreerBoutonsRapides();
    void CreerObjetDomaine();
    void LierBoutons();
    void MettreAJourHintsCourrierSMS();
    void DefinirMenu(bool AAvecBase);
    // The user's settings of the base handed in; none without a base.
    TParametresUtilisateur* ParametresUtilisateur() const;
    QString AdresseAffichageUtilisateur() const;
    // The display at that address when accessible, else the first accessible one.
    void PermuterSurAffichageUtilisateur(const QString& AVoulue);
    void RafraichirCouleurs(const QString& AAdresseUtilisateur);
    void ControleCollectionQueryPageActivate(TObjetAffichage* AObjet, bool& AAutorise);
    void ControleCollectionPageActivate(TObjetAffichage* AObjet);
    void ControleOngletsAffichageActivate(TObjetAffichage* AObjet);
    void ChangerAffichage(TSXAffichage* AAffichage);
    void ReouvreBtnClick();
    void Executer(TypeCommandeRapide ACommande);
    bool AffichageCourantDansAbsences() const;

    TEnvironnementEcranPrincipal FEnvironnement;
    IPtr<IMoteurAffichage> FMoteur;
    Possede<TMondeArbrePrincipalProgramme> FMondeArbreProgramme;
    QString FTitreApplication;
    bool FBaseChargee = false;
    // The display the posted change will compose; the change is posted once.
    TChangementAffichageDiffere FChangementAffichage{this, [this](TSXAffichage* A) { ChangerAffichage(A); }};

    QVBoxLayout* FDisposition = nullptr;
    QPointer<QWidget> FMenuCourant;
    std::vector<QMetaObject::Connection> FConnexionsMenu;
    QWidget* FSpeedPanel = nullptr;
    QWidget* FPnlCommandes = nullptr;
    TSXFlatBoutonImage* FOpenBtn = nullptr;
    TSXFlatBoutonImage* FReouvreBtn = nullptr;
    TSXFlatBoutonImage* FCmdRechercherBase = nullptr;
    TSXFlatBoutonImage* FSaveBtn = nullptr;
    TSXFlatBoutonImage* FPrintBtn = nullptr;
    TSXFlatBoutonImage* FMailBtn = nullptr;
    TSXFlatBoutonImage* FBtnCourrier = nullptr;
    TSXFlatBoutonImage* FBtnEtiquette = nullptr;
    TSXFlatBoutonImage* FBtnSMS = nullptr;
    QWidget* FPanelDonnees = nullptr;
    TSXCustomPanelArrondi* FPanelModeExclusif = nullptr;
    TSXbsSkinButton* FBtnModeFonctionnement = nullptr;
    TSXControleCollectionAffichage* FControleCollection = nullptr;
    TSXControleOngletsEtAffichages* FControleOnglets = nullptr;
    TSXSkinPanel* FPanelContainer = nullptr;
    TSXSkinPanelArrondi* FSkinPanelArrondi = nullptr;
    TSXSkinObjetDomaine* FObjetDomaine = nullptr;
    Possede<TObjetDomainePrincipal> FObjetDomainePrincipal;
    // Never shown itself: its picture panel lies on PanelContainer.
    Possede<TFicheLogo> FFicheLogo;
};

// The main window of the program, nullptr while none exists.
TEcranPrincipal* EcranPrincipal();

} // namespace orv
