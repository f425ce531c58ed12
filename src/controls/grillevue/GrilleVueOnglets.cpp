/*
 * Builds a second grid from one tab group in a fixed order. The source model supplies a factory,
 * the factory makes a model over common data tied to the source's layout, the model is initialised
 * with the group, and the source grid then makes a grid like itself around it. An unsuitable model
 * is refused before any grid exists; a failure while rebuilding the new grid destroys it again.
 */
#include "controls/grillevue/GrilleVueOnglets.h"

#include "controls/grillevue/ActionneurGrilleVueOnglets.h"
#include "controls/grillevue/GroupeOnglets.h"
#include "controls/grillevue/InfoCommuneVueOnglets.h"
#include "controls/grillevue/InfoGrilleVueOnglets.h"
#include "controls/grillevue/Messages.h"
#include "controls/grillevue/NomClasse.h"
#include "controls/grillevue/OngletNonDeveloppable.h"
#include "controls/grillevue/SXGrille.h"

#include "controls/grillemodele/ActionneurGrilleSelec.h"
#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillemodele/OptionsGrille.h"
#include "controls/grillemodele/RangeurBlocsParCliques.h"
#include "platform/rtl/Possede.h"

namespace orv {

TSXGrille* CreerGrilleVueOnglets(TSXGroupeOnglets* AGroupe, QWidget* AParent, bool AAvecActionneur,
                                 Possede<TOptionsGrille> AOptions)
{
    TSXGrille* source = AGroupe->GrilleParente();
    TInfoGrille& infoOrg = source->InfoGrille();
    const TFabriqueInfoGrille fabrique = infoOrg.GetClasseInfoGrilleVueOnglets();
    if (!fabrique)
        throw EOngletNonDeveloppable(grillevue::MsgOngletsSansVueDeveloppee(grillevue::NomClasse(infoOrg)));
    // Declared before the model, which gets a bare pointer to it: if something throws before
    // Initialiser is handed ownership, the model is destroyed first.
    auto commune = FairePossede<TInfoCommuneVueOnglets>(infoOrg.InfoCommune(), &source->Rangeur());
    Possede<TInfoGrille> modele = fabrique(commune.get());
    // A null model from the factory gives a null cast, and is refused like a model of another
    // class.
    auto* vueOnglets = dynamic_cast<TInfoGrilleVueOnglets*>(modele.get());
    if (!vueOnglets)
        throw EOngletNonDeveloppable(grillevue::MsgClasseVueOngletsInvalide());
    vueOnglets->Initialiser(AGroupe, std::move(commune));
    if (!AOptions)
        AOptions = source->Options().Cloner();
    // The controller comes first, so that the grid made next is its message target.
    if (TActionneurGrilleSelec* selecOrg = AAvecActionneur ? source->ActionneurSelec() : nullptr)
        modele->SetActionneur(FairePossede<TActionneurGrilleVueOnglets>(selecOrg, modele.get()));
    TSXGrille* grille = source->CreerGrilleSemblable(AParent, source->TranchesVerticales(), FairePossede<TRangeurBlocsParCliques>(),
                                                     std::move(AOptions), source->MultiGrille(), std::move(modele));
    try {
        grille->Reconstruire();
    } catch (...) {
        // A course record that cannot be copied: no grid is left behind.
        Possede<TSXGrille> abandon(grille);
        // Leaving the block destroys the grid through abandon; a deleted QWidget also takes itself
        // off its parent.
        throw;
    }
    return grille;
}

} // namespace orv
