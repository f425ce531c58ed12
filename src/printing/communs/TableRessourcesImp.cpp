/*
 * Keeps the pairs in one vector and, beside it, a nominal capacity that grows in whole steps.
 * Additions go through Reserver first; removals shorten the vector and leave the capacity figure
 * as it is until Vider resets it. Searches are linear and compare number and genre together.
 */
#include "printing/communs/TableRessourcesImp.h"

#include "values/conteneurs/TableauIndices.h"

#include <algorithm>
#include <set>
#include <utility>

namespace orv {

// A step of 0 would keep the loop in Reserver from ending, hence at least 1.
TTableRessourcesImp::TTableRessourcesImp(int32_t ADimension) : FDimTable(ADimension > 0 ? ADimension : 1)
{
}

void TTableRessourcesImp::Reserver(size_t ANombre)
{
    // With a step of 2, a fifth element takes the capacity from 4 to 6.
    while (size_t(FNbMaxElements) < ANombre)
        FNbMaxElements += FDimTable;
    FTable.reserve(size_t(FNbMaxElements));
}

void TTableRessourcesImp::AjouterElement(uint32_t ANumero, TypeGenreRessourceGrilleImp AGenre)
{
    Reserver(FTable.size() + 1);
    FTable.emplace_back(ANumero, AGenre);
}

bool TTableRessourcesImp::TrouverElement(uint32_t ANumero, TypeGenreRessourceGrilleImp AGenre,
                                         int32_t& APositionTrouve) const
{
    const auto it = std::find(FTable.begin(), FTable.end(), TypeRessourceImp(ANumero, AGenre));
    if (it == FTable.end())
        return false;
    // Written only on success: after a failed search the caller's variable is unchanged.
    APositionTrouve = int32_t(it - FTable.begin());
    return true;
}

bool TTableRessourcesImp::SupprimerElement(uint32_t ANumero, TypeGenreRessourceGrilleImp AGenre)
{
    const auto fin = std::remove(FTable.begin(), FTable.end(), TypeRessourceImp(ANumero, AGenre));
    if (fin == FTable.end())
        return false;
    FTable.erase(fin, FTable.end());
    return true;
}

void TTableRessourcesImp::SupprimerDoublons()
{
    std::set<std::pair<uint32_t, TypeGenreRessourceGrilleImp>> vus;
    std::vector<TypeRessourceImp> gardes;
    for (const TypeRessourceImp& r : FTable)
        if (vus.insert({r.Numero, r.Genre}).second)
            gardes.push_back(r);
    FTable = std::move(gardes);
}

void TTableRessourcesImp::Add(const TTableRessourcesImp& ATable)
{
    // The copy is needed because insert may not read from the vector it is growing.
    const std::vector<TypeRessourceImp> elements = ATable.FTable; // a table added to itself once
    Reserver(FTable.size() + elements.size());
    FTable.insert(FTable.end(), elements.begin(), elements.end());
}

void TTableRessourcesImp::Add(const TTableauIndices& ANumeros, TypeGenreRessourceGrilleImp AGenre)
{
    // The index set is read from 1 to its count, while this table's positions start at 0.
    for (int32_t i = 1; i <= ANumeros.NombreElements(); ++i)
        AjouterElement(ANumeros.GetIndice(i), AGenre);
}

uint32_t TTableRessourcesImp::LireNumero(int32_t AIndice) const
{
    return AIndice >= 0 && size_t(AIndice) < FTable.size() ? FTable[size_t(AIndice)].Numero : 0;
}

TypeGenreRessourceGrilleImp TTableRessourcesImp::LireGenre(int32_t AIndice) const
{
    return AIndice >= 0 && size_t(AIndice) < FTable.size() ? FTable[size_t(AIndice)].Genre
                                                           : TypeGenreRessourceGrilleImp::ProfesseurImp;
}

void TTableRessourcesImp::Vider()
{
    FTable.clear();
    FTable.shrink_to_fit();
    FNbMaxElements = 0;
}

} // namespace orv
