/*
 * Builds the weekly unavailability grid of the selected resources together with its brush panel.
 * The constructor drives the sequence: grid, panel, then layout. The model and view hooks supply
 * the types this grid works with, and the view is placed on the shared background panel. When the
 * resources change, the weekly frame takes them first, then the view's display mode is worked out
 * from the same list.
 */
#include "screens/planning/indispoecrans/FrameGrilleIndisposHebdo.h"

#include "screens/planning/indispoecrans/InfoCommuneGrilleCoursIndispoHebdo.h"
#include "screens/planning/indispoecrans/InfoGrilleCoursEmploiIndispoHebdo.h"
#include "screens/planning/indispoecrans/PanelBoutonIndispo.h"
#include "screens/planning/indispoecrans/SXGrilleCoursIndispoHebdo.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

TFrameGrilleIndisposHebdo::TFrameGrilleIndisposHebdo(TFrameEnsembleGrille* AOwner, TypeGenreElementGrille AGenreElementGrille)
    : TFrameGrilleIndisposSur(AOwner, AGenreElementGrille)
{
    ActiverBoutonAide(QStringLiteral("MFicheIndisponibilite"));
    // The grid must exist before the panel: CreerPanelBouton passes GrilleIndispo() to the panel's
    // constructor, and in the other order that would be null.
    CreerGrille();
    // A null result means the parent frame has no user settings; the panel has been made all the
    // same, just without a stored choice applied.
    if (TParametresUtilisateur* parametres = CreerPanelBouton(true))
        FPanelBouton->SetChoixSaisieVoeuxIndispo(parametres->ChoixSaisieVoeuxIndispo());
    FTitreFrame = Txt_(u"SupConstContraintes");
    FEtendreBoutonSelectionCours = true;
    Disposer();
}

TFrameGrilleIndisposHebdo::~TFrameGrilleIndisposHebdo() = default;

Possede<TInfoGrille> TFrameGrilleIndisposHebdo::CreerInfoGrille(TInfoCommuneGrilleCours* AInfoCommune)
{
    auto* commune = dynamic_cast<TInfoCommuneGrilleCoursIndispoHebdo*>(AInfoCommune);
    // A null AInfoCommune fails the cast just as a wrong type does, so both end in this exception.
    if (commune == nullptr)
        throw Exception(QStringLiteral("La grille hebdomadaire des indisponibilités demande des informations de grille "
                                       "hebdomadaires d'indisponibilités."));
    return FairePossede<TInfoGrilleCoursEmploiIndispoHebdo>(commune);
}

TSXGrilleCours* TFrameGrilleIndisposHebdo::CreerVueGrille(Possede<TInfoGrille> AModele, TSXMultiGrille* AMultiGrille,
                                                          bool ATranchesVerticales, Possede<TOptionsGrille> AOptions)
{
    return CreerVueGrilleIndispo<TSXGrilleCoursIndispoHebdo>(std::move(AModele), AMultiGrille, ATranchesVerticales,
                                                             std::move(AOptions));
}

void TFrameGrilleIndisposHebdo::AffecterRessourcesEtDomaine(const std::vector<TypeRessourceEx>& ARessources,
                                                            const TypeDomaine& ADomaine)
{
    TFrameGrilleCustomPlanningHebdomadaire::AffecterRessourcesEtDomaine(ARessources, ADomaine);
    if (TSXGrilleCoursIndispo* vue = GrilleIndispo())
        vue->AffichageIndispo = FImplementIndipos->GetTypeAffichageIndispo(*XiB(), ARessources);
}

void TFrameGrilleIndisposHebdo::DeterminerBoutonsRessourceLiee(const std::vector<TypeRessourceEx>& ARessources,
                                                               uint8_t& AVisibles, uint8_t& AActifs) const
{
    TFrameGrilleCustomPlanningHebdomadaire::DeterminerBoutonsRessourceLiee(ARessources, AVisibles, AActifs);
    // Both arguments are uint8_t&, so exchanging them would still compile: here AActifs goes
    // first, unlike in the base call above.
    FImplementIndipos->GetGroupeBoutonSelectionCours(AActifs, AVisibles);
}

} // namespace orv
