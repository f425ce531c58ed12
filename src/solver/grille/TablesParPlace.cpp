/*
 * Fills, reads and updates tables that hold one row of weekly integers or one week set per grid
 * place. Sizing a table copies the grid into it, and the later calls test a coordinate against
 * that copy before turning it into an index.
 */
#include "solver/grille/TablesParPlace.h"

#include <algorithm>
#include <bit>

namespace orv {

TIntegerParSemaineParPlace::TIntegerParSemaineParPlace(const TypeGrille& AGrille)
{
    FGrille.Copier(AGrille);
    FVals.assign(size_t(FGrille.NbPlaces()) * LargeurLigne, 0);
}

void TIntegerParSemaineParPlace::Clear()
{
    std::fill(FVals.begin(), FVals.end(), 0);
}

TypeIntegerParSemaine TIntegerParSemaineParPlace::GetValeurs(const TypeCoordGrille& ACoord) const
{
    TypeIntegerParSemaine v{};
    if (FGrille.Contient(ACoord)) {
        const int32_t* ligne = Ligne(FGrille.Position(ACoord));
        std::copy(ligne, ligne + v.size(), v.begin());
    }
    return v;
}

void TIntegerParSemaineParPlace::SetValeurs(const TypeCoordGrille& ACoord, const TypeIntegerParSemaine& AValeurs)
{
    if (!FGrille.Contient(ACoord))
        return;
    std::copy(AValeurs.begin(), AValeurs.end(), FVals.begin() + ptrdiff_t(FGrille.Position(ACoord)) * LargeurLigne);
}

void TIntegerParSemaineParPlace::Add(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, int32_t AIncrement)
{
    if (!FGrille.Contient(ACoord))
        return;
    int32_t* ligne = FVals.data() + size_t(FGrille.Position(ACoord)) * LargeurLigne;
    // Each turn handles the lowest set bit and then clears it. Bit s stands for week s, stored in
    // column s - 1, so week 52 goes to column 51.
    for (uint64_t m = ADomaine.Masquee(); m != 0; m &= m - 1) {
        const int s = std::countr_zero(m);
        // The sum goes through uint32_t because signed overflow is undefined in C++, while
        // unsigned addition wraps.
        ligne[s - 1] = int32_t(uint32_t(ligne[s - 1]) + uint32_t(AIncrement));
    }
}

void TypeDomaineParPlace::Init(const TypeGrille& AGrille)
{
    FGrille.Copier(AGrille);
    FVals.assign(size_t(FGrille.NbPlaces()), DomaineVide);
}

TypeDomaine TypeDomaineParPlace::GetDomaine(const TypeCoordGrille& ACoord) const
{
    return FGrille.Contient(ACoord) ? FVals[size_t(FGrille.Position(ACoord))] : DomaineVide;
}

void TypeDomaineParPlace::SetDomaine(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine)
{
    if (FGrille.Contient(ACoord))
        FVals[size_t(FGrille.Position(ACoord))] = ADomaine;
}

} // namespace orv
