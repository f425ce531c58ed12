#pragma once
// The typed array of unsigned 32-bit elements, with whole-array access.

#include "core/objet/MetaClasseHorsLigne.h"
#include "values/types/Array.h"
#include "values/types/ParametreCardinal.h"

#include <vector>

namespace orv {

class TArrayOfCardinal : public ARRAY_Classe<TMethodesCardinal, TParametreCardinal>
{
public:
    ORV_META_CLASSE_DECLAREE(TArrayOfCardinal, TCustomArray)
    TArrayOfCardinal() = default;

    static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse()
    {
        return DeclarerMetaInfoClasseArray(MetaClasseDe<TArrayOfCardinal>(), TMethodesCardinal::DeclarerMetaInfo().get());
    }

    // A new array of the count elements.
    std::vector<uint32_t> Items() const;
    // The storage becomes a copy of AValeurs (released first when owned); marked unsorted.
    void SetItems(const std::vector<uint32_t>& AValeurs);
    // Same count and same values at the same positions (two empty arrays are equal).
    bool MemesValeursQue(const TArrayOfCardinal* ATableau) const;
};

// Article numbers.
class TArrayOfNumero : public TArrayOfCardinal
{
public:
    ORV_META_CLASSE_DECLAREE(TArrayOfNumero, TArrayOfCardinal)
    TArrayOfNumero() = default;
    // Capacity 0, increment 100, then DoublonsAutorises and ToujoursTrie in that order.
    TArrayOfNumero(bool AAvecDoublons, bool AToujoursTrie);

    static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse()
    {
        return DeclarerMetaInfoClasseArray(MetaClasseDe<TArrayOfNumero>(), TMethodesCardinal::DeclarerMetaInfo().get());
    }
};

} // namespace orv
