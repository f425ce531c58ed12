/*
 * Flattens a tree of fields into its leaves without recursion in the caller. Each composite met
 * gets an iterator of its own, which MoveNext and Current consult first until it is exhausted.
 */
#include "exchange/moteur/IterateurSousChamps.h"

namespace orv {

TIterateurSousChamps::TIterateurSousChamps(TListeChampsImportExport ASousChamps) : FSousChamps(std::move(ASousChamps)) {}

TIterateurSousChamps::~TIterateurSousChamps() = default;

bool TIterateurSousChamps::MoveNext()
{
    if (FIterComposite) {
        if (FIterComposite->MoveNext())
            return true;
        FIterComposite = nullptr;
    }
    while (++FIdxCourant < static_cast<int32_t>(FSousChamps.size())) {
        TChampImportExport* champ = FSousChamps[static_cast<size_t>(FIdxCourant)];
        if (!champ->EstComposite())
            return true;
        FIterComposite = champ->GetIterateur();
        if (FIterComposite->MoveNext())
            return true;
        // A composite without leaves is passed over, and the loop goes on with the next field.
        FIterComposite = nullptr;
    }
    // Pins the index at the end, so further calls keep answering false and Current gives none.
    FIdxCourant = static_cast<int32_t>(FSousChamps.size());
    return false;
}

TChampImportExport* TIterateurSousChamps::Current() const
{
    if (FIterComposite)
        return FIterComposite->Current();
    if (FIdxCourant < 0 || FIdxCourant >= static_cast<int32_t>(FSousChamps.size()))
        return nullptr;
    return FSousChamps[static_cast<size_t>(FIdxCourant)];
}

} // namespace orv
