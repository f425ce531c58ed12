#pragma once
// The skinned rounded form nearly every window of the program derives from: its background and
// border take the colour set of its skin data, its dialog caption is drawn active or inactive
// with the window's activation, and its skin data goes on to its skinned controls.

#include "controls/formes/SXFormArrondie.h"
#include "controls/skin/Skinnable.h"

#include <QImage>
#include <QString>

#include <functional>

namespace orv {

class TSXbsSkinData;
class TSXSkinPanelTitreDlg;

class TSXSkinFormArrondie : public TSXCustomFormArrondie, public TSkinnableParLien
{
public:
    explicit TSXSkinFormArrondie(QWidget* AParent = nullptr, const QString& ATitre = {},
                                 TSXbsSkinData* ASkinData = nullptr, const QImage& AImage = {});

    TSXCustomSkinnable& SXSkinInformations() override { return FSXSkinnable; }
    const TSXCustomSkinnable& SXSkinInformations() const override { return FSXSkinnable; }

    TSXSkinPanelTitreDlg* TitreDlg() const;
    bool Aide() const;
    void SetAide(bool AValeur);
    bool Fermer() const;
    void SetFermer(bool AValeur);
    bool Maximiser() const;
    void SetMaximiser(bool AValeur);
    bool Configuration() const;
    void SetConfiguration(bool AValeur);
    void SetImage(const QImage& AImage);
    QString IdentifiantAide() const;
    void SetIdentifiantAide(const QString& AIdentifiant);
    // Draws the caption active or inactive.
    void ActiverTitre(bool AActive);

    // After each application of skin data, with the form as sender.
    std::function<void(QWidget*)> OnPostInitSkinData;

protected:
    bool event(QEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    void AppliquerSkinFiche(TSXbsSkinData* ASkinData);

    TSXCustomSkinnable FSXSkinnable;
};

} // namespace orv
