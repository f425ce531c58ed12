/*
 * Recolours a pop-up menu each time it is popped up. Popup looks for the skin of the menu's
 * control and AppliquerCouleurs writes that skin's colour set into the menu's public colour
 * fields. The base class then shows the menu, so the colours are in place before its first paint.
 */
#include "controls/menus/SXSkinPopupMenu.h"

#include "controls/couleurs/UtilitairesCouleur.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/skin/Skinnable.h"
#include "controls/socle/Couleurs.h"

#include <algorithm>

namespace orv {

namespace {

// Works on a 0 to 100 scale and keeps the hue; the clamp stops a shift at the ends, so a luminance
// of 96 raised by 7 gives 100, not 103.
int32_t Nuancer(int32_t ACouleur, double ADeltaSaturation, double ADeltaLuminance)
{
    double teinte = 0;
    double saturation = 0;
    double luminance = 0;
    TUtilitairesCouleur::RGBtoHSL(ACouleur, teinte, saturation, luminance);
    saturation = std::clamp(saturation + ADeltaSaturation, 0.0, 100.0);
    luminance = std::clamp(luminance + ADeltaLuminance, 0.0, 100.0);
    return TUtilitairesCouleur::HSLtoRGB(teinte, saturation, luminance);
}

} // namespace

void TSXSkinPopupMenu::CouleursDegrade(const TJeuxCouleurs& AJeu, int32_t& ADebut, int32_t& AFin)
{
    ADebut = Nuancer(AJeu.CouleurLight, -30, -7);
    AFin = Nuancer(AJeu.CouleurMoyen1, 30, 7);
}

void TSXSkinPopupMenu::AppliquerCouleurs(TSXPopupMenu& AMenu, const TJeuxCouleurs& AJeu)
{
    // Without the gradient EndGradientColor keeps its old value, which the style does not read in
    // that case.
    if (AMenu.Degrade) {
        int32_t debut = 0;
        int32_t fin = 0;
        CouleursDegrade(AJeu, debut, fin);
        AMenu.Color = QColorDeCouleur(debut);
        AMenu.BarColor = QColorDeCouleur(debut);
        AMenu.EndGradientColor = QColorDeCouleur(fin);
    } else {
        AMenu.Color = QColorDeCouleur(AJeu.CouleurMoyen1);
        AMenu.BarColor = QColorDeCouleur(AJeu.CouleurMoyen1);
    }
    AMenu.BarWidth = 10;
    AMenu.SelectedColor = QColorDeCouleur(AJeu.CouleurFoncee);
    AMenu.SelectedBorderColor = QColorDeCouleur(AJeu.CouleurMoyen1);
    AMenu.SeparatorColor = QColorDeCouleur(AJeu.CouleurFoncee);
}

void TSXSkinPopupMenu::Popup(const QPoint& APosition)
{
    MenuAdded();
    TSXbsSkinData* skin = nullptr;
    // With no control, or no skin found, the menu keeps the colours it already has and is still
    // shown.
    if (QWidget* controle = Controle(); controle != nullptr && TOutilSkinnable::ChercherSkinData(controle, skin))
        AppliquerCouleurs(*this, skin->SkinJeuxCouleurs());
    TSXPopupMenu::Popup(APosition);
}

} // namespace orv
