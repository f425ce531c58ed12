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
class TFicheLogo;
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
    // Never shown itself: its picture panel lies on PanelContainer.
    Possede<TFicheLogo> FFicheLogo;
};

// The main window of the program, nullptr while none exists.
TEcranPrincipal* EcranPrincipal();

} // namespace orv
