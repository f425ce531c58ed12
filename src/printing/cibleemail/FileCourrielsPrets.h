#pragma once
// TFileCourrielsPrets: the mails of a mailing between the making of their pages and the session
// that sends them. A group (one resource's mail) counts from the moment its pages are given out
// to the picture threads; once they are all made (Deposer, on the calling thread, as the threads'
// work is handed back in order) its mail waits here, and EnvoyerPrets hands the waiting mails to
// the session in the order they were made. The maker gives a new group out only while the queue
// is not Pleine(): at most Capacite() groups are being made or waiting, so that the memory their
// pictures and documents take is bounded whatever the number of recipients.
//
//   TFileCourrielsPrets file(session, 4);
//   while (file.Pleine())
//       file.AUnPret() ? (void)file.EnvoyerPrets() : fabrique.RendreUn();
//   file.GroupeDonne();                          // its pages to the threads, then Deposer
//   if (TStatut s = file.EnvoyerPrets(); !s) ... // the session failed: nothing more is laid out
//
// Threads: the calling thread only (the user interface's).

#include "printing/cibleemail/EnvoiCourrielsImp.h"

#include <cstdint>
#include <deque>

namespace orv {

class TFileCourrielsPrets
{
public:
    // The session outlives the queue; ACapacite at least 1.
    TFileCourrielsPrets(ISessionCourrielsImp& ASession, int32_t ACapacite);

    // A group given out: its mail will come with Deposer, or with DeposerSansCourrier.
    void GroupeDonne();
    // The mail of the oldest group given out, its pages made.
    void Deposer(TCourrielImp ACourriel);
    // The oldest group given out ended without a mail (no document was made for it).
    void DeposerSansCourrier();

    int32_t Capacite() const { return FCapacite; }
    // Groups being made or waiting to be sent.
    int32_t EnAttente() const { return FEnFabrication + int32_t(FPrets.size()); }
    bool Pleine() const { return EnAttente() >= FCapacite; }
    bool AUnPret() const { return !FPrets.empty(); }
    // The most groups ever being made or waiting at once (never above the capacity).
    int32_t PlusGrandeAttente() const { return FPlusGrandeAttente; }

    // Hands the waiting mails to the session, in order, and answers the session's first failure.
    // After it every mail is still handed in (the session counts each among the failures with its
    // recipients), those deposited afterwards too.
    TStatut EnvoyerPrets();

private:
    ISessionCourrielsImp& FSession;
    int32_t FCapacite;
    int32_t FEnFabrication = 0;
    int32_t FPlusGrandeAttente = 0;
    std::deque<TCourrielImp> FPrets;
    TStatut FEchec;
};

} // namespace orv
