#include "controls/mobilier/SXSkinPanelArrondi.h"

#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"

#include <QEvent>

namespace orv {

TSXSkinPanelArrondi::TSXSkinPanelArrondi(QWidget* AParent) : TSXCustomPanelArrondi(AParent), FSXSkinnable(this)
{
    FSXSkinnable.SetOnInitialiseSkinData([this](TSXbsSkinData* ASkinData) { SurInitialisationSkinData(ASkinData); });
}

void TSXSkinPanelArrondi::SurInitialisationSkinData(TSXbsSkinData* ASkinData)
{
    if (!ASkinData)
        return;
    const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
    QPalette palette = this->palette();
    palette.setColor(backgroundRole(), QColorDeCouleur(jeu.CouleurLight));
    setPalette(palette);
    Arrondi().CouleurBordure().SetCouleurActive(jeu.CouleurFoncee);
    Arrondi().CouleurBordure().SetCouleurInactive(jeu.CouleurFoncee);
}

bool TSXSkinPanelArrondi::event(QEvent* AEvenement)
{
    // Whichever comes first of the show and the paint takes the skin; the link, once it has
    // skin data, is not initialised again.
    if (AEvenement->type() == QEvent::Paint || AEvenement->type() == QEvent::Show)
        FSXSkinnable.InitSiNecessaire();
    return TSXCustomPanelArrondi::event(AEvenement);
}

} // namespace orv
