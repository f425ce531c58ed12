#include "grid/cours/RessourcesLiees.h"

#include "business/ressources/RessourceRegles.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>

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
    si(C::carl_GroupeSalleAvecSalle, ASensInverse ? AssocieSalleAvecGroupe : AssocieGroupeDeSallesAvecSalles);
    si(C::carl_SalleAvecGroupeSalle, AssocieSalleAvecGroupe);
    return o;
}

std::vector<TypeRessourceEx> AvecRessourcesLiees(TBaseXiOV& AXiB, const std::vector<TypeRessourceEx>& ARessources,
                                                 uint8_t AOptions)
{
    std::vector<TypeRessourceEx> resultat;
    const auto ajouter = [&](const TypeRessourceEx& r) {
        if (std::find(resultat.begin(), resultat.end(), r) == resultat.end())
            resultat.push_back(r);
    };
    std::vector<uint32_t> numeros;
    for (const TypeRessourceEx& r : ARessources) {
        ajouter(r);
        if (!r.EstInvalide() && r.Genre != TypeGenreRessourceEx::EleveEx)
            numeros.push_back(r.Numero);
    }
    if (AOptions == 0 || numeros.empty())
        return resultat;
    std::vector<uint32_t> associees;
    TRessource::GetRessourceAssociee(numeros, associees, AOptions);
    for (uint32_t n : associees)
        ajouter(AXiB.XiRessource()->GetRessourceEx(n));
    return resultat;
}

} // namespace orv
