/*
 * Builds a settings page that works directly on the IParametresAffichagePlanning it is given, so
 * that object must outlive the page. The constructor creates the controls, wires their callbacks
 * and then fills them from the settings. Two modes chosen by the caller direct the reads and
 * writes: the slice kind decides what the second combo box counts, and the vertical-user value
 * decides which flag PermuterAxes flips. The axis labels hold no state of their own:
 * AfficherLibellesAxes works them out again from the current flag and the two stored texts after a
 * swap, a change of mode or new texts.
 */
#include "screens/planning/config/FicheChoixAffichageCoursAffichage.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/formes/SXPanelArrondi.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/dialogues/ControleNomme.h"
#include "screens/planning/config/FicheParametresGrilleJours.h"
#include "screens/planning/config/ParametresAffichagePlanning.h"

#include <QEvent>
#include <QLabel>

#include <algorithm>

#include <memory>

namespace orv {

namespace {

// How many slices a planning may show at once.
struct TypeLimitesTranches
{
    // Last entry offered when the slices are weeks. A larger stored count is shown as 52 through
    // the clamp in RemplirNombres.
    int32_t Semaines = 52;
    int32_t Ressources = 99;
};
constexpr TypeLimitesTranches KLimitesTranches{};

// Fills the box with 1 to AMaximum, so entry i stands for i + 1 and readers get the count back as
// ItemIndex() + 1. With a maximum of 7, the value 5 selects index 4, 12 is brought down to 7
// (index 6) and 0 is raised to 1 (index 0).
void RemplirNombres(TSXbsSkinComboBox& ACombo, int32_t AMaximum, int32_t AValeur)
{
    ACombo.InitClear();
    for (int32_t n = 1; n <= AMaximum; ++n)
        ACombo.InitAddStrComboBox(QString::number(n));
    // std::clamp requires its lower bound not to exceed its upper one, hence the inner max: an
    // AMaximum of 0 still gives the valid range 1 to 1.
    ACombo.InitIndex(std::clamp(AValeur, int32_t(1), std::max(AMaximum, int32_t(1))) - 1);
}

} // namespace

TFicheChoixAffichageCoursAffichage::TFicheChoixAffichageCoursAffichage(QWidget* AOwner,
                                                                       IParametresAffichagePlanning& AParametres)
    : TSXSkinFrame(AOwner), FParametres(AParametres)
{
    setObjectName(QStringLiteral("FicheChoixAffichageCoursAffichage"));
    // release() gives up the smart pointer's hold. The widget then belongs to the Qt parent passed
    // to its constructor, and the members are plain observing pointers.
    FPanelJours = FairePossede<TSXSkinGroupBox>(this).release();
    FPanelJours->setObjectName(QStringLiteral("PanelJours"));
    FPanelJours->SetCaption(QStringLiteral("Définition des Axes"));
    FPanelJours->setGeometry(5, 5, 540, 110);
    auto* enColonne = new QLabel(TxtOuDefaut(u"FrameImpressionGrilleDisposition_RS_Horizontal", QStringLiteral("Horizontal :")),
                                 FPanelJours);
    enColonne->setObjectName(QStringLiteral("lblEnColonne"));
    enColonne->setGeometry(12, 26, 80, 18);
    auto* enLigne = new QLabel(TxtOuDefaut(u"FrameImpressionGrilleDisposition_RS_Vertical", QStringLiteral("Vertical :")),
                               FPanelJours);
    enLigne->setObjectName(QStringLiteral("lblEnLigne"));
    enLigne->setGeometry(12, 54, 80, 18);
    // Returns the panel and hands its label back through ALabel, so one call sets both members of
    // an axis.
    auto panelAxe = [this](const char* ANomPanel, const char* ANomLabel, int AY, QLabel*& ALabel) {
        auto* p = FairePossede<TSXPanelArrondi>(FPanelJours).release();
        p->setObjectName(QLatin1String(ANomPanel));
        p->setGeometry(95, AY, 180, 22);
        ALabel = new QLabel(p);
        ALabel->setObjectName(QLatin1String(ANomLabel));
        ALabel->setGeometry(6, 2, 168, 18);
        ALabel->setAlignment(Qt::AlignCenter);
        // A double click on the panel or its label swaps the axes.
        p->installEventFilter(this);
        ALabel->installEventFilter(this);
        return p;
    };
    // PanelHoraire stays on the "Horizontal" row and PanelTranche on the "Vertical" row. A swap
    // exchanges their texts, not the widgets.
    FPanelHoraire = panelAxe("PanelHoraire", "lblHoraire", 24, FLblHoraire);
    FPanelTranche = panelAxe("PanelTranche", "lblTranche", 52, FLblTranche);
    // Both arrows run the same PermuterAxes, as there are just two axes to exchange; they differ
    // in name, image and height.
    auto bouton = [this](const char* ANom, const char* AImage, int AY) {
        auto* b = ControleNomme<TSXFlatBoutonImage>(FPanelJours, ANom);
        b->SetGraphic(ChargerGraphiqueRessource(TypeClasseGraphique::Png, QLatin1String(AImage)));
        b->setToolTip(TxtOuDefaut(u"FrameImpressionGrilleDipositionPermuterAxes", QStringLiteral("Permuter les axes")));
        b->move(285, AY);
        b->OnClick = [this] { PermuterAxes(); };
        return b;
    };
    FImgBtnPermuterAxesFlecheHaut = bouton("imgBtnPermuterAxesFlecheHaut", "IntervertirLigneDerriere", 26);
    FImgBtnPermuterAxesFlecheBas = bouton("imgBtnPermuterAxesFlecheBas", "IntervertirLigneDevant", 50);
    auto* aDroite = FairePossede<TSXSkinCheckBox>(FPanelJours).release();
    aDroite->setObjectName(QStringLiteral("isknchckbxCBADroite"));
    aDroite->SetCaption(QStringLiteral("A droite"));
    aDroite->move(330, 26);
    FCheckBoxAfficherHintGrille = FairePossede<TSXSkinCheckBox>(FPanelJours).release();
    FCheckBoxAfficherHintGrille->setObjectName(QStringLiteral("CheckBoxAfficherHintGrille"));
    FCheckBoxAfficherHintGrille->SetCaption(
        TxtOuDefaut(u"EcrChoixAffichagePlanningAfficherHint", QStringLiteral("Afficher la date du jour dans hint")));
    FCheckBoxAfficherHintGrille->move(12, 82);
    // The initial state is set before OnClick is assigned, so filling the box cannot write back to
    // the settings through this callback.
    FCheckBoxAfficherHintGrille->InitialiserChecked(FParametres.AffichageHintDatePlanningHebdommadaire());
    FCheckBoxAfficherHintGrille->OnClick = [this](TSXCustomCBRB&) {
        FParametres.SetAffichageHintDatePlanningHebdommadaire(FCheckBoxAfficherHintGrille->Checked());
    };

    FPanelConfigurationPlanningGrille = new QWidget(this);
    FPanelConfigurationPlanningGrille->setObjectName(QStringLiteral("PanelConfigurationPlanningGrille"));
    FPanelConfigurationPlanningGrille->setGeometry(10, 125, 530, 80);
    FChoixAffichageGrilleJours = FairePossede<TFicheParametresGrilleJours>(FPanelConfigurationPlanningGrille, FParametres).release();

    FPanelNombreJourMaximun = FairePossede<TSXSkinGroupBox>(this).release();
    FPanelNombreJourMaximun->setObjectName(QStringLiteral("PanelNombreJourMaximun"));
    FPanelNombreJourMaximun->SetCaption(
        TxtOuDefaut(u"EcrCfgPlNbJoursMax", QStringLiteral("Nombre de jours maximum à l'écran")));
    FPanelNombreJourMaximun->setGeometry(5, 215, 540, 80);
    auto* lblNombreJour = new QLabel(TxtOuDefaut(u"EcrChoixAffichageCoursOrdreNombreJourMax", QStringLiteral("Jours")),
                                     FPanelNombreJourMaximun);
    lblNombreJour->setObjectName(QStringLiteral("lblNombreJour"));
    lblNombreJour->setGeometry(12, 24, 220, 18);
    FNombreJours = FairePossede<TSXbsSkinComboBox>(FPanelNombreJourMaximun).release();
    FNombreJours->setObjectName(QStringLiteral("NombreJours"));
    FNombreJours->setGeometry(240, 22, 60, 20);
    FLblRessource = new QLabel(FPanelNombreJourMaximun);
    FLblRessource->setObjectName(QStringLiteral("lblRessource"));
    FLblRessource->setGeometry(12, 50, 220, 18);
    FNombreRessource = FairePossede<TSXbsSkinComboBox>(FPanelNombreJourMaximun).release();
    FNombreRessource->setObjectName(QStringLiteral("NombreRessource"));
    FNombreRessource->setGeometry(240, 48, 60, 20);
    FNombreRessource->OnChange = [this] { ChangementNombreRessource(); };

    // The list stops at the number of working days: with five of them it offers 1 to 5.
    RemplirNombres(*FNombreJours, int32_t(FParametres.JoursOuvres().size()), FParametres.NombreJoursPlanning());
    // These two calls need the labels and combo boxes created above. Both axis labels stay empty
    // until SetRenduAffichage supplies their texts.
    SetParametreTranche(TypeParametreTranche::pt_Semaine);
    AfficherLibellesAxes();
    resize(550, 300);
}

TFicheChoixAffichageCoursAffichage::~TFicheChoixAffichageCoursAffichage()
{
    // The child widgets are still alive here, because Qt deletes them later, in the base class
    // destructor. An index of -1 gives 0 and stores nothing.
    const int32_t nombre = FNombreJours->ItemIndex() + 1;
    if (nombre >= 1 && nombre != FParametres.NombreJoursPlanning())
        FParametres.SetNombreJoursPlanning(nombre);
}

void TFicheChoixAffichageCoursAffichage::SetParametreTranche(TypeParametreTranche ATranche)
{
    // Set before the refill, because ChangementNombreRessource reads it to choose which setting to
    // write.
    FParametreTranche = ATranche;
    if (ATranche == TypeParametreTranche::pt_Semaine) {
        FLblRessource->setText(QStringLiteral("Nombre de semaines maximun"));
        RemplirNombres(*FNombreRessource, KLimitesTranches.Semaines, FParametres.NombreSemainePlanning());
    } else {
        FLblRessource->setText(QStringLiteral("Nombre de ressources maximun"));
        RemplirNombres(*FNombreRessource, KLimitesTranches.Ressources, FParametres.NombreRessourcePlanning());
    }
}

// Writes the count under the current slice kind: index 3 stores 4 weeks under pt_Semaine and 4
// resources otherwise. With no entry selected the count is below 1 and the setting is left alone.
void TFicheChoixAffichageCoursAffichage::ChangementNombreRessource()
{
    const int32_t nombre = FNombreRessource->ItemIndex() + 1;
    if (nombre < 1)
        return;
    if (FParametreTranche == TypeParametreTranche::pt_Semaine)
        FParametres.SetNombreSemainePlanning(nombre);
    else
        FParametres.SetNombreRessourcePlanning(nombre);
}

// Switches which flag is read and flipped without changing either flag. The labels are redrawn
// because the two flags may differ.
void TFicheChoixAffichageCoursAffichage::SetParametreUtilisateurVertical(TypeParametreUtilisateurVertical AValeur)
{
    FParametreUtilisateurVertical = AValeur;
    AfficherLibellesAxes();
}

void TFicheChoixAffichageCoursAffichage::SetRenduAffichage(const QString& ATexteTranche, const QString& ATexteHoraire)
{
    // Kept rather than just displayed, so that a later swap can place the same two texts again.
    FRenduAffichage = {ATexteTranche, ATexteHoraire};
    AfficherLibellesAxes();
}

bool TFicheChoixAffichageCoursAffichage::JoursVerticaux() const
{
    switch (FParametreUtilisateurVertical) {
    case TypeParametreUtilisateurVertical::puv_Ozm:
        return FParametres.AfficherLesJoursVerticalementOZM();
    case TypeParametreUtilisateurVertical::puv_Planning:
        return FParametres.AfficherLesJoursVerticalementPlanning();
    }
    // Reached only by a value outside the two enumerators, which is treated as days carried
    // vertically.
    return true;
}

// With the texts "Semaines" for the slice and "Heures" for the time, a true flag puts "Semaines"
// on the vertical row and "Heures" on the horizontal one; a false flag reverses them.
void TFicheChoixAffichageCoursAffichage::AfficherLibellesAxes()
{
    const bool v = JoursVerticaux();
    FLblTranche->setText(v ? FRenduAffichage.TexteTranche : FRenduAffichage.TexteHoraire);
    FLblHoraire->setText(v ? FRenduAffichage.TexteHoraire : FRenduAffichage.TexteTranche);
}

void TFicheChoixAffichageCoursAffichage::PermuterAxes()
{
    // This choice must match the one in JoursVerticaux, otherwise the swap would flip one flag
    // while the labels followed the other.
    if (FParametreUtilisateurVertical == TypeParametreUtilisateurVertical::puv_Ozm)
        FParametres.SetAfficherLesJoursVerticalementOZM(!FParametres.AfficherLesJoursVerticalementOZM());
    else
        FParametres.SetAfficherLesJoursVerticalementPlanning(!FParametres.AfficherLesJoursVerticalementPlanning());
    AfficherLibellesAxes();
}

bool TFicheChoixAffichageCoursAffichage::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    if (AEvenement->type() == QEvent::MouseButtonDblClick
        && (AObjet == FPanelHoraire || AObjet == FPanelTranche || AObjet == FLblHoraire || AObjet == FLblTranche)) {
        PermuterAxes();
        // Returning true consumes the double click. Otherwise one made on a label could go on to
        // its parent panel, which has the same filter, and swap the axes back.
        return true;
    }
    return TSXSkinFrame::eventFilter(AObjet, AEvenement);
}

} // namespace orv
