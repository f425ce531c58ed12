#pragma once
// The skinned section title: the bullet is cut from the skin's "puce" element (a grey disc when
// the skin has none, the element then looked for again at every paint), the background and the
// rule take the skin's colours, the caption its bullet-title font.

#include "controls/mobilier/SXPuceTitre.h"
#include "controls/skin/Skinnable.h"

namespace orv {

class TSXbsSkinData;

class TSXSkinPuceTitre : public TSXPuceTitre, public TSkinnableParLien
{
public:
    explicit TSXSkinPuceTitre(QWidget* AParent = nullptr);

    TSXCustomSkinnable& SXSkinInformations() override { return FSXSkinnable; }
    const TSXCustomSkinnable& SXSkinInformations() const override { return FSXSkinnable; }

    // Whether the skin's element was found (its position known).
    bool ElementTrouve() const { return FElementTrouve; }

    int LargeurPuce() const override;
    int HauteurPuce() const override;
    QImage GraphiquePuce() override;

protected:
    void AvantPeinture() override;
    bool event(QEvent* AEvenement) override;

private:
    void InitialiserSkin(TSXbsSkinData* ASkinData);
    // Only while the element is not found.
    void ChargerElement();

    TSXCustomSkinnable FSXSkinnable;
    bool FElementTrouve = false;
    QString FSkinDataName = QStringLiteral("puce");
    const QImage* FSkinPicture = nullptr;
    QRect FPuceRect;
};

} // namespace orv
