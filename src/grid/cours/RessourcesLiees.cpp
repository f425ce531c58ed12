/*
 * Turns the user's preference into a byte of option flags, then widens a resource list with what
 * the base associates under those flags. OptionsRessourcesLiees makes the flags that callers hand
 * to AvecRessourcesLiees. The given resources come first and the associated ones after them, and
 * both pass through the same duplicate filter.
 */
#include "grid/cours/RessourcesLiees.h"

#include "business/ressources/RessourceRegles.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>
#include <set>
#include <utility>

namespace orv {

uint8_t OptionsRessourcesLiees(TypeEnsembleCoursAAfficherRessourceLiee APreference, bool ASensInverse)
{
    using C = TypeCoursAAfficherRessourceLiee;
    uint8_t o = 0;
    const auto si = [&](C AChoix, uint8_t AOption) {
        if (APreference.Contient(AChoix))
            o |= AOption;
    };
    si(C::carl_ClasseAvecParties, ASensInverse ? AssociePartieAvecClasse : AssocieClasseAvecParties);
    si(C::carl_PartiesAvecClasse, ASensInverse ? AssocieClasseAvecParties : AssociePartieAvecClasse);
    si(C::carl_GroupeAvecComposantes, AssocieGroupeAvecMembres);
    si(C::carl_PartiesAvecPartieLiee, AssociePartieAvecLiees);
    // In reverse, this choice and the next one both give AssocieSalleAvecGroupe; as flags are
    // OR-ed, having both changes nothing.
    si(C::carl_GroupeSalleAvecSalle, ASensInverse ? AssocieSalleAvecGroupe : AssocieGroupeDeSallesAvecSalles);
    si(C::carl_SalleAvecGroupeSalle, AssocieSalleAvecGroupe);
    return o;
}

std::vector<TypeRessourceEx> AvecRessourcesLiees(TBaseXiOV& AXiB, const std::vector<TypeRessourceEx>& ARessources,
                                                 uint8_t AOptions)
{
    // In the order met. A course's few resources are compared in place; past a handful (a
    // planning hands in every teacher of the base) a set keeps each look-up logarithmic.
    constexpr size_t cPeuDeRessources = 8;
    std::vector<TypeRessourceEx> resultat;
    std::set<std::pair<TypeGenreRessourceEx, uint32_t>> vues;
    const auto ajouter = [&](const TypeRessourceEx& r) {
        if (resultat.size() < cPeuDeRessources) {
            if (std::find(resultat.begin(), resultat.end(), r) != resultat.end())
                return;
            resultat.push_back(r);
            // The eighth resource copies all eight into the set. Without that, a repeat of one of
            // them arriving ninth would look new.
            if (resultat.size() == cPeuDeRessources)
                for (const TypeRessourceEx& v : resultat)
                    vues.insert({v.Genre, v.Numero});
            return;
        }
        if (vues.insert({r.Genre, r.Numero}).second)
            resultat.push_back(r);
    };
    std::vector<uint32_t> numeros;
    for (const TypeRessourceEx& r : ARessources) {
        ajouter(r);
        // Invalid resources and students stay in the result, but no association is looked up for
        // them.
        if (!r.EstInvalide() && r.Genre != TypeGenreRessourceEx::EleveEx)
            numeros.push_back(r.Numero);
    }
    if (AOptions == 0 || numeros.empty())
        return resultat;
    std::vector<uint32_t> associees;
    TRessource::GetRessourceAssociee(AXiB, numeros, associees, AOptions);
    for (uint32_t n : associees)
        ajouter(AXiB.XiRessource()->GetRessourceEx(n));
    return resultat;
}

} // namespace orv
