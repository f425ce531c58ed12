#pragma once
// For tests only: an SMTP server on the loopback whose every word the test writes. A thread of its
// own accepts one connection and plays the test's scenario on it: what to send (in as many reads
// as the test cuts it), when to pause, what to read; it records every line and message received.
// Nothing leaves the machine.
//
//   test::TServeurSmtpEssai s([](test::TConnexionSmtpEssai& c) {
//       c.Envoyer("220 proxy\r\n");  c.Pause(50);  c.Envoyer("220 mx ESMTP\r\n");
//       c.Dialoguer(test::TConnexionSmtpEssai::ReponsesOrdinaires());
//   });
//   ASSERT_TRUE(s.Demarrer());
//   parametres.NomServeur = "127.0.0.1"; parametres.PortIpServeur = s.Port();
//   ... the client runs in the test's thread ...
//   s.Attendre();  EXPECT_EQ(s.Lignes()[0], "EHLO ...");

#include <QByteArray>
#include <QList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

class QTcpSocket;

namespace orv::test {

class TServeurSmtpEssai;

class TConnexionSmtpEssai
{
public:
    // Answers a command line (without its line end) with the reply to send; an empty reply sends
    // nothing (the server stays silent).
    using TReponses = std::function<QByteArray(const QByteArray& ALigne)>;

    // Sends the bytes at once (one read for the client when nothing else is pending).
    void Envoyer(const QByteArray& AOctets);
    void Pause(int AMillisecondes);
    // One command line without its line end; empty when the client closed or was silent for 10 s.
    QByteArray LireLigne();
    // The message after DATA up to its final ".", as received (dot-stuffing kept, ".\r\n" left out).
    QByteArray LireDonnees();
    // Reads and answers every command until QUIT (answered, then the connection closed) or the
    // client closes: DATA's message is read and answered "250".
    void Dialoguer(const TReponses& AReponses);
    // Reasonable answers: EHLO (with a continuation line), HELO, MAIL, RCPT, DATA, RSET, QUIT.
    static TReponses ReponsesOrdinaires();
    void Fermer();

private:
    friend class TServeurSmtpEssai;
    TConnexionSmtpEssai(QTcpSocket& ASocket, TServeurSmtpEssai& AServeur) : FSocket(ASocket), FServeur(AServeur) {}
    bool Remplir();

    QTcpSocket& FSocket;
    TServeurSmtpEssai& FServeur;
    QByteArray FRecu;
};

class TServeurSmtpEssai
{
public:
    using TScenario = std::function<void(TConnexionSmtpEssai&)>;

    explicit TServeurSmtpEssai(TScenario AScenario);
    ~TServeurSmtpEssai();
    TServeurSmtpEssai(const TServeurSmtpEssai&) = delete;
    TServeurSmtpEssai& operator=(const TServeurSmtpEssai&) = delete;

    bool Demarrer();
    uint16_t Port() const { return FPort; }
    // Waits (up to 10 s) until the scenario has played out.
    bool Attendre();
    // The command lines received, without their line ends, in order.
    QList<QByteArray> Lignes() const;
    // The messages received after DATA.
    QList<QByteArray> Messages() const;

private:
    friend class TConnexionSmtpEssai;
    void Boucle(std::atomic<int>* APort);
    bool Arrete() const { return FArret; }

    TScenario FScenario;
    std::thread FThread;
    std::atomic<bool> FArret{false};
    std::atomic<bool> FTermine{false};
    uint16_t FPort = 0;
    mutable std::mutex FVerrou;
    QList<QByteArray> FLignes;
    QList<QByteArray> FMessages;
};

} // namespace orv::test
