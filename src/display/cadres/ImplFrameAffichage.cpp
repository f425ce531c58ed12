/*
 * Shows and withdraws a frame around the hooks of its derived class, and counts the references
 * held on it. The owner remains the Qt parent to return to, while the last reference can free the
 * frame sooner.
 */
#include "display/cadres/ImplFrameAffichage.h"

namespace orv {

TImplFrameAffichage::TImplFrameAffichage(QWidget* AProprietaire) : TSXSkinFrame(AProprietaire), FProprietaire(AProprietaire)
{
    hide();
}

TImplFrameAffichage::~TImplFrameAffichage()
{
    FDestructionEnCours = true;
}

bool TImplFrameAffichage::TrouverInterface(const TGUID& AIID, IInterface** AObjet)
{
    if (AIID != IInterface::IID)
        return false;
    *AObjet = this;
    _AddRef();
    return true;
}

HRESULT TImplFrameAffichage::QueryInterface(const TGUID& AIID, IInterface** AObjet)
{
    *AObjet = nullptr;
    return TrouverInterface(AIID, AObjet) ? S_OK : E_NOINTERFACE;
}

int32_t TImplFrameAffichage::_AddRef()
{
    return ++FCompteurRef;
}

int32_t TImplFrameAffichage::_Release()
{
    const int32_t compte = --FCompteurRef;
    // A reference taken and dropped inside a constructor goes 0, 1, 0 and frees nothing, because
    // FConstruit is still false.
    if (compte == 0 && FConstruit && !FDestructionEnCours)
        deleteLater();
    return compte;
}

void TImplFrameAffichage::AfficherDansParent(QWidget* AParent)
{
    hide();
    // The parent is set first, so EntrerAffichage already runs inside it.
    setParent(AParent);
    EntrerAffichage();
    show();
}

void TImplFrameAffichage::Retirer()
{
    hide();
    if (parentWidget() != FProprietaire.data())
        setParent(FProprietaire);
    SortirAffichage();
}

} // namespace orv
