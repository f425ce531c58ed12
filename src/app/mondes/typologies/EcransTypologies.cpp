#include "app/mondes/typologies/EcransTypologies.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/typologies/MondeTypologiesProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/parametres/typologies/EditeursSelectionTypologies.h"
#include "screens/parametres/typologies/FicheAffichageDomaineDePresence.h"
#include "screens/parametres/typologies/FicheParametresListeTypes.h"
#include "screens/selection/FicheSelection.h"

namespace orv {

namespace {

// The family's world: the course types' world and the selection dialog's editors over it.
class TMondeEcransTypologies
{
public:
    explicit TMondeEcransTypologies(TSourceBase ABase)
        : FMonde(CreerMondeTypologiesProgramme(std::move(ABase))), FEditeurs(FairePossede<TEditeursSelectionTypologies>(*FMonde))
    {
        if (TFicheSelection* dialogue = FicheSelection())
            Installer(*dialogue);
    }
    ~TMondeEcransTypologies()
    {
        if (TFicheSelection* dialogue = FicheSelection())
            dialogue->DefinirEditeurs(nullptr);
    }
    TMondeEcransTypologies(const TMondeEcransTypologies&) = delete;
    TMondeEcransTypologies& operator=(const TMondeEcransTypologies&) = delete;

    IMondeTypologies& Types() { return *FMonde; }
    void Installer(TFicheSelection& ADialogue) { ADialogue.DefinirEditeurs(FEditeurs.get()); }

private:
    Possede<IMondeTypologies> FMonde;
    Possede<TEditeursSelectionTypologies> FEditeurs;
};

using TEcransTypologies =
    TEcransPermanents<TMondeEcransTypologies, TEcranDuMonde<TFicheParametresListeTypes, &TMondeEcransTypologies::Types>,
                      TEcranDuMonde<TFicheAffichageDomaineDePresence, &TMondeEcransTypologies::Types>>;

} // namespace

Possede<TFamilleEcrans> CreerEcransTypologies(TRegistreClassesCadres& ARegistre, TSourceBase ABase)
{
    return FairePossede<TEcransTypologies>(ARegistre, FairePossede<TMondeEcransTypologies>(std::move(ABase)));
}

void InstallerEditeursTypologies(TFamilleEcrans& AFamille, TFicheSelection& ADialogue)
{
    if (auto* famille = dynamic_cast<TEcransTypologies*>(&AFamille))
        famille->Monde().Installer(ADialogue);
}

} // namespace orv
