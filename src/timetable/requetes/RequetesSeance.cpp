#include "timetable/requetes/RequetesSeance.h"

namespace orv {

TRequetesSeance::TRequetesSeance(TXiCours* AXiCours,
    TXiRelationCours* AXiRelationCours,
    TXiRelationRessourceEleve* AXiRelationRessourceEleve,
    TXiAbsenceEleve* AXiAbsenceEleve,
    TXiRessource* AXiRessource,
    TRequetesEleves* ARequetesEleves,
    TRequetesElevesCours* ARequetesElevesCours,
    TFactoryTypeSemaineEtPlace* AFactoryTypeSemaineEtPlace)
    : FXiCours(AXiCours),
      FXiRelationCours(AXiRelationCours),
      FXiRelationRessourceEleve(AXiRelationRessourceEleve),
      FXiAbsenceEleve(AXiAbsenceEleve),
      FXiRessource(AXiRessource),
      FRequetesEleves(ARequetesEleves),
      FRequetesElevesCours(ARequetesElevesCours),
      FFactoryTypeSemaineEtPlace(AFactoryTypeSemaineEtPlace)
{
}

} // namespace orv
