/*
 * Builds the three student list families, each pairing a world type with a dialog class in a
 * TEcransMonde. The creation functions differ only in those two types: all pass the registry and a
 * factory from FabriqueSurLignes. That factory asks for the row table's world each time it runs,
 * not when it is built, so a family can be created while no base is open.
 */
#include "app/mondes/listeeleves/EcransListeEleves.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/listeeleves/MondeElevesDePromotionsProgramme.h"
#include "app/mondes/listeeleves/MondeFicheListeEtudiantsProgramme.h"
#include "screens/listes/eleves/FicheAffEleves.h"
#include "screens/listes/eleves/FicheListeElevesSelection.h"
#include "screens/listes/eleves/FicheListeEtudiants.h"

namespace orv {

namespace {

// The world TMonde(base, settings, row table's world, selection dialog) once both are there.
template <class TMonde>
auto FabriqueSurLignes(TFournisseurLignesEtudiants ALignes, TFicheSelection& ASelection)
{
    // The supplier is moved into the closure, which then owns it. The selection dialog is captured
    // by reference and must outlive the factory.
    return [&ASelection, lignes = std::move(ALignes)](TBaseXiOV& ABase, TParametresUtilisateur* AParametres) {
        // Calling an empty std::function throws std::bad_function_call, so an empty supplier is
        // tested first and counts as having no rows.
        IMondeListesEtudiants* l = lignes ? lignes() : nullptr;
        // The world takes references, so both pointers are checked before being dereferenced; if
        // either is null the result is an empty Possede.
        return AParametres && l ? FairePossede<TMonde>(ABase, *AParametres, *l, ASelection) : Possede<TMonde>();
    };
}

} // namespace

Possede<TMondeDeBase<TMondeFicheListeEtudiantsProgramme>> CreerEcransListeEleves(TRegistreClassesCadres& ARegistre, TFicheSelection& ASelection,
                                                                                   TFournisseurLignesEtudiants ALignes)
{
    return FairePossede<TEcransMonde<TMondeFicheListeEtudiantsProgramme, TFicheListeEtudiants>>(
        ARegistre, FabriqueSurLignes<TMondeFicheListeEtudiantsProgramme>(std::move(ALignes), ASelection));
}

Possede<TMondeDeBase<TMondeElevesDePromotionsProgramme>> CreerEcransElevesSelection(TRegistreClassesCadres& ARegistre, TFicheSelection& ASelection,
                                                                                      TFournisseurLignesEtudiants ALignes)
{
    return FairePossede<TEcransMonde<TMondeElevesDePromotionsProgramme, TFicheListeElevesSelection>>(
        ARegistre, FabriqueSurLignes<TMondeElevesDePromotionsProgramme>(std::move(ALignes), ASelection));
}

Possede<TMondeDeBase<TMondeElevesDePromotionsProgramme>> CreerEcransAffEleves(TRegistreClassesCadres& ARegistre, TFicheSelection& ASelection,
                                                                                TFournisseurLignesEtudiants ALignes)
{
    return FairePossede<TEcransMonde<TMondeElevesDePromotionsProgramme, TFicheAffEleves>>(
        ARegistre, FabriqueSurLignes<TMondeElevesDePromotionsProgramme>(std::move(ALignes), ASelection));
}

} // namespace orv
