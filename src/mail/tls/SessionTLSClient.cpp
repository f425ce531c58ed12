#include "mail/tls/SessionTLSClient.h"

#include "mail/tls/internal/MoteurOpenSSL.h"

#include <utility>

namespace orv {

TSessionTLSClient::TSessionTLSClient(TOptionsSessionTLS AOptions)
    : FOptions(std::move(AOptions)), FMoteur(FairePossede<TMoteurOpenSSL>())
{
}

// A session that failed keeps its handles until it is destroyed.
TSessionTLSClient::~TSessionTLSClient() = default;

TStatut TSessionTLSClient::Initialiser(const QString& ANomDest)
{
    FDonneesAEnvoyer.clear();
    FReponse.clear();
    if (TStatut s = FMoteur->Demarrer(ANomDest, FOptions); !s) {
        FMoteur->Liberer();
        return s;
    }
    TStatutOu<TMoteurOpenSSL::TypeAvancement> avancement = FMoteur->Negocier();
    if (!avancement) {
        FMoteur->Liberer();
        return std::move(avancement).Statut();
    }
    FEtat = TypeEtatSessionTLS::estInitEnCours;
    FEtatEchange = TypeEtatEchangeTLS::eetPreteAEnvoyer;
    FDernierEchange = avancement.Valeur() == TMoteurOpenSSL::TypeAvancement::Termine;
    FDonneesAEnvoyer = FMoteur->Sortie();
    return TStatut::Succes();
}

QByteArray TSessionTLSClient::DonneesChiffreesAEnvoyer()
{
    QByteArray r;
    r.swap(FDonneesAEnvoyer);
    if (FDernierEchange) {
        FDernierEchange = false;
        TerminerEchange();
    } else {
        // A token sent while decrypted bytes wait (an answer to the peer's renegotiation or key
        // update) leaves them to be collected.
        FEtatEchange = FReponse.isEmpty() ? TypeEtatEchangeTLS::eetAttenteDonnees : TypeEtatEchangeTLS::eetDonneesRecues;
    }
    return r;
}

void TSessionTLSClient::TerminerEchange()
{
    if (FEtat == TypeEtatSessionTLS::estInitEnCours) {
        FEtat = TypeEtatSessionTLS::estInitialisee;
    } else if (FEtat == TypeEtatSessionTLS::estFinalEnCours) {
        FEtat = TypeEtatSessionTLS::estFinalisee;
        Liberer();
    }
    FEtatEchange = FReponse.isEmpty() ? TypeEtatEchangeTLS::eetHorsEchange : TypeEtatEchangeTLS::eetDonneesRecues;
}

TStatut TSessionTLSClient::TraiterDonneesChiffreesRecues(const QByteArray& AOctets)
{
    FMoteur->Recevoir(AOctets);
    switch (FEtat) {
    case TypeEtatSessionTLS::estInitEnCours: return PoursuivreNegociation();
    case TypeEtatSessionTLS::estInitialisee: return Dechiffrer();
    default:
        // Nothing is awaited: a closing session does not wait for the peer's own alert.
        return TStatut::Succes();
    }
}

TStatut TSessionTLSClient::PoursuivreNegociation()
{
    TStatutOu<TMoteurOpenSSL::TypeAvancement> avancement = FMoteur->Negocier();
    const QByteArray jeton = FMoteur->Sortie();
    // The alert that tells the server why, when there is one, is lost with the session.
    if (!avancement)
        return std::move(avancement).Statut();
    switch (avancement.Valeur()) {
    case TMoteurOpenSSL::TypeAvancement::AttenteDonnees:
        FDonneesAEnvoyer += jeton;
        FEtatEchange = FDonneesAEnvoyer.isEmpty() ? TypeEtatEchangeTLS::eetAttenteDonnees : TypeEtatEchangeTLS::eetPreteAEnvoyer;
        FDernierEchange = false;
        return TStatut::Succes();
    case TMoteurOpenSSL::TypeAvancement::Termine:
        break;
    }
    FDonneesAEnvoyer += jeton;
    // The records that came with the end of the handshake are decrypted at once.
    QByteArray clair;
    TStatutOu<TMoteurOpenSSL::TypeLecture> lecture = FMoteur->Dechiffrer(clair);
    if (!lecture)
        return std::move(lecture).Statut();
    FReponse += clair;
    if (!FDonneesAEnvoyer.isEmpty()) {
        // The client's last handshake message: the exchange ends once it is taken.
        FEtatEchange = TypeEtatEchangeTLS::eetPreteAEnvoyer;
        FDernierEchange = true;
    } else {
        TerminerEchange();
    }
    if (lecture.Valeur() == TMoteurOpenSSL::TypeLecture::Fermee) {
        FEtat = TypeEtatSessionTLS::estFinalisee;
        Liberer();
    }
    return TStatut::Succes();
}

TStatut TSessionTLSClient::Dechiffrer()
{
    QByteArray clair;
    TStatutOu<TMoteurOpenSSL::TypeLecture> lecture = FMoteur->Dechiffrer(clair);
    if (!lecture)
        return std::move(lecture).Statut();
    FReponse += clair;
    if (lecture.Valeur() == TMoteurOpenSSL::TypeLecture::Fermee) {
        // The server closed the session: what it sent before is still collected.
        FEtat = TypeEtatSessionTLS::estFinalisee;
        Liberer();
        FEtatEchange = FReponse.isEmpty() ? TypeEtatEchangeTLS::eetHorsEchange : TypeEtatEchangeTLS::eetDonneesRecues;
        return TStatut::Succes();
    }
    // What the library wrote while reading (an answer to a renegotiation or a key update) goes
    // to the peer first.
    FDonneesAEnvoyer += FMoteur->Sortie();
    if (!FDonneesAEnvoyer.isEmpty()) {
        FEtatEchange = TypeEtatEchangeTLS::eetPreteAEnvoyer;
        FDernierEchange = false;
    } else if (FReponse.isEmpty() || FMoteur->RecuEnAttente()) {
        // Nothing yet, or a record that waits for its end: the decrypted bytes go with it.
        FEtatEchange = TypeEtatEchangeTLS::eetAttenteDonnees;
    } else {
        FEtatEchange = TypeEtatEchangeTLS::eetDonneesRecues;
    }
    return TStatut::Succes();
}

QByteArray TSessionTLSClient::DonneesRecuesDechiffrees()
{
    QByteArray r;
    r.swap(FReponse);
    FEtatEchange = TypeEtatEchangeTLS::eetHorsEchange;
    return r;
}

void TSessionTLSClient::UnMessageDoitArriver()
{
    FEtatEchange = TypeEtatEchangeTLS::eetAttenteDonnees;
}

TStatutOu<QByteArray> TSessionTLSClient::ChiffrerDonnees(const QByteArray& AOctets)
{
    if (AOctets.isEmpty())
        return QByteArray();
    if (FEtat != TypeEtatSessionTLS::estInitialisee)
        return TStatut::Echec(QStringLiteral("La session TLS n'est pas établie."));
    if (TStatut s = FMoteur->Chiffrer(AOctets); !s)
        return s;
    return FMoteur->Sortie();
}

TStatut TSessionTLSClient::Finaliser()
{
    if (TStatut s = FMoteur->Fermer(); !s)
        return s;
    FDonneesAEnvoyer += FMoteur->Sortie();
    FEtat = TypeEtatSessionTLS::estFinalEnCours;
    FEtatEchange = TypeEtatEchangeTLS::eetPreteAEnvoyer;
    FDernierEchange = true;
    return TStatut::Succes();
}

void TSessionTLSClient::Abandonner()
{
    if (FEtat == TypeEtatSessionTLS::estInitEnCours || FEtat == TypeEtatSessionTLS::estFinalEnCours)
        FEtat = TypeEtatSessionTLS::estErreur;
    FEtatEchange = TypeEtatEchangeTLS::eetHorsEchange;
}

QString TSessionTLSClient::InfoTLS() const
{
    if (FEtat != TypeEtatSessionTLS::estInitialisee)
        return QString();
    return DescriptionConnexionTLS(FMoteur->Infos());
}

void TSessionTLSClient::Liberer()
{
    FMoteur->Liberer();
}

} // namespace orv
