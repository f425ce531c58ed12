#pragma once
// For the tests of the course creation: resources whose genre, head count, groups and room
// groups the test states (a room stands for one room and belongs to no room group).
//
//   test::TRessourcesCreationEssai r;
//   r.Genres[salle] = TypeGenreRessource::Salle;
//   r.Effectifs[salle] = 30;
//
// Threads: one thread, the test's.

#include "operations/creation/RessourcesCreation.h"

#include <map>
#include <set>
#include <vector>

namespace orv::test {

class TRessourcesCreationEssai : public IRessourcesCreation
{
public:
    bool Existe(uint32_t A) override { return Genres.contains(A); }
    TypeGenreRessource Genre(uint32_t A) override { return Genres.contains(A) ? Genres[A] : TypeGenreRessource::Professeur; }
    int32_t NombreSalles(uint32_t) override { return 1; }
    uint32_t GroupeDeSalles(uint32_t) override { return 0; }
    std::vector<uint32_t> SallesDuGroupe(uint32_t) override { return {}; }
    std::vector<uint32_t> RessourcesLiees(uint32_t A) override
    {
        std::vector<uint32_t> l;
        for (const auto& [membre, groupes] : Groupes)
            for (uint32_t g : groupes)
                if (g == A)
                    l.push_back(membre);
        return l;
    }
    bool EstGroupeDeSalles(uint32_t A) override { return GroupesDeSalles.contains(A); }
    uint32_t Effectif(uint32_t A, const TypeDomaine&) override { return Effectifs.contains(A) ? Effectifs[A] : 0; }
    std::vector<uint32_t> GroupesDe(uint32_t A) override
    {
        return Groupes.contains(A) ? Groupes[A] : std::vector<uint32_t>{};
    }

    bool RessourceDuCours(uint32_t ACours, uint32_t ARessource) override
    {
        return RessourcesDesCours.contains({ACours, ARessource});
    }

    std::map<uint32_t, TypeGenreRessource> Genres;
    std::set<std::pair<uint32_t, uint32_t>> RessourcesDesCours; // (course, resource)
    std::map<uint32_t, uint32_t> Effectifs;
    std::map<uint32_t, std::vector<uint32_t>> Groupes;
    std::set<uint32_t> GroupesDeSalles;
};

} // namespace orv::test
