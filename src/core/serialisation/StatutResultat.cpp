#include "core/serialisation/StatutResultat.h"

#include "core/serialisation/Resultat.h"

namespace orv {

TStatut StatutDeResultat(IResultat* AResultat, const QString& AParDefaut)
{
    if (!AResultat || !AResultat->GetEstUneErreur())
        return TStatut::Succes();
    QString message = AResultat->GetStrMessage().trimmed();
    if (message.isEmpty())
        for (const IPtr<IResultat>& d : AResultat->Descendants())
            if (d && d->GetEstUneErreur() && !(message = d->GetStrMessage().trimmed()).isEmpty())
                break;
    return TStatut::Echec(message.isEmpty() ? AParDefaut : message);
}

} // namespace orv
