/*
 * Gives the tab strip its colours and font from the skin. The constructor sets skinless colours,
 * then registers InitialiserSkin as the handler that computes them again from skin data, while
 * ChangeSkinData handles the font and tab height separately.
 */
#include "controls/mobilier/SXbsSkinTabControl.h"

#include "controls/mobilier/internal/PoliceOnglets.h"
#include "controls/socle/Couleurs.h"

namespace orv {

TSXbsSkinTabControl::TSXbsSkinTabControl(QWidget* AParent) : TControleSkinPack<TBarreOngletsSkin>(QStringLiteral("tab"), AParent)
{
    TCouleursOnglets couleurs = CouleursOnglets(nullptr, nullptr);
    couleurs.AvecTexteInactif = false;
    couleurs.PointillesBlancs = true;
    SetCouleurs(couleurs);
    SXSkinInformations().SetOnInitialiseSkinData([this](TSXbsSkinData* ASkinData) { InitialiserSkin(ASkinData); });
}

int32_t TSXbsSkinTabControl::CouleurVersFaceBouton()
{
    return CouleurVersRGB(CouleurSysteme | 15);
}

void TSXbsSkinTabControl::InitialiserSkin(TSXbsSkinData* ASkinData)
{
    // CouleursOnglets returns a fresh set, so the two flags chosen in the constructor have to be
    // set again before it is applied.
    TCouleursOnglets couleurs = CouleursOnglets(ASkinData ? &ASkinData->SkinJeuxCouleurs() : nullptr, Enregistrement());
    couleurs.AvecTexteInactif = false;
    couleurs.PointillesBlancs = true;
    SetCouleurs(couleurs);
}

void TSXbsSkinTabControl::ChangeSkinData()
{
    AppliquerPoliceOnglets(*this, SkinData(), Enregistrement(), SXSkinInformations().GetUseSkinFont());
}

} // namespace orv
