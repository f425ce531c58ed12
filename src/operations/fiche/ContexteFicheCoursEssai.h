#pragma once
// For the tests of the course sheet: a context whose rights, protections and weeks a test
// sets, with processing weeks of its own (the weekly planning current, nothing locked).
//
// Threads: one thread, the test's.

#include "rules/traitement/ParametresTraitement.h"
#include "operations/fiche/ContexteFicheCours.h"

#include <map>
#include <set>

namespace orv::test {

struct TSourcesTraitementEssai : ISourcesDomaineTraitement
{
    TypeDomaine DomaineAffichage() const override { return Affichees; }
    TypeDomaine DomaineVerrouillage() const override { return DomaineVide; }
    QString IdentifiantAffichageNiveau2() const override { return IdentifiantPlanningHebdomadaire; }
    TypeDomaine Affichees = DomainePlein;
};

struct TContexteFicheCoursEssai : IContexteFicheCours
{
    bool PeutConsulterEnseignants() const override { return Enseignants; }
    bool CoursProtege(uint32_t ACours) const override { return CoursProteges.contains(ACours); }
    bool RessourceProtegee(uint32_t ARessource) const override { return RessourcesProtegees.contains(ARessource); }
    TypeDomaine DomaineAffichage() const override { return Sources.Affichees; }
    TParametresTraitement* Traitement() const override { return &ParametresTraitement; }
    void RenseignerLibelles(TRubrique&) const override {}
    bool RessourceVisible(uint32_t ARessource) const override { return !RessourcesMasquees.contains(ARessource); }
    TypeDomaine SemainesCapaciteInsuffisante(uint32_t ACours) const override
    {
        const auto it = CapacitesInsuffisantes.find(ACours);
        return it != CapacitesInsuffisantes.end() ? it->second : TypeDomaine{};
    }

    bool Enseignants = true;
    std::set<uint32_t> CoursProteges, RessourcesProtegees, RessourcesMasquees;
    std::map<uint32_t, TypeDomaine> CapacitesInsuffisantes;
    TSourcesTraitementEssai Sources;
    mutable TParametresTraitement ParametresTraitement{Sources};
};

} // namespace orv::test
