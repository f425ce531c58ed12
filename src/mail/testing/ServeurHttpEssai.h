#pragma once
// For tests only: an HTTP/1.1 server on the loopback, in a thread of its own, answering every
// request with what the test's handler says, connection after connection, and recording each
// request. It serves as the SMS gateway (the handler reads the posted body and answers one), as
// the information service (app/testing/ServeurSoapEssai.h) and as a forward proxy (the request
// line then names the whole address, which the handler reads).
// Nothing leaves the machine.
//
//   test::TServeurHttpEssai s([](const test::TRequeteHttpEssai& r) {
//       return test::TReponseHttpEssai{200, "xml=..."};
//   });
//   ASSERT_TRUE(s.Demarrer());                  // fails, never skips
//   ... the client posts to 127.0.0.1:s.Port() ...
//   EXPECT_EQ(s.Requetes().size(), 3);

#include <QByteArray>
#include <QList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace orv::test {

struct TRequeteHttpEssai
{
    QByteArray Methode;
    // As on the request line: a path, or a whole address when sent to a proxy.
    QByteArray Cible;
    // The header lines, as received, without their line ends.
    QList<QByteArray> Entetes;
    QByteArray Corps;

    // The value of a header (case-insensitive name); empty when absent.
    QByteArray Entete(const QByteArray& ANom) const;
};

struct TReponseHttpEssai
{
    int Statut = 200;
    QByteArray Corps;
};

class TServeurHttpEssai
{
public:
    using TTraitement = std::function<TReponseHttpEssai(const TRequeteHttpEssai&)>;

    explicit TServeurHttpEssai(TTraitement ATraitement);
    ~TServeurHttpEssai();
    TServeurHttpEssai(const TServeurHttpEssai&) = delete;
    TServeurHttpEssai& operator=(const TServeurHttpEssai&) = delete;

    // The content type of every answer ("text/plain" unless told), set before Demarrer.
    void DefinirTypeContenu(const QByteArray& AType) { FTypeContenu = AType; }
    // False when no loopback port could be had within 5 s.
    bool Demarrer();
    uint16_t Port() const { return FPort; }
    // The requests answered so far, in order.
    QList<TRequeteHttpEssai> Requetes() const;

private:
    void Boucle(std::atomic<int>* APort);

    TTraitement FTraitement;
    QByteArray FTypeContenu = "text/plain";
    std::thread FThread;
    std::atomic<bool> FArret{false};
    uint16_t FPort = 0;
    mutable std::mutex FVerrou;
    QList<TRequeteHttpEssai> FRequetes;
};

} // namespace orv::test
