/*
 * Answers true at the first file whose unreadable journal end has an offset, zero included; a
 * negative offset means none.
 */
#include "data/base/FinJournalEcartee.h"

#include "data/base/NetBase.h"
#include "data/base/NetFichier.h"

namespace orv {

bool FinJournalEcartee(const TNetBase& ANetBase)
{
    for (int32_t i = 0; i < ANetBase.GetNbNetFichiers(); ++i)
        if (const TNetFichier* f = ANetBase.GetNetFichier(i); f && f->DebutQueueIllisible() >= 0)
            return true;
    return false;
}

} // namespace orv
