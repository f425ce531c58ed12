#pragma once
// The skinned title bands: the buttons take the skin data's skinned pictures; the screen
// header (main or secondary) and the dialog caption (active or inactive) take their colours
// and fonts from the current colour set.

#include "controls/formes/SXPanelTitre.h"
#include "controls/skin/Skinnable.h"

#include <cstdint>

namespace orv {

class TSXbsSkinData;

class TSXSkinCustomPanelTitre : public TSXCustomPanelTitre, public TSkinnableParLien
{
public:
    explicit TSXSkinCustomPanelTitre(QWidget* AParent = nullptr);

    TSXCustomSkinnable& SXSkinInformations() override { return FSXSkinnable; }
    const TSXCustomSkinnable& SXSkinInformations() const override { return FSXSkinnable; }

protected:
    virtual void AppliquerSkin(TSXbsSkinData* ASkinData);
    QImage ImageBouton(EnumBoutonTitre ABouton) const override;
    bool event(QEvent* AEvent) override;
    void AppliquerPolice(TSXbsSkinData& ASkinData, int AModele, bool AAvecCouleur);

private:
    TSXCustomSkinnable FSXSkinnable;
};

enum class EnumTypeTitre : uint8_t
{
    TT_Principal,
    TT_Secondaire,
};

class TSXSkinPanelTitre : public TSXSkinCustomPanelTitre
{
public:
    using TSXSkinCustomPanelTitre::TSXSkinCustomPanelTitre;
    EnumTypeTitre TypeTitre() const { return FTypeTitre; }
    void SetTypeTitre(EnumTypeTitre AValeur);

protected:
    void AppliquerSkin(TSXbsSkinData* ASkinData) override;

private:
    EnumTypeTitre FTypeTitre = EnumTypeTitre::TT_Principal;
};

// The caption of a rounded dialog: without gradient; dark while active, mid grey with the
// lightest colour for its text while inactive.
class TSXSkinPanelTitreDlg : public TSXSkinCustomPanelTitre
{
public:
    explicit TSXSkinPanelTitreDlg(QWidget* AParent = nullptr);
    bool Active() const { return FActive; }
    void SetActive(bool AValeur);

protected:
    void AppliquerSkin(TSXbsSkinData* ASkinData) override;

private:
    bool FActive = true;
};

} // namespace orv
