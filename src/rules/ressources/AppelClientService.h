#pragma once
// The one shape of every client routine over a data service: the routine fetches the service
// from the open base's service list, calls one method, and answers a TStatut (or, for a
// creation, a TStatutOu with the new number): success, or the failure with its reason for the
// screen or command that asked to show (nothing is shown here).
//   - AppelerService: success unless the call raised; the reason is what was raised;
//   - AppelerServiceTableau: an empty array calls nothing and succeeds; otherwise success is a
//     result that is absent or not an error, and the reason is the result's message;
//   - AppelerServiceCreation: the call gives the new article's number, which is answered when
//     it names an article of its table; no table cursor moves (a caller that wants the new
//     article current moves the cursor itself).
// A failure without a text of its own reads MsgEchecSansRaison().
//
//   if (TStatut s = AppelerServiceTableau(statuts, [&] {
//           return service->SupprimerTableau(statuts, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
//       });
//       !s)
//       return s;
//
// Threads: the user-interface thread only.

#include "core/serialisation/Resultat.h"
#include "core/serialisation/StatutResultat.h"
#include "data/acces/Enveloppes.h"
#include "data/xi/Xi.h"
#include "platform/rtl/StatutException.h"
#include "platform/rtl/StatutOu.h"

#include <cstdint>
#include <exception>
#include <vector>

namespace orv {

template <class F> TStatut AppelerService(F&& AAppel)
{
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        AAppel();
        return TStatut::Succes();
    });
}

template <class T, class F> TStatut AppelerServiceTableau(const std::vector<T>& ATableau, F&& AAppel)
{
    if (ATableau.empty())
        return TStatut::Succes();
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        const IPtr<IResultat> r = AAppel();
        return StatutDeResultat(r.get(), MsgEchecSansRaison());
    });
}

// AAppel fills the number it is given: the number, or the failure with what the call raised;
// a call that gives no number, or a number that names no article of ATable, is a failure with
// acces::MsgCreeIntrouvable(). No cursor of ATable moves.
template <class F> TStatutOu<uint32_t> AppelerServiceCreation(const TXi& ATable, F&& AAppel) noexcept
{
    try {
        uint32_t numero = 0;
        AAppel(numero);
        return enveloppes::NumeroCreeDansTable(ATable, numero);
    } catch (...) {
        return StatutDeException(std::current_exception(), MsgEchecSansRaison());
    }
}

} // namespace orv
