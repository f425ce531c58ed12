#include "app/mondes/temps/EcransParametresTemps.h"

#include "app/mondes/temps/MondesParametresTempsProgramme.h"
#include "screens/parametres/securite/FichesParametresSecurite.h"
#include "screens/parametres/securite/MondeParametresSecurite.h"
#include "screens/parametres/securite/MondeStatutsEnseignants.h"
#include "screens/parametres/temps/FichesParametresTemps.h"
#include "screens/parametres/temps/MondeParametresTemps.h"

namespace orv {

TEcransParametresTemps::TEcransParametresTemps(TRegistreClassesCadres& ARegistre,
                                               std::function<void()> AActualiserPanneauSemaines)
    : FRegistre(ARegistre),
      FMondeTemps(CreerMondeParametresTempsProgramme(std::move(AActualiserPanneauSemaines))),
      FMondeSecurite(CreerMondeParametresSecuriteProgramme()),
      FMondeStatuts(CreerMondeStatutsEnseignantsProgramme())
{
    EnregistrerFichesParametresTemps(FRegistre, *FMondeTemps);
    EnregistrerFichesParametresSecurite(FRegistre, *FMondeSecurite, *FMondeStatuts);
}

TEcransParametresTemps::~TEcransParametresTemps()
{
    RetirerFichesParametresSecurite(FRegistre);
    RetirerFichesParametresTemps(FRegistre);
}

} // namespace orv
