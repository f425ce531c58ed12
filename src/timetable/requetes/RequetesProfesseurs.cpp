#include "timetable/requetes/RequetesProfesseurs.h"

namespace orv {

TRequetesProfesseurs::TRequetesProfesseurs(TXiCours* AXiCours,
    TXiMatiere* AXiMatiere,
    TXiRelationCours* AXiRelationCours,
    TXiRelationProfesseurDiplome* AXiRelationProfesseurDiplome,
    TXiRelationRessourceMatiere* AXiRelationRessourceMatiere,
    TRequetesRessources* ARequeteRessources)
    : FXiCours(AXiCours),
      FXiMatiere(AXiMatiere),
      FXiRelationCours(AXiRelationCours),
      FXiRelationProfesseurDiplome(AXiRelationProfesseurDiplome),
      FXiRelationRessourceMatiere(AXiRelationRessourceMatiere),
      FRequeteRessources(ARequeteRessources)
{
}

} // namespace orv
