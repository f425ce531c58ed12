/*
 * Records, under each course number, a sorted set of resources and the union of their weeks.
 * Ajouter feeds it one selection at a time, and CumulerEtDetruire pours a whole other record into
 * it under the same rules.
 */
#include "grid/standard/DetailSelectionGrille.h"

#include "grid/standard/ContextesGrilleStd.h"
#include "platform/rtl/Possede.h"

#include <algorithm>

namespace orv {

void TDetailSelectionGrille::AjouterRessource(TypeDetail& ADetail, const TypeRessourceEx& ARessource)
{
    auto& r = ADetail.Ressources;
    // The insertion point keeps the list sorted, which the next binary search depends on.
    const auto it = std::lower_bound(r.begin(), r.end(), ARessource, OrdreRessource());
    if (it == r.end() || !(*it == ARessource))
        r.insert(it, ARessource);
}

void TDetailSelectionGrille::Ajouter(uint32_t ANumero, const TypeRessourceEx& ARessource, const TypeDomaine& ADomaine)
{
    auto [it, nouveau] = FDetails.try_emplace(ANumero);
    AjouterRessource(it->second, ARessource);
    // The first weeks are stored as given; later ones are united with them.
    it->second.Domaine = nouveau ? ADomaine : UnionDomaines(it->second.Domaine, ADomaine);
}

TypeDomaine TDetailSelectionGrille::GetDomaine(uint32_t ANumeroCours) const
{
    const auto it = FDetails.find(ANumeroCours);
    return it == FDetails.end() ? DomaineVide : it->second.Domaine;
}

std::vector<TypeRessourceEx> TDetailSelectionGrille::GetRessources(uint32_t ANumeroCours) const
{
    const auto it = FDetails.find(ANumeroCours);
    return it == FDetails.end() ? std::vector<TypeRessourceEx>{} : it->second.Ressources;
}

// The map's order makes the numbers ascending.
std::vector<uint32_t> TDetailSelectionGrille::Numeros() const
{
    std::vector<uint32_t> numeros;
    for (const auto& [numero, detail] : FDetails)
        numeros.push_back(numero);
    return numeros;
}

// If both hold course 8, it ends with the resources of both, without duplicates, and the weeks of
// both.
void TDetailSelectionGrille::CumulerEtDetruire(Possede<TDetailSelectionGrille>& ASource)
{
    if (!ASource)
        return;
    for (const auto& [numero, detail] : ASource->FDetails) {
        auto [it, nouveau] = FDetails.try_emplace(numero);
        for (const TypeRessourceEx& r : detail.Ressources)
            AjouterRessource(it->second, r);
        it->second.Domaine = nouveau ? detail.Domaine : UnionDomaines(it->second.Domaine, detail.Domaine);
    }
    // Leaves the caller's pointer empty.
    ASource.reset();
}

} // namespace orv
