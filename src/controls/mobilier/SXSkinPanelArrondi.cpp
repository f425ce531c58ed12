#include "controls/mobilier/SXSkinPanelArrondi.h"

#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"

#include <QEvent>

namespace orv {

TSXSkinPanelArrondi::TSXSkinPanelArrondi(QWidget* AParent) : TSXCustomPanelArrondi(AParent), FSXSkinnable(this)
{
    FSXSkinnable.SetOnInitialiseSkinData([this](TSXbsSkinData* ASkinData) { InitialiserSkin(ASkinData); });
}

void TSXSkinPanelArrondi::InitialiserSkin(TSXbsSkinData* ASkinData)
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
    if (AEvenement->type() == QEvent::Paint)
        FSXSkinnable.InitSiNecessaire();
    return TSXCustomPanelArrondi::event(AEvenement);
}

} // namespace orv
