#pragma once
// TSXSkinPatience: the skinned waiting window the whole program creates. With skin data its
// background takes the skin's light colour and its border the dark one, now and whenever the
// skin is initialised again.

#include "runtime/patience/SXCustomPatienceSkinnable.h"

namespace orv {

class TSXSkinPatience : public TSXCustomPatienceSkinnable
{
public:
    static QString CaptionParDefaut() { return QStringLiteral("Traitement en cours ..."); }

    TSXSkinPatience(QWidget* AOwner, TSXbsSkinData* ASkinData, TSXPatienceOptions AOptions,
                    const QString& ACaption, THorloge AHorloge = {});
    explicit TSXSkinPatience(QWidget* AOwner = nullptr, TSXbsSkinData* ASkinData = nullptr)
        : TSXSkinPatience(AOwner, ASkinData, SXPOInfinie, CaptionParDefaut())
    {
    }

private:
    void AppliquerCouleursSkin(TSXbsSkinData* ASkinData);
};

} // namespace orv
