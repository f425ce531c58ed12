#include "timetable/requetes/RequetesSites.h"

namespace orv {

TRequetesSites::TRequetesSites(TXiCours* AXiCours,
    TXiRelationCours* AXiRelationCours,
    TXiRessource* AXiRessource,
    TXiSite* AXiSite,
    TXiTrajetSite* AXiTrajetSite,
    TRequetesCours* ARequetesCours,
    TRequetesRessources* ARequetesRessources,
    TRequetesSalles* ARequetesSalles)
    : FXiCours(AXiCours),
      FXiRelationCours(AXiRelationCours),
      FXiRessource(AXiRessource),
      FXiSite(AXiSite),
      FXiTrajetSite(AXiTrajetSite),
      FRequetesCours(ARequetesCours),
      FRequetesRessources(ARequetesRessources),
      FRequetesSalles(ARequetesSalles)
{
}

} // namespace orv
