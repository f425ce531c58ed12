/*
 * Turns the printouts' mails into a batch of the mail layer and sends it in one of two ways.
 * Envoyer fills a batch with all the mails and sends them together; OuvrirSession connects first,
 * then hands the batch to a session that adds and sends one mail at a time until Terminer closes
 * it. Both ways share CreerLot, AjouterCourrier and DireEnvoi, and the printable-version flag
 * given to the first two must be the same for a given batch.
 */
#include "app/mondes/messagerie/EnvoiCourrielsImpression.h"

#include "controls/socle/MessageOzm.h"
#include "mail/envoi/DemandeParametresSmtp.h"
#include "mail/envoi/EnvoiCourriersImagesHtmlMhtml.h"
#include "mail/envoi/ResultatEnvoiCourriersHtml.h"

#include <QBuffer>

#include <memory>

namespace orv {

namespace {

TCourrierHtml::TypeDestinataire TypeDuDestinataire(TypeDestinataireEmailImp AType)
{
    // With no default, a compiler that checks enumerations can point out a kind added later; until
    // it is handled here, it would go out as Direct.
    switch (AType) {
    case TypeDestinataireEmailImp::EnCopie:
        return TCourrierHtml::TypeDestinataire::EnCopie;
    case TypeDestinataireEmailImp::EnCopieCachee:
        return TCourrierHtml::TypeDestinataire::EnCopieCachee;
    case TypeDestinataireEmailImp::Direct:
        break;
    }
    return TCourrierHtml::TypeDestinataire::Direct;
}

// Tells the batch's answer once (a cancelled connection is not told) and answers the mails sent.
int32_t DireEnvoi(const TStatutOu<TResultatEnvoiCourriersHtml>& AEnvoi, bool AInterrompu)
{
    // Silent only when the batch both failed and was interrupted. A failure without interruption
    // is told, and so is a batch that answered a result, even with refused mails in it.
    if (AEnvoi || !AInterrompu)
        (void)OzmMessage(true, TexteEnvoiCourriers(AEnvoi), QString(),
                         EnvoiCourriersEnErreur(AEnvoi) ? TOzMMsgDlgType::MDTAlerte : TOzMMsgDlgType::MDTInformation, MDBOK);
    // A failed batch counts as 0 sent, not as a cancellation; with 8 mails gone out of 9 the
    // answer is 8.
    return AEnvoi ? AEnvoi.Valeur().NombreSucces() : 0;
}

// Each stream lives for one turn of the loop, so the mail must have read it by the time the call
// returns. The same holds for the streams in AjouterCourrier.
void RemplirImages(TCourrierImagesHtml& ACourrier, const TCourrielImp& ASource)
{
    for (const TImageCourrielImp& image : ASource.ImagesCorps) {
        QBuffer flux;
        flux.setData(image.Png);
        flux.open(QIODevice::ReadOnly);
        ACourrier.AjouterImageCorpsEMail(&flux, QStringLiteral("image/png"), image.Identifiant, QString(), image.Legende,
                                         image.Ajuster);
    }
}

// The mail of the printout made in the batch: its recipients, pages and documents.
void AjouterCourrier(TEnvoiCourriersImagesHtml& ALot, const TCourrielImp& ASource, bool AVersionImprimable)
{
    // The cast is unchecked: with the flag true, ALot must come from CreerLot(true), otherwise the
    // behaviour is undefined.
    TCourrierImagesHtml* c = AVersionImprimable
                                 ? static_cast<TEnvoiCourriersImagesHtmlMhtml&>(ALot).AjouterCourrierImagesHtmlMhtml()
                                 : ALot.AjouterCourrierImagesHtml();
    c->SetTitre(ASource.Sujet);
    c->SetIntroductionHtml(ASource.IntroductionHtml);
    for (const TDestinataireCourrielImp& d : ASource.Destinataires)
        c->AjouterDestinataire(TCourrierHtml::FormerAdresseEMail(d.Prenom, d.Nom, d.Adresse), TypeDuDestinataire(d.Type));
    RemplirImages(*c, ASource);
    // Null for a plain mail, which skips the block. An MHTML mail gets its printable name even
    // when it has no printable image.
    if (auto* mhtml = dynamic_cast<TCourrierImagesHtmlMhtml*>(c)) {
        mhtml->SetNomVersionImprimable(ASource.NomVersionImprimable);
        for (const TImageCourrielImp& image : ASource.ImagesImprimables) {
            QBuffer flux;
            flux.setData(image.Png);
            flux.open(QIODevice::ReadOnly);
            mhtml->AjouterImageVersionImprimable(&flux, QStringLiteral("image/png"), image.Identifiant, QString(),
                                                 image.Legende, image.Ajuster);
        }
    }
    // Added last here, yet the attachments come before the printable version in the message
    // received, as the test reads it back.
    for (const TPieceJointeImp& piece : ASource.Pieces) {
        QBuffer flux;
        flux.setData(piece.Contenu);
        flux.open(QIODevice::ReadOnly);
        c->AjouterPieceJointe(&flux, piece.Nom);
    }
}

} // namespace

TEnvoiCourrielsImpression::TEnvoiCourrielsImpression(IDemandeParametresSmtp& ADemande, QString ANomApplication,
                                                     QString AProduitVersion)
    : FDemande(ADemande), FNomApplication(std::move(ANomApplication)), FProduitVersion(std::move(AProduitVersion))
{
}

// No value means the settings were cancelled, which differs from false. The settings read here are
// not kept: the batch is given FDemande and not these values.
std::optional<bool> TEnvoiCourrielsImpression::TousEnCopieCachee()
{
    TypeParametresSmtp parametres;
    if (!FDemande.DemanderParametresSmtp(parametres))
        return std::nullopt;
    return parametres.TousEnCopieCachee;
}

std::optional<int32_t> TEnvoiCourrielsImpression::Envoyer(const std::vector<TCourrielImp>& ACourriels)
{
    // Leaves before a batch exists, so an empty list neither asks for settings nor shows a
    // message.
    if (ACourriels.empty())
        return 0;
    // One flag for the whole batch: if the first of two mails has a printable page and the second
    // none, both are created as MHTML mails.
    bool avecVersionImprimable = false;
    for (const TCourrielImp& c : ACourriels)
        avecVersionImprimable |= !c.ImagesImprimables.empty();
    std::unique_ptr<TEnvoiCourriersImagesHtml> lot = CreerLot(avecVersionImprimable);
    for (const TCourrielImp& source : ACourriels)
        AjouterCourrier(*lot, source, avecVersionImprimable);
    try {
        const TStatutOu<TResultatEnvoiCourriersHtml> envoi = lot->EnvoyerTout();
        return DireEnvoi(envoi, lot->Interrompu());
    } catch (const EEnvoiCourriersAnnule&) {
        // Cancelling arrives as an exception, which passes over DireEnvoi: nothing is told, and
        // the caller gets no value instead of 0.
        return std::nullopt;
    }
}

std::unique_ptr<TEnvoiCourriersImagesHtml> TEnvoiCourrielsImpression::CreerLot(bool AVersionImprimable)
{
    if (AVersionImprimable)
        return std::make_unique<TEnvoiCourriersImagesHtmlMhtml>(FNomApplication, FProduitVersion, FDemande);
    return std::make_unique<TEnvoiCourriersImagesHtml>(FNomApplication, FProduitVersion, FDemande);
}

// Null means cancelled. A failed connection still gives a session, with the failure in its Statut,
// so the caller has to test both before laying out pages.
Possede<ISessionCourrielsImp> TEnvoiCourrielsImpression::OuvrirSession(bool AVersionImprimable)
{
    std::unique_ptr<TEnvoiCourriersImagesHtml> lot = CreerLot(AVersionImprimable);
    TStatut ouverture;
    try {
        // A connection that cannot be made stops the mailing before anything is laid out, and
        // the session's result says why.
        ouverture = lot->Ouvrir();
    } catch (const EEnvoiCourriersAnnule&) {
        return nullptr;
    }
    return FairePossede<TSessionCourrielsImpression>(std::move(lot), AVersionImprimable, std::move(ouverture));
}

// AOuverture is stored once and not updated, so Statut keeps answering for the opening, whatever
// later sends return.
TSessionCourrielsImpression::TSessionCourrielsImpression(std::unique_ptr<TEnvoiCourriersImagesHtml> ALot,
                                                         bool AVersionImprimable, TStatut AOuverture)
    : FLot(std::move(ALot)), FVersionImprimable(AVersionImprimable), FOuverture(std::move(AOuverture))
{
}

// Does not call Terminer: a session dropped without it tells the user no result.
TSessionCourrielsImpression::~TSessionCourrielsImpression() = default;

// The flag chosen at opening applies to each mail, whatever it holds. A refused mail does not end
// the session: in the test prof2 is refused and prof3 and prof4 still receive theirs.
TStatut TSessionCourrielsImpression::Envoyer(const TCourrielImp& ACourriel)
{
    AjouterCourrier(*FLot, ACourriel, FVersionImprimable);
    return FLot->EnvoyerAjoutes();
}

std::optional<int32_t> TSessionCourrielsImpression::Terminer()
{
    // Closed in a statement of its own, so that Interrompu is read after the closing. The answer
    // here is a number in every case, 0 when the batch failed.
    const TStatutOu<TResultatEnvoiCourriersHtml> envoi = FLot->Fermer();
    return DireEnvoi(envoi, FLot->Interrompu());
}

} // namespace orv
