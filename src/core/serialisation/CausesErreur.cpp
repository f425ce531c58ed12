/*
 * Splits an error's descendants into causes and contexts, then joins the two lists, causes first.
 */
#include "core/serialisation/CausesErreur.h"

#include <QStringList>

namespace orv {

QString MessageCausesDAbord(IErreur* AErreur, const QString& ASeparateur)
{
    if (!AErreur)
        return QString();
    const IResultats descendants = AErreur->Descendants();
    if (descendants.isEmpty())
        return AErreur->GetStrMessage();
    QStringList causes;
    // Seeded with the error's own message, which therefore leads the contexts, after the causes.
    QStringList contextes{AErreur->GetStrMessage()};
    for (const auto& d : descendants)
        (d->Descendants().isEmpty() ? causes : contextes).append(d->GetStrMessage());
    return (causes + contextes).join(ASeparateur);
}

} // namespace orv
