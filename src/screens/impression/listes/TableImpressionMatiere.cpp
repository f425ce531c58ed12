#include "screens/impression/listes/TableImpressionMatiere.h"

#include "controls/socle/Skin.h"
#include "printing/listes/DecompteImp.h"
#include "screens/impression/listes/MondeImpressionMatieres.h"
#include "screens/impression/listes/RangsAffichesImpression.h"

namespace orv {

using ColMatTab = TypeColonneMatiere;

TypeColonneMatiere ColonneMatiereImpressionDeNom(const QString& ANom)
{
    return ColonneMatiereDeNom(ANom.toLatin1().constData());
}

TypeColonneMatiere ColonneTriImpressionMatiere(int32_t ATriSauve, const TEnsembleColonnesLignes& AImprimees)
{
    if (ATriSauve <= int32_t(ColMatTab::ColMatiereBidon) || ATriSauve >= NombreColonnesMatiere)
        return ColMatTab::ColMatiereLibelle;
    const ColMatTab colonne = ColMatTab(ATriSauve);
    // A saved sort on a column the user no longer prints sorts on the label.
    return AImprimees.Contient(colonne) ? colonne : ColMatTab::ColMatiereLibelle;
}

void AjouterLigneRubriqueMatiere(TTableImpressionMatiere& ATable, const QString& ATexte)
{
    ATable.CreerRubrique(TypeMarqueurMatiere::LigneRubrique, uint32_t(CouleurClaireSkinCourant()), ATexte);
}

void AjouterLigneRessourceMatiere(TTableImpressionMatiere& ATable, const TypeAffichageListeMatiere& AElement)
{
    ATable.NouvelleLigne(TypeMarqueurMatiere::LigneRessource).Ligne = AElement;
    ATable.Creer();
}

void RemplirTableImpressionMatiere(TTableImpressionMatiere& ATable, const TContexteAffichageListeMatiere& AContexte,
                                   const TReglagesListeMatieres& R, const TSelectionListeImpression& ASelection,
                                   TypeChoixDonneesImp AChoix, const TEnsembleColonnesLignes& AVisibles,
                                   TypeColonneMatiere AColonneTri)
{
    TEnsembleColonnesLignes visibles = AVisibles;
    visibles.Inclure(AColonneTri);
    visibles.Inclure(ColMatTab::ColMatiereLibelle);
    // Visibility and the owner's texts decide marks even when their columns are hidden.
    visibles.Inclure(ColMatTab::ColMatiereVisible);
    TAffichageListeMatiere affichage(AColonneTri, visibles, AContexte);
    const bool tout = AChoix == TypeChoixDonneesImp::impTout;
    const bool selection = AChoix == TypeChoixDonneesImp::impSelection;
    affichage.Initialiser(R.IdentFamillePourCumul, R.RangFamilleCourante, R.AfficherParCumul, tout || selection);
    // Every heading unfolded for this table only (the user's set stays): the selected rows are
    // ranked among the rows shown.
    affichage.DeployerToutesLesRubriques(false);
    TypeAffichageListeMatiere element;
    if (selection) {
        // Under family totals a subject under two headings is printed under those it is selected
        // in; a subject the family selection does not name prints from its first row.
        if (R.AfficherParCumul)
            affichage.SetSelectionSelonRelationFamille(ASelection.ParFamille.get(), ASelection.Ressources, false);
        else
            affichage.SetSelectionSelonMatieres(ASelection.Ressources);
        AjouterRangsSelectionnes(affichage, element, [&] { AjouterLigneRessourceMatiere(ATable, element); });
        return;
    }
    const uint32_t n = affichage.NombreArticlesVisibles();
    AjouterRangsAffiches(affichage, n, element, [&](const QString& ATexte) { AjouterLigneRubriqueMatiere(ATable, ATexte); },
                         [&] { AjouterLigneRessourceMatiere(ATable, element); });
}

} // namespace orv
