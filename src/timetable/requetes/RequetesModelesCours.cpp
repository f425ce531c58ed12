#include "timetable/requetes/RequetesModelesCours.h"

namespace orv {

TRequetesModelesCours::TRequetesModelesCours(TXiModeleCours* AXiModelesCours,
    TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur,
    TXiCopieUtilisateur* AXiCopieUtilisateur,
    TXiProtectionModeleCours* AXiProtectionModeleCours)
    : FXiModeleCours(AXiModelesCours),
      FXiCopieGroupeUtilisateur(AXiCopieGroupeUtilisateur),
      FXiCopieUtilisateur(AXiCopieUtilisateur),
      FXiProtectionModeleCours(AXiProtectionModeleCours)
{
}

} // namespace orv
