#pragma once
// TImplFrameAffichagePreference: the base of every page of the preferences window (and of the
// pages the calculation window shows in its tabs). The page is shown in and taken out of its
// parent by the display frame's operations, takes exactly the rectangle the composition gives
// it, asks for no room of its own, and has nothing to prepare when it enters or leaves.

#include "display/arbre/InterfacesAffichage.h"
#include "display/cadres/ImplFrameAffichage.h"

namespace orv {

class TImplFrameAffichagePreference : public TImplFrameAffichage, public IAffichage
{
public:
    using TImplFrameAffichage::TImplFrameAffichage;

    QWidget* DonnerConteneurPeriode() override { return nullptr; }
    void AfficherDansParent(QWidget* AParent) override { TImplFrameAffichage::AfficherDansParent(AParent); }
    void Retirer() override { TImplFrameAffichage::Retirer(); }
    // The room needed is the room offered: ATaille is left as it came.
    void CalculerTailleNecessaire(uint16_t, QPoint&) override {}
    void Redimensionner(uint16_t AIndices, QPoint ATaille, TRectangle ARect) override;
    void Actualiser() override {}

protected:
    void EntrerAffichage() override {}
    void SortirAffichage() override {}
};

} // namespace orv
