#pragma once
// TRequetesSites: the sites of a course by weeks and the site of a room.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"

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
