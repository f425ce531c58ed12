#include "screens/impression/listes/TableImpressionSalle.h"

#include "controls/socle/Skin.h"
#include "printing/listes/DecompteImp.h"
#include "screens/impression/listes/MondeImpressionSalles.h"
#include "screens/impression/listes/RangsAffichesImpression.h"

namespace orv {

TypeColonneSalle ColonneSalleImpressionDeNom(const QString& ANom)
{
    TypeColonneSalle c = TypeColonneSalle::ColSalleBidon;
    return ColonneSalleDeNom(ANom, c) ? c : TypeColonneSalle::ColSalleBidon;
}

void AjouterLigneRubriqueSalle(TTableImpressionSalle& ATable, const QString& ATexte)
{
    ATable.CreerRubrique(TypeMarqueurSalle::LigneRubrique, uint32_t(CouleurClaireSkinCourant()), ATexte);
}

void AjouterLigneRessourceSalle(TTableImpressionSalle& ATable, const TypeAffichageListeSalle& AElement)
{
    ATable.NouvelleLigne(TypeMarqueurSalle::LigneRessource).Ligne = AElement;
    ATable.Creer();
}

void RemplirTableImpressionSalle(TTableImpressionSalle& ATable, const TContexteListesRessources& AContexte,
                                 const TReglagesListeSalles& R, const TSelectionListeImpression& ASelection,
                                 TypeChoixDonneesImp AChoix, const TEnsembleColonnesLignes& AVisibles)
{
    TEnsembleColonnesLignes visibles = AVisibles;
    visibles.Inclure(int32_t(R.ColonneTri));
    visibles.Inclure(int32_t(TypeColonneSalle::ColSalleNom));
    // The site decides the site cell; visibility and access the marks.
    visibles.Inclure(int32_t(TypeColonneSalle::ColSalleSite));
    TAffichageListeSalle affichage(R.ColonneTri, visibles, AContexte);
    const bool tout = AChoix == TypeChoixDonneesImp::impTout;
    const bool selection = AChoix == TypeChoixDonneesImp::impSelection;
    affichage.Initialiser(R.IdentFamillePourCumul, R.RangFamilleCourante, R.AfficherParCumul, tout || selection);
    // Every heading unfolded for this table only (the user's set stays), every group too.
    affichage.DeployerToutesLesRubriques(false);
    affichage.PloyerOuDeployerToutPourImpression(true);
    TypeAffichageListeSalle element;
    if (selection) {
        // Under family totals a room under two headings is printed under those it is selected
        // in; its relations stand for the rows the family selection does not name.
        if (R.AfficherParCumul)
            affichage.SetSelectionSelonRelationFamille(ASelection.ParFamille.get(), ASelection.Relations, false);
        else
            affichage.SetSelectionSelonSalles(ASelection.Ressources);
        AjouterRangsSelectionnes(affichage, element, [&] { AjouterLigneRessourceSalle(ATable, element); });
        return;
    }
    const uint32_t n = affichage.NombreArticlesAffiches();
    AjouterRangsAffiches(affichage, n, element, [&](const QString& ATexte) { AjouterLigneRubriqueSalle(ATable, ATexte); },
                         [&] { AjouterLigneRessourceSalle(ATable, element); });
}

} // namespace orv
