/*
 * Colours the box's frame and merges the skin font into its caption when a paint or a change of
 * parent lets the skin link initialise itself.
 */
#include "controls/mobilier/SXSkinGroupBox.h"

#include "controls/mobilier/internal/FusionPolice.h"
#include "controls/skin/SXbsSkinData.h"

#include <QEvent>

namespace orv {

TSXSkinGroupBox::TSXSkinGroupBox(QWidget* AParent) : TSXCustomGroupBox(AParent), FSXSkinnable(this)
{
    FSXSkinnable.SetOnInitialiseSkinData([this](TSXbsSkinData* ASkinData) { InitialiserSkin(ASkinData); });
}

void TSXSkinGroupBox::InitialiserSkin(TSXbsSkinData* ASkinData)
{
    if (!ASkinData)
        return;
    Arrondi().CouleurBordure().SetCouleurActive(ASkinData->SkinJeuxCouleurs().CouleurMoyen1);
    if (!FSXSkinnable.GetUseSkinFont())
        return;
    QFont police = font();
    int32_t couleur = CouleurPolice();
    // The merge works on copies of the font and colour, so a false result leaves the box's own
    // untouched.
    if (!FusionnerPoliceSkin(police, couleur, ASkinData->GetFont(EnumModeleFont::MF_GROUPBOX)))
        return;
    // An equal font is not set again, which spares a needless font change.
    if (police != font())
        setFont(police);
    SetCouleurPolice(couleur);
}

bool TSXSkinGroupBox::event(QEvent* AEvenement)
{
    if (AEvenement->type() == QEvent::Paint || AEvenement->type() == QEvent::ParentChange)
        FSXSkinnable.InitSiNecessaire();
    return TSXCustomGroupBox::event(AEvenement);
}

} // namespace orv
