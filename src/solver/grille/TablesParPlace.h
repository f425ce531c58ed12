#pragma once
// Tables kept per place of a solver grid (positions as TypeGrille::Position).
//
// TIntegerParSemaineParPlace: 52 integers per place, one per week 1..52, in one contiguous
// block whose rows are 64 integers apart (a row starts on a 256-byte boundary of the block,
// the 12 integers of padding stay 0). TypeDomaineParPlace: one week set per place, a contiguous
// array of 64-bit sets. Both ignore coordinates outside their grid: reads give zeros or the
// empty set, writes change nothing.

#include "solver/grille/Grille.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

namespace orv {

class TIntegerParSemaineParPlace
{
public:
    static constexpr int32_t LargeurLigne = 64;

    explicit TIntegerParSemaineParPlace(const TypeGrille& AGrille);

    const TypeGrille& Grille() const { return FGrille; }
    void Clear();
    TypeIntegerParSemaine GetValeurs(const TypeCoordGrille& ACoord) const;
    void SetValeurs(const TypeCoordGrille& ACoord, const TypeIntegerParSemaine& AValeurs);
    // Adds AIncrement to the value of each week of ADomaine at the place (wrapping on 32 bits,
    // as every plain sum of weekly values does).
    void Add(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, int32_t AIncrement);

    // The 52 values of the place at a position, week 1 first (no bounds test).
    const int32_t* Ligne(int32_t APosition) const { return FVals.data() + size_t(APosition) * LargeurLigne; }

private:
    TypeGrille FGrille;
    std::vector<int32_t> FVals;
};

struct TypeDomaineParPlace
{
    TypeGrille FGrille = TypeGrille::Vide();
    std::vector<TypeDomaine> FVals;

    void Init(const TypeGrille& AGrille);
    TypeDomaine GetDomaine(const TypeCoordGrille& ACoord) const;
    void SetDomaine(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine);
};

} // namespace orv
