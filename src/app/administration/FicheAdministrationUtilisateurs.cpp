/*
 * Checks the file mode and the password before the administration window opens, then shows one
 * screen at a time under a tab control. The constructor builds the widgets and the work group that
 * holds the tab; showEvent attaches that tab to the control, and the activation of a display
 * replaces the screen in FFrame. A change of display first passes through SurDemandeActivation,
 * which can refuse it. FContexte supplies the users base and the other collaborators, while the
 * administrator is kept as an ident that the screens read back through IUtilisateurConnecte.
 */
#include "app/administration/FicheAdministrationUtilisateurs.h"

#include "app/administration/Actualisable.h"
#include "app/administration/AffichageOV.h"
#include "app/administration/EcransAdministration.h"
#include "app/administration/FicheListeUtilisateurs.h"
#include "app/administration/Messages.h"
#include "app/administration/OngletUtilisateurs.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/mobilier/SXSkinPanel.h"
#include "controls/mobilier/SXSkinPanelArrondi.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/MessageOzm.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/barres/SXControleOngletsEtAffichages.h"
#include "display/principal/groupes/GroupeDeTravailOV.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiUtilisateur.h"

#include <QColor>
#include <QEvent>
#include <QHBoxLayout>
#include <QPalette>
#include <QVBoxLayout>

namespace orv {

namespace {

constexpr QSize KTailleBoutonsAdministrationUtilisateurs{75, 26};

constexpr int LargeurClient = 824;
constexpr int HauteurClient = 518;
constexpr int HauteurOngletAdministration = 22;
constexpr int MargeTexteOngletAdministration = 6;
constexpr int MargePanelArrondi = 8;
const QString IDGroupeAdministration = QStringLiteral("PRNCP");
const QString IDOngletAdministration = QStringLiteral("UTLS");
const QString ClasseListeUtilisateurs = QStringLiteral("TFicheListeUtilisateurs");

} // namespace

// No screen is made here: the first one waits for showEvent, so the caller still has time to set
// the administrator. The factories are registered first because CreerFrame relies on them.
TFicheAdministrationUtilisateurs::TFicheAdministrationUtilisateurs(TContexteAdministrationUtilisateurs AContexte,
                                                                   bool AAvecGestionConflitsBase, QWidget* AParent)
    : TSXSkinFormArrondie(AParent), FContexte(std::move(AContexte)), FAvecGestionConflitsBase(AAvecGestionConflitsBase)
{
    EnregistrerEcransAdministrationUtilisateurs();
    SetCaption(Txt_(u"SupConstGestion_des_utilisateurs3"));
    SetFermer(true);
    QWidget* client = Client();
    client->setFixedSize(LargeurClient, HauteurClient);

    ControleOnglets = FairePossede<TSXControleOngletsEtAffichages>(client).release();
    ControleOnglets->SetHauteurOnglet(HauteurOngletAdministration);
    ControleOnglets->RayonCourbure = RayonPanelArrondi;
    ControleOnglets->MargeTexte = MargeTexteOngletAdministration;
    ControleOnglets->Chevauchement = 0;
    ControleOnglets->CouleurNonSelectionne = QColor(0xC0, 0xC0, 0xC0);
    PanelContainer = FairePossede<TSXSkinPanel>(client).release();
    SkinPanelArrondi = FairePossede<TSXSkinPanelArrondi>(PanelContainer).release();
    SkinPanelArrondi->Arrondi().SetRayonCourbure(RayonPanelArrondi);
    BtnFermer = FairePossede<TSXbsSkinButton>(client).release();
    BtnFermer->SetCaption(Txt_(u"SupConstFermer"));
    BtnFermer->SetCancel(true);
    BtnFermer->SetModalResult(mrCancel);
    BtnFermer->OnClick = [this] { close(); };

    auto* couche = new QVBoxLayout(client);
    couche->setContentsMargins(4, 4, 4, 4);
    couche->addWidget(ControleOnglets);
    couche->addWidget(PanelContainer, 1);
    auto* bas = new QHBoxLayout;
    // Beside the stretch a skinned button gets only the size it is given: without one the
    // layout leaves it no room, out of sight and out of a user's reach.
    BtnFermer->setFixedSize(KTailleBoutonsAdministrationUtilisateurs);
    bas->addStretch();
    bas->addWidget(BtnFermer);
    couche->addLayout(bas);
    ControleOnglets->setFixedHeight(HauteurOngletAdministration + 8);
    // The rounded panel and the screen are in no layout; this filter is what makes them follow the
    // container's size.
    PanelContainer->installEventFilter(this);

    FGroupeDeTravail = FairePossede<TGroupeDeTravailOV>(IDGroupeAdministration);
    // The skin manager's skin data and colours, when the program has one.
    if (IPtr<IGestionSkin> skin = DonnerGestionSkin())
        if (TSXbsSkinData* donnees = skin->GetSkinDataParDefaut()) {
            SkinPanelArrondi->SXSkinInformations().SetSXSkinData(donnees);
            FGroupeDeTravail->SetJeuxCouleurs(donnees->SkinJeuxCouleurs());
        }
    auto onglet = FairePossede<TOngletUtilisateurs>(
        &FGroupeDeTravail->Onglets(), IDOngletAdministration, &TFicheAdministrationUtilisateurs::SurDemandeActivation,
        [this] { return FAvecGestionConflitsBase; });
    // The tab is kept only if the collection has become its parent. Ownership then passes to the
    // collection and FOnglet is a plain pointer to it; otherwise the smart pointer frees the tab
    // on leaving the constructor, FOnglet stays null and showEvent opens no display by itself.
    if (onglet->Parent() == &FGroupeDeTravail->Onglets()) {
        FOnglet = onglet.release();
        FGroupeDeTravail->Onglets().SetOngletCourant(FOnglet);
    }

    // A null display leaves AActivate as the control set it.
    ControleOnglets->OnQueryPageActivate = [](TSXControleCollectionAffichage*, TObjetAffichage* AObjet, bool& AActivate) {
        if (AObjet)
            SurDemandeActivation(*AObjet, true, AActivate);
    };
    ControleOnglets->OnAffichageActivate = [this](TSXControleCollectionAffichage*, TObjetAffichage* AAffichage) {
        ControleOngletsAffichageActivate(AAffichage);
    };
    adjustSize();
}

TFicheAdministrationUtilisateurs::~TFicheAdministrationUtilisateurs()
{
    // The screen goes first: it may still reach the window while it is freed.
    Possede<QWidget> ecran(FFrame);
    // Cleared before the deletion, so that Frame(), Actualiser() or a resize reaching the window
    // meanwhile finds no screen instead of one half destroyed.
    FFrame = nullptr;
    ecran.reset();
    // The work group is a member and dies before the child widgets, which the base class frees
    // later. Without this line the tab control would still point to a freed collection.
    ControleOnglets->SetCollectionOnglet(nullptr);
}

// Looks the number up again from the stored ident at each call; 0 means no users base or nobody
// set.
uint32_t TFicheAdministrationUtilisateurs::GetNumeroUtilisateur()
{
    TBaseXiUtilisateursOV* base = FContexte.BaseUtilisateurs ? FContexte.BaseUtilisateurs() : nullptr;
    return base && FIdentUtilisateurConnecte != 0 ? base->FXiUtilisateur->IdentEnNumero(FIdentUtilisateurConnecte) : 0;
}

// A zero, an unknown number or an absent base stores ident 0, which both getters read as nobody;
// an administrator set earlier is then forgotten, not kept.
void TFicheAdministrationUtilisateurs::SetNumeroUtilisateur(uint32_t ANumero)
{
    TBaseXiUtilisateursOV* base = FContexte.BaseUtilisateurs ? FContexte.BaseUtilisateurs() : nullptr;
    FIdentUtilisateurConnecte = base && ANumero != 0 && base->FXiUtilisateur->Existe(ANumero)
                                    ? base->FXiUtilisateur->NumeroEnIdent(ANumero)
                                    : 0;
}

void TFicheAdministrationUtilisateurs::GetLoginUtilisateur(TypeLoginCrypte& ALogin)
{
    TBaseXiUtilisateursOV* base = FContexte.BaseUtilisateurs ? FContexte.BaseUtilisateurs() : nullptr;
    if (base && FIdentUtilisateurConnecte != 0)
        ALogin = base->FXiUtilisateur->LoginUtilisateurDIdent(FIdentUtilisateurConnecte);
    else
        ALogin.Affecter(QString());
}

void TFicheAdministrationUtilisateurs::showEvent(QShowEvent* AEvent)
{
    PanelContainer->setAutoFillBackground(true);
    QPalette palette = PanelContainer->palette();
    const int32_t c = FGroupeDeTravail->GetJeuxCouleurs().CouleurMoyen1;
    // The colour holds red in its low byte, then green, then blue: 0x00C08040 gives red 0x40,
    // green 0x80 and blue 0xC0.
    palette.setColor(QPalette::Window, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    PanelContainer->setPalette(palette);
    bool change = false;
    FGroupeDeTravail->Onglets().Update(nullptr, change);
    ControleOnglets->SetCollectionOnglet(&FGroupeDeTravail->Onglets());
    ControleOnglets->Actualiser(false);
    ControleOnglets->update();
    TSXSkinFormArrondie::showEvent(AEvent);
    // Attaching the collection may already have activated a display and made its screen. This call
    // covers the case where it did not, and a window shown again keeps the screen it has.
    if (!FFrame && FOnglet)
        ControleOngletsAffichageActivate(FOnglet->Affichages().AffichageCourant());
}

bool TFicheAdministrationUtilisateurs::eventFilter(QObject* AObjet, QEvent* AEvent)
{
    if (AObjet == PanelContainer && AEvent->type() == QEvent::Resize)
        PanelContainerPreResize();
    return TSXSkinFormArrondie::eventFilter(AObjet, AEvent);
}

// Places both levels by hand. With the client 824 wide and layout margins of 4, the container is
// 816 wide: the rounded panel starts at 8 and is 800 wide, and the screen inside it starts at 7
// and is 786 wide, clear of the rounded corners.
void TFicheAdministrationUtilisateurs::PanelContainerPreResize()
{
    SkinPanelArrondi->setGeometry(MargePanelArrondi, 0, PanelContainer->width() - 2 * MargePanelArrondi,
                                  PanelContainer->height() - MargePanelArrondi);
    if (FFrame)
        FFrame->setGeometry(RayonPanelArrondi, 0, SkinPanelArrondi->width() - 2 * RayonPanelArrondi,
                            SkinPanelArrondi->height() - RayonPanelArrondi);
}

void TFicheAdministrationUtilisateurs::SurDemandeActivation(TObjetAffichage&, bool, bool& AActivate)
{
    AActivate = !TerminerSaisieDynamique(true);
}

// The users list receives the context directly. A registered screen gets only the parent panel,
// and its factory climbs from there to this window to find the same context.
QWidget* TFicheAdministrationUtilisateurs::CreerFrame(const QString& AClasse)
{
    if (AClasse == ClasseListeUtilisateurs)
        return FairePossede<TFicheListeUtilisateurs>(SkinPanelArrondi, FContexte).release();
    // The other screens are registered by their libraries under their class names.
    return TRegistreClassesCadres::Programme().Creer(AClasse, SkinPanelArrondi);
}

void TFicheAdministrationUtilisateurs::ControleOngletsAffichageActivate(TObjetAffichage* AAffichage)
{
    // The old screen is freed before the new one is made, so two never coexist. A display without
    // a class name, or a class that yields nothing, leaves the panel empty with FFrame null.
    Possede<QWidget>(FFrame).reset();
    FFrame = nullptr;
    auto* affichage = dynamic_cast<TAffichageOV*>(AAffichage);
    if (!affichage || affichage->ClassFrame().isEmpty())
        return;
    FFrame = CreerFrame(affichage->ClassFrame());
    if (!FFrame)
        return;
    // Hidden while it is placed, so that it does not appear first at its default size.
    FFrame->hide();
    FFrame->setGeometry(RayonPanelArrondi, 0, SkinPanelArrondi->width() - 2 * RayonPanelArrondi,
                        SkinPanelArrondi->height() - RayonPanelArrondi);
    FFrame->show();
}

// A screen that does not implement IActualisable, or no screen at all, makes the cast null and the
// call does nothing.
void TFicheAdministrationUtilisateurs::Actualiser()
{
    try {
        if (auto* a = dynamic_cast<IActualisable*>(FFrame))
            a->Actualiser();
    } catch (const std::exception&) {
        // A refresh that fails leaves the screen as it was.
    }
}

bool AfficherAdministrationUtilisateurs(bool ABaseOuverte, const TContexteAdministrationUtilisateurs& AContexte)
{
    // Only the instance that writes the users file may change it.
    const TypeModeOuvertureFichier mode =
        AContexte.ModeOuvertureFichierUtilisateurs ? AContexte.ModeOuvertureFichierUtilisateurs() : TypeModeOuvertureFichier::GOF_Aucun;
    if (mode != TypeModeOuvertureFichier::GOF_Aucun && mode != TypeModeOuvertureFichier::GOF_LectureEcriture &&
        mode != TypeModeOuvertureFichier::GOF_LectureEcritureExclusive) {
        OzmMessage(true, administration::MsgAccesImpossible(), administration::TitreAdministration(),
                   TOzMMsgDlgType::MDTAlerte, MDBOK);
        return false;
    }
    const IPtr<IGestionUtilisateurConnecte> connecte =
        AContexte.UtilisateurConnecte ? AContexte.UtilisateurConnecte() : IPtr<IGestionUtilisateurConnecte>();
    const QString login = connecte ? connecte->GetLogin().EnChaine() : QString();
    const uint32_t numero =
        AContexte.ConfirmerMotDePasse ? AContexte.ConfirmerMotDePasse(administration::TitreConfirmationMotDePasse(), login) : 0;
    // A zero, whether answered by the confirmation or used because the context has none, opens
    // nothing and shows no message here, unlike the refused file mode above.
    if (numero == 0)
        return false;
    TFicheAdministrationUtilisateurs fiche(AContexte, ABaseOuverte);
    // Set before Afficher(), because the first screen is made while the window is being shown and
    // may ask at once who administers.
    fiche.SetNumeroUtilisateur(numero);
    fiche.Afficher();
    return true;
}

} // namespace orv
