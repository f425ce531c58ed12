/*
 * Turns a group display table into print rows. The filler builds a display table of its own with
 * the requested sort, has it loaded and unfolded, then copies rows into the print table by rank,
 * through one helper that marks a record, sets its group and creates it. A selection walks the
 * ranks it holds; the other choices walk every rank.
 */
#include "screens/impression/listes/TableImpressionGroupe.h"

#include "domain/enums/Enumerations.h"
#include "presentation/colonnes/EnumereListe.h"
#include "presentation/colonnes/JeuxColonnes.h"
#include "printing/listes/DecompteImp.h"
#include "screens/listes/personnes/AffichageListeRegroupement.h"

namespace orv {

TypeColonneGroupe ColonneGroupeImpressionDeNom(const QString& ANom)
{
    return IndiceColonneGroupe(ANom);
}

QString NomColonneGroupeImpression(TypeColonneGroupe AColonne)
{
    const TypeJeuColonnes* jeu = JeuColonnesDeListe(TypeEnumereListe::ListeImpressionGroupe);
    // A negative value would become a huge index here, so the single upper-bound test covers both
    // ends.
    const size_t i = size_t(AColonne);
    return jeu && i < jeu->Colonnes.size() ? QString::fromLatin1(jeu->Colonnes[i].Nom) : QString();
}

void AjouterLigneGroupe(TTableImpressionGroupe& ATable, const TypeAffichageListeRegroupement& AElement)
{
    ATable.NouvelleLigne(TypeMarqueurGroupe::LigneRessource).Groupe = AElement;
    ATable.Creer();
}

void RemplirTableImpressionGroupe(TTableImpressionGroupe& ATable, const TContexteListesPersonnes& AContexte,
                                  TypeColonneGroupe ATri, const std::vector<uint32_t>& ARelations,
                                  TypeChoixDonneesImp AChoix)
{
    // Every column is computed: the row carries them all.
    TEnsembleColonnesLignes visibles;
    for (int32_t c = 1; c < NombreColonnesListeGroupes; ++c)
        visibles.Inclure(c);
    TAffichageListeRegroupement affichage(AContexte, ATri, visibles);
    const bool tout = AChoix == TypeChoixDonneesImp::impTout;
    const bool selection = AChoix == TypeChoixDonneesImp::impSelection;
    affichage.Initialiser(tout || selection);
    affichage.PloyerOuDeployerToutPourImpression(true);
    TypeAffichageListeRegroupement element;
    if (selection) {
        // GetSelection returns ranks, so the selection is set after unfolding has decided which
        // rows have one.
        affichage.SetSelectionSelonRelationsRessources(ARelations);
        for (uint32_t rang : affichage.GetSelection())
            if (affichage.GetElementDeRang(rang, true, element))
                AjouterLigneGroupe(ATable, element);
        return;
    }
    // Ranks start at 1: with n = 3 the loop asks for 1, 2 and 3, and a rank that gives no element
    // is skipped.
    const uint32_t n = affichage.NombreArticlesAffiches();
    for (uint32_t rang = 1; rang <= n; ++rang)
        if (affichage.GetElementDeRang(rang, true, element))
            AjouterLigneGroupe(ATable, element);
}

} // namespace orv
