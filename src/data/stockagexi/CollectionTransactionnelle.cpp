#include "data/stockagexi/CollectionTransactionnelle.h"

#include "data/stockagexi/CollectionTransactionnelleDefinitions.h"
#include "data/stockagexi/Messages.h"
#include "platform/rtl/Exception.h"

namespace orv {

bool TEnsemble_Transactionnel::Add(uint32_t AValeur)
{
    const int32_t p = Find(AValeur);
    if (p >= 0)
        return false;
    InsererInterne(-p - 1, AValeur);
    return true;
}

bool TEnsemble_Transactionnel::Contains(uint32_t AValeur) const
{
    return Find(AValeur) >= 0;
}

int32_t TEnsemble_Transactionnel::Find(uint32_t AValeur) const
{
    // The ends first: numbers are mostly added in ascending order and taken out from either end
    // (a table's new articles, its holes, a deletion from the highest number down), and a
    // bisection over a large set would touch a line of memory at each step.
    const int32_t n = Count();
    if (n > 0) {
        const uint32_t dernier = FStockage.At(n - 1);
        if (AValeur >= dernier)
            return AValeur == dernier ? n - 1 : -n - 1;
        const uint32_t premier = FStockage.At(0);
        if (AValeur <= premier)
            return AValeur == premier ? 0 : -1;
    }
    const int32_t p = FStockage.LowerBound(AValeur, [](uint32_t a, uint32_t b) { return a < b; });
    if (p < Count() && FStockage.At(p) == AValeur)
        return p;
    return -p - 1;
}

bool TEnsemble_Transactionnel::Remove(uint32_t AValeur)
{
    const int32_t p = Find(AValeur);
    if (p < 0)
        return false;
    SupprimerInterne(p);
    return true;
}

void TEnsemble_Transactionnel::AssignSorted(const std::vector<uint32_t>& AValeurs)
{
    std::vector<uint32_t> valeurs;
    valeurs.reserve(AValeurs.size());
    for (uint32_t v : AValeurs) {
        if (!valeurs.empty()) {
            if (v == valeurs.back())
                continue;
            if (v < valeurs.back())
                throw ERangeError(MsgListeNonTriee);
        }
        valeurs.push_back(v);
    }
    AffecterInterne(valeurs);
}

template class TJournalRollback<uint32_t, TSequenceParBlocs<uint32_t>>;
template class TCollection_Transactionnelle<uint32_t, TSequenceParBlocs<uint32_t>>;
template class TListe_Transactionnelle<uint32_t, TSequenceParBlocs<uint32_t>>;
template class TJournalRollback<void*, TStockagePlat<void*>>;
template class TCollection_Transactionnelle<void*, TStockagePlat<void*>>;
template class TListe_Transactionnelle<void*, TStockagePlat<void*>>;

} // namespace orv
