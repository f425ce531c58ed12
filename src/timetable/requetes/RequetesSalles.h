#pragma once
// TRequetesSalles: room groups. A room group is a resource of genre Salle standing for more than
// one room (NombreSalles above 1), linked to each of its rooms by a resource relation (the group
// as resource 1, the room as resource 2); a relation of the group with itself is ignored.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"
#include "domain/enums/Enumerations.h"
#include "values/conteneurs/EnsembleCardinal.h"

#include <cstdint>

namespace orv {

class TXiRelationRessources;
class TXiRessource;
struct TypeRessource;

class TRequetesSalles : public TRequetesXi
{
public:
    TRequetesSalles(TXiRessource* AXiRessource, TXiRelationRessources* AXiRelationRessources);

    static bool EstUnGroupeDeSalles(const TypeRessource& AContenuRessource);
    // False when the resource does not exist.
    bool EstUnGroupeDeSalles(uint32_t ANumRessource) const;
    // The numbers of the rooms of the array that are room groups.
    EnsembleCardinal EstUnGroupeDeSalles(const TypeRessourceExDynArray& ARessources) const;
    // NombreSalles of a room; 0 for a missing resource or one that is not a room.
    int32_t NombreOccurrences(uint32_t ANumeroSalle) const;
    // The room group that contains the room (the smallest when several do), 0 when none.
    uint32_t NumeroGroupeDeSalles(uint32_t ANumRessource) const;
    // The rooms of the group, and the numbers of the relations that link them to it.
    EnsembleCardinal ListeSallesDuGroupeDeSalles(uint32_t ANumeroGroupeDeSalle) const;
    EnsembleCardinal ListeRelationsSallesDuGroupeDeSalles(uint32_t ANumeroGroupeDeSalle) const;

protected:
    TXiRessource* FXiRessource;
    TXiRelationRessources* FXiRelationRessources;

private:
    template <class F>
    void ParcourirSallesDuGroupe(uint32_t AGroupe, F AAction) const;
};

} // namespace orv
