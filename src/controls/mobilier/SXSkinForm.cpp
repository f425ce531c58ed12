/*
 * Skins a window by writing its background colour into the palette. A show or paint event lets the
 * skin link initialise itself if needed; the link calls back InitialiserSkin, which asks the
 * virtual CouleurDeFond for the colour.
 */
#include "controls/mobilier/SXSkinForm.h"

#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"

#include <QEvent>

namespace orv {

TSXSkinForm::TSXSkinForm(QWidget* AParent) : QWidget(AParent), FSXSkinnable(this)
{
    // A child widget does not fill itself with its palette's Window colour unless this is on.
    setAutoFillBackground(true);
    FSXSkinnable.SetOnInitialiseSkinData([this](TSXbsSkinData* ASkinData) { InitialiserSkin(ASkinData); });
}

int32_t TSXSkinForm::CouleurDeFond(const TJeuxCouleurs& AJeu) const
{
    return AJeu.CouleurLight;
}

void TSXSkinForm::InitialiserSkin(TSXbsSkinData* ASkinData)
{
    if (ASkinData) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, QColorDeCouleur(CouleurDeFond(ASkinData->SkinJeuxCouleurs())));
        setPalette(palette);
    }
    // Runs with null skin data too, so a handler must test its argument.
    if (OnPostInitSkinData)
        OnPostInitSkinData(ASkinData);
}

bool TSXSkinForm::event(QEvent* AEvenement)
{
    if (AEvenement->type() == QEvent::Paint || AEvenement->type() == QEvent::Show)
        FSXSkinnable.InitSiNecessaire();
    return QWidget::event(AEvenement);
}

} // namespace orv
