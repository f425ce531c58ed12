#pragma once
// The refusals of the booking-request service: each raises a fresh result of its class.

#include "core/objet/IPtr.h"
#include "core/serialisation/Resultat.h"
#include "services/base/ResultatsBaseOV.h"

namespace orv::reservations {

// What the result's DeclencherException raises, thrown here so that the compiler knows the
// refusal does not return.
template <class R>
[[noreturn]] void Refuser()
{
    const IPtr<IResultat> r(CreerPartage<R>());
    if (r->GetEstAnnulation())
        throw EResultatAnnulation(r.get());
    throw EResultat(r.get());
}

// State, rights by recipient or requester, locked weeks, the last recipient, an unchanged room
// assignment, a missing course: counted among the failures of an array operation.
[[noreturn]] inline void RefuserTraitement()
{
    Refuser<TResultatBaseAnnulationTraitementAvecErreur>();
}

} // namespace orv::reservations
