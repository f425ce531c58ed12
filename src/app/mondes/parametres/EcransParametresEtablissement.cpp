#include "app/mondes/parametres/EcransParametresEtablissement.h"

#include "app/mondes/parametres/MondeParametresEtablissementProgramme.h"
#include "screens/planning/parametres/FichesParametresEtablissement.h"

namespace orv {

TEcransParametresEtablissement::TEcransParametresEtablissement(TRegistreClassesCadres& ARegistre)
    : FRegistre(ARegistre), FMonde(CreerMondeParametresEtablissementProgramme())
{
    EnregistrerFichesParametresEtablissement(FRegistre, *FMonde);
}

TEcransParametresEtablissement::~TEcransParametresEtablissement()
{
    RetirerFichesParametresEtablissement(FRegistre);
}

} // namespace orv
