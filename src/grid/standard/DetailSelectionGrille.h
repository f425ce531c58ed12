#pragma once
// For each selected course, the resources and the weeks through which it was selected: what a
// screen acting on a selection across slices needs to know.

#include "platform/rtl/Possede.h"
#include "values/conteneurs/RessourceEx.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace orv {

class TDetailSelectionGrille
{
public:
    // Adds the resource to the course's set and unites the weeks.
    void Ajouter(uint32_t ANumero, const TypeRessourceEx& ARessource, const TypeDomaine& ADomaine);
    // Empty for a course not recorded.
    TypeDomaine GetDomaine(uint32_t ANumeroCours) const;
    // In ascending order (kind, then number); none for a course not recorded.
    std::vector<TypeRessourceEx> GetRessources(uint32_t ANumeroCours) const;
    std::vector<uint32_t> Numeros() const;
    // Merges every entry of ASource into this one, then frees ASource; nothing when it is none.
    void CumulerEtDetruire(Possede<TDetailSelectionGrille>& ASource);

private:
    struct OrdreRessource
    {
        bool operator()(const TypeRessourceEx& A, const TypeRessourceEx& B) const { return TypeRessourceEx::Inferieur(A, B); }
    };
    struct TypeDetail
    {
        std::vector<TypeRessourceEx> Ressources; // ascending, no duplicate
        TypeDomaine Domaine;
    };
    void AjouterRessource(TypeDetail& ADetail, const TypeRessourceEx& ARessource);
    std::map<uint32_t, TypeDetail> FDetails;
};

} // namespace orv
