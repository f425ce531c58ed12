#pragma once
// The comparator of two bases of this program, which the main menu's "Comparer 2 Bases" hands to
// the comparison form through its instanciator. It keeps the common comparator's choice of
// fields.

#include "app/fichiers/ComparateurBases.h"
#include "platform/rtl/Possede.h"

namespace orv {

class TComparateurBasesOV : public TComparateurBases
{
public:
    using TComparateurBases::TComparateurBases;
};

class TInstanciateurComparateurBasesOV : public IInstanciateurComparateurBases
{
public:
    [[nodiscard]] Possede<TComparateurBases> Instancier(TBaseXi* ABaseXi1, TBaseXi* ABaseXi2) override;
};

} // namespace orv
