/*
 * Ties the two course-type pages and the selection dialog's editors to one shared world.
 * CreerEcransTypologies makes that world first and hands it to the family, whose template lets
 * each page reach it through Types(). The editors are built over the same world and stay plugged
 * into the dialog for as long as it lives.
 */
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
    TMondeEcransTypologies(TSourceBase ABase, TFicheSelection& ADialogue)
        : FDialogue(ADialogue), FMonde(CreerMondeTypologiesProgramme(std::move(ABase), ADialogue)),
          FEditeurs(FairePossede<TEditeursSelectionTypologies>(*FMonde, ADialogue))
    {
        FDialogue.DefinirEditeurs(FEditeurs.get());
    }
    // The destructor's body runs before the members are destroyed, so the dialog drops its pointer
    // while the editors still exist.
    ~TMondeEcransTypologies() { FDialogue.DefinirEditeurs(nullptr); }
    TMondeEcransTypologies(const TMondeEcransTypologies&) = delete;
    TMondeEcransTypologies& operator=(const TMondeEcransTypologies&) = delete;

    IMondeTypologies& Types() { return *FMonde; }

private:
    TFicheSelection& FDialogue;
    // Declaration order matters: FEditeurs is built from *FMonde and, as members are destroyed in
    // reverse, goes before it.
    Possede<IMondeTypologies> FMonde;
    Possede<TEditeursSelectionTypologies> FEditeurs;
};

using TEcransTypologies =
    TEcransPermanents<TMondeEcransTypologies, TEcranDuMonde<TFicheParametresListeTypes, &TMondeEcransTypologies::Types>,
                      TEcranDuMonde<TFicheAffichageDomaineDePresence, &TMondeEcransTypologies::Types>>;

} // namespace

Possede<TFamilleEcrans> CreerEcransTypologies(TRegistreClassesCadres& ARegistre, TSourceBase ABase,
                                              TFicheSelection& ADialogue)
{
    return FairePossede<TEcransTypologies>(ARegistre, FairePossede<TMondeEcransTypologies>(std::move(ABase), ADialogue));
}

} // namespace orv
