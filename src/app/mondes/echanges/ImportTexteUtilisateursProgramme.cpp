/*
 * Builds the import's world on the stack and runs the users' import dialog over it, so that the
 * world lasts as long as the modal call.
 */
#include "app/mondes/echanges/ImportTexteUtilisateursProgramme.h"

#include "app/mondes/echanges/MondeImportProgramme.h"
#include "exchange/dialogues/utilisateurs/FicheImportAsciiUtilisateurOV.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

bool OuvrirImportTexteUtilisateursProgramme(TBaseXiOV& ABase, std::function<void()> AActualiser)
{
    TBaseXiOV* base = &ABase;
    TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&ABase);
    // The world takes the settings by reference; without them nothing opens and AActualiser is not
    // run.
    if (!parametres)
        return false;
    TMondeImportProgramme monde(*base, *parametres);
    TFicheImportAsciiUtilisateurOV::AfficherModale(monde, DonnerBaseUtilisateurs(), std::move(AActualiser));
    return true;
}

} // namespace orv
