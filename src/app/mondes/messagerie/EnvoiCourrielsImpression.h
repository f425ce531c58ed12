#pragma once
// TEnvoiCourrielsImpression: how the program sends the mails of a printout sent to the e-mail
// target: one batch of mails with the pages in the body (and a printable MHTML version when the
// mails carry one), the display addresses formed by the mail layer, which refuses the addresses a
// header cannot carry and names them in the batch's result; the result is told to the user once.
// The settings come from what the batch asks (the settings dialog in the program, the server's in
// the tests).
//
//   TDemandeParametresInternet demande(fenetre);
//   TEnvoiCourrielsImpression envoi(demande, QStringLiteral("Orvanel"), QStringLiteral("Orvanel 1.0"));
//   monde.SetEnvoiCourriels(&envoi);
//
// Threads: the user-interface thread only.

#include "printing/cibleemail/EnvoiCourrielsImp.h"

#include <QString>

namespace orv {

class IDemandeParametresSmtp;

class TEnvoiCourrielsImpression : public IEnvoiCourrielsImp
{
public:
    // ADemande outlives the object.
    TEnvoiCourrielsImpression(IDemandeParametresSmtp& ADemande, QString ANomApplication, QString AProduitVersion);

    std::optional<bool> TousEnCopieCachee() override;
    std::optional<int32_t> Envoyer(const std::vector<TCourrielImp>& ACourriels) override;

private:
    IDemandeParametresSmtp& FDemande;
    QString FNomApplication;
    QString FProduitVersion;
};

} // namespace orv
