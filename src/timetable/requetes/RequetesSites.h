#pragma once
// TRequetesSites: the sites of a course by weeks and the site of a room.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"
#include "values/conteneurs/AssociationCardinalDomaine.h"
#include "values/temps/Domaine.h"

#include <cstdint>

namespace orv {

class TRequetesCours;
class TRequetesRessources;
class TRequetesSalles;
class TXiCours;
class TXiRelationCours;
class TXiRessource;
class TXiSite;
class TXiTrajetSite;

class TRequetesSites : public TRequetesXi
{
public:
    TRequetesSites(TXiCours* AXiCours,
        TXiRelationCours* AXiRelationCours,
        TXiRessource* AXiRessource,
        TXiSite* AXiSite,
        TXiTrajetSite* AXiTrajetSite,
        TRequetesCours* ARequetesCours,
        TRequetesRessources* ARequetesRessources,
        TRequetesSalles* ARequetesSalles);

    // The sites of the course in the weeks of ADomaine: the course's own site in all of them, the
    // site of each of its rooms in the weeks the room is used (and, with AAussiHorsPotentiel, the
    // weeks of ADomaine outside the course's potential, when the room is used in ADomaine at
    // all). Answers whether some site was found.
    bool GetSitesConcernesParCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                   TAssociationCardinalDomaine& ASitesConcernes, bool AAussiHorsPotentiel) const;
    // The site of a room: a room group's own, else the site of its group when it has one (the
    // room's own when the group has none), else its own; 0 for anything but a room.
    uint32_t NumeroSiteDeRessourceNumero(uint32_t ANumeroRessource) const;

protected:
    TXiCours* FXiCours;
    TXiRelationCours* FXiRelationCours;
    TXiRessource* FXiRessource;
    TXiSite* FXiSite;
    TXiTrajetSite* FXiTrajetSite;
    TRequetesCours* FRequetesCours;
    TRequetesRessources* FRequetesRessources;
    TRequetesSalles* FRequetesSalles;
};

} // namespace orv
