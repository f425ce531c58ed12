#include "screens/impression/listes/TableImpressionGroupe.h"

#include "domain/enums/Enumerations.h"
#include "presentation/colonnes/EnumereListe.h"
#include "presentation/colonnes/JeuxColonnes.h"
#include "printing/listes/DecompteImp.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/listes/personnes/AffichageListeRegroupement.h"

namespace orv {

TypeColonneGroupe ColonneGroupeImpressionDeNom(const QString& ANom)
{
    return IndiceColonneGroupe(ANom);
}

QString NomColonneGroupeImpression(TypeColonneGroupe AColonne)
{
    const TypeJeuColonnes* jeu = JeuColonnesDeListe(TypeEnumereListe::ListeImpressionGroupe);
    const size_t i = size_t(AColonne);
    return jeu && i < jeu->Colonnes.size() ? QString::fromLatin1(jeu->Colonnes[i].Nom) : QString();
}

void AjouterLigneGroupe(TTableImpressionGroupe& ATable, const TypeAffichageListeRegroupement& E)
{
    TypeImpressionGroupe& l = ATable.Fenetre();
    const int32_t numero = l.NumeroLigne;
    l = TypeImpressionGroupe{};
    l.NumeroLigne = numero + 1;
    l.Marqueur = TypeMarqueurGroupe::LigneRessource;
    const TypeRessource& r = E.Ressource;
    const bool regroupement = r.Genre == TypeGenreRessource::Groupe;
    l.StrCode = r.Code.trimmed();
    l.StrNom = E.Nom;
    l.StrOccupationAnnuelle = E.OccAnnuelle;
    l.StrOccupationPeriode = E.OccupationPeriode;
    // A class, TD or option counts as the head-count management says, and has no entered count.
    l.StrEffectifCalcule = regroupement ? E.EffectifCalcule : E.EffectifAPrendreEnCompte;
    l.StrEffectifSaisi = regroupement ? E.EffectifSaisi : QString();
    l.StrProprietaire = E.NomProprietaire;
    l.StrGroupeProfil = E.ProfilUtilisateur;
    l.StrIdentifiant = r.Identifiant.trimmed();
    l.BVisible = E.Visible;
    if (E.Visible)
        l.StrVisible = TxtOuDefaut(u"EcrImpMatiereListeEstImprimable", QStringLiteral("Visible"));
    l.BGroupeVide = regroupement && E.NombreParties == 0;
    l.GenrePartition = r.Genre;
    l.CouleurParties = E.CouleurPartie;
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
        affichage.SetSelectionSelonRelationsRessources(ARelations);
        for (uint32_t rang : affichage.GetSelection())
            if (affichage.GetElementDeRang(rang, true, element))
                AjouterLigneGroupe(ATable, element);
        return;
    }
    const uint32_t n = affichage.NombreArticlesAffiches();
    for (uint32_t rang = 1; rang <= n; ++rang)
        if (affichage.GetElementDeRang(rang, true, element))
            AjouterLigneGroupe(ATable, element);
}

} // namespace orv
