/*
 * Keeps the fold state in FDeployee and applies it to the button and to the pages' controls.
 * Clicks on the button or the tabs go through BasculerDeploiement, which flips the state with
 * SetDeployee and then calls NotifyParentChangement; SetDeployee and Loaded change the state
 * without that call. Folding does not resize the control here: Hauteur only answers the height
 * that suits the current state.
 */
#include "controls/mobilier/SXbsSkinPageControlPopup.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/mobilier/BarreOngletsSkin.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "platform/rtl/Possede.h"

#include <QEvent>
#include <QMouseEvent>

#include <memory>

namespace orv {

namespace {
constexpr int TailleBouton = 15;
}

TSXbsSkinPageControlPopup::TSXbsSkinPageControlPopup(QWidget* AParent)
    : TSXbsSkinPageControl(AParent), FBoutonDeploiement(FairePossede<TSXFlatBoutonImage>(this).release())
{
    // A starting value only: the field is public, and Hauteur returns whatever it holds while the
    // control is unfolded.
    HauteurDeployee = height();
    FBoutonDeploiement->setFixedSize(TailleBouton, TailleBouton);
    FBoutonDeploiement->SetGroupIndex(1);
    FBoutonDeploiement->SetAllowAllUp(true);
    FBoutonDeploiement->OnClick = [this] { BasculerDeploiement(); };
    Barre().setUsesScrollButtons(false);
    // A tab picked while folded unfolds the control, and so does a click on the selected tab.
    connect(this, &QTabWidget::currentChanged, this, [this](int) {
        // FDeployee starts true, so pages added before Loaded change the current index without
        // toggling the fold.
        if (!FDeployee)
            BasculerDeploiement();
    });
    connect(&Barre(), &QTabBar::tabBarClicked, this, [this](int AIndice) {
        // Qt sends tabBarClicked before it changes the index: a click on another tab fails this
        // test and is left to currentChanged, so one click toggles once.
        if (!FDeployee && AIndice == currentIndex())
            BasculerDeploiement();
    });
}

void TSXbsSkinPageControlPopup::ChargerImageBouton()
{
    if (!FCustomImageDeploiement)
        FBoutonDeploiement->AffecterGlyphDepuisRessourcePng(QStringLiteral("DeployerDetailLigne"));
}

void TSXbsSkinPageControlPopup::Loaded()
{
    ChargerImageBouton();
    SetDeployee(false);
}

void TSXbsSkinPageControlPopup::SetDeployee(bool AValeur)
{
    FDeployee = AValeur;
    FBoutonDeploiement->SetDown(AValeur);
    for (int i = 0; i < count(); ++i) {
        if (!isTabVisible(i))
            continue;
        // Hiding a direct child also hides what it contains, so the search stops at the first
        // level.
        for (QWidget* enfant : widget(i)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            enfant->setVisible(AValeur);
    }
}

void TSXbsSkinPageControlPopup::BasculerDeploiement()
{
    SetDeployee(!FDeployee);
    // Called after the state has changed, so a handler that asks for Hauteur gets the new height.
    if (NotifyParentChangement)
        NotifyParentChangement(*this);
}

int TSXbsSkinPageControlPopup::Hauteur() const
{
    if (FDeployee)
        return HauteurDeployee;
    // With a strip hint of 22 and a radius of 6, the folded height is 22 + 12 + 5 = 39.
    return Barre().sizeHint().height() + 2 * SXRayonCourbure() + 5;
}

void TSXbsSkinPageControlPopup::SetImageBoutonDeploiement(const QImage& AImage)
{
    // From here on neither ChargerImageBouton nor InitialiserSkin replaces or recolours the
    // picture.
    FCustomImageDeploiement = true;
    FBoutonDeploiement->SetGraphic(AImage);
}

void TSXbsSkinPageControlPopup::SetHintBoutonDeploiement(const QString& AHint)
{
    FBoutonDeploiement->setToolTip(AHint);
}

void TSXbsSkinPageControlPopup::InitialiserSkin(TSXbsSkinData* ASkinData)
{
    TSXbsSkinPageControl::InitialiserSkin(ASkinData);
    if (!ASkinData || FCustomImageDeploiement)
        return;
    // The program's picture is drawn in the reference colours: recoloured to the skin's.
    QImage image = FBoutonDeploiement->Strip();
    if (image.isNull())
        return;
    ASkinData->ChangeCouleurBitmap(image, JeuxCouleursReference(), nullptr, false);
    FBoutonDeploiement->SetGraphic(image);
    FBoutonDeploiement->Refresh();
}

void TSXbsSkinPageControlPopup::resizeEvent(QResizeEvent* AEvenement)
{
    TSXbsSkinPageControl::resizeEvent(AEvenement);
    // At a width of 200 the button starts at x = 184, which leaves one pixel to its right.
    FBoutonDeploiement->move(width() - TailleBouton - 1, 1);
    FBoutonDeploiement->raise();
}

void TSXbsSkinPageControlPopup::UpdateBoutonEtatDeploiement()
{
    const QWidget* page = currentWidget();
    FBoutonDeploiement->setEnabled(isEnabled() && (!page || page->isEnabled()));
}

void TSXbsSkinPageControlPopup::changeEvent(QEvent* AEvenement)
{
    TSXbsSkinPageControl::changeEvent(AEvenement);
    if (AEvenement->type() == QEvent::EnabledChange)
        UpdateBoutonEtatDeploiement();
}

} // namespace orv
