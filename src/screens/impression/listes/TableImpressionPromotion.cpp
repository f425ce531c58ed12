#include "screens/impression/listes/TableImpressionPromotion.h"

#include "controls/socle/Canevas.h"
#include "controls/socle/Skin.h"
#include "presentation/colonnes/JeuxColonnes.h"
#include "printing/listes/DecompteImp.h"
#include "screens/impression/listes/MondeImpressionPromotions.h"

namespace orv {

using CC = TypeColonneClasse;

QString NomColonnePromotion(TypeColonneClasse AColonne)
{
    const TypeJeuColonnes* jeu = JeuColonnesDeListe(TypeEnumereListe::ListeAffichageClasse);
    const size_t i = size_t(AColonne);
    return jeu && i < jeu->Colonnes.size() ? QString::fromLatin1(jeu->Colonnes[i].Nom) : QString();
}

TypeColonneClasse ColonnePromotionDeNom(const QString& ANom)
{
    return IndiceColonneClasse(ANom);
}

void AjouterLigneRubriquePromotion(TTableImpressionPromotion& ATable, const QString& ATexte)
{
    ATable.CreerRubrique(TypeMarqueurPromotion::LigneRubrique, uint32_t(CouleurClaireSkinCourant()), ATexte);
}

void AjouterLignePartitionPromotion(TTableImpressionPromotion& ATable, const TypeAffichageListePromotion& AElement)
{
    ATable.NouvelleLigne(TypeMarqueurPromotion::LignePartition).Promotion = AElement;
    ATable.Creer();
}

void AjouterLigneRessourcePromotion(TTableImpressionPromotion& ATable, const TypeAffichageListePromotion& AElement,
                                    bool AGestionParEleves)
{
    TypeImpressionPromotion& l = ATable.NouvelleLigne(TypeMarqueurPromotion::LigneRessource);
    l.Promotion = AElement;
    l.BAvecUnLienEleve = AGestionParEleves && AElement.Genre == TypeGenreRessource::Classe && AElement.LiensSelonEleves;
    ATable.Creer();
}

QString TexteCellulePromotion(const TTextesColonnesListeEcran<TypeAffichageListePromotion>& ATextes, bool AModeCFA,
                              const TypeImpressionPromotion& ALigne, TypeColonneClasse AColonne)
{
    const TypeAffichageListePromotion& P = ALigne.Promotion;
    // What the paper says itself: no annual occupancy in apprenticeship-centre mode, where it
    // counts no week; the identifier trimmed, as the promotions list has always printed it.
    switch (AColonne) {
    case CC::ColClasseOccAnnuel:
        if (AModeCFA)
            return QString();
        break;
    case CC::ColClasseIdentifiant: return ATextes.Texte(NomColonnePromotion(AColonne), P).trimmed();
    default: break;
    }
    return ATextes.Texte(NomColonnePromotion(AColonne), P);
}

uint32_t FormatCellulePromotion(const TTextesColonnesListeEcran<TypeAffichageListePromotion>& ATextes,
                                TypeColonneClasse AColonne)
{
    // The teachers' count at the left, as the promotions list has always printed it.
    if (AColonne == CC::ColClasseNbProfs)
        return DT_LEFT;
    return ATextes.Format(NomColonnePromotion(AColonne));
}

void RemplirTableImpressionPromotion(TTableImpressionPromotion& ATable, const TContexteListesRessources& AContexte,
                                     const TReglagesListePromotions& R, const TSelectionListeImpression& ASelection,
                                     TypeChoixDonneesImp AChoix, bool AGestionParEleves,
                                     const TEnsembleColonnesLignes& AVisibles)
{
    TEnsembleColonnesLignes visibles = AVisibles;
    visibles.Inclure(int32_t(R.ColonneTri));
    visibles.Inclure(int32_t(TypeColonneClasse::ColClasseNom));
    TAffichageListePromotion affichage(R.ColonneTri, visibles, AContexte);
    const bool tout = AChoix == TypeChoixDonneesImp::impTout;
    affichage.Initialiser(R.IdentFamillePourCumul, R.RangFamilleCourante, R.AfficherPartitionDansListe, R.AfficherParCumul,
                          tout, 0);
    // Every heading unfolded for this table only (the user's set stays).
    affichage.DeployerToutesLesRubriques(false);
    TypeAffichageListePromotion element;
    auto ajouter = [&]() {
        if (element.FNiveauCumul == NiveauEnteteRubrique)
            AjouterLigneRubriquePromotion(ATable, element.Rubriques);
        else if (element.FEstLignePartition)
            AjouterLignePartitionPromotion(ATable, element);
        else
            AjouterLigneRessourcePromotion(ATable, element, AGestionParEleves);
    };
    if (AChoix == TypeChoixDonneesImp::impSelection) {
        // A selected part is printed under its promotion or alone: every promotion unfolded.
        affichage.PloyerOuDeployerToutPourImpression(true);
        // Under family totals a promotion under two headings is printed under those it is
        // selected in; its relations stand for the rows the family selection does not name.
        if (R.AfficherParCumul)
            affichage.SetSelectionSelonRelationFamille(ASelection.ParFamille.get(), ASelection.Relations, false);
        else
            affichage.SetSelectionSelonPromotions(ASelection.Ressources);
        for (uint32_t rang : affichage.GetSelection())
            if (affichage.GetElementDeRang(rang, true, element))
                ajouter();
        return;
    }
    if (tout)
        affichage.PloyerOuDeployerToutPourImpression(R.AvecComposantes);
    const uint32_t n = affichage.NombreArticlesAffiches();
    for (uint32_t rang = 1; rang <= n; ++rang)
        if (affichage.GetElementDeRang(rang, true, element))
            ajouter();
}

} // namespace orv
