#pragma once
// TExportDBF: the client of one hosted export to Lumerel. It checks that the service answers,
// asks which base the service received last, uploads the zip of the 25 files with its size, its
// MD5 and the number of its files, and turns a failure into the message the user reads.
//
//   TExportDBF client(reglages, reseau);
//   client.SetUserName(client + "$" + hebergement);  client.SetPassword(identification);
//   client.SetCheminCompletBaseDeTravail(base.NomComplet());
//   std::optional<TEchecTransfert> echec;
//   bool concerne = client.LExportConcerneLaBaseCourante(echec);
//   if (!echec) client.EnvoiFlux(zip, echec);
//   const QString message = client.ConstruitMessageIntelligible(echec ? &*echec : nullptr);
//   if (client.CodeStatut() != 1) ... the export failed: message says why ...
//
// Threads: one client belongs to one thread; every call blocks it until the service answers.

#include "exchange/lumerel/ServiceTransfertDBF.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace orv {

struct IVerificationsReseauLumerel;

class TExportDBF
{
public:
    // AReseau explains a service that does not answer; it outlives the client.
    TExportDBF(TReglagesTransfertLumerel AReglages, IVerificationsReseauLumerel& AReseau);

    const QString& AdresseServiceWeb() const { return FReglages.Adresse; }
    const QString& UserName() const { return FIdentifiants.UserName; }
    void SetUserName(const QString& AValeur) { FIdentifiants.UserName = AValeur; }
    const QString& Password() const { return FIdentifiants.Password; }
    void SetPassword(const QString& AValeur) { FIdentifiants.Password = AValeur; }
    int32_t NbFichiersZippes() const { return FNbFichiersZippes; }
    void SetNbFichiersZippes(int32_t AValeur) { FNbFichiersZippes = AValeur; }
    const QString& NomFichier() const { return FNomFichier; }
    void SetNomFichier(const QString& AValeur) { FNomFichier = AValeur; }
    const QString& CheminCompletBaseLastExport() const { return FCheminCompletBaseLastExport; }
    const QString& CheminCompletBaseDeTravail() const { return FCheminCompletBaseDeTravail; }
    void SetCheminCompletBaseDeTravail(const QString& AValeur) { FCheminCompletBaseDeTravail = AValeur; }
    // 1 when the last message built told a success, 0 otherwise.
    int32_t CodeStatut() const { return FCodeStatut; }

    // Echo answers "Serveur_Actif" exactly; never fails.
    bool ServeurActif();
    // True when the service received no base yet or this one last; AEchec says why it could not ask.
    bool LExportConcerneLaBaseCourante(std::optional<TEchecTransfert>& AEchec);
    // Uploads AZip; false without a call for an empty zip, false with AEchec on a failure.
    bool EnvoiFlux(const QByteArray& AZip, std::optional<TEchecTransfert>& AEchec);
    // The message of a failure (AEchec) or, without one, of the service's state (it is asked
    // again); sets CodeStatut.
    QString ConstruitMessageIntelligible(const TEchecTransfert* AEchec);
    // The success text of an upload the service accepted; sets CodeStatut to 1.
    QString MessageReussite();

    // The 32 upper-case hexadecimal digits of AOctets' MD5.
    static QString EmpreinteMD5(const QByteArray& AOctets);

private:
    QString MessageSansEchec();

    TReglagesTransfertLumerel FReglages;
    IVerificationsReseauLumerel& FReseau;
    TIdentifiantsTransfert FIdentifiants;
    int32_t FNbFichiersZippes = 0;
    QString FNomFichier;
    QString FCheminCompletBaseLastExport;
    QString FCheminCompletBaseDeTravail;
    int32_t FCodeStatut = 0;
};

} // namespace orv
