#pragma once
// TEnvoiCourrielsImpression: how the program sends the mails of a printout sent to the e-mail
// target: one batch of mails with the pages in the body (and a printable MHTML version when the
// mails carry one), the display addresses formed by the mail layer, which refuses the addresses a
// header cannot carry and names them in the batch's result; the result is told to the user once.
// The settings come from what the batch asks (the settings dialog in the program, the server's in
// the tests). A session (OuvrirSession) keeps one batch open and sends each mail as it is handed.
//
//   TDemandeParametresInternet demande(fenetre);
//   TEnvoiCourrielsImpression envoi(demande, QStringLiteral("Orvanel"), QStringLiteral("Orvanel 1.0"));
//   monde.SetEnvoiCourriels(&envoi);
//
// Threads: the user-interface thread only.

#include "printing/cibleemail/EnvoiCourrielsImp.h"

#include <QString>

#include <memory>

namespace orv {

class IDemandeParametresSmtp;
class TEnvoiCourriersImagesHtml;

class TEnvoiCourrielsImpression : public IEnvoiCourrielsImp
{
public:
    // ADemande outlives the object.
    TEnvoiCourrielsImpression(IDemandeParametresSmtp& ADemande, QString ANomApplication, QString AProduitVersion);

    std::optional<bool> TousEnCopieCachee() override;
    std::optional<int32_t> Envoyer(const std::vector<TCourrielImp>& ACourriels) override;
    // One batch kept open as a session: each mail handed is sent at once on its connection.
    Possede<ISessionCourrielsImp> OuvrirSession(bool AVersionImprimable) override;

private:
    std::unique_ptr<TEnvoiCourriersImagesHtml> CreerLot(bool AVersionImprimable);

    IDemandeParametresSmtp& FDemande;
    QString FNomApplication;
    QString FProduitVersion;
};

// The session of TEnvoiCourrielsImpression: its batch open, the result told once by Terminer.
class TSessionCourrielsImpression : public ISessionCourrielsImp
{
public:
    // AOuverture: what opening the batch's connection answered.
    TSessionCourrielsImpression(std::unique_ptr<TEnvoiCourriersImagesHtml> ALot, bool AVersionImprimable,
                                TStatut AOuverture);
    ~TSessionCourrielsImpression() override;

    TStatut Envoyer(const TCourrielImp& ACourriel) override;
    TStatut Statut() const override { return FOuverture; }
    std::optional<int32_t> Terminer() override;

private:
    std::unique_ptr<TEnvoiCourriersImagesHtml> FLot;
    bool FVersionImprimable;
    TStatut FOuverture;
};

} // namespace orv
