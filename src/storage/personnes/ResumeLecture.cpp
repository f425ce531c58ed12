/*
 * Counts what a table could not take over while its articles are read, then turns each nonzero
 * count into one message. Abandonner is called during the reading, Terminer once after it.
 */
#include "storage/personnes/ResumeLecture.h"

#include "data/base/OutilsErreurs.h"
#include "platform/rtl/Format.h"
#include "storage/base/ErreurAbandonLectureArticle.h"
#include "storage/personnes/Messages.h"

namespace orv {

void TResumeLecture::Abandonner(IPtr<IErreur>& AErreur)
{
    ++FAbandons;
    // Replaces whatever AErreur held; the dedicated error type tells an abandoned article from a
    // real failure.
    AErreur = IPtr<IErreur>(CreerPartage<TErreurAbandonLectureArticle>());
}

void TResumeLecture::Terminer(IPtr<IErreur>& AErreur, const QString& ANomTable) const
{
    const QString contexte = Format(stockagepersonnes::MsgResumeLecture, {ANomTable});
    // Each count is tested by itself, so a table can add up to three messages, and none when
    // nothing was lost.
    if (FAbandons > 0)
        base::Collecter(
            base::NouvelleErreur(Format(stockagepersonnes::MsgArticlesAbandonnes, {ANomTable, FAbandons})).get(),
            AErreur, contexte);
    if (FMotsDePasse > 0)
        base::Collecter(
            base::NouvelleErreur(Format(stockagepersonnes::MsgMotsDePasseNonRepris, {ANomTable, FMotsDePasse})).get(),
            AErreur, contexte);
    if (FProprietairesIllisibles > 0)
        base::Collecter(base::NouvelleErreur(Format(stockagepersonnes::MsgProprietairesIllisibles,
                                                    {ANomTable, FProprietairesIllisibles}))
                            .get(),
                        AErreur, contexte);
}

} // namespace orv
