#pragma once
// The plain skinned form: an ordinary window whose background takes a colour of its skin once
// the skin is applied (the lightest one here; derived forms choose another).

#include "controls/skin/Skinnable.h"

#include <QWidget>

#include <functional>

namespace orv {

class TSXbsSkinData;
struct TJeuxCouleurs;

class TSXSkinForm : public QWidget, public TSkinnableParLien
{
public:
    using TSurSkinData = std::function<void(TSXbsSkinData* ASkinData)>;

    explicit TSXSkinForm(QWidget* AParent = nullptr);

    TSXCustomSkinnable& SXSkinInformations() override { return FSXSkinnable; }
    const TSXCustomSkinnable& SXSkinInformations() const override { return FSXSkinnable; }

    // After the skin colour is set.
    TSurSkinData OnPostInitSkinData;

protected:
    // The background colour taken from the skin's colour set.
    virtual int32_t CouleurDeFond(const TJeuxCouleurs& AJeu) const;
    bool event(QEvent* AEvenement) override;

private:
    void InitialiserSkin(TSXbsSkinData* ASkinData);

    TSXCustomSkinnable FSXSkinnable;
};

} // namespace orv
