#include "app/mondes/typologies/EcransTypologies.h"

#include "app/mondes/typologies/MondeTypologiesProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/selection/FicheSelection.h"
#include "screens/parametres/typologies/EditeursSelectionTypologies.h"
#include "screens/parametres/typologies/FichesTypologies.h"

namespace orv {

TEcransTypologies::TEcransTypologies(TRegistreClassesCadres& ARegistre)
    : FRegistre(ARegistre), FMonde(CreerMondeTypologiesProgramme()),
      FEditeurs(FairePossede<TEditeursSelectionTypologies>(*FMonde))
{
    EnregistrerFichesTypologies(FRegistre, *FMonde);
    if (TFicheSelection* dialogue = FicheSelection())
        InstallerEditeurs(*dialogue);
}

TEcransTypologies::~TEcransTypologies()
{
    if (TFicheSelection* dialogue = FicheSelection())
        dialogue->DefinirEditeurs(nullptr);
    RetirerFichesTypologies(FRegistre);
}

void TEcransTypologies::InstallerEditeurs(TFicheSelection& ADialogue)
{
    ADialogue.DefinirEditeurs(FEditeurs.get());
}

} // namespace orv
