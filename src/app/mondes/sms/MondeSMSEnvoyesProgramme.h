#pragma once
// TMondeSMSEnvoyesProgramme: the world of the page of SMS sent and of the invoice window over the
// open base: the school year's dates, the application's product name, the installation's customer
// number, the display engine's current tab and work-group colours, the gateway client's page
// addresses, the main establishment's national number, and the program's opener of web
// addresses (http and https only). Its family (CreerEcransSMS) makes it when a base has opened
// and frees it before the base closes.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "screens/messagerie/sms/MondeSMSEnvoyes.h"

namespace orv {

class TParametresUtilisateur;

class TMondeSMSEnvoyesProgramme : public THoteEcranProgramme<IMondeSMSEnvoyes>
{
public:
    // Both arguments outlive this object.
    TMondeSMSEnvoyesProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres);

    QDate PremiereDate() override;
    QDate DerniereDate() override;
    QString NomProduit() override;
    QString NumeroClient() override;
    QString IdentifiantOngletCourant() override;
    std::array<uint32_t, 7> CouleursGroupeCourant() override;
    QString URLPourEtats(const TDemandePageSMSEnvoyes& ADemande) override;
    QString URLPourFacture(const QString& ANumeroEtablissement) override;
    QString NumeroEtablissementPrincipal() override;
    bool OuvrirURL(const QString& AURL) override;
    void MontrerFacturesSMS(TFicheFacturesSMS& AFiche) override;
};

} // namespace orv
