/*
 * Keeps integers in a double-ended queue and counts pages beside it, so adding and taking must
 * update both together.
 */
#include "values/conteneurs/Stockage.h"

namespace orv {

TStockage::TStockage(bool AFILO) : StockageFILO(AFILO) {}

void TStockage::Add(int32_t AValeur)
{
    ++Nombre;
    // The eleventh value opens page 2, since 11 is more than 1 * 10.
    if (Nombre > NbPages * TaillePage)
        ++NbPages;
    Table.push_back(AValeur);
}

void TStockage::Add(const TStockage* AStockage)
{
    if (!AStockage)
        return;
    // Read first: the other store may be this one.
    const std::deque<int32_t> valeurs = AStockage->Table;
    for (int32_t v : valeurs)
        Add(v);
}

int32_t TStockage::Extraire()
{
    if (Nombre == 0)
        return 0;
    int32_t r;
    if (StockageFILO) {
        r = Table.back();
        Table.pop_back();
    } else {
        r = Table.front();
        Table.pop_front();
    }
    --Nombre;
    // Going from 11 values to 10 drops page 2; taking the last value leaves no page.
    if ((NbPages - 1) * TaillePage >= Nombre)
        --NbPages;
    if (Nombre == 0)
        Table.shrink_to_fit();
    return r;
}

void TStockage::Vider()
{
    if (Nombre == 0)
        return;
    Table.clear();
    Table.shrink_to_fit();
    Nombre = 0;
    NbPages = 0;
}

TPile& PileGlobale()
{
    // Built at the first call.
    static TPile pile;
    return pile;
}

} // namespace orv
