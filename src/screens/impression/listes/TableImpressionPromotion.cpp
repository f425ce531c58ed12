#include "screens/impression/listes/TableImpressionPromotion.h"

#include "controls/socle/Skin.h"
#include "presentation/colonnes/JeuxColonnes.h"
#include "printing/listes/DecompteImp.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/listes/MondeImpressionPromotions.h"
#include "screens/listes/ressources/AffichageListePromotion.h"

namespace orv {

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

void ViderLigneImpressionPromotion(TypeImpressionPromotion& ALigne)
{
    ViderGardantNumero(ALigne);
}

void AjouterLigneRubriquePromotion(TTableImpressionPromotion& ATable, const QString& ATexte)
{
    ATable.CreerRubrique(TypeMarqueurPromotion::LigneRubrique, uint32_t(CouleurClaireSkinCourant()), ATexte);
}

void AjouterLignePartitionPromotion(TTableImpressionPromotion& ATable, const QString& ANomPartition)
{
    TypeImpressionPromotion& l = ATable.NouvelleLigne(TypeMarqueurPromotion::LignePartition);
    l.StrNom = ANomPartition;
    ATable.Creer();
}

void AjouterLigneRessourcePromotion(TTableImpressionPromotion& ATable, const TypeAffichageListePromotion& E,
                                    bool AGestionParEleves, bool AModeCFA)
{
    TypeImpressionPromotion& l = ATable.NouvelleLigne(TypeMarqueurPromotion::LigneRessource);
    const QString marque = TxtOuDefaut(u"EcrImpMatiereListeEstImprimable", QStringLiteral("Visible"));
    l.BHorsEnseignement = E.HorsEnseignement;
    l.BMotifHE = E.HorsEnseignement;
    if (E.HorsEnseignement)
        l.StrHE = marque;
    l.StrNom = E.Nom;
    l.StrCode = E.Code;
    l.StrJourDePresence = E.StrNbJoursPresence;
    // The annual occupancy counts no week in apprenticeship-centre mode.
    if (!AModeCFA)
        l.StrOccAnn = E.OccAnnuelle;
    l.StrOccPer = E.OccupationPeriode;
    l.StrFamille = E.Rubriques;
    l.StrEffSaisi = E.EffectifSaisi != 0 ? QString::number(E.EffectifSaisi) : QString();
    l.StrEffCalcule = E.EffectifCalcule;
    l.StrMHJ = E.MaxHeuresJour;
    l.StrMHH = E.MaxHeuresHebdo;
    l.StrCalendrier = E.Calendrier;
    l.StrProprietaire = E.NomProprietaire;
    l.StrProfil = E.ProfilUtilisateur;
    l.StrNbProfs = E.StrNombreProfs;
    l.StrIdentifiant = E.Identifiant.trimmed();
    l.StrLibLong = E.LibelleLong;
    // The cursus column prints the promotion's cursus as the list shows it.
    l.StrCursus = E.Cursus;
    l.BAvecUnLienEleve = AGestionParEleves && E.Genre == TypeGenreRessource::Classe && E.LiensSelonEleves;
    l.BVisible = E.Visible;
    if (E.Visible)
        l.StrVisible = marque;
    l.GenrePartition = E.Genre;
    l.IntNumeroPartition = int32_t(E.NumeroPartition);
    l.CouleurPartie = E.CouleurPartie;
    l.BEstPublie = E.EstPublie;
    ATable.Creer();
}

void RemplirTableImpressionPromotion(TTableImpressionPromotion& ATable, const TContexteListesRessources& AContexte,
                                     const TReglagesListePromotions& R, const TSelectionListeImpression& ASelection,
                                     TypeChoixDonneesImp AChoix, bool AGestionParEleves, bool AModeCFA,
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
            AjouterLignePartitionPromotion(ATable, element.NomPartition);
        else
            AjouterLigneRessourcePromotion(ATable, element, AGestionParEleves, AModeCFA);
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
