#pragma once
// TRequetesSeance: lessons (a course in one week) over a period and the hours an absence covers.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"

namespace orv {

class TFactoryTypeSemaineEtPlace;
class TRequetesEleves;
class TRequetesElevesCours;
class TXiAbsenceEleve;
class TXiCours;
class TXiRelationCours;
class TXiRelationRessourceEleve;
class TXiRessource;

class TRequetesSeance : public TRequetesXi
{
public:
    TRequetesSeance(TXiCours* AXiCours,
        TXiRelationCours* AXiRelationCours,
        TXiRelationRessourceEleve* AXiRelationRessourceEleve,
        TXiAbsenceEleve* AXiAbsenceEleve,
        TXiRessource* AXiRessource,
        TRequetesEleves* ARequetesEleves,
        TRequetesElevesCours* ARequetesElevesCours,
        TFactoryTypeSemaineEtPlace* AFactoryTypeSemaineEtPlace);

protected:
    TXiCours* FXiCours;
    TXiRelationCours* FXiRelationCours;
    TXiRelationRessourceEleve* FXiRelationRessourceEleve;
    TXiAbsenceEleve* FXiAbsenceEleve;
    TXiRessource* FXiRessource;
    TRequetesEleves* FRequetesEleves;
    TRequetesElevesCours* FRequetesElevesCours;
    TFactoryTypeSemaineEtPlace* FFactoryTypeSemaineEtPlace;
};

} // namespace orv
