#include "app/mondes/echanges/ImportTexteUtilisateursProgramme.h"

#include "app/mondes/echanges/MondeImportProgramme.h"
#include "exchange/dialogues/utilisateurs/FicheImportAsciiUtilisateurOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

bool OuvrirImportTexteUtilisateursProgramme(std::function<void()> AActualiser)
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    if (!base || !parametres)
        return false;
    TMondeImportProgramme monde(*base, *parametres);
    TFicheImportAsciiUtilisateurOV::AfficherModale(monde, DonnerBaseUtilisateurs(), std::move(AActualiser));
    return true;
}

} // namespace orv
