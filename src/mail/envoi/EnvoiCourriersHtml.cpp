#include "mail/envoi/EnvoiCourriersHtml.h"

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

TEnvoiCourriersHtml::~TEnvoiCourriersHtml()
{
    // A session left open (its caller raised) still says QUIT.
    if (FEnCours)
        Liberer();
}

Possede<TCourrierHtml> TEnvoiCourriersHtml::CreerCourrierHtml(const QString& ASeparateur)
{
    return FairePossede<TCourrierHtml>(ASeparateur);
}

TCourrierHtml* TEnvoiCourriersHtml::Ajouter()
{
    const QString numero = QString::number(NombreCourriersHtml());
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

void TEnvoiCourriersHtml::PreparerCourrier(TCourrierHtml&) {}

void TEnvoiCourriersHtml::Interrompre()
{
    if (FClientSmtp)
        FClientSmtp->Interrompre();
}

void TEnvoiCourriersHtml::Liberer()
{
    if (FClientSmtp)
        FClientSmtp->FinSessionSmtp();
    FClientSmtp.reset();
    FResultat = TResultatEnvoiCourriersHtml();
    FEchecSession = TStatut();
    FConnexionRefusee = false;
    FCourriers.clear();
    FNombreEnvoyes = 0;
    FEnCours = false;
}

TStatutOu<TResultatEnvoiCourriersHtml> TEnvoiCourriersHtml::EnvoyerTout(TCustomTraceur* ATraceur)
{
    // Also while the settings dialog is open: the batch is in use from here.
    if (FEnCours)
        throw EInvalidOperation(MsgReentrance());
    if (FCourriers.empty())
        throw EExceptionImpressionAnnoncee(MsgAucunCourrierAEnvoyer());
    if (TStatut s = Ouvrir(ATraceur); s) {
        try {
            (void)EnvoyerAjoutes(); // a failed session is told by the result
        } catch (...) {
            // Clean-up only: the same exception goes on to the caller.
            Liberer();
            throw;
        }
    }
    return Fermer();
}

TStatut TEnvoiCourriersHtml::Ouvrir(TCustomTraceur* ATraceur)
{
    if (FEnCours)
        throw EInvalidOperation(MsgReentrance());
    FEnCours = true;
    // Whatever is raised, the batch ends empty and free.
    try {
        FParametres = TypeParametresSmtp();
        if (!FDemande.DemanderParametresSmtp(FParametres))
            throw EEnvoiCourriersAnnule(MsgParametresIncomplets());
        FResultat = TResultatEnvoiCourriersHtml();
        FInterrompu = false;
        FDate = TCourrierHtml::GetDateRfc822();
        FClientSmtp = FairePossede<TClientSmtp>(FParametres, ATraceur);
    } catch (...) {
        Liberer();
        throw;
    }
    if (TStatut e = FClientSmtp->DebutSessionSmtp(); !e) {
        FEchecSession = TStatut::Echec(e.Message());
        FConnexionRefusee = true;
    }
    return FEchecSession;
}

TStatut TEnvoiCourriersHtml::EnvoyerAjoutes()
{
    if (!FEnCours || !FClientSmtp)
        throw EInvalidOperation(MsgReentrance());
    TClientSmtp& client = *FClientSmtp;
    // The mails of a session whose connection was never made are dropped: the answer is that
    // failure. Those handed to a session lost later (a cancel, the line dropped) each fail at
    // their first command, counted with their recipients named.
    if (FConnexionRefusee) {
        FNombreEnvoyes += int32_t(FCourriers.size());
        FCourriers.clear();
        return FEchecSession;
    }
    for (size_t indice = 0; indice < FCourriers.size(); ++indice) {
        Possede<TCourrierHtml>& c = FCourriers[indice];
        const int32_t position = FNombreEnvoyes + int32_t(indice);
        c->SetDateRfc822(FDate);
        PreparerCourrier(*c);
        // The copies' box gets every mail in hidden copy: in the envelope, never in the headers.
        if (FParametres.ConserverUneCopie && !FParametres.AdresseDesCopies.isEmpty())
            c->AjouterDestinataire(FParametres.AdresseDesCopies, TCourrierHtml::TypeDestinataire::EnCopieCachee);
        const TStatutOu<QStringList> enveloppe = c->AdressesDestinataires();
        const QStringList adresses = enveloppe ? enveloppe.Valeur() : QStringList();
        const TStatutOu<QString> texte = enveloppe ? c->EntetesEtContenu(FParametres) : TStatutOu<QString>(enveloppe.Statut());
        if (!texte) {
            QStringList tous;
            for (auto genre : {TCourrierHtml::TypeDestinataire::Direct, TCourrierHtml::TypeDestinataire::EnCopie,
                               TCourrierHtml::TypeDestinataire::EnCopieCachee})
                tous << c->Destinataires(genre);
            FResultat.NouvelEchec(texte.Message(), adresses.isEmpty() ? tous : adresses);
            c.reset();
            continue;
        }
        if (TStatut e = client.Envoyer(texte.Valeur(), adresses); !e)
            FResultat.NouvelEchec(e.Message(), adresses);
        else
            FResultat.NouveauSucces(position);
        // A large batch never holds more than the mails still to send.
        c.reset();
    }
    FNombreEnvoyes += int32_t(FCourriers.size());
    FCourriers.clear();
    // After a cancel or with the connection gone every later mail fails alike: the session ends
    // with the reason of the first mail it failed.
    if (FEchecSession && (client.Interrompu() || !client.Connectee()))
        FEchecSession = TStatut::Echec(FResultat.Echecs().value(FResultat.Echecs().size() - 1));
    return FEchecSession;
}

TStatutOu<TResultatEnvoiCourriersHtml> TEnvoiCourriersHtml::Fermer()
{
    if (!FEnCours || !FClientSmtp)
        throw EInvalidOperation(MsgReentrance());
    FInterrompu = FClientSmtp->Interrompu();
    // A connection never made is the answer's failure; a session lost later keeps its counts,
    // the mails it failed among the failures.
    TStatutOu<TResultatEnvoiCourriersHtml> resultat =
        FConnexionRefusee ? TStatutOu<TResultatEnvoiCourriersHtml>(FEchecSession) : TStatutOu(std::move(FResultat));
    Liberer();
    return resultat;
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
