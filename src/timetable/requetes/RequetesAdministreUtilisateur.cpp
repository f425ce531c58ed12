#include "timetable/requetes/RequetesAdministreUtilisateur.h"

namespace orv {

TRequetesAdministreUtilisateur::TRequetesAdministreUtilisateur(TXiCopieUtilisateur* AXiCopieUtilisateur,
    TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur)
    : FXiCopieUtilisateur(AXiCopieUtilisateur),
      FXiCopieGroupeUtilisateur(AXiCopieGroupeUtilisateur)
{
}

} // namespace orv
