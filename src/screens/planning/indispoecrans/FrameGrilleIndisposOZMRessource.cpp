#include "screens/planning/indispoecrans/FrameGrilleIndisposOZMRessource.h"

#include "screens/planning/indispoecrans/PanelBoutonIndispo.h"
#include "screens/planning/indispoecrans/SXGrilleCoursIndispoOZMRessource.h"

#include "screens/planning/cadres/FrameEnsembleGrille.h"
#include "screens/planning/indispo/InfoGrilleCoursEmploiIndispoJours.h"

#include "grid/cours/RangeurBlocsOccup.h"
#include "platform/rtl/Exception.h"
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
    AjouterPanelBouton(true);
    if (TParametresUtilisateur* p = FrameParente()->ParametresUtilisateur())
        FPanelBouton->SetChoixSaisieVoeuxIndispo(p->ChoixSaisieVoeuxIndispo());
    FTitreFrame = Txt_(u"SupConstContraintes");
}

Possede<TInfoGrille> TFrameGrilleIndisposOZMRessource::CreerInfoGrille(TInfoCommuneGrilleCours* AInfoCommune)
{
    auto* commune = dynamic_cast<TInfoCommuneGrilleCoursIndispoJour*>(AInfoCommune);
    if (commune == nullptr)
        throw Exception(QStringLiteral("La grille des indisponibilités demande des informations de grille d'indisponibilités."));
    return FairePossede<TInfoGrilleCoursEmploiIndispoJoursRessource>(commune);
}

TSXGrilleCours* TFrameGrilleIndisposOZMRessource::CreerVueGrille(Possede<TInfoGrille> AModele,
                                                                 TSXMultiGrille* AMultiGrille, bool ATranchesVerticales,
                                                                 Possede<TOptionsGrille> AOptions)
{
    // Owned by the background panel.
    return FairePossede<TSXGrilleCoursIndispoOZMRessource>(FPanelFond, ATranchesVerticales,
                                                               FairePossede<TRangeurBlocsOccup>(), std::move(AOptions),
                                                               AMultiGrille, std::move(AModele))
        .release();
}

void TFrameGrilleIndisposOZMRessource::AffecterRessourcesEtDomaine(const std::vector<TypeRessourceEx>& ARessources,
                                                                   const TypeDomaine& ADomaine)
{
    TFrameGrilleIndisposOZM::AffecterRessourcesEtDomaine(ARessources, ADomaine);
    if (TSXGrilleCoursIndispo* vue = GrilleIndispo())
        vue->AffichageIndispo = FImplementIndipos->GetTypeAffichageIndispo(*XiB(), ARessources);
}

void TFrameGrilleIndisposOZMRessource::DeterminerBoutonsRessourceLiee(const std::vector<TypeRessourceEx>& ARessources,
                                                                      uint8_t& AVisibles, uint8_t& AActifs) const
{
    TFrameGrilleIndisposOZM::DeterminerBoutonsRessourceLiee(ARessources, AVisibles, AActifs);
    FImplementIndipos->GetGroupeBoutonSelectionCours(AActifs, AVisibles);
}

} // namespace orv
