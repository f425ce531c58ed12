/*
 * Hosts a display engine in a modal window and lends it two bars and a client zone while the
 * window shows. The constructor builds the widgets, Initialiser then runs the steps a descendant
 * can override, and SetMoteur attaches an engine. Activating a work group fills the tab bar in
 * GroupeDeTravailActive; the chosen page goes from AffichageChoisi into a deferred request, and
 * ComposerAffichageDemande puts it in the zone. Showing the window refreshes the engine and brings
 * up a page if none is composed. Hiding it takes the page out, then detaches the bars.
 */
#include "display/parametres/FenetreModaleAffichageParametre.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/mobilier/SXSkinPanel.h"
#include "controls/mobilier/SXSkinPanelArrondi.h"
#include "controls/socle/Couleurs.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/arbre/SXArbreAffichage.h"
#include "display/barres/SXControleOngletsEtAffichages.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/parametres/MenuSarvex.h"
#include "display/parametres/Messages.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/ResourceString.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>
#include <memory>

namespace orv {

namespace {

// Serves for both the panel and the tabs inside it, so the work-group tabs fill their band with no
// gap.
constexpr int KHauteurBarreGroupes = 20;
// The tabs are 22 high, which leaves 8 pixels of this band free.
constexpr int KHauteurBarreOnglets = 30;
// With margins of 4 above and below, 36 leaves 28 pixels for the buttons.
constexpr int KHauteurPanelBas = 36;
// The buttons of the bottom band: a skinned button asks the layout for no width of its own.
constexpr int KLargeurBoutonBas = 90;
// The three channels are equal, so the grey reads the same in either byte order. It holds until a
// work group is activated, which repaints the panel.
constexpr int KGrisPanelAffichage = 0x808080;

// Qt fills a plain child widget with its palette's window colour only when autoFillBackground is
// on; without that flag the new colour could stay invisible.
void ColorerFond(QWidget* AWidget, const QColor& ACouleur)
{
    QPalette palette = AWidget->palette();
    palette.setColor(QPalette::Window, ACouleur);
    AWidget->setPalette(palette);
    AWidget->setAutoFillBackground(true);
}

} // namespace

// One instance for the whole program, made at the first call. A form copies it when it is built,
// so functions registered later reach only the forms created after that.
TAccesTestsAffichage& AccesTestsAffichageProgramme()
{
    static TAccesTestsAffichage acces;
    return acces;
}

TFicheModaleAffichageParametre::TFicheModaleAffichageParametre(QWidget* AParent, const TAccesTestsAffichage& ATests)
    : TSXSkinFormArrondie(AParent), FTests(ATests)
{
    setObjectName(QStringLiteral("FicheModaleAffichageParametre"));
    QWidget* client = Client();
    auto* disposition = new QVBoxLayout(client);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);

    // Each widget is released from its owner at once because its Qt parent deletes it; two owners
    // would free it twice.
    FPanelCommandes = FairePossede<TSXSkinPanel>(client).release();
    FPanelCommandes->setObjectName(QStringLiteral("PanelCommandes"));
    FPanelCommandes->setFixedHeight(KHauteurBarreGroupes);
    auto* commandes = new QVBoxLayout(FPanelCommandes);
    commandes->setContentsMargins(0, 0, 0, 0);
    FControleGroupesDeTravail = FairePossede<TSXControleCollectionAffichage>(FPanelCommandes).release();
    FControleGroupesDeTravail->setObjectName(QStringLiteral("ControleGroupesDeTravail"));
    FControleGroupesDeTravail->Alignement = Qt::AlignRight;
    FControleGroupesDeTravail->SetHauteurOnglet(KHauteurBarreGroupes);
    FControleGroupesDeTravail->Chevauchement = 5;
    FControleGroupesDeTravail->RayonCourbure = 13;
    FControleGroupesDeTravail->MargeTexte = 10;
    FControleGroupesDeTravail->CouleurNonSelectionne = QColor(0xC0, 0xC0, 0xC0);
    // Choosing a work group is always allowed; the tree's root still has its say.
    FControleGroupesDeTravail->OnQueryPageActivate = [](TSXControleCollectionAffichage*, TObjetAffichage*,
                                                        bool& AAutorise) { AAutorise = true; };
    FControleGroupesDeTravail->OnPageActivate = [this](TSXControleCollectionAffichage*, TObjetAffichage* AObjet) {
        GroupeDeTravailActive(AObjet);
    };
    commandes->addWidget(FControleGroupesDeTravail);
    disposition->addWidget(FPanelCommandes);

    FControleOngletsEtAffichages = FairePossede<TSXControleOngletsEtAffichages>(client).release();
    FControleOngletsEtAffichages->setObjectName(QStringLiteral("ControleOngletsEtAffichages"));
    FControleOngletsEtAffichages->SetHauteurOnglet(22);
    FControleOngletsEtAffichages->Chevauchement = 0;
    FControleOngletsEtAffichages->RayonCourbure = 5;
    FControleOngletsEtAffichages->MargeTexte = 6;
    FControleOngletsEtAffichages->CouleurNonSelectionne = QColor(0xC0, 0xC0, 0xC0);
    FControleOngletsEtAffichages->setFixedHeight(KHauteurBarreOnglets);
    // Copies the rule set above on the work-group bar, so that assignment has to come first.
    FControleOngletsEtAffichages->OnQueryPageActivate = FControleGroupesDeTravail->OnQueryPageActivate;
    FControleOngletsEtAffichages->OnAffichageActivate = [this](TSXControleCollectionAffichage*, TObjetAffichage* AObjet) {
        AffichageChoisi(AObjet);
    };
    disposition->addWidget(FControleOngletsEtAffichages);

    FPanelAffichage = FairePossede<TSXSkinPanel>(client).release();
    FPanelAffichage->setObjectName(QStringLiteral("PanelAffichage"));
    ColorerFond(FPanelAffichage, QColorDeCouleur(KGrisPanelAffichage));
    // The zone inside this panel is in no layout: eventFilter places it at each resize of the
    // panel, and without the filter it would keep its default geometry.
    FPanelAffichage->installEventFilter(this);
    FPanelZoneClient = FairePossede<TSXSkinPanelArrondi>(FPanelAffichage).release();
    FPanelZoneClient->setObjectName(QStringLiteral("PanelZoneClient"));
    FPanelZoneClient->installEventFilter(this);
    // The stretch of 1 gives this panel the height the fixed bands leave: in a client area 566
    // high, 20 + 30 + 36 = 86 go to the bands and 480 remain.
    disposition->addWidget(FPanelAffichage, 1);

    FPanelBas = FairePossede<TSXSkinPanel>(client).release();
    FPanelBas->setObjectName(QStringLiteral("PanelBas"));
    FPanelBas->setFixedHeight(KHauteurPanelBas);
    auto* bas = new QHBoxLayout(FPanelBas);
    bas->setContentsMargins(MargeZoneClient, 4, MargeZoneClient, 4);
    FBtnLancerTest = FairePossede<TSXbsSkinButton>(FPanelBas).release();
    FBtnLancerTest->setObjectName(QStringLiteral("BtnLancerTest"));
    FBtnLancerTest->SetCaption(QStringLiteral("Lancer le test"));
    FBtnLancerTest->OnClick = [this] { BtnLancerTestClick(); };
    FBtnStopperTest = FairePossede<TSXbsSkinButton>(FPanelBas).release();
    FBtnStopperTest->setObjectName(QStringLiteral("BtnStopperTest"));
    FBtnStopperTest->SetCaption(QStringLiteral("Stopper le test"));
    FBtnStopperTest->OnClick = [this] { BtnStopperTestClick(); };
    FBtnFermer1 = FairePossede<TSXbsSkinButton>(FPanelBas).release();
    FBtnFermer1->setObjectName(QStringLiteral("BtnFermer1"));
    FBtnFermer1->SetCancel(true);
    FBtnFermer1->OnClick = [this] { Fermer(0); };
    for (TSXbsSkinButton* b : {FBtnLancerTest, FBtnStopperTest, FBtnFermer1})
        b->setMinimumWidth(KLargeurBoutonBas);
    bas->addWidget(FBtnLancerTest);
    bas->addWidget(FBtnStopperTest);
    bas->addStretch(1);
    bas->addWidget(FBtnFermer1);
    disposition->addWidget(FPanelBas);

    // The title bar's button takes the same path as Fermer, so FermetureAutorisee is asked for
    // both.
    OnBoutonFermerTitreClick = [this] { Fermer(0); };
    resize(LargeurClient, HauteurClient);
}

TFicheModaleAffichageParametre::~TFicheModaleAffichageParametre()
{
    // A window freed while shown still gives the engine back.
    if (FMoteurAffichage && FMoteurAffichage->GetCompositionAffichage()
        && FMoteurAffichage->GetCompositionAffichage()->PanelZoneClientDyn()
        && FPanelZoneClient->isAncestorOf(FMoteurAffichage->GetCompositionAffichage()->PanelZoneClientDyn()))
        FMoteurAffichage->ChangerAffichage(nullptr, nullptr);
    if (FMoteurAffichage)
        FMoteurAffichage->SetControles(nullptr, nullptr);
}

// Kept out of the constructor because DonnerTitre and InitialiserFiche are virtual: called from
// there, they would stop at this class and miss a descendant's versions.
void TFicheModaleAffichageParametre::Initialiser()
{
    SetCaption(DonnerTitre());
    FBtnFermer1->SetCaption(LoadResString(FicheModaleAffichageParametre_RS_Fermer));
    InitialiserFiche();
    // An access without FicheExiste counts as no tests window open, so the button starts enabled.
    // Whether Lancer exists is looked at only on the click.
    FBtnLancerTest->setEnabled(!(FTests.FicheExiste && FTests.FicheExiste()));
    FBtnStopperTest->setEnabled(false);
    // Centres the window in the part of the screen left free by system bars, using the size set by
    // the constructor. With no screen the position is left alone.
    if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
        QRect g = geometry();
        g.moveCenter(ecran->availableGeometry().center());
        move(g.topLeft());
    }
}

QString TFicheModaleAffichageParametre::DonnerTitre() const
{
    return LoadResString(FicheModaleAffichageParametre_RS_Parametres);
}

// The developer menu is read when Initialiser runs, so switching it on later does not bring the
// buttons into a form already made.
void TFicheModaleAffichageParametre::InitialiserFiche()
{
    const bool visible = TMenuSarvex::EstVisible();
    FBtnLancerTest->setVisible(visible);
    FBtnStopperTest->setVisible(visible);
}

QWidget* TFicheModaleAffichageParametre::PanelZoneClient() const
{
    return FPanelZoneClient;
}

QWidget* TFicheModaleAffichageParametre::PanelAffichage() const
{
    return FPanelAffichage;
}

void TFicheModaleAffichageParametre::SetMoteurAffichage(IMoteurAffichageMenu* AMoteur)
{
    SetMoteur(AMoteur);
}

// The work-group bar is disabled while its engine and collection change. A null engine replaces
// the held one but attaches nothing.
void TFicheModaleAffichageParametre::SetMoteur(IMoteurAffichage* AMoteur)
{
    FControleGroupesDeTravail->setEnabled(false);
    FMoteurAffichage = IPtr<IMoteurAffichage>(AMoteur);
    if (FMoteurAffichage) {
        FMoteurAffichage->SetControles(FControleOngletsEtAffichages, FControleGroupesDeTravail);
        FControleGroupesDeTravail->SetCollectionAffichage(FMoteurAffichage->GetGroupesDeTravail());
    }
    FControleGroupesDeTravail->setEnabled(true);
}

// The result is cleared before the window shows, so one left by an earlier showing cannot be read
// as the new one.
void TFicheModaleAffichageParametre::MontrerFiche()
{
    FControleGroupesDeTravail->Actualiser(false);
    FResultatModal = 0;
    Afficher();
}

void TFicheModaleAffichageParametre::SetLibelleBoutonFermer(const QString& ATexte)
{
    FBtnFermer1->SetCaption(ATexte);
}

// Answers false when there is no engine. The page ID is left empty and the engine completes it:
// AUT and TYPE lead to AUT.TYPE.AFFICHAGESEUL.
bool TFicheModaleAffichageParametre::PermuterSur(const QString& AIDGroupeDeTravail, const QString& AIDOnglet)
{
    return FMoteurAffichage && FMoteurAffichage->PermuterSur(AIDGroupeDeTravail, AIDOnglet, QString(), true);
}

// Composing and removing both come through here, so an override must also expect the null page
// sent by hideEvent. The zone is dropped along with a null page.
void TFicheModaleAffichageParametre::AfficherAffichage(TSXAffichage* AAffichage, QWidget* AZoneClient)
{
    if (FMoteurAffichage)
        FMoteurAffichage->ChangerAffichage(AAffichage, AAffichage ? AZoneClient : nullptr);
}

void TFicheModaleAffichageParametre::showEvent(QShowEvent* AEvent)
{
    TSXSkinFormArrondie::showEvent(AEvent);
    if (!FMoteurAffichage)
        return;
    // An engine that lacks this interface skips the step. hideEvent turns the flag off again.
    if (IPtr<IMoteurAffichageParametre> parametre = Supports<IMoteurAffichageParametre>(FMoteurAffichage))
        parametre->SetAffichageDoitEtreRaffrechis(true);
    // Removing a page disables the bars, so an earlier hide may have left this one disabled.
    FControleGroupesDeTravail->setEnabled(true);
    FMoteurAffichage->MettreAJour(true, true);
    // The bars were attached while hidden: the page the engine last showed (or the tree's
    // current one) is put in the zone.
    if (FMoteurAffichage->GetCompositionAffichage() && FMoteurAffichage->GetCompositionAffichage()->ObjetAffichage())
        return;
    // An empty address leaves the choice to the engine. If that fails, the tree's current work
    // group is tried, or its first one when none is current.
    if (FMoteurAffichage->PermuterSurAdresse(QString(), true))
        return;
    if (TSXGroupesDeTravail* groupes = FMoteurAffichage->GetGroupesDeTravail())
        if (TObjetAffichage* groupe = groupes->ObjetAffichageCourant() ? groupes->ObjetAffichageCourant() : groupes->Objet(0))
            FMoteurAffichage->PermuterSur(groupe->ID(), QString(), QString(), true);
}

void TFicheModaleAffichageParametre::hideEvent(QHideEvent* AEvent)
{
    TSXSkinFormArrondie::hideEvent(AEvent);
    if (!FMoteurAffichage)
        return;
    // The descendant's hook runs first, while the page and the bars are still in place.
    TerminerFiche();
    if (IPtr<IMoteurAffichageParametre> parametre = Supports<IMoteurAffichageParametre>(FMoteurAffichage))
        parametre->SetAffichageDoitEtreRaffrechis(false);
    // A page asked for just before the hide must not be composed afterwards, so the pending
    // request is dropped before the current page is removed. The bars are detached last, since the
    // engine still acts on them during that removal.
    FChangementAffichage.Oublier();
    AfficherAffichage(nullptr, nullptr);
    FMoteurAffichage->SetControles(nullptr, nullptr);
}

// A panel of 792 by 480 puts the zone at 8, 0 with a size of 776 by 472; a panel narrower than 16
// gives a width of 0, not a negative one. Resizing the zone raises a Resize of its own, which
// comes back here and has the composition fit the page again.
bool TFicheModaleAffichageParametre::eventFilter(QObject* AObjet, QEvent* AEvent)
{
    if (AEvent->type() == QEvent::Resize) {
        if (AObjet == FPanelAffichage)
            FPanelZoneClient->setGeometry(MargeZoneClient, 0,
                                          std::max(FPanelAffichage->width() - 2 * MargeZoneClient, 0),
                                          std::max(FPanelAffichage->height() - MargeZoneClient, 0));
        else if (AObjet == FPanelZoneClient && FMoteurAffichage && FMoteurAffichage->GetCompositionAffichage())
            FMoteurAffichage->GetCompositionAffichage()->Retailler();
    }
    // Nothing is swallowed here: the base class decides, after the placing is done.
    return TSXSkinFormArrondie::eventFilter(AObjet, AEvent);
}

// Ignores an object that is not a work group, null included, and a call that comes before an
// engine with a tree is attached.
void TFicheModaleAffichageParametre::GroupeDeTravailActive(TObjetAffichage* AObjet)
{
    auto* groupe = dynamic_cast<TSXGroupeDeTravail*>(AObjet);
    if (!FMoteurAffichage || !FMoteurAffichage->GetGroupesDeTravail() || !groupe)
        return;
    // The settings take the window colours of the main window's work groups.
    TJeuxCouleurs jeu = groupe->GetJeuxCouleurs();
    if (IPtr<IMoteurAffichage> principal = DonnerMoteurAffichage())
        if (TSXGroupesDeTravail* groupesPrincipaux = principal->GetGroupesDeTravail())
            jeu = groupesPrincipaux->JeuCouleursFenetre();
    ColorerFond(FControleGroupesDeTravail, QColorDeCouleur(jeu.CouleurLight));
    groupe->SetJeuxCouleurs(jeu);
    FControleOngletsEtAffichages->SetCollectionOnglet(&groupe->Onglets());
    // Replaces the grey of the constructor with the colour of the unselected tabs, so the panel
    // matches the bar above it.
    ColorerFond(FPanelAffichage, FControleOngletsEtAffichages->CouleurNonSelectionne);
    // Filling the tab bar tells nobody: the work group's page is asked for here.
    if (TOnglet* onglet = groupe->Onglets().OngletCourant())
        AffichageChoisi(onglet->Affichages().AffichageCourant());
}

// Null or an object of another class asks for nothing and leaves an earlier request pending; the
// window is repainted in both cases.
void TFicheModaleAffichageParametre::AffichageChoisi(TObjetAffichage* AObjet)
{
    if (auto* affichage = dynamic_cast<TSXAffichage*>(AObjet))
        FChangementAffichage.Demander(affichage);
    update();
}

// The request arrives on a later turn, when the window may be hidden already. Composing then would
// put a page in a window that has given its engine back.
void TFicheModaleAffichageParametre::ComposerAffichageDemande(TSXAffichage* AAffichage)
{
    if (isVisible())
        AfficherAffichage(AAffichage, FPanelZoneClient);
}

// Without an engine or a Lancer function the click changes nothing. The two buttons swap only
// after Lancer has returned.
void TFicheModaleAffichageParametre::BtnLancerTestClick()
{
    if (!FMoteurAffichage || !FTests.Lancer)
        return;
    FTests.Lancer(FMoteurAffichage.get());
    FBtnLancerTest->setEnabled(false);
    FBtnStopperTest->setEnabled(true);
}

// The tests window may have gone since it was started, so its existence is asked again before
// Stopper is called.
void TFicheModaleAffichageParametre::BtnStopperTestClick()
{
    if (FTests.FicheExiste && FTests.FicheExiste() && FTests.Stopper)
        FTests.Stopper();
}

// A refusal leaves both the window and the stored result as they were. The result is stored before
// hide, because hide runs hideEvent and code reached from there can already read it.
void TFicheModaleAffichageParametre::Fermer(int AResultat)
{
    if (!FermetureAutorisee())
        return;
    FResultatModal = AResultat;
    hide();
}

} // namespace orv
