/*
 * Ties the two customisation pages of the settings window to their worlds and makes them one
 * family of screens. The family calls the function given here with an open base to obtain a
 * TMondesPersonnalisation, from which each page takes its own world through a member pointer.
 */
#include "app/mondes/personnalisation/EcransPersonnalisation.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/personnalisation/MondeModelesImpressionProgramme.h"
#include "app/mondes/personnalisation/MondeModificationTraductionProgramme.h"
#include "screens/parametres/modelesimpression/FicheParametresModeleImpression.h"
#include "screens/parametres/traduction/FicheParametreModificationTraduction.h"

namespace orv {

namespace {

// The family's world: both pages' worlds over the open base.
class TMondesPersonnalisation
{
public:
    // ABase is shared by both worlds, while the labels go to the translation world alone.
    TMondesPersonnalisation(TBaseXiOV& ABase, const TLibellesPersonnalisables& ALibelles)
        : FModeles(ABase), FTraduction(ABase, ALibelles)
    {
    }

    // The pointer leads into this object, which keeps ownership; it must not be used after the
    // family has freed the worlds.
    TMondeModelesImpressionProgramme* Modeles() { return &FModeles; }
    TMondeModificationTraductionProgramme* Traduction() { return &FTraduction; }

private:
    TMondeModelesImpressionProgramme FModeles;
    TMondeModificationTraductionProgramme FTraduction;
};

using TEcransPersonnalisation =
    TEcransMonde<TMondesPersonnalisation, TEcranDuMonde<TFicheParametresModeleImpression, &TMondesPersonnalisation::Modeles>,
                 TEcranDuMonde<TFicheParametreModificationTraduction, &TMondesPersonnalisation::Traduction>>;

} // namespace

Possede<TFamilleEcrans> CreerEcransPersonnalisation(TRegistreClassesCadres& ARegistre,
                                                    const TLibellesPersonnalisables& ALibelles)
{
    // Neither world reads the user's settings: both are made as soon as the base has opened.
    return FairePossede<TEcransPersonnalisation>(ARegistre, [&ALibelles](TBaseXiOV& ABase, TParametresUtilisateur*) {
        // Runs after CreerEcransPersonnalisation has returned, with ALibelles held by reference:
        // hence the rule that the labels outlive the family.
        return FairePossede<TMondesPersonnalisation>(ABase, ALibelles);
    });
}

} // namespace orv
