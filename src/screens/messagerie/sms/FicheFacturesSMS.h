#pragma once
// TFicheFacturesSMS: the window of an establishment's detailed SMS invoices, a resizable window
// showing the gateway's invoice page inside (TVuePageSMS); a navigation error shows
// "about:blank" and the alert "Erreur de communication avec le serveur de factures SMS".
//
//   TFicheFacturesSMS fiche(monde);
//   fiche.SetNumeroEtab(rne);
//   fiche.ChargerFacturesSMS();
//   monde.MontrerFacturesSMS(fiche);
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

namespace orv {

class TSXbsSkinButton;
class TVuePageSMS;
struct IMondeSMSEnvoyes;

class TFicheFacturesSMS : public TSXSkinFormArrondie
{
public:
    // The world outlives the window.
    explicit TFicheFacturesSMS(IMondeSMSEnvoyes& AMonde, QWidget* AParent = nullptr);

    const QString& NumeroEtab() const { return FNumeroEtab; }
    void SetNumeroEtab(const QString& ANumero) { FNumeroEtab = ANumero; }
    // Loads the invoice page of the number.
    void ChargerFacturesSMS();
    // The address shown ("about:blank" after a failure, empty without a gateway).
    QString AdresseAffichee() const;

    TVuePageSMS* wbFacturesSMS = nullptr;
    TSXbsSkinButton* BtnFermer = nullptr;

protected:
    void DisposerClient() override;

private:
    IMondeSMSEnvoyes& FMonde;
    QString FNumeroEtab;
};

} // namespace orv
