#include "mail/envoi/EnvoiCourriersHtml.h"

#include "core/serialisation/Erreur.h"
#include "mail/envoi/DemandeParametresSmtp.h"
#include "mail/envoi/Messages.h"
#include "mail/envoi/ResultatEnvoiCourriersHtml.h"
#include "mail/smtp/ClientSmtp.h"
#include "printing/dessin/ExceptionsImpression.h"

#include <QDateTime>
#include <QHostInfo>

namespace orv {

using namespace envoi;

TEnvoiCourriersHtml::TEnvoiCourriersHtml(const QString& ANomGeneriqueProduit, const QString& ANomProduitEtVersion,
                                         IDemandeParametresSmtp& ADemande)
    : FPartieVariable(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"))),
      FNomMailer(ANomProduitEtVersion), FDemande(ADemande)
{
    const QString hote = QHostInfo::localHostName();
    if (hote.isEmpty())
        throw Exception(MsgNomHoteIntrouvable());
    FSuffixeMessageId = QLatin1Char('.') + QString(ANomGeneriqueProduit).replace(QLatin1Char(' '), QLatin1Char('_'))
                        + QLatin1Char('@') + hote;
}

TEnvoiCourriersHtml::~TEnvoiCourriersHtml() = default;

Possede<TCourrierHtml> TEnvoiCourriersHtml::CreerCourrierHtml(const QString& ASeparateur)
{
    return FairePossede<TCourrierHtml>(ASeparateur);
}

TCourrierHtml* TEnvoiCourriersHtml::Ajouter()
{
    const QString numero = QString::number(FCourriers.size());
    Possede<TCourrierHtml> c = CreerCourrierHtml(QStringLiteral("NouvelleSection") + FPartieVariable + numero);
    c->SetNomMailer(FNomMailer);
    c->SetIdentifiant(FPartieVariable + numero + FSuffixeMessageId);
    FCourriers.push_back(std::move(c));
    return FCourriers.back().get();
}

TCourrierHtml* TEnvoiCourriersHtml::AjouterCourrierHtml()
{
    return Ajouter();
}

void TEnvoiCourriersHtml::PreparerEnvoi()
{
    const QString date = TCourrierHtml::GetDateRfc822();
    for (const Possede<TCourrierHtml>& c : FCourriers)
        c->SetDateRfc822(date);
}

void TEnvoiCourriersHtml::PreparerCourrier(TCourrierHtml&) {}

void TEnvoiCourriersHtml::Interrompre()
{
    if (FClientSmtp)
        FClientSmtp->Interrompre();
}

IPtr<IResultat> TEnvoiCourriersHtml::EnvoyerTout(TCustomTraceur* ATraceur)
{
    // Also while the settings dialog is open: the batch is in use from here.
    if (FEnCours)
        throw EInvalidOperation(MsgReentrance());
    if (FCourriers.empty())
        throw EExceptionImpressionAnnoncee(MsgAucunCourrierAEnvoyer());
    FEnCours = true;
    // In every case the batch ends empty and free.
    struct TFin
    {
        TEnvoiCourriersHtml& Lot;
        ~TFin()
        {
            Lot.FClientSmtp = nullptr;
            Lot.FCourriers.clear();
            Lot.FEnCours = false;
        }
    } fin{*this};

    TypeParametresSmtp parametres;
    if (!FDemande.DemanderParametresSmtp(parametres))
        throw EEnvoiCourriersAnnule(MsgParametresIncomplets());

    IPtr<TResultatEnvoiCourriersHtml> resultat(CreerPartage<TResultatEnvoiCourriersHtml>());
    PreparerEnvoi();
    TClientSmtp client(parametres, ATraceur);
    FClientSmtp = &client;
    if (TStatut e = client.DebutSessionSmtp(); !e) {
        client.FinSessionSmtp();
        IPtr<IResultat> erreur(client.Interrompu() ? IPtr<IResultat>(CreerPartage<TErreurAnnulation>(e.Message()))
                                                   : IPtr<IResultat>(CreerPartage<TErreur>(e.Message())));
        erreur->Add(resultat.get());
        return erreur;
    }
    for (size_t indice = 0; indice < FCourriers.size(); ++indice) {
        Possede<TCourrierHtml>& c = FCourriers[indice];
        PreparerCourrier(*c);
        // The copies' box gets every mail in hidden copy: in the envelope, never in the headers.
        if (parametres.ConserverUneCopie && !parametres.AdresseDesCopies.isEmpty())
            c->AjouterDestinataire(parametres.AdresseDesCopies, TCourrierHtml::TypeDestinataire::EnCopieCachee);
        const TStatutOu<QStringList> enveloppe = c->AdressesDestinataires();
        const QStringList adresses = enveloppe ? enveloppe.Valeur() : QStringList();
        const TStatutOu<QString> texte = enveloppe ? c->EntetesEtContenu(parametres) : TStatutOu<QString>(enveloppe.Statut());
        if (!texte) {
            QStringList tous;
            for (auto genre : {TCourrierHtml::TypeDestinataire::Direct, TCourrierHtml::TypeDestinataire::EnCopie,
                               TCourrierHtml::TypeDestinataire::EnCopieCachee})
                tous << c->Destinataires(genre);
            resultat->NouvelEchec(texte.Message(), adresses.isEmpty() ? tous : adresses);
            c.reset();
            continue;
        }
        if (TStatut e = client.Envoyer(texte.Valeur(), adresses); !e)
            resultat->NouvelEchec(e.Message(), adresses);
        else
            resultat->NouveauSucces(int32_t(indice));
        // A large batch never holds more than the mails still to send.
        c.reset();
    }
    client.FinSessionSmtp();
    return IPtr<IResultat>(resultat.get());
}

Possede<TCourrierHtml> TEnvoiCourriersImagesHtml::CreerCourrierHtml(const QString& ASeparateur)
{
    return FairePossede<TCourrierImagesHtml>(ASeparateur);
}

TCourrierImagesHtml* TEnvoiCourriersImagesHtml::AjouterCourrierImagesHtml()
{
    return static_cast<TCourrierImagesHtml*>(Ajouter());
}

void TEnvoiCourriersImagesHtml::PreparerCourrier(TCourrierHtml& ACourrier)
{
    static_cast<TCourrierImagesHtml&>(ACourrier).Finaliser();
}

} // namespace orv
