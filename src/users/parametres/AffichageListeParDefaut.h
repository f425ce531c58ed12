#pragma once
// The null list display, kept for a kind of list that no screen shows: no list, an empty
// selection, and no width taken in a layout.

#include "core/objet/ObjetInterfacable.h"
#include "users/parametres/AffichageListeOV.h"

namespace orv {

class TAffichageListeParDefaut : public TObjetInterfacable, public virtual IAffichageListeOV
{
public:
    ORV_INTERFACES(TObjetInterfacable, IAffichageListeOV)

    TSXSkinListe* Liste() override { return nullptr; }
    void InitialiserListe() override {}
    void MettreAJourColonnes() override {}
    void MettreAJourLignes() override {}
    TypeGenreListe GenreListe() override { return TypeGenreListe::GL_Aucune; }
    // The right edge goes to 0: the null list takes no width.
    void RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect) override;
    TEMPLATE_ENSEMBLE<uint32_t> GetSelection() override { return {}; }
    void SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>&) override {}
    void SupprimerSelection() override {}
    void ActualiserListe() override {}
    void DesactiverListe() override {}
    void CreerDefautPopupListe() override {}
    std::vector<uint32_t> GetSelectionTriee() override { return {}; }
    void ToutSelectionner() override {}
};

} // namespace orv
