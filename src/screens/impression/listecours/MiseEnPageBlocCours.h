#pragma once
// The lines of one block of the printed course list placed on pages of a fixed number of lines:
// a block of several lines that does not fit in what is left of the page moves to the next
// page (the page filled with blank lines, the line before closed at the bottom), one longer
// than a page is cut at each page end with its first line repeated; when a course is detailed
// in blocks, a block's frame is closed where a page ends or starts. The first line spans the
// block's lines (or the page's part of a cut block); the further lines repeat the line before
// with redundancy, else start empty.
//
//   TMiseEnPageBlocCours mise{table, reglages};
//   mise.Ajouter(3, 15, remplisseur);
//
// Threads: the user-interface thread only.

#include "screens/impression/listecours/LignesImpressionCours.h"

#include <cstdint>

namespace orv {

struct TypeReglagesMiseEnPageCours
{
    int32_t LignesParPage = 40;
    bool AvecRedondance = false;
    // A course is detailed by period or by session.
    bool AvecDetail = false;
};

// What a block's lines hold, filled once the line is placed and numbered.
class IRemplisseurBlocCours
{
public:
    virtual ~IRemplisseurBlocCours() = default;
    // The first line of the block, or of its part on a new page; AIndice counts from 1. The
    // details of the course belong only to a line framed 15 or 13 (a block starting the
    // course or a page).
    virtual void RemplirPremiereLigne(TypeImpressionCours& ALigne, int32_t AIndice) = 0;
    // A further line of the block: its teacher, class and room of that index and its colours.
    virtual void RemplirLigneSuivante(TypeImpressionCours& ALigne, int32_t AIndice) = 0;
};

class TMiseEnPageBlocCours
{
public:
    TMiseEnPageBlocCours(TTableImpressionCours& ATable, const TypeReglagesMiseEnPageCours& AReglages)
        : FTable(ATable), FReglages(AReglages) {}

    // Appends a block of ALignes lines framed ACode (15, 13, 7 or 5).
    void Ajouter(int32_t ALignes, uint8_t ACode, IRemplisseurBlocCours& ARemplisseur);

private:
    TTableImpressionCours& FTable;
    TypeReglagesMiseEnPageCours FReglages;
};

} // namespace orv
