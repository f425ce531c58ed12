#pragma once
// The skinned page control: in SXMode its tabs take the program's own look in the skin's colours
// and its page area is filled with the lightest colour inside a rounded outline bordered in the
// selection colour; with SXMode off, Qt's tab drawing stands for the skin pack's.

#include "controls/boutons/ControleSkinPack.h"
#include "controls/formes/SXArrondi.h"

#include <QTabWidget>

namespace orv {

class TBarreOngletsSkin;

class TSXbsSkinPageControl : public TControleSkinPack<QTabWidget>, public IArrondissable
{
public:
    explicit TSXbsSkinPageControl(QWidget* AParent = nullptr);

    TSXCustomArrondi& Arrondi() override { return FArrondi; }
    const TSXCustomArrondi& Arrondi() const override { return FArrondi; }

    bool SXMode() const;
    void SetSXMode(bool AValeur);
    int SXRayonCourbure() const;
    void SetSXRayonCourbure(int ARayon);
    int32_t CouleurFond() const;
    int32_t CouleurSelection() const;
    TBarreOngletsSkin& Barre() const { return *FBarre; }
    // The page area: the control less its tab strip.
    QRect RectanglePages() const;
    // The I-th page (from 0) whose tab is visible; none when there are fewer.
    QWidget* PageOngletVisible(int I) const;

protected:
    virtual void InitialiserSkin(TSXbsSkinData* ASkinData);
    void ChangeSkinData() override;
    void paintEvent(QPaintEvent* AEvenement) override;
    void resizeEvent(QResizeEvent* AEvenement) override;

private:
    TSXCustomArrondi FArrondi;
    TBarreOngletsSkin* FBarre;
};

} // namespace orv
