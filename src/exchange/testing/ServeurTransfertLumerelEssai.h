#pragma once
// For tests and benches only: an emulator of the hosted upload service of Lumerel, Python's
// http.server behind its ssl module, started by the test on a loopback port with the
// certificate and key it is given. It answers Echo, Upload and
// WorkingAndCurrentServerDataBaseFullPathAreTheyDifferent as a service would, or as the
// scenario says (an HTTP status, a fault, another echo, the base it last received); it keeps
// every request: its headers and envelope, and for an upload the zip it decoded and its MD5.
//
//   test::TServeurTransfertLumerelEssai s;
//   ASSERT_TRUE(s.Demarrer(dossier.path(), cert, cle, &erreur)) << erreur;   // fails, never skips
//   s.DefinirScenario(R"({"Upload": {"faute": "FileSizeFaultException", "message": "trop grand"}})");
//   reglages.Adresse = s.Adresse();
//   const QList<test::TRequeteTransfertEssai> recues = s.Requetes();
//
// The server is stopped when the object goes.

#include "platform/testing/ServeurBoucleEssai.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>

namespace orv::test {

struct TRequeteTransfertEssai
{
    QString Chemin;       // the path and query of the POST
    QString Action;       // SOAPAction, without its quotes
    QString Operation;    // its last part
    QByteArray Autorisation;
    QString TypeContenu;
    QByteArray Enveloppe;
    // Upload: the members sent but Fichiers (name → text), the zip decoded from Fichiers, its
    // MD5 in upper-case hexadecimal, and where the emulator kept it.
    QJsonObject Membres;
    QByteArray Zip;
    QString MD5Recu;
    QString FichierZip;
};

class TServeurTransfertLumerelEssai
{
public:
    TServeurTransfertLumerelEssai();
    ~TServeurTransfertLumerelEssai();
    TServeurTransfertLumerelEssai(const TServeurTransfertLumerelEssai&) = delete;
    TServeurTransfertLumerelEssai& operator=(const TServeurTransfertLumerelEssai&) = delete;

    // False, with AErreur saying why, when the emulator does not listen within 20 s.
    bool Demarrer(const QString& ADossier, const QString& ACertificat, const QString& ACle, QString* AErreur);
    uint16_t Port() const { return FPort; }
    // "https://localhost:<port>/SvcWbDBFTransfert.svc".
    QString Adresse() const;

    // By operation name ("*" for any): {"statut": 404} answers that status with no envelope;
    // {"faute": "FileSizeFaultException", "message": "..."} a fault of that type (status 500);
    // {"echo": "..."} Echo's answer; {"chemin": "...", "different": true} the base last received;
    // "apresEnvoi": true in any of them, that answer only once a zip was received.
    // Read at every request; an empty text restores the plain service.
    void DefinirScenario(const QByteArray& AJson);
    // The requests received, in order, since the start or the last Oublier.
    QList<TRequeteTransfertEssai> Requetes() const;
    void Oublier();

private:
    QString FDossier;
    TServeurBoucleEssai FServeur;
    uint16_t FPort = 0;
};

} // namespace orv::test
