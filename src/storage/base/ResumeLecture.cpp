/*
 * Replaces the error of an article to leave out while the table is being read, then turns the
 * accumulated counts into lines of the table's result. Terminer leaves the counts as they are, so
 * a second call without Commencer would add the same lines again.
 */
#include "storage/base/ResumeLecture.h"

#include "data/base/OutilsErreurs.h"
#include "platform/rtl/Format.h"
#include "storage/base/ErreurAbandonLectureArticle.h"
#include "storage/base/Messages.h"

namespace orv {

TResumeLecture::TResumeLecture() : TResumeLecture(stockagebase::MsgArticlesAbandonnes, stockagebase::MsgResumeLecture)
{
}

void TResumeLecture::Abandonner(IPtr<IErreur>& AErreur)
{
    ++FAbandons;
    AErreur = IPtr<IErreur>(CreerPartage<TErreurAbandonLectureArticle>());
}

void TResumeLecture::Terminer(IPtr<IErreur>& AErreur, const QString& ANomTable) const
{
    const QString contexte = FContexte.isEmpty() ? QString() : Format(FContexte, {ANomTable});
    // Without context, the first line becomes the result itself if there is none, and later lines
    // are added to it. With one, CollecterErreur receives the context along with each line.
    const auto ajouter = [&](const QString& ALigne) {
        IPtr<IErreur> ligne = base::NouvelleErreur(ALigne);
        if (FContexte.isEmpty() && !AErreur)
            AErreur = ligne;
        else if (FContexte.isEmpty())
            AErreur->Add(ligne.get());
        else
            CollecterErreur(ligne.get(), AErreur, contexte);
    };
    if (FAbandons > 0)
        ajouter(Format(FMsgAbandons, {ANomTable, FAbandons}));
    if (FMotsDePasse > 0)
        ajouter(Format(stockagebase::MsgMotsDePasseNonRepris, {ANomTable, FMotsDePasse}));
    if (FProprietairesIllisibles > 0)
        ajouter(Format(stockagebase::MsgProprietairesIllisibles, {ANomTable, FProprietairesIllisibles}));
}

} // namespace orv
