#include "printing/communs/IntervallesDomaines.h"

#include <vector>

namespace orv {

namespace {

std::vector<TypeDomaine> Intervalles(const TypeDomaine& ADomaine)
{
    std::vector<TypeDomaine> intervalles;
    const uint32_t derniere = ADomaine.DerniereSemaine();
    for (uint32_t semaine = ADomaine.PremiereSemaine(); semaine != 0 && semaine <= derniere;) {
        TypeDomaine intervalle;
        while (semaine <= derniere && ((ADomaine.Masquee() >> semaine) & 1u) != 0) {
            intervalle.Ajouter(semaine);
            ++semaine;
        }
        if (intervalle.EstVide())
            ++semaine;
        else
            intervalles.push_back(intervalle);
    }
    return intervalles;
}

} // namespace

void DecouperDomaineEnTableauDomaines(TArrayOfDomaine& ATableau, const TypeDomaine& ADomaine)
{
    for (const TypeDomaine& intervalle : Intervalles(ADomaine))
        ATableau.AjouterElement(intervalle);
}

void AjouterIntervallesVidesAuTableauDomaines(TArrayOfDomaine& ATableau, const TypeDomaine& ADomaineActif)
{
    uint64_t nonCouvertes = ADomaineActif.Masquee();
    for (int32_t i = 0; i < ATableau.GetNombreElements(); ++i)
        nonCouvertes &= ~ATableau[i].Masquee();
    if (nonCouvertes == 0)
        return;
    const std::vector<TypeDomaine> vides = Intervalles(TypeDomaine(nonCouvertes));
    std::vector<TypeDomaine> complet;
    size_t j = 0;
    for (int32_t i = 0; i < ATableau.GetNombreElements(); ++i) {
        const TypeDomaine element = ATableau[i];
        if (j < vides.size() && vides[j].PremiereSemaine() < element.PremiereSemaine())
            complet.push_back(vides[j++]);
        complet.push_back(element);
    }
    complet.insert(complet.end(), vides.begin() + std::ptrdiff_t(j), vides.end());
    ATableau.Vider();
    for (const TypeDomaine& d : complet)
        ATableau.AjouterElement(d);
}

} // namespace orv
