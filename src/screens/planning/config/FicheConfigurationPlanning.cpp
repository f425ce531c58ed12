/*
 * Assembles the planning settings dialog and runs its life from creation to release. Configurer
 * drives the whole path: it obtains the dialog, through the skin manager when there is one,
 * applies the caller's options, then calls Executer, which sets the visible pages, shows the
 * dialog and frees the page frames. The user's choices do not pass through this class: both frames
 * receive the settings when they are built, and the setters here forward display options to them.
 * After Fermer the frame pointers are null and the forwarding setters do nothing.
 */
#include "screens/planning/config/FicheConfigurationPlanning.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/mobilier/SXbsSkinPageControl.h"
#include "controls/skin/IGestionSkin.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/planning/config/FicheChoixAffichageCoursOrdre.h"
#include "screens/planning/config/FicheParametresGrilleJours.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

#include <memory>
#include <utility>

namespace orv {

namespace {

// The client area of the dialog, in pixels.
constexpr int KLargeurClient = 564;
constexpr int KHauteurClient = 498;
constexpr int KHauteurBouton = 26;

} // namespace

TFicheConfigurationPlanning::TFicheConfigurationPlanning(IParametresAffichagePlanning& AParametres,
                                                         TXiInfoAfficheePlanning& AInfos, QWidget* AParent)
    : TSXSkinFormArrondie(AParent)
{
    setObjectName(QStringLiteral("FicheConfigurationPlanning"));
    SetCaption(TxtOuDefaut(u"EcrChoixAffichagePlanningTitreFenetre", QStringLiteral("Configurer le planning")));
    SetAide(false);
    SetMaximiser(false);
    QWidget* client = Client();
    // release() gives up the owning pointer, and the Qt parent then deletes the widget. The same
    // holds for the button and, until Fermer takes them back, for the two page frames.
    FOngletConfigurationPlanning = FairePossede<TSXbsSkinPageControl>(client).release();
    FOngletConfigurationPlanning->setObjectName(QStringLiteral("OngletConfigurationPlanning"));
    // Leaves 34 pixels at the bottom for the button and its margin: 498 - 26 - 8 gives a height of
    // 464.
    FOngletConfigurationPlanning->setGeometry(0, 0, KLargeurClient, KHauteurClient - KHauteurBouton - 8);
    // Created without a parent because addTab below takes the page over.
    FTabGrille = new QWidget;
    FTabGrille->setObjectName(QStringLiteral("TabGrille"));
    auto* panelGrille = new QWidget(FTabGrille);
    panelGrille->setObjectName(QStringLiteral("PanelConfigurationPlanningGrille"));
    FTabCours = new QWidget;
    FTabCours->setObjectName(QStringLiteral("TabCours"));
    auto* panelCours = new QWidget(FTabCours);
    panelCours->setObjectName(QStringLiteral("PanelConfigurationPlanningCours"));
    FOngletConfigurationPlanning->addTab(FTabGrille, TxtOuDefaut(u"EcrConfigurationPlanning", QStringLiteral("Grille")));
    FOngletConfigurationPlanning->addTab(FTabCours, TxtOuDefaut(u"EcrConfigurationContenuCours", QStringLiteral("Cours")));
    FChoixAffichageCoursAffichage = FairePossede<TFicheChoixAffichageCoursAffichage>(panelGrille, AParametres).release();
    // No layout manages the panel, so it takes the frame's size by hand; a smaller panel would
    // clip the frame.
    panelGrille->resize(FChoixAffichageCoursAffichage->size());
    FChoixAffichageCoursOrdre = FairePossede<TFicheChoixAffichageCoursOrdre>(panelCours, AParametres, AInfos).release();
    panelCours->resize(FChoixAffichageCoursOrdre->size());

    FBtnFermer = FairePossede<TSXbsSkinButton>(client).release();
    FBtnFermer->setObjectName(QStringLiteral("BtnFermer"));
    FBtnFermer->SetCaption(TxtOuDefaut(u"SupConstFermer", QStringLiteral("Fermer")));
    FBtnFermer->SetModalResult(QDialog::Accepted);
    // One button answers both as default and as cancel, since there is nothing to confirm or undo.
    FBtnFermer->SetDefault(true);
    FBtnFermer->SetCancel(true);
    FBtnFermer->setGeometry(KLargeurClient - 85, KHauteurClient - KHauteurBouton - 2, 80, KHauteurBouton);
    FBtnFermer->OnClick = [this] { hide(); };

    // height() - client->height() is what the form's own decoration takes, so the client area ends
    // up 498 high. With a form of 530 and a client of 500, the new height is 498 + 30 = 528.
    resize(KLargeurClient + 2 * BorderWidth(), KHauteurClient + height() - client->height());
    // primaryScreen can be null, in which case the dialog keeps its position. availableGeometry
    // leaves out task bars and docks.
    if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
        QRect g = geometry();
        g.moveCenter(ecran->availableGeometry().center());
        move(g.topLeft());
    }
}

TFicheConfigurationPlanning::~TFicheConfigurationPlanning()
{
    // Covers a dialog destroyed without Executer; after Executer both pointers are already null
    // and nothing happens.
    Fermer();
}

bool TFicheConfigurationPlanning::Configurer(IParametresAffichagePlanning& AParametres, TXiInfoAfficheePlanning& AInfos,
                                             const TypeParametrageFicheConfigurationGrille& AParametrage)
{
    // The dialog is built only when this factory is called, by the skin manager or directly below.
    // It captures the settings and the table by reference, so it must not be kept beyond this
    // call.
    const auto classe = [&AParametres, &AInfos](QWidget* AProprietaire) -> QWidget* {
        return FairePossede<TFicheConfigurationPlanning>(AParametres, AInfos, AProprietaire).release();
    };
    IPtr<IGestionSkin> gestion = DonnerGestionSkin();
    Possede<QWidget> fenetre(gestion ? gestion->CreerFicheSkinnee(classe, nullptr, 1) : classe(nullptr));
    // The factory's result comes back as a plain QWidget, so the cast confirms that it is this
    // dialog. Otherwise the method returns false before showing anything, and fenetre frees what
    // was created.
    auto* fiche = dynamic_cast<TFicheConfigurationPlanning*>(fenetre.get());
    if (!fiche)
        return false;
    fiche->SetParametreConfigurationGrille(AParametrage);
    fiche->Executer();
    return true;
}

void TFicheConfigurationPlanning::SetParametreConfigurationGrille(const TypeParametrageFicheConfigurationGrille& AParametrage)
{
    // The two page flags are only remembered here and take effect in Preparer; the other options
    // go to the frames at once.
    FAvecOngletGrille = AParametrage.FAvecOngletGrille;
    FAvecOngletCours = AParametrage.FAvecOngletCours;
    SetAvecHintGrilleVisible(AParametrage.FAvecHintGrilleVisible);
    SetAvecOngletGrilleNombreJourMaximunVisible(AParametrage.FAvecOngletGrilleNombreJourMaximunVisible);
    SetAvecOngletGrilleJourVisible(AParametrage.FAvecOngletGrilleJourVisible);
    SetAfficherLesCoursVertical(AParametrage.FAfficherLesCoursVertical);
    SetRenduAffichage(AParametrage.FTexteTranche, AParametrage.FTexteHoraire);
    SetGenreOngletCours(AParametrage.FGenreOngletCours);
    if (FChoixAffichageCoursAffichage)
        FChoixAffichageCoursAffichage->SetParametreTranche(AParametrage.FTypeTranche);
    SetAvecDureeHebdoVisible(AParametrage.FAvecDureeHebdo);
}

void TFicheConfigurationPlanning::SetGenreOngletCours(TypeGenreRessourceEx AGenre)
{
    if (FChoixAffichageCoursOrdre)
        FChoixAffichageCoursOrdre->SetGenreRessource(AGenre);
}

void TFicheConfigurationPlanning::SetAvecOngletGrilleJourVisible(bool AValeur)
{
    if (FChoixAffichageCoursAffichage)
        FChoixAffichageCoursAffichage->PanelJours()->setVisible(AValeur);
}

void TFicheConfigurationPlanning::SetAvecOngletGrilleNombreJourMaximunVisible(bool AValeur)
{
    if (FChoixAffichageCoursAffichage)
        FChoixAffichageCoursAffichage->PanelNombreJourMaximun()->setVisible(AValeur);
}

void TFicheConfigurationPlanning::SetAvecHintGrilleVisible(bool AValeur)
{
    if (FChoixAffichageCoursAffichage)
        FChoixAffichageCoursAffichage->CheckBoxAfficherHintGrille()->setVisible(AValeur);
}

void TFicheConfigurationPlanning::SetAvecDureeHebdoVisible(bool AValeur)
{
    // The duration box sits one level deeper than the others, in the day range frame held by the
    // grid page.
    if (FChoixAffichageCoursAffichage)
        FChoixAffichageCoursAffichage->ChoixAffichageGrilleJours()->CheckBoxAfficherDuree()->setVisible(AValeur);
}

void TFicheConfigurationPlanning::SetAfficherLesCoursVertical(TypeParametreUtilisateurVertical AValeur)
{
    if (FChoixAffichageCoursAffichage)
        FChoixAffichageCoursAffichage->SetParametreUtilisateurVertical(AValeur);
}

void TFicheConfigurationPlanning::SetRenduAffichage(const QString& ATexteTranche, const QString& ATexteHoraire)
{
    if (FChoixAffichageCoursAffichage)
        FChoixAffichageCoursAffichage->SetRenduAffichage(ATexteTranche, ATexteHoraire);
}

void TFicheConfigurationPlanning::Preparer()
{
    // indexOf finds the tab from its page, so tab order does not matter. Both tabs are set on each
    // call, which lets a page hidden earlier come back.
    FOngletConfigurationPlanning->setTabVisible(FOngletConfigurationPlanning->indexOf(FTabGrille), FAvecOngletGrille);
    FOngletConfigurationPlanning->setTabVisible(FOngletConfigurationPlanning->indexOf(FTabCours), FAvecOngletCours);
}

void TFicheConfigurationPlanning::Executer()
{
    // A dialog is good for one run: the frames are created only in the constructor, and Fermer
    // deletes them.
    Preparer();
    Afficher();
    Fermer();
}

void TFicheConfigurationPlanning::Fermer()
{
    // The grid page stores the number of days as it goes.
    const Possede<QWidget> grille(std::exchange(FChoixAffichageCoursAffichage, nullptr));
    // Each member is cleared before its frame is destroyed, so a second call deletes nothing.
    // Locals are destroyed in reverse order: the course frame goes first, then the grid frame,
    // whose destruction writes to the settings, which must therefore still exist. Deleting a child
    // widget also detaches it from its Qt parent, so the parent does not delete it again.
    const Possede<QWidget> cours(std::exchange(FChoixAffichageCoursOrdre, nullptr));
}

} // namespace orv
