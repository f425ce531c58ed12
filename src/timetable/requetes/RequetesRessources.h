#pragma once
// TRequetesRessources: containment between resources. A group (Groupe) contains classes and
// parts, a class (Classe) its parts (TD and Option), a room group its rooms, each through a
// resource relation (container as resource 1, component as resource 2); parts are linked with
// each other by part links. Also gives the mother of a resource (the class of a part, the room
// group of a room).
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"
#include "values/conteneurs/EnsembleCardinal.h"

#include <cstdint>
#include <vector>

namespace orv {

class TParametresConfiguration;
class TRequetesSalles;
class TXiLiensPartie;
class TXiRelationFamille;
class TXiRelationRessourcePartition;
class TXiRelationRessources;
class TXiRessource;

class TRequetesRessources : public TRequetesXi
{
public:
    TRequetesRessources(TParametresConfiguration* AParametresConfiguration, TXiRessource* AXiRessource,
                        TXiRelationRessources* AXiRelationRessources, TXiRelationFamille* AXiRelationFamille,
                        TXiRelationRessourcePartition* AXiRelationRessourcePartition, TXiLiensPartie* AXiLiensPartie,
                        TRequetesSalles* ARequetesSalles);

    // Resource 2 of each relation that exists and names an existing resource; ascending, once.
    std::vector<uint32_t> RelationsEnRessources(const std::vector<uint32_t>& ARelations) const;
    // The relation from R1 to R2, 0 when none; both resources must exist
    // (EExceptionArticleInexistant).
    uint32_t NumeroRelationRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) const;
    // The components of a group (or of any container), ascending; the container must exist.
    std::vector<uint32_t> ListeComposantesDuGroupe(uint32_t ANumeroGroupe) const;
    // The groups (genre Groupe) that contain the component, ascending.
    std::vector<uint32_t> ListeGroupesDeComposante(uint32_t ANumeroComposante) const;
    // The relations from the group to its components, ascending; the group must exist.
    std::vector<uint32_t> ListeRelationsDesComposantesDuGroupe(uint32_t ANumeroGroupe) const;
    // Every relation where the resource is resource 1 or resource 2, ascending; it must exist.
    std::vector<uint32_t> ListeRelationsRessourcesDeRessourceNumero(uint32_t ANumero) const;
    // The relations leaving the resource; it must exist.
    EnsembleCardinal ListeRelationsRessourcesAvecRessourceNumeroEnNumeroRessource1(uint32_t ANumero) const;
    // The class of a part (0 when it has no partition), the room group of a room (the room itself
    // when it has none), the resource itself otherwise; 0 for a missing resource.
    uint32_t NumeroMere(uint32_t ANumeroRessource) const;
    // In order, duplicates kept: for a group, a class or a room, its components (a class its
    // parts, a group its classes and parts, a room group its rooms), then for a class, when
    // AElargirAuxPartiesLieesHorsDiplome, the parts of other classes linked to it; for a part,
    // the part itself, then the parts linked to it (from it, then to it) of the same class, or
    // of any class when AElargirAuxPartiesLieesHorsDiplome. Empty for a teacher or a missing
    // resource.
    std::vector<uint32_t> ListePartiesDeRessourceNumero(uint32_t ANumeroRessource,
                                                        bool AElargirAuxPartiesLieesHorsDiplome) const;

protected:
    TParametresConfiguration* FParametresConfiguration;
    TXiLiensPartie* FXiLiensPartie;
    TXiRessource* FXiRessource;
    TXiRelationRessources* FXiRelationRessources;
    TXiRelationFamille* FXiRelationFamille;
    TXiRelationRessourcePartition* FXiRelationRessourcePartition;
    TRequetesSalles* FRequetesSalles;

private:
    // The relations of the resource as resource 1 (AEnRessource2 false) or as resource 2, in
    // the order of the index.
    std::vector<uint32_t> RelationsDeRessource(uint32_t ANumero, bool AEnRessource2) const;
};

} // namespace orv
