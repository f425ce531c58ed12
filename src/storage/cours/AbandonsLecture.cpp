/*
 * Counts the articles a table drops while it reads and turns that count into one line of its
 * error.
 */
#include "storage/cours/AbandonsLecture.h"

#include "data/base/OutilsErreurs.h"
#include "platform/rtl/Format.h"
#include "storage/base/ErreurAbandonLectureArticle.h"
#include "storage/cours/Messages.h"

namespace orv {

IPtr<IErreur> TAbandonsLecture::Abandonner()
{
    ++FNombre;
    return IPtr<IErreur>(CreerPartage<TErreurAbandonLectureArticle>(QString()));
}

void TAbandonsLecture::Resumer(const QString& ANomTable, IPtr<IErreur>& AErreur)
{
    if (FNombre == 0)
        return;
    const QString ligne = Format(stockagecours::MsgArticlesAbandonnes, {ANomTable, FNombre});
    // Reset once the line is built, so a second summary without new drops adds nothing.
    FNombre = 0;
    if (AErreur)
        AErreur->Add(base::NouvelleErreur(ligne).get());
    else
        AErreur = base::NouvelleErreur(ligne);
}

} // namespace orv
