#pragma once
// The row table of the selection dialog: one article per line it can show, with a cursor and
// five orders. The first is the display order (displayed rows first, then by sort key, then by
// article pointed at); it is unique, so a row equal to one already there on those three fields
// is not added again. Line n of the list (from 1) is the row of rank n in it.
//
//   TXiSelection t;
//   t.Ajouter(ligne);                       // 0 when an equal row is already there
//   t.NombreLignesAffichees();
//   const TypeSelection l = t.LigneDeRang(1);

#include "data/xi/XiType.h"
#include "rules/selection/TypesSelection.h"

#include <cstdint>

namespace orv {

class TXiSelection : public TXiC<TypeSelection>
{
public:
    ORV_META_CLASSE_NOMMEE(TXiSelection, TXiC<TypeSelection>, "TXiSelection")
    TXiSelection();

    TIndexComparaison<TypeSelection>* FIndexParEstExtrait_ValeurTriSelection_NumeroPointeur;
    TIndexComparaison<TypeSelection>* FIndexParEstInfo_NumeroPointeur;
    TIndexComparaison<TypeSelection>* FIndexParNumeroPointeur_EstPartition;
    TIndexComparaison<TypeSelection>* FIndexParValeurTriSelection;
    TIndexComparaison<TypeSelection>* FIndexParEstCoche;

    // Adds the row unless the display order already holds an equal one; its number or 0.
    uint32_t Ajouter(const TypeSelection& ALigne);
    // The rank of the first row not displayed, minus 1; every row when all are displayed.
    uint32_t NombreLignesAffichees();
    // The row of a display rank (from 1) and its article number (0 and an empty row when none).
    TypeSelection LigneDeRang(uint32_t ARang, uint32_t* ANumero = nullptr);
    // The display rank of an article (0 when none).
    uint32_t RangDeNumero(uint32_t ANumero);
    // The first row pointing at that article that is neither a title nor a partition (0 none).
    uint32_t NumeroLigneDe(uint32_t ANumeroPointeur);
};

} // namespace orv
