/*
 * Scrambles and restores bytes with the same running state, restarted from Depart on each call, so
 * a message must be restored whole and from its first byte.
 */
#include "mail/sms/BrouilleurSMS.h"

namespace orv {

namespace {

uint16_t EtatSuivant(uint16_t AEtat, uint8_t AOctetBrouille, const TConstantesBrouilleurSMS& AConstantes)
{
    // The 32-bit sum and product may wrap, which leaves the low 16 bits kept here correct.
    return uint16_t((uint32_t(AOctetBrouille) + AEtat) * AConstantes.Multiplicateur + AConstantes.Increment);
}

} // namespace

QByteArray TBrouilleurSMS::Brouiller(const QByteArray& AClair) const
{
    QByteArray r(AClair.size(), Qt::Uninitialized);
    uint16_t etat = FConstantes.Depart;
    for (qsizetype i = 0; i < AClair.size(); ++i) {
        // With the default Depart 0x3B71 the first byte is combined with 0x3B: "<" (0x3C) becomes
        // 0x07.
        const auto brouille = uint8_t(uint8_t(AClair[i]) ^ uint8_t(etat >> 8));
        r[i] = char(brouille);
        etat = EtatSuivant(etat, brouille, FConstantes);
    }
    return r;
}

QByteArray TBrouilleurSMS::Debrouiller(const QByteArray& ABrouille) const
{
    QByteArray r(ABrouille.size(), Qt::Uninitialized);
    uint16_t etat = FConstantes.Depart;
    for (qsizetype i = 0; i < ABrouille.size(); ++i) {
        const auto brouille = uint8_t(ABrouille[i]);
        r[i] = char(brouille ^ uint8_t(etat >> 8));
        etat = EtatSuivant(etat, brouille, FConstantes);
    }
    return r;
}

const IBrouilleurSMS& BrouilleurSMSProgramme()
{
    static const TBrouilleurSMS brouilleur;
    return brouilleur;
}

} // namespace orv
