#pragma once
// TFicheFacturesSMS: the window of an establishment's detailed SMS invoices. The gateway serves
// them as a web page: the window hands its address to the user's browser through the world's
// opener and shows the address it opened (a refused opening shows "about:blank" and an alert).
//
//   TFicheFacturesSMS fiche(monde);
//   fiche.SetNumeroEtab(rne);
//   fiche.ChargerFacturesSMS();
//   monde.MontrerFacturesSMS(fiche);
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

class QLabel;

namespace orv {

class TSXbsSkinButton;
struct IMondeSMSEnvoyes;

class TFicheFacturesSMS : public TSXSkinFormArrondie
{
public:
    // The world outlives the window.
    explicit TFicheFacturesSMS(IMondeSMSEnvoyes& AMonde, QWidget* AParent = nullptr);

    const QString& NumeroEtab() const { return FNumeroEtab; }
    void SetNumeroEtab(const QString& ANumero) { FNumeroEtab = ANumero; }
    // Opens the invoice page of the number in the browser.
    void ChargerFacturesSMS();
    // The address last opened ("about:blank" after a failure).
    QString AdresseAffichee() const;

    QLabel* LabelAdresse = nullptr;
    TSXbsSkinButton* BtnFermer = nullptr;

protected:
    void DisposerClient() override;

private:
    IMondeSMSEnvoyes& FMonde;
    QString FNumeroEtab;
};

} // namespace orv
