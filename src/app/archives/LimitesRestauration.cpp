/*
 * Decides from the declared sizes alone whether a restore may go on, without reading an entry's
 * bytes. The count is checked first, one pass then judges each entry and adds up the sums, and the
 * checks on the whole follow the loop. ATotal is complete only once the loop has ended: a refused
 * count leaves 0, a refused entry the sum of those before it.
 */
#include "app/archives/LimitesRestauration.h"

#include "app/archives/LecteurZip.h"
#include "app/archives/MessagesArchives.h"
#include "platform/rtl/Format.h"

namespace orv {

using namespace archives;

TStatut VerifierLimitesRestauration(const std::vector<TEntreeZip>& AEntrees, const TLimitesRestauration& ALimites,
                                    const QString& AArchive, int64_t& ATotal)
{
    ATotal = 0;
    // The inflated entries together: many small ones, each below the ratio's threshold, make a
    // bomb as well as one large one.
    int64_t totalDeflate = 0;
    int64_t stockeDeflate = 0;
    if (int64_t(AEntrees.size()) > int64_t(ALimites.MaxEntrees))
        return TStatut::Echec(Format(MsgLimiteEntrees(), {AArchive, QString::number(AEntrees.size()),
                                                          QString::number(ALimites.MaxEntrees)}));
    for (const TEntreeZip& e : AEntrees) {
        const int64_t taille = int64_t(e.Taille);
        if (taille > ALimites.MaxTailleEntree)
            return TStatut::Echec(Format(MsgLimiteTailleEntree(), {AArchive, e.Nom, TexteOctets(taille),
                                                                   TexteOctets(ALimites.MaxTailleEntree)}));
        // A stored entry holds its bytes as they are; an inflated one is judged by its ratio.
        if (taille > ALimites.SeuilRapport && e.Methode != 0) {
            const int64_t stockee = int64_t(e.TailleCompressee);
            // Multiplying keeps the limit exact where a division would drop the fraction:
            // 2,097,152 bytes stored in 10,000 exceed 200 x 10,000 and are refused, the message
            // showing 209. A stored size of 0 is caught first, as it cannot divide.
            if (stockee == 0 || taille > ALimites.MaxRapport * stockee) {
                const QString rapport = stockee == 0 ? QStringLiteral("∞") : QString::number(taille / stockee);
                return TStatut::Echec(Format(MsgLimiteRapport(), {AArchive, e.Nom, rapport,
                                                                  QString::number(ALimites.MaxRapport)}));
            }
        }
        // Stored entries stay out of both sums, since their one-to-one bytes would dilute the
        // ratio. A hundred deflated entries of 1 MiB, each stored in 1,100 bytes, pass one by one,
        // not being above the default threshold, but give 953 together and are refused.
        if (e.Methode != 0) {
            totalDeflate += taille;
            stockeDeflate += int64_t(e.TailleCompressee);
        }
        ATotal += taille;
    }
    if (totalDeflate > ALimites.SeuilRapport && (stockeDeflate == 0 || totalDeflate > ALimites.MaxRapport * stockeDeflate)) {
        const QString rapport = stockeDeflate == 0 ? QStringLiteral("∞") : QString::number(totalDeflate / stockeDeflate);
        return TStatut::Echec(
            Format(MsgLimiteRapportArchive(), {AArchive, rapport, QString::number(ALimites.MaxRapport)}));
    }
    if (ATotal > ALimites.MaxTailleTotale)
        return TStatut::Echec(Format(MsgLimiteTailleTotale(), {AArchive, TexteOctets(ATotal),
                                                               TexteOctets(ALimites.MaxTailleTotale)}));
    return TStatut::Succes();
}

} // namespace orv
