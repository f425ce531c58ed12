/*
 * Makes the parents tab in two ways over one world: as a registered family of screens, and as a
 * tab built directly inside the student record. The second way asks the family for its current
 * world, so the family must exist first and hold an open base.
 */
#include "app/mondes/parents/EcransParents.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/parents/MondeParentsProgramme.h"
#include "display/cadres/ImplFrameAffichage.h"
#include "screens/personnes/fiche/MondeFicheEleve.h"
#include "screens/personnes/parents/FicheAffichageInfosEleveResp.h"

namespace orv {

Possede<TMondeDeBase<TMondeParentsProgramme>> CreerEcransParents(TRegistreClassesCadres& ARegistre)
{
    // The settings are passed on even when null, since this world accepts having none.
    return FairePossede<TEcransMonde<TMondeParentsProgramme, TFicheAffichageInfosEleveResp>>(ARegistre,
                                                                                             [](TBaseXiOV& ABase,
                                                                                                TParametresUtilisateur* AParametres) {
        return FairePossede<TMondeParentsProgramme>(ABase, AParametres);
    });
}

TCadreParentsEleve CreerOngletParents(TMondeDeBase<TMondeParentsProgramme>& AEcrans, QWidget* AParent)
{
    TMondeParentsProgramme* monde = AEcrans.Monde();
    // No world means no open base: the caller gets an empty structure and must test it before use.
    if (!monde)
        return {};
    TCadreParentsEleve r;
    auto* onglet = TImplFrameAffichage::Construire<TFicheAffichageInfosEleveResp>(AParent, *monde);
    r.Cadre.reset(onglet);
    // The lambda holds the bare tab pointer, so Actualiser must not be called once the tab has
    // been destroyed.
    r.Actualiser = [onglet](bool AActualiserListeSecondaire) {
        onglet->ActualiserAffichageInfosEleveResp(AActualiserListeSecondaire);
    };
    return r;
}

} // namespace orv
