/*
 * Throws the containers' two errors with texts taken from MessagesConteneurs; neither function
 * ever returns to its caller.
 */
#include "values/conteneurs/ErreursConteneurs.h"

#include "platform/rtl/Exception.h"
#include "values/conteneurs/Messages.h"

namespace orv::conteneurs {

void LeverVerificationEtendue()
{
    throw ERangeError(MessagesConteneurs::VerificationEtendue());
}

void LeverCopieAssociationProprietaire()
{
    throw EInvalidOperation(MessagesConteneurs::CopieAssociationProprietaire());
}

} // namespace orv::conteneurs
