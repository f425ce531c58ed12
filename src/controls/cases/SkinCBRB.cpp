/*
 * Copies one set of skin colours, then optionally a model font, onto a check box or radio button,
 * working on a copy of the font so that the control receives one setFont at most.
 */
#include "controls/cases/internal/SkinCBRB.h"

#include "controls/cases/SXCustomCBRB.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"

namespace orv {

void AppliquerSkinCBRB(TSXCustomCBRB& AControle, TSXbsSkinData& ASkinData, EnumModeleFont AModele,
                       bool AAvecClick, bool AAvecPolice)
{
    const TJeuxCouleurs& jeu = ASkinData.SkinJeuxCouleurs();
    // A control that follows its parent's colour keeps doing so; only the others get the light
    // background.
    if (!AControle.ParentColor())
        AControle.SetColor(jeu.CouleurLight);
    AControle.SetCouleurCoche(jeu.CouleurFoncee);
    if (AAvecClick)
        AControle.SetCouleurClick(jeu.CouleurMoyen1);
    if (!AAvecPolice)
        return;
    // Each part of the font is copied only when it differs, so an unchanged font does not resize.
    const TPoliceSkin& modele = ASkinData.GetFont(AModele);
    QFont police = AControle.font();
    if (police.family() != modele.Police.family())
        police.setFamily(modele.Police.family());
    // A font sized in pixels reports a pointSize of -1, which is no size to copy, so the control
    // then keeps its own.
    if (modele.Police.pointSize() > 0 && police.pointSize() != modele.Police.pointSize())
        police.setPointSize(modele.Police.pointSize());
    if (police.bold() != modele.Police.bold())
        police.setBold(modele.Police.bold());
    if (police.italic() != modele.Police.italic())
        police.setItalic(modele.Police.italic());
    if (police.underline() != modele.Police.underline())
        police.setUnderline(modele.Police.underline());
    if (police.strikeOut() != modele.Police.strikeOut())
        police.setStrikeOut(modele.Police.strikeOut());
    if (police != AControle.font())
        AControle.setFont(police);
    // Converted first, because the control's colour is compared in RGB form.
    const int32_t couleur = CouleurVersRGB(modele.Couleur);
    if (couleur != AControle.CouleurPolice())
        AControle.SetCouleurPolice(couleur);
}

} // namespace orv
