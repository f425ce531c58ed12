#pragma once
// For tests only: a fake of the maker's information service on the loopback, on the test HTTP
// server (its thread accepts one connection at a time, reads one request): it answers what the
// test's handler says (by default an empty 200); answers can be held back until the test
// releases them. Nothing leaves the machine.
//
//   test::TServeurSoapEssai s;
//   ASSERT_TRUE(s.Demarrer());
//   s.DefinirTraitement([](const auto&) { return test::TServeurSoapEssai::ReponseInfos(xml); });
//   reglages.Adresse = s.Adresse();

#include "mail/testing/ServeurHttpEssai.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace orv::test {

class TServeurSoapEssai
{
public:
    struct Requete
    {
        QByteArray Action; // the SOAPAction header
        QByteArray Corps;
        // The text of the request's "Demande", read from the envelope.
        QString Demande;
    };
    struct Reponse
    {
        int Statut = 200;
        QByteArray Corps;
    };
    using TTraitement = std::function<Reponse(const Requete&)>;

    TServeurSoapEssai();
    ~TServeurSoapEssai();
    TServeurSoapEssai(const TServeurSoapEssai&) = delete;
    TServeurSoapEssai& operator=(const TServeurSoapEssai&) = delete;

    bool Demarrer();
    QString Adresse() const;
    void DefinirTraitement(TTraitement ATraitement);
    // While held, a request waits for Liberer before it is answered.
    void Retenir();
    void Liberer();
    int NombreRequetes() const;
    QList<Requete> Requetes() const;

    // An envelope answering AXml as the "Reponse".
    static Reponse ReponseInfos(const QString& AXml);
    static Reponse Faute(const QString& ATexte);

private:
    TReponseHttpEssai Repondre(const TRequeteHttpEssai& ARequete);

    std::atomic<bool> FArret{false};
    mutable std::mutex FVerrou;
    std::condition_variable FLiberation;
    bool FRetenu = false;
    TTraitement FTraitement;
    QList<Requete> FRequetes;
    // Last: its thread, which calls Repondre, stops before the members above go.
    TServeurHttpEssai FServeur;
};

} // namespace orv::test
