#pragma once
// TSXCustomPatienceSkinnable: the waiting window in the program's look: a rounded window with a
// 2-pixel border, a skinned gauge as its bar, the endless gauge in red squares and a skinned
// "&Interrompre" button; the bar shows the value (or what remains) or a percentage as the
// options ask. It takes its skin data through its skin link.

#include "runtime/patience/SXMerePatience.h"

#include "controls/formes/SXArrondi.h"
#include "controls/skin/Skinnable.h"
#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TSXbsSkinData;
class TSXbsSkinGauge;

class TSXCustomPatienceSkinnable : public TSXMerePatience, public TSkinnableParLien, public IArrondissable
{
public:
    static constexpr int KBord = 8;
    static constexpr int KRayon = 8;

    TSXCustomPatienceSkinnable(QWidget* AOwner, TSXbsSkinData* ASkinData, TSXPatienceOptions AOptions,
                               const QString& ACaption, THorloge AHorloge = {});
    ~TSXCustomPatienceSkinnable() override;

    TSXCustomArrondi& Arrondi() override { return *FArrondi; }
    const TSXCustomArrondi& Arrondi() const override { return *FArrondi; }
    TLienSkin& SXSkinInformations() override { return *FSXSkinnable; }
    const TLienSkin& SXSkinInformations() const override { return *FSXSkinnable; }

    TSXbsSkinGauge* Jauge() const;
    int DiamArrondis() const { return FDiamArrondis; }

protected:
    QProgressBar* CreerProgression(TSXPatienceOptions AOptions) override;
    TSXGaugeInfinie* CreerJaugeInfinie() override;
    QWidget* CreerBoutonInterrompre() override;
    void InitialiserApparence() override;
    void AppliquerOptions() override;
    void Actualiser() override;
    void ResizeSpecial() override;
    int Bord() const override { return KBord; }

    virtual void InitialiserPatienceSkinnee(const QString& ACaption, TSXPatienceOptions AOptions,
                                            TSXbsSkinData* ASkinData);

    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    Possede<TSXCustomArrondi> FArrondi;
    Possede<TLienSkin> FSXSkinnable;
    int FDiamArrondis = 0;
};

} // namespace orv
