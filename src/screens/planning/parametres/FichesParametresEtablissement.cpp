#include "screens/planning/parametres/FichesParametresEtablissement.h"

#include "screens/planning/parametres/MondeParametresEtablissement.h"
#include "screens/planning/parametres/FicheParametreEtablissementPauseDejeuner.h"
#include "screens/planning/parametres/FicheParametreEtablissementSites.h"

namespace orv {

void EnregistrerFichesParametresEtablissement(TRegistreClassesCadres& ARegistre)
{
    IMondeParametresEtablissement& environnement = MondeParametresEtablissementProgramme();
    TFicheParametreEtablissementPauseDejeuner::Enregistrer(ARegistre, environnement);
    TFicheParametreEtablissementSites::Enregistrer(ARegistre, environnement);
}

} // namespace orv
