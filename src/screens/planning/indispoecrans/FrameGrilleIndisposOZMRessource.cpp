/*
 * Shows the unavailabilities of the selected resources on a by-day grid, with a brush panel that
 * offers the grid-kind choice. The constructor makes the grid, then the panel, then applies the
 * user's stored choice to that panel. On a change of resources the base frame is served first, and
 * the view's display mode is then derived from the same list.
 */
#include "screens/planning/indispoecrans/FrameGrilleIndisposOZMRessource.h"

#include "screens/planning/indispoecrans/PanelBoutonIndispo.h"
#include "screens/planning/indispoecrans/SXGrilleCoursIndispoOZMRessource.h"

#include "screens/planning/cadres/FrameEnsembleGrille.h"
#include "screens/planning/indispo/InfoGrilleCoursEmploiIndispoJours.h"

#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

TFrameGrilleIndisposOZMRessource::TFrameGrilleIndisposOZMRessource(TFrameEnsembleGrille* AOwner,
                                                                   TypeGenreElementGrille AGenreElementGrille)
    : TFrameGrilleIndisposOZM(AOwner, AGenreElementGrille)
{
    ActiverBoutonAide(QStringLiteral("MFicheIndisponibilite"));
    CreerGrille();
    // This sets FPanelBouton, which the next lines use without a null test, so it has to come
    // before them.
    AjouterPanelBouton(true);
    // The parent frame may have no settings; the panel is then left as it was constructed.
    if (TParametresUtilisateur* p = FrameParente()->ParametresUtilisateur())
        FPanelBouton->SetChoixSaisieVoeuxIndispo(p->ChoixSaisieVoeuxIndispo());
    FTitreFrame = Txt_(u"SupConstContraintes");
}

Possede<TInfoGrille> TFrameGrilleIndisposOZMRessource::CreerInfoGrille(TInfoCommuneGrilleCours* AInfoCommune)
{
    return CreerInfoGrilleIndispo<TInfoGrilleCoursEmploiIndispoJoursRessource>(AInfoCommune);
}

TSXGrilleCours* TFrameGrilleIndisposOZMRessource::CreerVueGrille(Possede<TInfoGrille> AModele,
                                                                 TSXMultiGrille* AMultiGrille, bool ATranchesVerticales,
                                                                 Possede<TOptionsGrille> AOptions)
{
    return CreerVueGrilleIndispo<TSXGrilleCoursIndispoOZMRessource>(std::move(AModele), AMultiGrille, ATranchesVerticales,
                                                                    std::move(AOptions));
}

void TFrameGrilleIndisposOZMRessource::AffecterRessourcesEtDomaine(const std::vector<TypeRessourceEx>& ARessources,
                                                                   const TypeDomaine& ADomaine)
{
    TFrameGrilleIndisposOZM::AffecterRessourcesEtDomaine(ARessources, ADomaine);
    // GrilleIndispo() is null while there is no grid or when the view is of another kind; the
    // resources are still assigned, and the display mode alone is skipped.
    if (TSXGrilleCoursIndispo* vue = GrilleIndispo())
        vue->AffichageIndispo = FImplementIndipos->GetTypeAffichageIndispo(*XiB(), ARessources);
}

void TFrameGrilleIndisposOZMRessource::DeterminerBoutonsRessourceLiee(const std::vector<TypeRessourceEx>& ARessources,
                                                                      uint8_t& AVisibles, uint8_t& AActifs) const
{
    TFrameGrilleIndisposOZM::DeterminerBoutonsRessourceLiee(ARessources, AVisibles, AActifs);
    // Runs after the base call because it works on the same two variables. The order is AActifs,
    // then AVisibles, the reverse of the line above, and the compiler can't catch a swap since
    // both have the same type.
    FImplementIndipos->GetGroupeBoutonSelectionCours(AActifs, AVisibles);
}

} // namespace orv
