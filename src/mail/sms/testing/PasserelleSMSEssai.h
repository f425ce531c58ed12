#pragma once
// For tests and benches only: the SMS gateway on the loopback, an HTTP server of a test thread
// that unscrambles each posted document with the program's pair and answers the scrambled reply
// the test's function writes (or a raw body the test sets).
//
//   test::TPasserelleSMSEssai passerelle([](const QDomDocument&) { return test::ReponseSMSSimple("3.0", "0"); });
//   ASSERT_TRUE(passerelle.Demarrer());
//   ... passerelle.Document(0).documentElement() ...   // the first request, unscrambled
//
// Threads: the reply function runs on the server's thread, one request at a time.

#include "mail/testing/ServeurHttpEssai.h"

#include <QByteArray>
#include <QDomDocument>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <mutex>

class QDomElement;

namespace orv::test {

// A posted body "xml=…" unscrambled; an empty document for any other body.
QDomDocument LireRequeteSMS(const QByteArray& ACorps);
// A reply document scrambled into the body the gateway answers.
QByteArray RepondreSMS(const QString& AXml);
// A reply of that protocol version with its REPONSE, MESSAGE and SMS elements.
QString ReponseSMSSimple(const QString& AVersion, const QString& AReponse, const QString& AMessage = {},
                         const QString& ASMS = {});
// The SMS children of an element.
int32_t NombreElementsSMS(const QDomElement& AParent);

class TPasserelleSMSEssai
{
public:
    using TReponse = std::function<QString(const QDomDocument& ARequete)>;

    explicit TPasserelleSMSEssai(TReponse AReponse);

    bool Demarrer() { return FServeur.Demarrer(); }
    uint16_t Port() const { return FServeur.Port(); }
    QList<TRequeteHttpEssai> Requetes() const { return FServeur.Requetes(); }
    QDomDocument Document(qsizetype A) const { return LireRequeteSMS(Requetes().at(A).Corps); }
    // Every later request answered by these bytes (a null array: the function again).
    void DefinirBrut(const QByteArray& A);

private:
    std::mutex FVerrou;
    QByteArray FBrut;
    TReponse FReponse;
    TServeurHttpEssai FServeur;
};

} // namespace orv::test
