/*
 * Keeps a set of column records, matched to the list by column name, between a detail list and the
 * user's settings. Construire fills it from the list and pushes the result back through Appliquer,
 * while ReporterLargeurs and ReporterRangs carry the list's state the other way and end in
 * Enregistrer. Construire has to run first, since the other methods only walk the columns it
 * added.
 */
#include "screens/cursus/detail/ChoixColonnesDetail.h"

#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "platform/rtl/Possede.h"
#include "screens/colonnes/ColonnesListe.h"
#include "screens/cursus/SupAffCursus.h"

#include <algorithm>

namespace orv {

TChoixColonnesDetail::TChoixColonnesDetail() : FColonnes(FairePossede<TColonnes>()) {}

TChoixColonnesDetail::~TChoixColonnesDetail() = default;

void TChoixColonnesDetail::Construire(TOzMStringList& AGrille, TBaseXiOV& ABase, const std::vector<QString>& ACachees,
                                      const TProprietes* AReglages)
{
    FColonnes->SupprimerColonnes();
    for (int32_t n = 1; n <= AGrille.TotalColCount(); ++n)
        if (const TInfoColonne* c = AGrille.Colonne(n))
            FColonnes->AjouterColonne(c->Nom, TitreColonneAffichageCursus(ABase, c->Nom), QString(),
                                      uint32_t(AGrille.PositionOrdreColonne(n)), true,
                                      std::find(ACachees.begin(), ACachees.end(), c->Nom) != ACachees.end(),
                                      uint32_t(AGrille.LargeurColonne(n)));
    // Must stay between the filling above and Appliquer, or the list would be shown without the
    // saved choice.
    if (AReglages)
        FColonnes->SetTProprietesPourSauvegarde(*AReglages);
    Appliquer(AGrille);
}

void TChoixColonnesDetail::Appliquer(TOzMStringList& AGrille) const
{
    std::vector<TColonne*> ordre;
    TColonne* c = nullptr;
    for (bool ok = FColonnes->GetPremiereColonne(c); ok; ok = FColonnes->GetColonneSuivante(c))
        ordre.push_back(c);
    // Equal ranks keep the order of the choice: A, B, C ranked 3, 1, 1 come out as B, C, A.
    std::stable_sort(ordre.begin(), ordre.end(), [](const TColonne* A, const TColonne* B) { return A->Rang < B->Rang; });
    // Positions restart at 1 without gaps, so ranks 2, 5, 9 become 1, 2, 3; hidden columns take a
    // position too.
    int32_t position = 1;
    for (const TColonne* colonne : ordre) {
        AGrille.DeplacerColonneParNom(colonne->NomIdent, position++);
        // A width of 0 leaves the list's current width alone.
        if (colonne->Largeur > 0)
            AGrille.ModifierLargeurColonneParNom(colonne->NomIdent, int32_t(colonne->Largeur));
        AGrille.AfficherColonneParNom(colonne->NomIdent, colonne->Visible && !colonne->Cachee);
    }
}

void TChoixColonnesDetail::ReporterLargeurs(const TOzMStringList& AGrille, TProprietes* AReglages)
{
    TColonne* c = nullptr;
    // A column the list lacks keeps its stored width.
    for (bool ok = FColonnes->GetPremiereColonne(c); ok; ok = FColonnes->GetColonneSuivante(c))
        if (AGrille.NumeroColonneParNom(c->NomIdent) >= 1)
            c->Largeur = uint32_t(AGrille.LargeurColonneParNom(c->NomIdent));
    Enregistrer(AReglages);
}

void TChoixColonnesDetail::ReporterRangs(const TOzMStringList& AGrille, TProprietes* AReglages)
{
    TColonne* c = nullptr;
    for (bool ok = FColonnes->GetPremiereColonne(c); ok; ok = FColonnes->GetColonneSuivante(c))
        if (const int32_t position = AGrille.PositionOrdreColonneParNom(c->NomIdent); position >= 1)
            c->Rang = uint32_t(position);
    Enregistrer(AReglages);
}

// Changes the choice alone: Appliquer and Enregistrer are left to the caller.
void TChoixColonnesDetail::LargeursParDefaut(const std::function<int32_t(const QString& ANom)>& ALargeur)
{
    TColonne* c = nullptr;
    // Negative widths become 0 before the unsigned conversion, which would turn -1 into
    // 4294967295.
    for (bool ok = FColonnes->GetPremiereColonne(c); ok; ok = FColonnes->GetColonneSuivante(c))
        c->Largeur = uint32_t(std::max(0, ALargeur(c->NomIdent)));
}

void TChoixColonnesDetail::Enregistrer(TProprietes* AReglages) const
{
    if (AReglages)
        FColonnes->GetTProprietesPourSauvegarde(*AReglages);
}

} // namespace orv
