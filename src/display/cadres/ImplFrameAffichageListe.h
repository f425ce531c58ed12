#pragma once
// The base of the list frames: while shown, the frame is the active list of its kind, through
// which commands and other screens reach the current list; removed, it leaves no active list for
// the current kind. The list operations themselves are the screen's.

#include "display/arbre/InterfacesAffichage.h"
#include "display/cadres/ImplFrameAffichage.h"
#include "users/parametres/AffichageListeOV.h"

namespace orv {

class TImplFrameAffichageListe : public TImplFrameAffichage, public IAffichageListe, public virtual IAffichageListeOV
{
public:
    using TImplFrameAffichage::TImplFrameAffichage;

    QWidget* DonnerConteneurPeriode() override { return nullptr; }
    // Raises ERangeError for a kind outside the enumeration.
    uint8_t GetGenreListe() override;
    // Shows the frame, then gives the list its default menu.
    void AfficherDansParent(QWidget* AParent) override;
    void Retirer() override { TImplFrameAffichage::Retirer(); }
    void Retailler(uint16_t AIndices, TRectangle& ARect) override;
    void Actualiser() override { ActualiserListe(); }

    // One count for both interfaces.
    HRESULT QueryInterface(const TGUID& AIID, IInterface** AObjet) override { return TImplFrameAffichage::QueryInterface(AIID, AObjet); }
    int32_t _AddRef() override { return TImplFrameAffichage::_AddRef(); }
    int32_t _Release() override { return TImplFrameAffichage::_Release(); }

protected:
    bool TrouverInterface(const TGUID& AIID, IInterface** AObjet) override;
    void EntrerAffichage() override;
    void SortirAffichage() override;
};

} // namespace orv
