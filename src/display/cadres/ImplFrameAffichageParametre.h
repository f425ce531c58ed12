#pragma once
// The base of the settings pages: the page takes the rectangle the composition gives it,
// whatever the room it would need.

#include "display/arbre/InterfacesAffichage.h"
#include "display/cadres/ImplFrameAffichage.h"

namespace orv {

class TImplFrameAffichageParametre : public TImplFrameAffichage, public IAffichage
{
public:
    using TImplFrameAffichage::TImplFrameAffichage;

    QWidget* DonnerConteneurPeriode() override { return nullptr; }
    void AfficherDansParent(QWidget* AParent) override { TImplFrameAffichage::AfficherDansParent(AParent); }
    void Retirer() override { TImplFrameAffichage::Retirer(); }
    void CalculerTailleNecessaire(uint16_t, QPoint&) override {}
    void Redimensionner(uint16_t AIndices, QPoint ATaille, TRectangle ARect) override;
    void Actualiser() override {}

protected:
    void EntrerAffichage() override {}
    void SortirAffichage() override {}
};

} // namespace orv
