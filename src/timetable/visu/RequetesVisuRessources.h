#pragma once
// The texts shared by every kind of resource (name, code, long label, site) and the sorts of
// room lists by long label and by site.
//
//   visu.GetTableauSallesTrieesParSite({salleB, salleA});   // by site name, room name, code

#include "data/basexi/BaseXi.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TRequetesRessources;
class TXiLibelleClasse;
class TXiLibelleSalle;
class TXiPartition;
class TXiRelationRessources;
class TXiRessource;
class TXiSite;

class TRequetesVisuRessources : public TRequetesVisu
{
public:
    TRequetesVisuRessources(TXiPartition* AXiPartition, TXiRelationRessources* AXiRelationRessources,
                            TXiRessource* AXiRessource, TXiLibelleSalle* AXiLibelleSalle,
                            TXiLibelleClasse* AXiLibelleClasse, TXiSite* AXiSite,
                            TRequetesRessources* ARequetesRessources);

    QString StrNomRessource(uint32_t ANumeroRessource) const;
    QString StrCodeRessource(uint32_t ANumeroRessource) const;
    // The long label of a class, TD or option (class labels) or of a room (room labels); empty
    // for any other kind or without a label.
    QString StrLibelleLongRessourceNumero(uint32_t ANumero) const;
    // The name of a room's site; empty for another kind or a room without an existing site.
    QString StrSiteRessourceNumero(uint32_t ANumero) const;
    // Whether the resource's sub-items are shown unfolded: for a class with partitions, one of
    // its partitions is extracted; otherwise one of the relations to its parts is. False for a
    // TD, an option or a resource that does not exist.
    bool LaRessourceNumeroEstDeployee(uint32_t ANumero, bool AAvecPartitions) const;
    // The rooms that have a long label, in the labels' order; the others are left out.
    std::vector<uint32_t> GetTableauSallesTrieesParLibelleLong(const std::vector<uint32_t>& ATableauSalles) const;
    // The rooms that exist, by site name (rooms with a site), room name and code; duplicates kept.
    std::vector<uint32_t> GetTableauSallesTrieesParSite(const std::vector<uint32_t>& ATableauSalles) const;

private:
    TXiPartition* FXiPartition;
    TXiRelationRessources* FXiRelationRessources;
    TXiRessource* FXiRessource;
    TXiLibelleSalle* FXiLibelleSalle;
    TXiLibelleClasse* FXiLibelleClasse;
    TXiSite* FXiSite;
    TRequetesRessources* FRequetesRessources;
};

} // namespace orv
