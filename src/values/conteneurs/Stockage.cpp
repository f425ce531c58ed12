#include "values/conteneurs/Stockage.h"

#include <algorithm>

namespace orv {

TStockage::TStockage(bool AFILO) : StockageFILO(AFILO) {}

void TStockage::Add(int32_t AValeur)
{
    ++Nombre;
    if (FDebut + Nombre > NbPages * TaillePage) {
        if (FDebut > 0) {
            // Values already taken out of a queue leave room at the front: use it first.
            std::move(Table.begin() + FDebut, Table.begin() + FDebut + Nombre - 1, Table.begin());
            FDebut = 0;
        }
        if (Nombre > NbPages * TaillePage) {
            ++NbPages;
            Table.resize(static_cast<size_t>(NbPages * TaillePage));
        }
    }
    Table[static_cast<size_t>(FDebut + Nombre - 1)] = AValeur;
}

void TStockage::Add(const TStockage* AStockage)
{
    if (!AStockage)
        return;
    // Read first: the other store may be this one.
    std::vector<int32_t> valeurs(AStockage->Table.begin() + AStockage->FDebut,
                                 AStockage->Table.begin() + AStockage->FDebut + AStockage->Nombre);
    for (int32_t v : valeurs)
        Add(v);
}

int32_t TStockage::Extraire()
{
    if (Nombre == 0)
        return 0;
    int32_t r;
    if (StockageFILO)
        r = Table[static_cast<size_t>(FDebut + Nombre - 1)];
    else
        r = Table[static_cast<size_t>(FDebut++)];
    --Nombre;
    if ((NbPages - 1) * TaillePage >= Nombre) {
        if (FDebut > 0) {
            std::move(Table.begin() + FDebut, Table.begin() + FDebut + Nombre, Table.begin());
            FDebut = 0;
        }
        --NbPages;
        Table.resize(static_cast<size_t>(NbPages * TaillePage));
        if (NbPages == 0)
            Table.shrink_to_fit();
    }
    if (Nombre == 0)
        FDebut = 0;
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
    FDebut = 0;
}

TPile& PileGlobale()
{
    static TPile pile;
    return pile;
}

} // namespace orv
