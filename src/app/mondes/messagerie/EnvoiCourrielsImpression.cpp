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

// The counts of the batch: the result itself, or the child a failed connection holds them in.
int32_t NombreEnvoyesDuResultat(IResultat* AResultat)
{
    if (!AResultat)
        return 0;
    if (auto* r = dynamic_cast<TResultatEnvoiCourriersHtml*>(AResultat))
        return r->NombreSucces();
    for (const IPtr<IResultat>& fils : AResultat->Fils())
        if (auto* r = dynamic_cast<TResultatEnvoiCourriersHtml*>(fils.get()))
            return r->NombreSucces();
    return 0;
}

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

} // namespace

TEnvoiCourrielsImpression::TEnvoiCourrielsImpression(IDemandeParametresSmtp& ADemande, QString ANomApplication,
                                                     QString AProduitVersion)
    : FDemande(ADemande), FNomApplication(std::move(ANomApplication)), FProduitVersion(std::move(AProduitVersion))
{
}

std::optional<bool> TEnvoiCourrielsImpression::TousEnCopieCachee()
{
    TypeParametresSmtp parametres;
    if (!FDemande.DemanderParametresSmtp(parametres))
        return std::nullopt;
    return parametres.TousEnCopieCachee;
}

std::optional<int32_t> TEnvoiCourrielsImpression::Envoyer(const std::vector<TCourrielImp>& ACourriels)
{
    if (ACourriels.empty())
        return 0;
    bool avecVersionImprimable = false;
    for (const TCourrielImp& c : ACourriels)
        avecVersionImprimable |= !c.ImagesImprimables.empty();
    std::unique_ptr<TEnvoiCourriersImagesHtml> lot;
    if (avecVersionImprimable)
        lot = std::make_unique<TEnvoiCourriersImagesHtmlMhtml>(FNomApplication, FProduitVersion, FDemande);
    else
        lot = std::make_unique<TEnvoiCourriersImagesHtml>(FNomApplication, FProduitVersion, FDemande);
    for (const TCourrielImp& source : ACourriels) {
        TCourrierImagesHtml* c = avecVersionImprimable
                                     ? static_cast<TEnvoiCourriersImagesHtmlMhtml&>(*lot).AjouterCourrierImagesHtmlMhtml()
                                     : lot->AjouterCourrierImagesHtml();
        c->SetTitre(source.Sujet);
        c->SetIntroductionHtml(source.IntroductionHtml);
        for (const TDestinataireCourrielImp& d : source.Destinataires)
            c->AjouterDestinataire(TCourrierHtml::FormerAdresseEMail(d.Prenom, d.Nom, d.Adresse), TypeDuDestinataire(d.Type));
        RemplirImages(*c, source);
        if (auto* mhtml = dynamic_cast<TCourrierImagesHtmlMhtml*>(c)) {
            mhtml->SetNomVersionImprimable(source.NomVersionImprimable);
            for (const TImageCourrielImp& image : source.ImagesImprimables) {
                QBuffer flux;
                flux.setData(image.Png);
                flux.open(QIODevice::ReadOnly);
                mhtml->AjouterImageVersionImprimable(&flux, QStringLiteral("image/png"), image.Identifiant, QString(),
                                                     image.Legende, image.Ajuster);
            }
        }
        for (const TPieceJointeImp& piece : source.Pieces) {
            QBuffer flux;
            flux.setData(piece.Contenu);
            flux.open(QIODevice::ReadOnly);
            c->AjouterPieceJointe(&flux, piece.Nom);
        }
    }
    IPtr<IResultat> resultat;
    try {
        resultat = lot->EnvoyerTout();
    } catch (const EEnvoiCourriersAnnule&) {
        return std::nullopt;
    }
    (void)AfficherResultat(resultat.get(), QString(), true);
    return NombreEnvoyesDuResultat(resultat.get());
}

} // namespace orv
