#include "display/composition/CompositionAffichage.h"

#include "core/proprietes/Proprietes.h"
#include "display/arbre/SXArbreAffichage.h"

#include <algorithm>

namespace orv {

uint16_t TCompositionAffichage::CalculerIndicesTaille(int ALargeur, int AHauteur)
{
    const int largeur = DonnerIndiceTaille(SeuilsLargeur(), ALargeur);
    const int hauteur = DonnerIndiceTaille(SeuilsHauteur(), AHauteur);
    // The panel's width is known here, so the kept position can be bounded to it.
    RestaurerSeparateur();
    return uint16_t(largeur | (hauteur << 8));
}

void TCompositionAffichage::LibererAffichage(bool ANouvelAffichage)
{
    SauverSeparateur();
    TSXCompositionAffichage::LibererAffichage(ANouvelAffichage);
}

QString TCompositionAffichage::CheminSeparateur(const TSXAffichage& AAffichage)
{
    const TOnglet* onglet = AAffichage.OngletDeAffichage();
    return onglet ? onglet->ID() + AAffichage.ID() : QString();
}

TProprietes* TCompositionAffichage::PositionsSeparateur() const
{
    return FPositionsSeparateur ? FPositionsSeparateur() : nullptr;
}

void TCompositionAffichage::RestaurerSeparateur()
{
    TSXAffichage* affichage = ObjetAffichage();
    TProprietes* positions = PositionsSeparateur();
    if (!affichage || !positions || affichage->AbscisseSeparateur != 0)
        return;
    const QString chemin = CheminSeparateur(*affichage);
    if (chemin.isEmpty())
        return;
    const int32_t lu = positions->Get(chemin, int32_t(0));
    if (lu == 0)
        return;
    const int largeur = LargeurPanelClient();
    affichage->AbscisseSeparateur = std::min(std::max(lu, int32_t(MargeSeparateur)), largeur - MargeSeparateur);
}

void TCompositionAffichage::SauverSeparateur()
{
    TSXAffichage* affichage = ObjetAffichage();
    TProprietes* positions = PositionsSeparateur();
    if (!affichage || !positions || affichage->AbscisseSeparateur <= 0)
        return;
    const QString chemin = CheminSeparateur(*affichage);
    if (chemin.isEmpty())
        return;
    const int largeur = LargeurPanelClient();
    const int valeur = std::min(std::max(affichage->AbscisseSeparateur, MargeSeparateur), largeur - MargeSeparateur);
    positions->Affecter(chemin, TypeValeurProp::DepuisInteger(valeur));
}

} // namespace orv
