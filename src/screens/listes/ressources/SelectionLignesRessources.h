#pragma once
// The selection of the resource lists' row tables (teachers, promotions, rooms), over any table
// of rows that carry their relation (NumeroRelationRessources): the relations the selected rows
// stand for, the selection made of the first row of each resource, and the resource the one
// selected row stands for.
//
//   std::vector<uint32_t> relations = RelationsDesLignesSelectionnees(*this);
//   SelectionnerPremieresLignes(*this, salles, [this](uint32_t S) { return GetPremierArticleDeSalle(S, true); });
//
// Threads: the user-interface thread only.

#include "data/lignes/AffichageLignes.h"
#include "screens/listes/ressources/RequetesListesRessources.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace orv {

// The relations of the selected rows, each once in increasing order; a heading stands for none.
template <class TTable>
std::vector<uint32_t> RelationsDesLignesSelectionnees(const TTable& ATable)
{
    std::vector<uint32_t> r;
    for (uint32_t n : ATable.Selection().Numeros())
        if (const auto* a = ATable.GetArticle(n); a && a->Contenu.NumeroRelationRessources != 0)
            r.push_back(a->Contenu.NumeroRelationRessources);
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

// The selection made of the row APremiere gives for each resource (none, or a heading: left out).
template <class TTable, class FPremiere>
void SelectionnerPremieresLignes(TTable& ATable, const std::vector<uint32_t>& ARessources, FPremiere APremiere)
{
    ATable.Selection().Vider();
    for (uint32_t r : ARessources)
        if (const auto* a = APremiere(r); a && a->Contenu.FNiveauCumul != NiveauEnteteRubrique)
            ATable.Selection().Ajouter(a);
}

// The resource of the one selected row read again from the base (a resource gone meanwhile: the
// copy ACopie takes from its row); false, ARessource left as it is, unless exactly one row is
// selected and it is no heading.
template <class TTable, class FCopie>
bool RessourceDeLaLigneSelectionnee(TBaseXiOV& ABase, const TTable& ATable, TypeRessource& ARessource, FCopie ACopie)
{
    if (ATable.Selection().Count() != 1)
        return false;
    const auto* a = ATable.Selection().Get(0);
    if (!a || a->Contenu.FNiveauCumul == NiveauEnteteRubrique)
        return false;
    if (!RequetesListesRessources::LireRessource(ABase, a->Contenu.Numero, ARessource))
        ARessource = ACopie(a->Contenu);
    return true;
}

} // namespace orv
