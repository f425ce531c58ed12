#pragma once
// What the course creation form's rules read of the resources beyond the sheet: their genre,
// their links (a group's components, the groups a class, part or option belongs to), room
// groups and rooms standing for several rooms, and head counts on weeks (a room's is its
// capacity). TRessourcesCreationBase answers it over the open base; the tests hand in a fake.
// Threads: the user-interface thread only.

#include "rules/fiche/ChoixRessourcesFiche.h"

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

class IRessourcesCreation : public IRessourcesChoixFiche
{
public:
    virtual bool EstGroupeDeSalles(uint32_t ARessource) = 0;
    // The head count on the weeks by the base's head-count mode; for a room its capacity.
    virtual uint32_t Effectif(uint32_t ARessource, const TypeDomaine& ASemaines) = 0;
    // The groups a class, part or option is a member of.
    virtual std::vector<uint32_t> GroupesDe(uint32_t ARessource) = 0;
    // Whether the resource is a resource of the course (a course relation links them).
    virtual bool RessourceDuCours(uint32_t ACours, uint32_t ARessource) = 0;
};

class TRessourcesCreationBase : public IRessourcesCreation
{
public:
    explicit TRessourcesCreationBase(TBaseXiOV& ABase) : FBase(ABase) {}

    bool Existe(uint32_t ARessource) override;
    TypeGenreRessource Genre(uint32_t ARessource) override;
    int32_t NombreSalles(uint32_t ASalle) override;
    uint32_t GroupeDeSalles(uint32_t ASalle) override;
    std::vector<uint32_t> SallesDuGroupe(uint32_t AGroupe) override;
    std::vector<uint32_t> RessourcesLiees(uint32_t ARessource) override;
    bool EstGroupeDeSalles(uint32_t ARessource) override;
    uint32_t Effectif(uint32_t ARessource, const TypeDomaine& ASemaines) override;
    std::vector<uint32_t> GroupesDe(uint32_t ARessource) override;
    bool RessourceDuCours(uint32_t ACours, uint32_t ARessource) override;

private:
    TBaseXiOV& FBase;
};

} // namespace orv
