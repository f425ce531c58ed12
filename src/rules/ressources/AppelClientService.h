#pragma once
// The one shape of every client routine over a data service: the routine fetches the service
// from the open base's service list, calls one method, and answers a TStatut: success, or the
// failure with its reason for the screen or command that asked to show (nothing is shown here).
//   - AppelerService: success unless the call raised; the reason is what was raised;
//   - AppelerServiceTableau: an empty array calls nothing and succeeds; otherwise success is a
//     result that is absent or not an error, and the reason is the result's message;
//   - AppelerServiceCreation: the call answers the new article's number, which must become
//     the current article of its table.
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
#include "data/xi/IndexXi.h" // XiCourant.h names its comparison index without declaring it
#include "data/xi/XiCourant.h"
#include "platform/rtl/StatutException.h"

#include <cstdint>
#include <vector>

namespace orv {

// "L'article créé est introuvable."
QString MsgArticleCreeIntrouvable();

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

// AAppel fills the number it is given; the table's cursor moves there only on success.
template <class F> TStatut AppelerServiceCreation(TGestionCourant_* ACurseur, F&& AAppel)
{
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        uint32_t numero = 0;
        AAppel(numero);
        return ACurseur->Acceder(numero) ? TStatut::Succes() : TStatut::Echec(MsgArticleCreeIntrouvable());
    });
}

} // namespace orv
