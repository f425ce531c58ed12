/*
 * Colours the waiting window from a skin: the light colour goes to the background and the dark one
 * to the border, through a handler called with the skin data.
 */
#include "runtime/patience/SXSkinPatience.h"

#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"

namespace orv {

TSXSkinPatience::TSXSkinPatience(QWidget* AOwner, TSXbsSkinData* ASkinData, TSXPatienceOptions AOptions,
                                 const QString& ACaption, THorloge AHorloge)
    : TSXCustomPatienceSkinnable(AOwner, nullptr, AOptions, ACaption, std::move(AHorloge))
{
    // Registered before the skin is set, so that an initialisation it sets off finds the handler.
    SetOnInitialiseSkinData([this](TSXbsSkinData* ASkin) { AppliquerCouleursSkin(ASkin); });
    if (ASkinData)
        SetSXSkinData(ASkinData);
}

void TSXSkinPatience::AppliquerCouleursSkin(TSXbsSkinData* ASkinData)
{
    // Without a skin the current colours stay.
    if (!ASkinData)
        return;
    const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColorDeCouleur(jeu.CouleurLight));
    setPalette(palette);
    Arrondi().CouleurBordure().SetCouleurActive(jeu.CouleurFoncee);
    update();
}

} // namespace orv
