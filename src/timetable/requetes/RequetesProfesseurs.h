#pragma once
// TRequetesProfesseurs: the subjects, audiences and groups of a teacher, directly or through courses.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"

namespace orv {

class TRequetesRessources;
class TXiCours;
class TXiMatiere;
class TXiRelationCours;
class TXiRelationProfesseurDiplome;
class TXiRelationRessourceMatiere;

class TRequetesProfesseurs : public TRequetesXi
{
public:
    TRequetesProfesseurs(TXiCours* AXiCours,
        TXiMatiere* AXiMatiere,
        TXiRelationCours* AXiRelationCours,
        TXiRelationProfesseurDiplome* AXiRelationProfesseurDiplome,
        TXiRelationRessourceMatiere* AXiRelationRessourceMatiere,
        TRequetesRessources* ARequeteRessources);

protected:
    TXiCours* FXiCours;
    TXiMatiere* FXiMatiere;
    TXiRelationCours* FXiRelationCours;
    TXiRelationProfesseurDiplome* FXiRelationProfesseurDiplome;
    TXiRelationRessourceMatiere* FXiRelationRessourceMatiere;
    TRequetesRessources* FRequeteRessources;
};

} // namespace orv
