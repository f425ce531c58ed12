/*
 * Builds the program's main window and switches it between two states, no base and base loaded.
 * FichierOzMCharge makes that switch, called by the constructor and then by the global module
 * through a handler installed when the window is shown. User actions come in through the quick
 * buttons, passed on to the menu form, and through the two bars, which lead to the engine. The
 * user's group, tab and display are written to his settings as he moves, then read back as one
 * address to restore his place. Menus, engine and global module are shared with the outside, so
 * the destructor detaches the window from each.
 */
#include "display/principal/EcranPrincipal.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "controls/formes/SXPanelArrondi.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/mobilier/SXSkinPanel.h"
#include "controls/mobilier/SXSkinPanelArrondi.h"
#include "controls/skin/GestionSkin.h"
#include "controls/skin/SXbsSkinData.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/arbre/ArbreAffichage.h"
#include "display/arbre/SXArbreAffichage.h"
#include "display/barres/SXControleOngletsEtAffichages.h"
#include "display/composition/CompositionAffichage.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/controles/FicheDebugAffichage.h"
#include "display/controles/FicheLogo.h"
#include "display/principal/FicheGlobales.h"
#include "display/principal/FicheMenus.h"
#include "display/principal/Messages.h"
#include "display/principal/groupes/ArbrePrincipal.h"
#include "display/principal/groupes/MondeArbrePrincipalProgramme.h"
#include "platform/rtl/Possede.h"
#include "presentation/panneaux/ObjetDomainePrincipal.h"
#include "runtime/application/ChangementApplication.h"
#include "runtime/traduction/Dictionnaire.h"
#include "users/parametres/AffichageListeParDefaut.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHideEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QVBoxLayout>

#include <memory>
#include <utility>

namespace orv {

namespace {

// The latest window constructed, not owned. A second window takes the place over, and the
// destructor clears it only if it still points to itself.
TEcranPrincipal* GEcranPrincipal = nullptr;

// A control of the window, owned by its Qt parent from then on.
template <class T, class P>
T* EnfantEcran(P* AParent)
{
    // Ownership passes to AParent, which must not be null or nothing would delete the control.
    return FairePossede<T>(AParent).release();
}

// The bar's colour, 15527148 as 0x00BBGGRR.
const QColor KCouleurSpeedPanel(0xEC, 0xEC, 0xEC);
constexpr int KHauteurSpeedPanel = 25;
constexpr int KLargeurCommandes = 242;
constexpr int KHauteurOngletsAvecBase = 40;
// Between a visible quick button and the next one; from OpenBtn to CmdRechercherBase.
constexpr int KPasBoutons = 28;
// Wider than the usual step because the reopen button sits in between: with the open button at 4,
// reopen covers 29 to 43 and search starts at 48.
constexpr int KPasRecherche = 44;

// The low byte is red and the third is blue: 0x80FFFF gives red 255, green 255, blue 128, and
// 9013641, which is 0x898989, gives a grey of 137.
QColor CouleurDepuisBGR(int32_t ACouleur)
{
    return QColor(ACouleur & 0xFF, (ACouleur >> 8) & 0xFF, (ACouleur >> 16) & 0xFF);
}

// Setting the palette is not enough: a child widget does not paint its background unless
// autoFillBackground is on.
void Colorer(QWidget* AWidget, const QColor& ACouleur)
{
    QPalette p = AWidget->palette();
    p.setColor(QPalette::Window, ACouleur);
    AWidget->setPalette(p);
    AWidget->setAutoFillBackground(true);
}

TSXFlatBoutonImage* CreerBouton(QWidget* AParent, const char* ANom, const char* AImage, int ALargeur)
{
    auto* bouton = EnfantEcran<TSXFlatBoutonImage>(AParent);
    bouton->setObjectName(QString::fromLatin1(ANom));
    // Magenta is the picture's transparent colour, where red and blue are full and green is zero.
    bouton->SetTransparentColor(0x00FF00FF);
    bouton->AffecterGlyphDepuisRessourcePng(QString::fromLatin1(AImage));
    // The size stays the bar's whatever the picture gives.
    bouton->setFixedSize(ALargeur, KHauteurSpeedPanel);
    return bouton;
}

void Activer(QWidget* AWidget, bool AActif)
{
    AWidget->setEnabled(AActif);
}

} // namespace

// Null before a window is constructed and after the registered one is destroyed.
TEcranPrincipal* EcranPrincipal()
{
    return GEcranPrincipal;
}

// Builds the window in the state without a base. The order matters: the environment is completed
// first, the controls exist before anything dresses them, the work groups are in the engine before
// it receives the bars, and the switch to the empty state comes last because it touches nearly all
// of these.
TEcranPrincipal::TEcranPrincipal(TEnvironnementEcranPrincipal AEnvironnement, QWidget* AParent)
    : QWidget(AParent), FEnvironnement(std::move(AEnvironnement)),
      FObjetDomainePrincipal(FairePossede<TObjetDomainePrincipal>())
{
    CompleterEnvironnementEcranPrincipal(FEnvironnement);
    // Read after the completion above, so that an engine supplied there is the one kept.
    FMoteur = FEnvironnement.Moteur;
    // A tree world handed in stays the caller's; otherwise the window makes and owns one, and the
    // environment merely points to it.
    if (!FEnvironnement.MondeArbre) {
        FMondeArbreProgramme = FairePossede<TMondeArbrePrincipalProgramme>(FEnvironnement.Base);
        FEnvironnement.MondeArbre = FMondeArbreProgramme.get();
    }
    setObjectName(QStringLiteral("EcranPrincipal"));
    // The smallest screen the program accepts, until the saved placement is restored.
    resize(1024, 768);
    // From here EcranPrincipal() answers this window, although its controls are still to be
    // created.
    GEcranPrincipal = this;

    // The container created here is the parent of the domain panel created next, and the hints
    // need the buttons.
    CreerControles();
    CreerObjetDomaine();
    MettreAJourHintBoutonRapides();
    if (auto* texte = FPanelModeExclusif->findChild<QLabel*>())
        texte->setText(Txt_(u"EcrMenusPanelMode"));

    // The four work groups in the main engine, then the bars handed to it.
    if (FMoteur && FMoteur->GetGroupesDeTravail())
        RemplirArbrePrincipal(*FMoteur->GetGroupesDeTravail(), *FEnvironnement.MondeArbre);
    if (FMoteur) {
        // Handed over once the groups are filled, so the bars never receive an empty tree from a
        // filled engine.
        FMoteur->SetControles(FControleOnglets, FControleCollection);
        // The separator positions belong to the connected user's settings of the open base.
        if (auto* composition = dynamic_cast<TCompositionAffichage*>(FMoteur->GetCompositionAffichage()))
            composition->SetPositionsSeparateur([this]() -> TProprietes* {
                // Looked up at each request rather than captured, because the settings object
                // changes with the base. Without one there are no stored positions.
                TParametresUtilisateur* parametres = ParametresUtilisateur();
                return parametres ? &parametres->ListeSplits : nullptr;
            });
    }
    if (IPtr<IGestionSkin> skin = DonnerExtension<IGestionSkin>())
        if (TSXbsSkinData* donnees = skin->GetSkinData(2)) {
            // Both controls take the same skin data, number 2; without a skin manager they keep
            // their own look.
            FBtnModeFonctionnement->SetSkinData(donnees);
            FObjetDomaine->SXSkinInformations().SetSXSkinData(donnees);
        }
    Colorer(FObjetDomaine, CouleurDepuisBGR(9013641));
    // The titles follow the connection and the access mode.
    DonnerEvenementChangementApplication().Add(TParameterlessEvent::De<&TEcranPrincipal::MAJTitre>(this));
    // Called once by hand, since the subscription above only reacts to later changes.
    MAJTitre();
    FObjetDomainePrincipal->InitialiserObjetDomaine(nullptr, false, true, false, 0xFFFFFF, true);
    // No base yet: the home picture, no bars.
    FichierOzMCharge(false);
}

// Undoes each link that outlives the window: the application event, the lent menu bar, the
// engine's bars and display, and the handlers on the global module. All of this happens while the
// child widgets still exist, as Qt deletes them after this body.
TEcranPrincipal::~TEcranPrincipal()
{
    DonnerEvenementChangementApplication().Remove(TParameterlessEvent::De<&TEcranPrincipal::MAJTitre>(this));
    // The menu bar belongs to the menu form but is at this point a child of the window; left
    // there, Qt would delete it with the other children.
    if (FMenuCourant) {
        FDisposition->setMenuBar(nullptr);
        FMenuCourant->hide();
        FMenuCourant->setParent(nullptr);
    }
    if (FMoteur) {
        // The frames of the current display belong to the client zone that goes with the window.
        FMoteur->ChangerAffichage(nullptr, nullptr);
        // The engine may live on, so it must not keep pointers to bars that are about to be
        // deleted.
        FMoteur->SetControles(nullptr, nullptr);
    }
    // These handlers capture this window; emptied, they can no longer be called on it.
    if (FEnvironnement.Globales) {
        FEnvironnement.Globales->SetOnFichierOzmChange({});
        FEnvironnement.Globales->SetOnFichierOzmNomFichier({});
    }
    // A newer window may have registered itself meanwhile, and its entry must stay.
    if (GEcranPrincipal == this)
        GEcranPrincipal = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Creation

void TEcranPrincipal::CreerControles()
{
    // Three rows from top to bottom: the quick bar, the tabs and the container. Only the container
    // stretches, so it takes the height the other two leave.
    FDisposition = new QVBoxLayout(this);
    FDisposition->setContentsMargins(0, 0, 0, 0);
    FDisposition->setSpacing(0);

    FSpeedPanel = new QWidget(this);
    FSpeedPanel->setObjectName(QStringLiteral("SpeedPanel"));
    FSpeedPanel->setFixedHeight(KHauteurSpeedPanel);
    Colorer(FSpeedPanel, KCouleurSpeedPanel);
    FDisposition->addWidget(FSpeedPanel);

    FPnlCommandes = new QWidget(FSpeedPanel);
    FPnlCommandes->setObjectName(QStringLiteral("pnlCommandes"));
    FPnlCommandes->setGeometry(0, 0, KLargeurCommandes, KHauteurSpeedPanel);
    CreerBoutonsRapides();

    FPanelDonnees = new QWidget(FSpeedPanel);
    FPanelDonnees->setObjectName(QStringLiteral("PanelDonnees"));
    // Starts with no width: its right edge is where resizeEvent begins the work-group bar, so
    // widening this panel pushes that bar to the right.
    FPanelDonnees->setGeometry(KLargeurCommandes, 0, 0, KHauteurSpeedPanel);
    FPanelModeExclusif = EnfantEcran<TSXCustomPanelArrondi>(FPanelDonnees);
    FPanelModeExclusif->setObjectName(QStringLiteral("PanelModeExclusif"));
    auto* texteMode = new QLabel(FPanelModeExclusif);
    QFont gras(QStringLiteral("Arial"));
    gras.setBold(true);
    texteMode->setFont(gras);
    texteMode->setStyleSheet(QStringLiteral("color: white"));
    // Hidden along with the mode button below; neither takes part in the layout made here.
    FPanelModeExclusif->hide();
    FBtnModeFonctionnement = EnfantEcran<TSXbsSkinButton>(FPanelDonnees);
    FBtnModeFonctionnement->setObjectName(QStringLiteral("BtnModeFonctionnement"));
    FBtnModeFonctionnement->hide();

    FControleCollection = EnfantEcran<TSXControleCollectionAffichage>(FSpeedPanel);
    FControleCollection->setObjectName(QStringLiteral("ControleCollection"));
    FControleCollection->Alignement = Qt::AlignRight;
    FControleCollection->SetHauteurOnglet(20);
    FControleCollection->RayonCourbure = 13;
    FControleCollection->Chevauchement = 5;
    FControleCollection->MargeTexte = 10;
    FControleCollection->CouleurNonSelectionne = QColor(0xC0, 0xC0, 0xC0);
    Colorer(FControleCollection, KCouleurSpeedPanel);
    FControleCollection->hide();
    // The query runs before a switch and can refuse it; the activation below runs once the switch
    // is accepted.
    FControleCollection->OnQueryPageActivate = [this](TSXControleCollectionAffichage*, TObjetAffichage* AObjet,
                                                      bool& AAutorise) {
        ControleCollectionQueryPageActivate(AObjet, AAutorise);
    };
    FControleCollection->OnPageActivate = [this](TSXControleCollectionAffichage*, TObjetAffichage* AObjet) {
        ControleCollectionPageActivate(AObjet);
    };

    FControleOnglets = EnfantEcran<TSXControleOngletsEtAffichages>(this);
    FControleOnglets->setObjectName(QStringLiteral("ControleOnglets"));
    FControleOnglets->SetHauteurOnglet(22);
    FControleOnglets->RayonCourbure = 7;
    FControleOnglets->Chevauchement = 0;
    FControleOnglets->MargeTexte = 6;
    // Height zero rather than hidden: the tabs stay in the layout and take 40 pixels once a base
    // is loaded.
    FControleOnglets->setFixedHeight(0);
    // Copied from the other bar so that both refuse a switch under the same conditions; it must
    // therefore be assigned after that one.
    FControleOnglets->OnQueryPageActivate = FControleCollection->OnQueryPageActivate;
    FControleOnglets->OnAffichageActivate = [this](TSXControleCollectionAffichage*, TObjetAffichage* AObjet) {
        ControleOngletsAffichageActivate(AObjet);
    };
    FDisposition->addWidget(FControleOnglets);

    FPanelContainer = EnfantEcran<TSXSkinPanel>(this);
    FPanelContainer->setObjectName(QStringLiteral("PanelContainer"));
    // The container is a plain child, so its size changes are only seen through the event filter,
    // which lays out the panels inside it.
    FPanelContainer->installEventFilter(this);
    FDisposition->addWidget(FPanelContainer, 1);

    FSkinPanelArrondi = EnfantEcran<TSXSkinPanelArrondi>(FPanelContainer);
    FSkinPanelArrondi->setObjectName(QStringLiteral("SkinPanelArrondi"));
    FSkinPanelArrondi->Arrondi().SetRayonCourbure(8);
    FSkinPanelArrondi->Arrondi().SetCoinsArrondis(TCoinsArrondis(int(TCoinsArrondisKind::akBasGauche)
                                                                  | int(TCoinsArrondisKind::akBasDroit)));
    // Watched as well: its resize is what tells the engine's composition to fit the current
    // display again.
    FSkinPanelArrondi->installEventFilter(this);

    TSXbsSkinData* skinLogo = nullptr;
    // The logo is built with null skin data when no skin manager is registered.
    if (IPtr<IGestionSkin> skin = DonnerExtension<IGestionSkin>())
        skinLogo = skin->GetSkinData(0);
    FFicheLogo = FairePossede<TFicheLogo>(FPanelContainer, skinLogo);
    if (QWidget* logo = Logo())
        logo->setObjectName(QStringLiteral("FicheLogo"));
}

// Null when the logo form or its panel does not exist, which is why callers test the result.
QWidget* TEcranPrincipal::Logo() const
{
    return FFicheLogo ? FFicheLogo->PanelLogo() : nullptr;
}

void TEcranPrincipal::CreerBoutonsRapides()
{
    FOpenBtn = CreerBouton(FPnlCommandes, "OpenBtn", "SystemeOuvrir", 25);
    FReouvreBtn = CreerBouton(FPnlCommandes, "ReouvreBtn", "SystemeRouvrir", 15);
    FCmdRechercherBase = CreerBouton(FPnlCommandes, "CmdRechercherBase", "SystemeRechercher", 25);
    FSaveBtn = CreerBouton(FPnlCommandes, "SaveBtn", "SystemeEnregistrer", 25);
    FPrintBtn = CreerBouton(FPnlCommandes, "PrintBtn", "SystemeImprimer", 25);
    FMailBtn = CreerBouton(FPnlCommandes, "MailBtn", "SystemeEnvoiEmail", 25);
    FBtnCourrier = CreerBouton(FPnlCommandes, "BtnCourrier", "SystemeEnvoiCourrier", 25);
    FBtnEtiquette = CreerBouton(FPnlCommandes, "BtnEtiquette", "SystemeEnvoiEtiquette", 25);
    FBtnSMS = CreerBouton(FPnlCommandes, "BtnSMS", "SystemeEnvoiSMS", 25);
    // Only these two get a fixed place, reopen touching the open button since 4 + 25 = 29. The
    // others are placed by DisposerBoutonsRapides, starting from the open button.
    FOpenBtn->move(4, 0);
    FReouvreBtn->move(29, 0);
    DisposerBoutonsRapides();
}

// Sets the panel's starting look and hands it to its presenter. The position given here is
// provisional; of this rectangle the layout keeps only the height, 80, and recomputes the rest.
void TEcranPrincipal::CreerObjetDomaine()
{
    FObjetDomaine = EnfantEcran<TSXSkinObjetDomaine>(FPanelContainer);
    FObjetDomaine->setObjectName(QStringLiteral("ObjetDomaine"));
    FObjetDomaine->setGeometry(0, 362, 906, 80);
    QFont police(QStringLiteral("Arial"));
    police.setPixelSize(11);
    police.setBold(true);
    FObjetDomaine->setFont(police);
    FObjetDomaine->SetFontInfosMois(police);
    QFont nombres(QStringLiteral("Arial"));
    nombres.setPixelSize(9);
    FObjetDomaine->SetFontNombres(nombres);
    FObjetDomaine->SetAfficherTotal(true);
    FObjetDomaine->SetAvecCopie(true);
    FObjetDomaine->SetCellHint(true);
    FObjetDomaine->SetCouleurFondMois(0x80FFFF);
    // No calendar and no selection until a base is loaded and ActualiserListeCalendriers fills
    // them.
    FObjetDomaine->SetNombreCalendriers(0);
    FObjetDomaine->SetItemIndexCalendriers(-1);
    FObjetDomaine->SetItemIndexDomaines(-1);
    FObjetDomaine->SetNombreDomaines(4);
    FObjetDomaine->SetOptionDomaine(TypeOptionDomaine::OdEdition);
    FObjetDomaine->SetOrientationBoutons(TypeOrientationBoutons::ObDroite);
    FObjetDomaine->SetLeftDomaines(125);
    FObjetDomaine->SetInfoDomaineEnabled(true);
    FObjetDomaine->SetListeCalendrierEnabled(true);
    // The presenter must know the panel before it is initialised, which the constructor does
    // later.
    FObjetDomainePrincipal->DefinirPanneau(FObjetDomaine);
    // The panel's place depends on its own height, so the presenter can ask for the whole layout
    // again through this hook. Capturing the window is fine because the window owns the presenter.
    FObjetDomainePrincipal->DefinirSurPreRedimensionnement([this] { RetaillerPanneauPrincipal(); });
}

// ---------------------------------------------------------------------------------------------
// Showing and hiding

void TEcranPrincipal::showEvent(QShowEvent* AEvenement)
{
    // Runs at each show, not only the first. What it does can be repeated: handlers and click
    // actions are assigned, so a new show replaces them instead of adding a second set.
    QWidget::showEvent(AEvenement);
    if (TFicheGlobales* globales = FEnvironnement.Globales) {
        // Before the first show the global module has no link to the window, so a load signalled
        // earlier would not reach it.
        globales->SetOnFichierOzmChange([this](bool ACharge) { FichierOzMCharge(ACharge); });
        globales->SetOnFichierOzmNomFichier([this] { FichierOzMNomFichier(); });
    }
    LierBoutons();
    MettreAJourBoutonRapides();
    // Without a base the bar receives the work groups but stays disabled; a load enables it.
    if (!FBaseChargee) {
        FControleCollection->setEnabled(false);
        if (FMoteur)
            FControleCollection->SetCollectionAffichage(FMoteur->GetGroupesDeTravail());
    }
    RetaillerPanneauPrincipal();
}

void TEcranPrincipal::hideEvent(QHideEvent* AEvenement)
{
    QWidget::hideEvent(AEvenement);
    // A window minimised by the system keeps them.
    if (FEnvironnement.Menus && !AEvenement->spontaneous())
        FEnvironnement.Menus->LibererRaccourcisCopierColler();
}

// Ties each button to a command of the menu form, so that button and menu item run the same code.
// Reopen is apart because it opens a menu instead of running a command.
void TEcranPrincipal::LierBoutons()
{
    const auto lier = [this](TSXFlatBoutonImage* ABouton, TypeCommandeRapide ACommande) {
        ABouton->OnClick = [this, ACommande] { Executer(ACommande); };
    };
    lier(FOpenBtn, TypeCommandeRapide::ChargerBase);
    lier(FCmdRechercherBase, TypeCommandeRapide::RechercherBase);
    lier(FSaveBtn, TypeCommandeRapide::Enregistrer);
    lier(FPrintBtn, TypeCommandeRapide::ImpressionContexte);
    lier(FMailBtn, TypeCommandeRapide::EnvoiEmail);
    lier(FBtnCourrier, TypeCommandeRapide::Courrier);
    lier(FBtnEtiquette, TypeCommandeRapide::Etiquette);
    lier(FBtnSMS, TypeCommandeRapide::SMS);
    FReouvreBtn->OnClick = [this] { ReouvreBtnClick(); };
    FBtnModeFonctionnement->OnClick = [this] { Executer(TypeCommandeRapide::ModeFonctionnement); };
}

void TEcranPrincipal::Executer(TypeCommandeRapide ACommande)
{
    // A command ends an in-place input; when one was open, the click only ends it.
    if (TerminerSaisieDynamique(false))
        return;
    if (FEnvironnement.Menus)
        FEnvironnement.Menus->ExecuterCommande(ACommande);
}

void TEcranPrincipal::ReouvreBtnClick()
{
    // As for the commands, a click that ends an input does nothing more.
    if (TerminerSaisieDynamique(false) || !FEnvironnement.Menus)
        return;
    // The list drops from the bottom left corner of the open button, not of the small reopen
    // button beside it. A null menu means there is nothing to show.
    if (QMenu* menu = FEnvironnement.Menus->ActualiserMenuReouvrir())
        menu->popup(FOpenBtn->mapToGlobal(QPoint(0, FOpenBtn->height())));
}

// Swaps the menu bar for the one that fits the state, and accepts that the menu form is absent or
// gives none. The old bar is handed back before the new one is installed, since both are only
// borrowed.
void TEcranPrincipal::DefinirMenu(bool AAvecBase)
{
    QMenuBar* menu = FEnvironnement.Menus ? FEnvironnement.Menus->MenuPrincipal(AAvecBase) : nullptr;
    // Same bar again: leaving here keeps its connections as they are instead of making them twice.
    if (menu == FMenuCourant)
        return;
    // The menus are the menu form's: the window lends them its menu slot, never keeps them.
    if (FMenuCourant) {
        FDisposition->setMenuBar(nullptr);
        FMenuCourant->hide();
        // Removed from the window's children so that it survives the window and can be installed
        // again.
        FMenuCourant->setParent(nullptr);
    }
    // The old bar lives on and may come back. Without this, each return would add another set of
    // connections and the menu form would be told several times of one opening.
    for (const QMetaObject::Connection& c : FConnexionsMenu)
        QObject::disconnect(c);
    FConnexionsMenu.clear();
    FMenuCourant = menu;
    if (menu) {
        FDisposition->setMenuBar(menu);
        menu->show();
        // Choosing an item ends an open in-place input; the menu form is told when a drop-down
        // opens and closes.
        FConnexionsMenu.push_back(connect(menu, &QMenuBar::triggered, this, [] { (void)TerminerSaisieDynamique(false); }));
        // Direct children only, meaning the bar's own drop-downs: a submenu opening inside one of
        // them does not report a second start.
        for (QMenu* deroulant : menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
            FConnexionsMenu.push_back(connect(deroulant, &QMenu::aboutToShow, this, [this] {
                if (FEnvironnement.Menus)
                    FEnvironnement.Menus->DebutBoucleMenu();
            }));
            FConnexionsMenu.push_back(connect(deroulant, &QMenu::aboutToHide, this, [this] {
                if (FEnvironnement.Menus)
                    FEnvironnement.Menus->FinBoucleMenu();
            }));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Base loaded or not

void TEcranPrincipal::FichierOzMCharge(bool AOnCharge)
{
    // Set before anything else because the bars' handlers called further down test it.
    FBaseChargee = AOnCharge;
    if (AOnCharge) {
        // Read before the bars move: their activations record the user's work group.
        const QString adresseUtilisateur = AdresseAffichageUtilisateur();
        // Old selections go first, before each list kind receives its display.
        ViderSelectionsDesListes();
        const IPtr<IAffichageListeOV> defaut(CreerPartage<TAffichageListeParDefaut>().get());
        // One default display object is shared by all the list kinds until a real display replaces
        // it.
        for (TypeInfosListe& entree : InfosListes())
            DefinirAffichageListeDuGenre(entree, defaut);

        FControleCollection->show();
        FControleCollection->setEnabled(true);
        // Giving the bar its groups can activate one, and that writes the group into the settings.
        // The address read at the top is what keeps the user's own place.
        if (FMoteur)
            FControleCollection->SetCollectionAffichage(FMoteur->GetGroupesDeTravail());
        DefinirMenu(true);
        for (QWidget* b : {static_cast<QWidget*>(FPrintBtn), static_cast<QWidget*>(FMailBtn),
                           static_cast<QWidget*>(FBtnCourrier), static_cast<QWidget*>(FBtnSMS),
                           static_cast<QWidget*>(FBtnEtiquette)})
            Activer(b, true);
        // Nothing to save right after a load; MettreAJourBoutonRapides enables it once the base is
        // modified.
        Activer(FSaveBtn, false);
        FControleOnglets->setFixedHeight(KHauteurOngletsAvecBase);
        if (QWidget* logo = Logo())
            logo->hide();
        // Laid out once the tabs have their height and the logo is gone, and before a display is
        // put into the panel.
        RetaillerPanneauPrincipal();
        // The user's display, or the first accessible one when his became inaccessible.
        RafraichirCouleurs(adresseUtilisateur);
        FControleOnglets->Actualiser(false);
        // After the display is in place: gives the domain panel its calendars, for which
        // FBaseChargee must already be true.
        ActualiserListeCalendriers();
    } else {
        if (QWidget* logo = Logo()) {
            logo->show();
            logo->raise();
        }
        // A display asked for but not yet put in place must not arrive after the base has gone.
        FChangementAffichage.Oublier();
        FControleOnglets->setFixedHeight(0);
        FControleCollection->hide();
        FControleCollection->setEnabled(false);
        FObjetDomaine->SetItemIndexCalendriers(-1);
        DefinirMenu(false);
        for (QWidget* b : {static_cast<QWidget*>(FPrintBtn), static_cast<QWidget*>(FSaveBtn),
                           static_cast<QWidget*>(FMailBtn), static_cast<QWidget*>(FBtnCourrier),
                           static_cast<QWidget*>(FBtnSMS), static_cast<QWidget*>(FBtnEtiquette)})
            Activer(b, false);
        // An optional hook; leaving it empty is allowed.
        if (FEnvironnement.ReinitialiserFicheCours)
            FEnvironnement.ReinitialiserFicheCours();
        ViderSelectionsDesListes();
        // Emptied entries release the display objects of the closed base, which the table would
        // otherwise keep alive.
        for (TypeInfosListe& entree : InfosListes())
            DefinirAffichageListeDuGenre(entree, {});
        if (FMoteur)
            FMoteur->ChangerAffichage(nullptr, nullptr);
        RetaillerPanneauPrincipal();
    }
    MAJTitre();
    FSpeedPanel->update();
}

// Takes the current display away without changing the loaded state: menu, bars and buttons stay as
// they are.
void TEcranPrincipal::LibererAffichage()
{
    FChangementAffichage.Oublier();
    if (FMoteur)
        FMoteur->ChangerAffichage(nullptr, nullptr);
}

void TEcranPrincipal::FichierOzMNomFichier()
{
    MAJTitre();
}

void TEcranPrincipal::MAJTitre()
{
    setWindowTitle(FEnvironnement.TitreFenetre());
    const QString nom = QFileInfo(FEnvironnement.NomFichierBase()).fileName();
    // Four characters are cut for a dot and a three-letter extension: BaseGeneree.orv gives
    // BaseGeneree. The floor of zero covers names shorter than that, and with no file name the
    // version is used instead.
    FTitreApplication = nom.isEmpty() ? FEnvironnement.Version() : nom.left(std::max<qsizetype>(nom.size() - 4, 0));
}

// ---------------------------------------------------------------------------------------------
// Quick buttons

void TEcranPrincipal::MettreAJourBoutonRapides()
{
    // Visibility follows the rights and the menu items; being enabled also needs a loaded base and
    // a current display able to do the action. The menu form may be absent, in which case save is
    // hidden and reopen disabled.
    IFicheMenus* menus = FEnvironnement.Menus;
    const bool charge = FEnvironnement.BaseChargee();
    const auto droit = FEnvironnement.Droit;
    const auto disponible = FEnvironnement.Disponible;

    FOpenBtn->setVisible(true);
    Activer(FOpenBtn, true);
    FCmdRechercherBase->setVisible(true);
    Activer(FCmdRechercherBase, true);
    FReouvreBtn->setVisible(true);
    Activer(FReouvreBtn, menus && menus->ItemVisible(TypeItemMenuRapide::ReouvrirBase));

    const bool saveVisible = menus && menus->ItemVisible(TypeItemMenuRapide::Enregistrer);
    FSaveBtn->setVisible(saveVisible);
    // Needs three things: the menu item visible, a base loaded and changes to save. BaseModifiee
    // is not asked unless the first two hold.
    Activer(FSaveBtn, saveVisible && charge && FEnvironnement.BaseModifiee());

    const bool impression = droit(TypeDroitRapide::Impressions);
    const bool pdf = droit(TypeDroitRapide::GenerationPDF);
    const bool mails = droit(TypeDroitRapide::EnvoiMails);
    const bool sms = droit(TypeDroitRapide::EmissionSMS);
    const bool printVisible = impression || pdf || mails;
    FPrintBtn->setVisible(printVisible);
    // The rights decide which question is put to the display. With the print or PDF right only
    // Impression counts, even if mail is allowed too; with the mail right alone, ImpressionParMail
    // is asked. Without any of the three the button is hidden and disabled.
    bool printActif = false;
    if (impression || pdf)
        printActif = printVisible && charge && disponible(TypeDisponibiliteAffichage::Impression);
    else if (mails)
        printActif = printVisible && charge && disponible(TypeDisponibiliteAffichage::ImpressionParMail);
    Activer(FPrintBtn, printActif);
    // The menu's print item follows the button, so the two cannot disagree after this call.
    if (menus)
        menus->SetItemActif(TypeItemMenuRapide::Imprimer, printActif);

    FMailBtn->setVisible(mails);
    Activer(FMailBtn, mails && charge && disponible(TypeDisponibiliteAffichage::EnvoiEmail));

    FBtnCourrier->setVisible(impression || mails);
    FBtnSMS->setVisible(sms);
    FBtnEtiquette->setVisible(impression);
    const bool courrier = charge && disponible(TypeDisponibiliteAffichage::Courrier);
    Activer(FBtnCourrier, (impression || mails) && courrier);
    Activer(FBtnSMS, sms && charge && disponible(TypeDisponibiliteAffichage::SMS));
    // Labels need the same display ability as letters, but are refused in the ABSENCES group even
    // when letters are possible there.
    Activer(FBtnEtiquette, impression && courrier && !AffichageCourantDansAbsences());

    MettreAJourHintsCourrierSMS();
    // Last, because the positions depend on which buttons have just been hidden.
    DisposerBoutonsRapides();
}

// Closes the gaps left by hidden buttons by moving each one relative to the one before it. With
// the open and search buttons visible at 4 and 48, save goes to 76. If save is hidden, print also
// goes to 76 and mail to 104. The order of the list is the order on screen.
void TEcranPrincipal::DisposerBoutonsRapides()
{
    // isHidden rather than isVisible: a window not yet shown lays its buttons out as well.
    int gauche = FOpenBtn->x();
    FCmdRechercherBase->move(FOpenBtn->isHidden() ? gauche : gauche + KPasRecherche, FCmdRechercherBase->y());
    TSXFlatBoutonImage* precedent = FCmdRechercherBase;
    for (TSXFlatBoutonImage* b : {FSaveBtn, FPrintBtn, FMailBtn, FBtnCourrier, FBtnEtiquette, FBtnSMS}) {
        // A hidden button still receives a position, which the next one takes over; skipping it
        // would break the chain.
        b->move(precedent->isHidden() ? precedent->x() : precedent->x() + KPasBoutons, b->y());
        precedent = b;
    }
}

// These hints are set once by the constructor. Those of letters and SMS change with the work group
// and are left to the method called at the end.
void TEcranPrincipal::MettreAJourHintBoutonRapides()
{
    FOpenBtn->setToolTip(Txt_(u"EcrMenusOuvrir"));
    FReouvreBtn->setToolTip(Txt_(u"EcrMenusReouvrirFichier"));
    FCmdRechercherBase->setToolTip(Txt_(u"SupConstRechercher1"));
    FSaveBtn->setToolTip(Txt_(u"SupConstEnregistrer1"));
    FPrintBtn->setToolTip(Txt_(u"SupConstImprimer1"));
    FMailBtn->setToolTip(Txt_(u"EcrMenusEnvoyerParEmail"));
    FBtnEtiquette->setToolTip(Txt_(u"EcrMenusHintEtiquette"));
    MettreAJourHintsCourrierSMS();
}

// Called after each display change and each button update, because both buttons are worded
// differently in the ABSENCES group.
void TEcranPrincipal::MettreAJourHintsCourrierSMS()
{
    if (AffichageCourantDansAbsences()) {
        FBtnCourrier->setToolTip(LoadResString(EcranSup_RS_HintBtnCourrier));
        FBtnSMS->setToolTip(LoadResString(EcranSup_RS_HintBtnSMS));
    } else {
        FBtnCourrier->setToolTip(Txt_(u"EcrMenusHintCourrier"));
        FBtnSMS->setToolTip(Txt_(u"SupConstEnvoyerUnSMS"));
    }
}

bool TEcranPrincipal::AffichageCourantDansAbsences() const
{
    // Without an engine the answer is false, which gives the general hints.
    return FMoteur && FMoteur->GroupeDeTravailCourantEst(QStringLiteral("ABSENCES"));
}

// ---------------------------------------------------------------------------------------------
// Work groups, tabs and displays

void TEcranPrincipal::ControleCollectionQueryPageActivate(TObjetAffichage*, bool& AAutorise)
{
    // Allowed unless a reason below refuses it. Without a base there is no input or display to
    // protect, so the checks are skipped.
    AAutorise = true;
    if (!FBaseChargee)
        return;
    // An open in-place input is asked to end; the switch waits for the next click.
    if (TerminerSaisieDynamique(true)) {
        AAutorise = false;
        return;
    }
    // A switch asked for while the composition is still changing displays is refused, which keeps
    // one change from starting inside another.
    if (FMoteur && FMoteur->GetCompositionAffichage() && FMoteur->GetCompositionAffichage()->ChangementAffichageEnCours())
        AAutorise = false;
}

// Follows a new work group: its colours go to the skin and the container, then its tabs go to the
// second bar. The group is written to the settings only with a base loaded, so filling the bar of
// an empty window changes no one's settings.
void TEcranPrincipal::ControleCollectionPageActivate(TObjetAffichage* AObjet)
{
    if (!FMoteur || !FMoteur->GetGroupesDeTravail())
        return;
    // An object that is not a work group is ignored, leaving colours and tabs as they were.
    auto* groupe = dynamic_cast<TGroupeDeTravail*>(AObjet);
    if (!groupe)
        return;
    const TJeuxCouleurs jeu = groupe->GetJeuxCouleurs();
    if (IPtr<IGestionSkin> skin = DonnerExtension<IGestionSkin>())
        if (TSXbsSkinData* donnees = skin->GetSkinData(0)) {
            // The colours are put in the shared skin data first, then the rounded panel is
            // initialised from it; the reverse would repaint the old colours.
            donnees->SetSkinJeuxCouleurs(jeu);
            FSkinPanelArrondi->SurInitialisationSkinData(donnees);
        }
    Colorer(FPanelContainer, CouleurDepuisBGR(jeu.CouleurMoyen1));
    FControleOnglets->update();
    // Replacing the tabs comes after the colours, so what the new tabs activate is drawn with the
    // right set.
    FControleOnglets->SetCollectionOnglet(&groupe->Onglets());
    if (TParametresUtilisateur* parametres = FBaseChargee ? ParametresUtilisateur() : nullptr)
        parametres->SetGroupeDeTravailCourant(FMoteur->DonnerIDAffichageCourant(0));
}

void TEcranPrincipal::ControleOngletsAffichageActivate(TObjetAffichage* AObjet)
{
    // The change is requested rather than made here; objects that are not displays are ignored.
    if (auto* affichage = dynamic_cast<TSXAffichage*>(AObjet))
        FChangementAffichage.Demander(affichage);
}

// Puts a display into the rounded panel, then records it. AAffichage must not be null, since it is
// read for the settings. Tab and display are stored here and the group in
// ControleCollectionPageActivate; together they form the address used at the next load.
void TEcranPrincipal::ChangerAffichage(TSXAffichage* AAffichage)
{
    if (!FMoteur || !FBaseChargee)
        return;
    FMoteur->ChangerAffichage(AAffichage, FSkinPanelArrondi);
    if (TParametresUtilisateur* parametres = ParametresUtilisateur()) {
        // A display without a tab leaves the previous tab in the settings.
        if (TObjetAffichage* onglet = AAffichage->Onglet())
            parametres->SetListeCourante(onglet->ID());
        parametres->SetAffichageCourant(AAffichage->ID());
    }
    // The new display may belong to another work group, which changes the wording of these two
    // hints.
    MettreAJourHintsCourrierSMS();
}

// For colours changed while a base may be open: the skin is applied again, then the user's current
// place is read and restored by the other overload.
void TEcranPrincipal::RafraichirCouleurs()
{
    if (IPtr<IGestionSkin> skin = DonnerExtension<IGestionSkin>(); skin && FObjetDomaine->parentWidget())
        if (TSXbsSkinData* donnees = skin->GetSkinData(0))
            FSkinPanelArrondi->SurInitialisationSkinData(donnees);
    if (!FMoteur)
        return;
    // The address is read as the argument, thus before the update below can move the bars and
    // overwrite the settings.
    RafraichirCouleurs(AdresseAffichageUtilisateur());
}

// Takes the address from the caller because the update and the refreshed bar can change what the
// settings hold. The switch comes last, on bars that are already up to date.
void TEcranPrincipal::RafraichirCouleurs(const QString& AAdresseUtilisateur)
{
    if (!FMoteur)
        return;
    FMoteur->MettreAJour(true, true);
    FControleCollection->Actualiser(false);
    PermuterSurAffichageUtilisateur(AAdresseUtilisateur);
}

// Looked up at each call, never kept, so a closed or replaced base leaves no stale pointer here.
// Null without settings.
TParametresUtilisateur* TEcranPrincipal::ParametresUtilisateur() const
{
    return ParametresUtilisateurDeLaBase(FEnvironnement.Base());
}

// Group, tab and display joined by dots, as in PLANNINGS.COURS.GRILLEOZMNG. Empty without
// settings, which PermuterSurAffichageUtilisateur takes as no wish.
QString TEcranPrincipal::AdresseAffichageUtilisateur() const
{
    const TParametresUtilisateur* p = ParametresUtilisateur();
    if (!p)
        return {};
    return p->GroupeDeTravailCourant() + QLatin1Char('.') + p->ListeCourante() + QLatin1Char('.') + p->AffichageCourant();
}

// Goes to the wanted display when it exists and is accessible, else to the first accessible one in
// tree order. Work is done on addresses, so the final switch goes through the engine in both
// cases.
void TEcranPrincipal::PermuterSurAffichageUtilisateur(const QString& AVoulue)
{
    TGroupesDeTravail* racine = FMoteur ? FMoteur->GetGroupesDeTravail() : nullptr;
    if (!racine)
        return;
    QString adresse;
    // An unknown address gives null and an inaccessible display is refused; both fall through to
    // the search.
    if (TAffichage* a = AVoulue.isEmpty() ? nullptr : racine->AffichageFromAdresse(AVoulue); a && a->EstAccessible())
        adresse = a->IDComplet();
    // Else the first accessible display, from the first display of the first tab of the first
    // work group.
    for (int g = 0; adresse.isEmpty() && g < racine->Nombre(); ++g) {
        TGroupeDeTravail* groupe = racine->GetGroupeDeTravail(g);
        if (!groupe || !groupe->EstAccessible())
            continue;
        // A found address ends all three loops through their conditions. A group or tab that is
        // not accessible is skipped whole, even if it holds accessible displays.
        for (int o = 0; adresse.isEmpty() && o < groupe->Onglets().Nombre(); ++o) {
            auto* onglet = dynamic_cast<TOnglet*>(groupe->Onglets().Objet(o));
            if (!onglet || !onglet->EstAccessible())
                continue;
            for (int a = 0; adresse.isEmpty() && a < onglet->Affichages().Nombre(); ++a)
                if (TObjetAffichage* affichage = onglet->Affichages().Objet(a); affichage->EstAccessible())
                    adresse = affichage->IDComplet();
        }
    }
    // When nothing is accessible the current display is left alone.
    if (!adresse.isEmpty())
        FMoteur->PermuterSurAdresse(adresse, true);
}

void TEcranPrincipal::ActualiserListeCalendriers()
{
    if (!FObjetDomaine || !FObjetDomaine->ListeCalendrierEnabled())
        return;
    // No selection without a base, whatever the number of calendars still known to the panel.
    if (!FBaseChargee) {
        FObjetDomaine->SetItemIndexCalendriers(-1);
        return;
    }
    // Both start at zero, so an empty hook counts as a base without calendars.
    int32_t nombre = 0;
    int32_t rang = 0;
    if (FEnvironnement.Calendriers)
        FEnvironnement.Calendriers(nombre, rang);
    // The count goes in before the selection, which refers to it; with no calendars the selection
    // is -1, not rank 0.
    FObjetDomaine->SetNombreCalendriers(nombre);
    FObjetDomaine->SetItemIndexCalendriers(nombre > 0 ? rang : -1);
}

// ---------------------------------------------------------------------------------------------
// Layout

void TEcranPrincipal::RetaillerPanneauPrincipal()
{
    // Places the two panels of the container. For 1000 by 700, the rounded panel is 984 by 596 at
    // 8, 0, and a domain panel 80 high starts at 596 + 8 + 4 = 608, centred in a band of 88.
    // Widths and heights are held at zero or more for a very small window.
    const QSize taille = FPanelContainer->size();
    FSkinPanelArrondi->setGeometry(8, 0, std::max(taille.width() - 16, 0), std::max(taille.height() - 104, 0));
    // QRect::bottom() is the last row inside, one less than top plus height, hence the added 1.
    const int bas = FSkinPanelArrondi->geometry().bottom() + 1;
    const int hauteur = FObjetDomaine->height();
    int haut = bas + 8 + (88 - hauteur) / 2;
    if (hauteur >= 89)
        haut += hauteur;
    // Same left edge and width as the rounded panel, so both stay aligned; the height is kept as
    // it was.
    FObjetDomaine->setGeometry(8, haut, FSkinPanelArrondi->width(), hauteur);
}

void TEcranPrincipal::resizeEvent(QResizeEvent* AEvenement)
{
    QWidget::resizeEvent(AEvenement);
    // With the data panel at zero width the bar begins at 242, so a quick bar of 1280 leaves it
    // 1038.
    const int gauche = FPanelDonnees->geometry().right() + 1;
    FControleCollection->setGeometry(gauche, 0, std::max(FSpeedPanel->width() - gauche, 0), KHauteurSpeedPanel);
    // The display debug window, when one is open, shows the new size.
    SignalerRetaillageFichePrincipale(*this);
}

// Forwards two resizes in a chain: the container's lays out the panels, which can resize the
// rounded panel, whose own event then refits the current display. The base class has the last
// word, so neither event is swallowed here.
bool TEcranPrincipal::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    if (AEvenement->type() == QEvent::Resize) {
        if (AObjet == FPanelContainer)
            RetaillerPanneauPrincipal();
        else if (AObjet == FSkinPanelArrondi && FMoteur && FMoteur->GetCompositionAffichage())
            FMoteur->GetCompositionAffichage()->Retailler();
    }
    return QWidget::eventFilter(AObjet, AEvenement);
}

// ---------------------------------------------------------------------------------------------
// Quitting

bool TEcranPrincipal::PeutFermer()
{
    // An in-place input refuses the close and is left open: here it is only looked at, not ended
    // as a button click would do.
    if (SaisieDynamiqueEnCours())
        return false;
    // With unsaved session changes outside consultation mode, the program's own closing step
    // decides alone. ConfirmerQuitter is not called on this path, so the user is not asked twice.
    if (FEnvironnement.Globales && FEnvironnement.Globales->LaSessionDeTravailEstModifiee()
        && !FEnvironnement.ModeConsultation())
        return FEnvironnement.QuitterBaseCourante();
    if (FEnvironnement.BaseEnregistree() && FEnvironnement.BaseChargee()) {
        // Unit tests go past the question, which would otherwise wait for an answer.
        if (FEnvironnement.TestsUnitaires())
            return FEnvironnement.QuitterBaseCourante();
        // The window asks through what it is handed: the question is the program's.
        if (FEnvironnement.ConfirmerQuitter && !FEnvironnement.ConfirmerQuitter())
            return false;
        return FEnvironnement.QuitterBaseCourante();
    }
    // No base open, or one not recorded: nothing stands in the way of closing.
    return true;
}

void TEcranPrincipal::RendreLesParents()
{
    hide();
}

// A refusal ignores the event, and Qt then keeps the window open. Once accepted, the window is
// hidden first and the callback runs last, so whoever listens finds the closing decided and the
// window off the screen.
void TEcranPrincipal::closeEvent(QCloseEvent* AEvenement)
{
    if (!PeutFermer()) {
        AEvenement->ignore();
        return;
    }
    AEvenement->accept();
    RendreLesParents();
    if (SurFermetureAcceptee)
        SurFermetureAcceptee();
}

} // namespace orv
