#pragma once
// TIterateurSousChamps: walks the leaves of a list of fields depth first, a composite giving the
// leaves below it in their order.
//
//   Possede<TIterateurSousChamps> it = composite.GetIterateur();
//   while (it->MoveNext()) utiliser(it->Current());
//
// The fields are lent: the walk must not outlive them, nor the tree change during it.

#include "exchange/moteur/ChampImportExport.h"
#include "platform/rtl/Possede.h"

#include <cstdint>

namespace orv {

class TIterateurSousChamps
{
public:
    explicit TIterateurSousChamps(TListeChampsImportExport ASousChamps);
    ~TIterateurSousChamps();
    TIterateurSousChamps(const TIterateurSousChamps&) = delete;
    TIterateurSousChamps& operator=(const TIterateurSousChamps&) = delete;

    // To the next leaf; false once the list is exhausted.
    bool MoveNext();
    // The current leaf (after a MoveNext that answered true).
    TChampImportExport* Current() const;

private:
    TListeChampsImportExport FSousChamps;
    Possede<TIterateurSousChamps> FIterComposite;
    int32_t FIdxCourant = -1;
};

} // namespace orv
