#pragma once
// TImprimableListeDe: a list printable whose options are of one kind (TOptions, made with the
// printable from the constructor's arguments) and whose lists are all of one kind (TListe): its
// options and its current list seen as those kinds. It stands over the printable list, or over
// another printable list (TBase: the titled one).
//
//   class TImprimableCoursManques : public TImprimableListeDe<TListeCoursManques, TOptionsImprimableListe> { ... };
//   TImprimableFeuillePresence(TRapport& ARapport, int32_t APlaces) : TImprimableListeDe(ARapport, APlaces) {}
//
// The options and the list need only be complete where the printable's constructor is defined
// and where they are used.
//
// Threads: the user-interface thread only.

#include "printing/listesimprimables/ImprimableDeListes.h"

#include <utility>

namespace orv {

template <class TListe, class TOptions, class TBase = TImprimableListe>
class TImprimableListeDe : public TBase
{
public:
    TOptions& Options() const { return static_cast<TOptions&>(this->OptionsListe()); }

protected:
    template <class... TArguments>
    explicit TImprimableListeDe(TRapport& ARapport, TArguments&&... AArgumentsOptions)
        : TBase(ARapport, FairePossede<TOptions>(std::forward<TArguments>(AArgumentsOptions)...))
    {
    }

    // Null between lists.
    TListe* ListeCourante() const { return static_cast<TListe*>(this->GetListeCourante()); }
};

} // namespace orv
