#pragma once
// The scrambling of the SMS gateway's requests and replies: a length-preserving transform of the
// serialised XML, with its inverse. The gateway's own constants are not known here, so the
// program ships a self-consistent pair (TBrouilleurSMS) behind this interface: the client takes
// whichever pair it is handed, and matching the gateway is a matter of handing it the right one
// (docs/formats.md).
//
//   const QByteArray brouille = brouilleur.Brouiller(xml);
//   assert(brouilleur.Debrouiller(brouille) == xml);
//
// Threads: the pairs keep no state between calls; any thread.

#include <QByteArray>

#include <cstdint>

namespace orv {

class IBrouilleurSMS
{
public:
    virtual ~IBrouilleurSMS() = default;
    // The request's bytes as posted after "xml=": as many as given.
    virtual QByteArray Brouiller(const QByteArray& AClair) const = 0;
    // The reply's bytes after "xml=" made readable again: as many as given.
    virtual QByteArray Debrouiller(const QByteArray& ABrouille) const = 0;
};

// The constants of the running 16-bit state: its starting value and its update, state =
// (scrambled byte + state) * Multiplicateur + Increment, modulo 2^16.
struct TConstantesBrouilleurSMS
{
    uint16_t Depart = 0x3B71;
    uint16_t Multiplicateur = 0x6D2B;
    uint16_t Increment = 0x1F35;
};

// Each byte is xor-ed with the high byte of the running state, which then moves on with the
// scrambled byte: the inverse reads the same scrambled bytes, so both sides keep one state.
class TBrouilleurSMS : public IBrouilleurSMS
{
public:
    explicit TBrouilleurSMS(TConstantesBrouilleurSMS AConstantes = {}) : FConstantes(AConstantes) {}

    QByteArray Brouiller(const QByteArray& AClair) const override;
    QByteArray Debrouiller(const QByteArray& ABrouille) const override;

private:
    TConstantesBrouilleurSMS FConstantes;
};

// The pair the program's clients take when none is handed in.
const IBrouilleurSMS& BrouilleurSMSProgramme();

} // namespace orv
