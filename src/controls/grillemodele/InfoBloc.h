#pragma once
// TInfoBloc: a course as drawn in one slice of a grid, with its mark. A block belongs to
// its course (TInfoCours), which frees it; grids, the layout and notifications only point at it.

#include "controls/grillemodele/MarquesBloc.h"

#include <cstdint>
#include <vector>

namespace orv {

class TInfoCours;
class TInfoBloc;

using TypeInfosBlocs = std::vector<TInfoBloc*>;

class TInfoBloc
{
public:
    TInfoBloc(TInfoCours* AInfoCours, int32_t ATranche);
    ~TInfoBloc();
    TInfoBloc(const TInfoBloc&) = delete;
    TInfoBloc& operator=(const TInfoBloc&) = delete;

    TypeMarqueBloc Marque() const { return FMarque; }
    // Sets the mark; true when it changed. Clearing a permutation mark counts in
    // NbMarquesPermutablesEffacees, which the views read to know such marks went.
    bool Marquer(TypeMarqueBloc AMarque);
    // (course number, slice when ADetailTranche else 0); the parent's number for PseudoHashPere.
    TypeHashBloc PseudoHash(bool ADetailTranche) const;
    TypeHashBloc PseudoHashPere(bool ADetailTranche) const;
    // True when one of ABlocs is this block or a block of a course with the same number.
    bool ConcerneMemeCours(const TypeInfosBlocs& ABlocs) const;
    bool EstNonDetruit() const { return InfoCours != nullptr && Tranche >= 0; }

    TInfoCours* InfoCours = nullptr;
    int32_t Tranche = -1;

private:
    TypeMarqueBloc FMarque = TypeMarqueBloc::cBlocNormal;
};

// How many permutation marks were cleared since the program started.
int64_t NbMarquesPermutablesEffacees();
// Back to 0 when the views enter a new theme.
void RemettreAZeroMarquesPermutablesEffacees();

} // namespace orv
