/*
 * Reaches the base through the sheet at each call, raising without a sheet instead of following a
 * null pointer.
 */
#include "operations/cours/ContexteOperationsCours.h"

#include "business/parcours/BaseCourante.h"
#include "business/parcours/Messages.h"
#include "operations/fiche/FicheCours.h"

namespace orv {

TBaseXiOV& TContexteOperationsCours::Base() const
{
    if (!Fiche)
        throw EExceptionAucuneBaseOuverte(MsgAucuneBaseOuverte);
    return Fiche->Base();
}

} // namespace orv
