#pragma once
// TMondeSMSEnvoyesProgramme: the world of the page of SMS sent and of the invoice window over the
// open base: the school year's dates, the application's product name, the installation's customer
// number, the display engine's current tab and work-group colours, the gateway client's page
// addresses, the main establishment's national number, and the program's opener of web
// addresses (http and https only). Its family (CreerEcransSMS) makes it when a base has opened
// and frees it before the base closes.
//
// Threads: the user-interface thread only.
//
// In the program the SMS dialog's world is `TMondeSMSProgramme` (`app/mondes/sms`, a family of no
// screen made by `CreerMondeSMS` after the template displays' family, whose world answers its SMS
// templates and right): the merged SMS leave through `TEnvoiSMS_OV` over the program's context
// (`ContexteEnvoiSMSProgramme`: the customer number of the session values, the connected user's
// ident and record name, the warnings in a box) and an absence's counter changes through the
// absence service. `DialoguesMessagesSMS` hands the absence list the template choice of both media
// (`ChoisirModelesMessageProgramme`: the selection box over the base's templates in the line order
// the mail merge counts) and the SMS runs' dialog (the world's `DialogueSMS`, which opens
// `TFicheEditionEtEnvoiSMS` on the run); the letters' mail-merge dialog is not handed in yet. The
// availability of the SMS command is read over the program by `TDonneesEnvoiSMSProgramme` (the
// current list kind and display, the lists' selections, the resources' students and the teachers of
// their courses, the absences, over the user's display weeks; no display hands its own weeks yet)
// and `EnvoiSMSDisponibleProgramme` adds the user's right to send SMS: the main window's SMS button
// asks the SMS world (`TMondeSMSProgramme::EnvoiSMSDisponible`), and the absence list's send button
// and menu entry ask it through `DialoguesMessagesSMS` (without that answer, the right alone).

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
    bool PasserelleDefinie() override;
    QString URLPourEtats(const TDemandePageSMSEnvoyes& ADemande) override;
    QString URLPourFacture(const QString& ANumeroEtablissement) override;
    QString NumeroEtablissementPrincipal() override;
    void MontrerFacturesSMS(TFicheFacturesSMS& AFiche) override;
};

} // namespace orv
