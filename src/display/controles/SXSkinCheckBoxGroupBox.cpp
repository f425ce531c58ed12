/*
 * Applies a skin's colours and check-box font to the group box and its title. The constructor only
 * registers InitialiserSkin as a callback; event() asks FSXSkinnable to initialise if needed
 * before the base class handles a paint or a change of parent, and the callback then copies the
 * values.
 */
#include "display/controles/SXSkinCheckBoxGroupBox.h"

#include "controls/cases/SXCustomCheckBox.h"
#include "controls/skin/SXbsSkinData.h"

#include <QEvent>

namespace orv {

TSXSkinCheckBoxGroupBox::TSXSkinCheckBoxGroupBox(QWidget* AParent)
    : TSXCustomCheckBoxGroupBox(AParent), FSXSkinnable(this)
{
    FSXSkinnable.SetOnInitialiseSkinData([this](TSXbsSkinData* ASkinData) { InitialiserSkin(ASkinData); });
}

void TSXSkinCheckBoxGroupBox::InitialiserSkin(TSXbsSkinData* ASkinData)
{
    if (!ASkinData)
        return;
    const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
    QPalette palette = this->palette();
    // The skin packs red in the low byte, then green, then blue: 0xC08040 gives red 64, green 128,
    // blue 192.
    palette.setColor(QPalette::Window, QColor(jeu.CouleurLight & 0xFF, (jeu.CouleurLight >> 8) & 0xFF,
                                              (jeu.CouleurLight >> 16) & 0xFF));
    setPalette(palette);
    SetCouleurCocheCB(jeu.CouleurFoncee);
    SetCouleurClickCB(jeu.CouleurMoyen1);
    Arrondi().CouleurBordure().SetCouleurActive(jeu.CouleurMoyen1);
    // The title's font: each part copied only when it differs.
    const TPoliceSkin& modele = ASkinData->GetFont(EnumModeleFont::MF_CHECKBOX);
    QFont police = CheckBox().font();
    if (police.family() != modele.Police.family())
        police.setFamily(modele.Police.family());
    // pointSize() is -1 for a font sized in pixels, and setPointSize() needs a value above 0, so
    // such a model leaves the size alone.
    if (modele.Police.pointSize() > 0 && police.pointSize() != modele.Police.pointSize())
        police.setPointSize(modele.Police.pointSize());
    if (police.bold() != modele.Police.bold())
        police.setBold(modele.Police.bold());
    if (police.italic() != modele.Police.italic())
        police.setItalic(modele.Police.italic());
    if (police.underline() != modele.Police.underline())
        police.setUnderline(modele.Police.underline());
    // Setting the font only on a real difference spares the check box a needless font change when
    // the skin is applied again.
    if (police != CheckBox().font())
        CheckBox().setFont(police);
    if (CheckBox().CouleurPolice() != modele.Couleur)
        CheckBox().SetCouleurPolice(modele.Couleur);
}

bool TSXSkinCheckBoxGroupBox::event(QEvent* AEvenement)
{
    // Initialised at the first paint of its background, or when moved under a skinned parent.
    if (AEvenement->type() == QEvent::Paint || AEvenement->type() == QEvent::ParentChange)
        FSXSkinnable.InitSiNecessaire();
    return TSXCustomCheckBoxGroupBox::event(AEvenement);
}

} // namespace orv
