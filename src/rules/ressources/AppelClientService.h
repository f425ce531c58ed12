#pragma once
// The one shape of every client routine over a data service: the routine fetches the service
// from the open base's service list, calls one method, and turns the outcome into a Boolean.
//   - AppelerService: true unless the call raised (the exception goes no further);
//   - AppelerServiceTableau: an empty array calls nothing and succeeds; otherwise success is a
//     result that is absent or not an error;
//   - AppelerServiceCreation: the call answers the new article's number, which must become
//     the current article of its table.
//
//   bool ok = AppelerServiceTableau(statuts, [&] {
//       return service->SupprimerTableau(statuts, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
//   });
//
// Threads: the user-interface thread only.

#include "core/serialisation/Resultat.h"
#include "data/xi/IndexXi.h" // XiCourant.h names its comparison index without declaring it
#include "data/xi/XiCourant.h"

#include <cstdint>
#include <vector>

namespace orv {

template <class F> bool AppelerService(F&& AAppel)
{
    try {
        AAppel();
        return true;
    } catch (...) {
        return false;
    }
}

template <class T, class F> bool AppelerServiceTableau(const std::vector<T>& ATableau, F&& AAppel)
{
    if (ATableau.empty())
        return true;
    try {
        IPtr<IResultat> r = AAppel();
        return !r || !r->GetEstUneErreur();
    } catch (...) {
        return false;
    }
}

// AAppel fills the number it is given; the table's cursor moves there only on success.
template <class F> bool AppelerServiceCreation(TGestionCourant_* ACurseur, F&& AAppel)
{
    try {
        uint32_t numero = 0;
        AAppel(numero);
        return ACurseur->Acceder(numero);
    } catch (...) {
        return false;
    }
}

} // namespace orv
