#include "timetable/requetes/RequetesAdministre.h"

namespace orv {

TRequetesAdministre::TRequetesAdministre(TXiMatiere* AXiMatiere,
    TXiRessource* AXiRessource,
    TXiEleve* AXiEleve,
    TXiCours* AXiCours,
    TXiDemandeReservation* AXiDemandeReservation,
    TXiCopieUtilisateur* AXiCopieUtilisateur,
    TXiCalendrier* AXiCalendrier,
    TXiCursus* AXiCursus,
    TXiFamille* AXiFamille,
    TXiModeleCours* AXiModeleCours,
    TXiModule* AXiModule)
    : FXiMatiere(AXiMatiere),
      FXiRessource(AXiRessource),
      FXiEleve(AXiEleve),
      FXiCours(AXiCours),
      FXiDemandeReservation(AXiDemandeReservation),
      FXiCopieUtilisateur(AXiCopieUtilisateur),
      FXiCalendrier(AXiCalendrier),
      FXiCursus(AXiCursus),
      FXiFamille(AXiFamille),
      FXiModeleCours(AXiModeleCours),
      FXiModule(AXiModule)
{
}

} // namespace orv
