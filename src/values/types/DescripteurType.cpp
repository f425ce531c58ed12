/*
 * Fills descriptors of records, fields and arrays and returns them by value, the one-dimension
 * array being a list of one index. Field, element and index types are kept as raw pointers, so
 * they must outlive the result.
 */
#include "values/types/DescripteurType.h"

namespace orv {

TTypeInfo DecrireRecord(const QString& ANom, int32_t ATailleStockee,
                        std::initializer_list<TChampTypeInfo> AChamps)
{
    TTypeInfo t;
    t.Kind = TTypeKind::tkRecord;
    t.Nom = ANom;
    t.Taille = ATailleStockee;
    t.Champs.assign(AChamps.begin(), AChamps.end());
    return t;
}

TChampTypeInfo DecrireChamp(const QString& ANom, std::size_t AOffset, const TTypeInfo* AType)
{
    TChampTypeInfo c;
    c.Nom = ANom;
    c.Type = AType;
    c.Offset = static_cast<int32_t>(AOffset);
    c.Taille = AType ? AType->Taille : -1;
    return c;
}

int64_t NombreValeursIndice(const TTypeInfo* AIndice)
{
    // A missing or reversed range counts as 0 values, which brings the array's stored size to 0.
    if (!AIndice || AIndice->MaxValue < AIndice->MinValue)
        return 0;
    return AIndice->MaxValue - AIndice->MinValue + 1;
}

TTypeInfo DecrireTableauMultiple(const QString& ANom, std::vector<const TTypeInfo*> AIndices,
                                 const TTypeInfo* AElement, int32_t APasMemoire)
{
    TTypeInfo t;
    t.Kind = TTypeKind::tkArray;
    t.Nom = ANom;
    t.CompType = AElement;
    t.TailleElement = APasMemoire;
    int64_t n = 1;
    for (const TTypeInfo* i : AIndices)
        n *= NombreValeursIndice(i);
    // Uses the element's stored size, not its memory step: indices of 2 and 3 values over a 4-byte
    // element give 24.
    t.Taille = AElement ? static_cast<int32_t>(n * AElement->Taille) : -1;
    // Comes last because the move empties AIndices, which the loop above reads.
    t.Attributs.push_back(std::make_shared<const TAttributIndicesTableau>(std::move(AIndices)));
    return t;
}

TTypeInfo DecrireTableauIndexe(const QString& ANom, const TTypeInfo* AIndice,
                               const TTypeInfo* AElement, int32_t APasMemoire)
{
    return DecrireTableauMultiple(ANom, {AIndice}, AElement, APasMemoire);
}

} // namespace orv
