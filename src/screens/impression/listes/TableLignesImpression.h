#pragma once
// TTableLignesImpression: the row table of an older-style list print: the rows of one run
// gathered before printing, ordered by their line number (1 for the first row, +1 for each
// row), and the cursor the printable's Lire moves to the row of a rank before its cells are
// drawn. Rows are appended through the window record: a builder resets it (the line number
// stays), fills it and creates the row from it.
//
//   TTableLignesImpression<TypeImpressionEleve> table;
//   table.Fenetre().NumeroLigne += 1;
//   table.Creer();
//   table.Aller(1); table.Courant().StrNom ...
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <deque>
#include <iterator>
#include <vector>

namespace orv {

template <typename T>
class TTableLignesImpression
{
public:
    // The record the builders fill; it keeps the last row's line number.
    T& Fenetre() { return FFenetre; }
    // A row from the window record, placed by its line number.
    void Creer()
    {
        auto it = FLignes.end();
        while (it != FLignes.begin() && uint32_t(std::prev(it)->NumeroLigne) > uint32_t(FFenetre.NumeroLigne))
            --it;
        FLignes.insert(it, FFenetre);
    }
    int32_t Nombre() const { return int32_t(FLignes.size()); }
    // The row of that rank (from 1) becomes current; false outside the table (then the current
    // row is an empty one).
    bool Aller(int32_t ARang)
    {
        FRang = ARang;
        return ARang >= 1 && ARang <= Nombre();
    }
    const T& Courant() const
    {
        static const T vide{};
        return FRang >= 1 && FRang <= Nombre() ? FLignes[size_t(FRang - 1)] : vide;
    }
    // The row of that rank (from 1, within the table) written back in place.
    T& Modifiable(int32_t ARang) { return FLignes.at(size_t(ARang - 1)); }
    const T& Ligne(int32_t ARang) const
    {
        static const T vide{};
        return ARang >= 1 && ARang <= Nombre() ? FLignes[size_t(ARang - 1)] : vide;
    }

private:
    // A deque: a run of hundreds of thousands of rows of a kilobyte grows without moving the rows
    // made so far (a vector's doublings made the building grow faster than the rows).
    std::deque<T> FLignes;
    T FFenetre{};
    int32_t FRang = 0;
};

} // namespace orv
