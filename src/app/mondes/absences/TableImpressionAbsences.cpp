/*
 * Builds a row table of its own for the print, with the period, grouping and selection of the
 * absence list, and wraps it so that rows are read as plain texts by rank. The steps run in a
 * fixed order: create, fill, unfold the groups, then restore the selection. The wrapper then owns
 * the table, so ranks stay tied to that one table for the wrapper's life.
 */
#include "app/mondes/absences/TableImpressionAbsences.h"

#include "screens/absences/AffichageInfosAbsenceEleve.h"
#include "screens/absences/MondeListeAbsenceEleve.h"
#include "screens/listes/etudiants/AffichageListeAbsenceEleve.h"

#include <utility>

namespace orv {

namespace {

using CA = TypeColonneAbsenceEleve;

// The absence list's own row table, read by rank.
class TTableImpressionAbsencesProgramme final : public ITableImpressionAbsences
{
public:
    explicit TTableImpressionAbsencesProgramme(Possede<TAffichageListeAbsenceEleve> ATable) : FTable(std::move(ATable)) {}

    uint32_t NombreLignes() override { return FTable->NombreArticlesVisibles(); }
    // In display order: the print sort column orders the selected absences too.
    std::vector<uint32_t> RangsSelectionnes() override { return FTable->GetSelection(); }
    bool AffichageParCumul() override { return FTable->AffichageParCumul(); }
    TLigneImpressionAbsence Ligne(uint32_t ARang) override
    {
        TLigneImpressionAbsence r;
        TypeAffichageListeAbsenceEleve ligne;
        // A rank the table cannot supply gives a default row, with no error to tell it apart.
        if (!FTable->GetElementDeRang(ARang, true, ligne))
            return r;
        r.Entete = ligne.FNiveauCumul == NiveauEnteteRubrique;
        r.Rubriques = ligne.Rubriques;
        // Each text sits at the index of its column's enum value, so Textes must have room for the
        // highest one used here. All eight are filled whatever the visible columns are.
        auto texte = [&r](CA AColonne) -> QString& { return r.Textes[size_t(AColonne)]; };
        texte(CA::ColAbsenceEleveEtudiant) = ligne.Etudiant;
        texte(CA::ColAbsenceElevePromotion) = ligne.Promotion;
        texte(CA::ColAbsenceEleveDateEtHeure) = ligne.DateEtHeure;
        texte(CA::ColAbsenceEleveHCours) = ligne.StrHCours;
        texte(CA::ColAbsenceEleveHOblig) = ligne.StrHOblig;
        texte(CA::ColAbsenceEleveCourrier) = ligne.ChaineLettres;
        texte(CA::ColAbsenceEleveSms) = ligne.ChaineSMS;
        texte(CA::ColAbsenceEleveJustif) = ligne.Justif;
        return r;
    }

private:
    Possede<TAffichageListeAbsenceEleve> FTable;
};

} // namespace

Possede<ITableImpressionAbsences> CreerTableImpressionAbsences(IMondeListeAbsenceEleve& AListe, IAffichageInfosAbsenceEleve& AEcran,
                                                               TypeColonneAbsenceEleve ATri,
                                                               const std::vector<TypeColonneAbsenceEleve>& AVisibles)
{
    TEnsembleColonnesLignes visibles;
    // Only membership is kept: the order of AVisibles is lost and duplicates merge.
    for (CA c : AVisibles)
        visibles.Inclure(c);
    // The period and rows the list shows, as the list fills itself.
    const TypeSemaineEtPlace debut = AEcran.SemaineEtPlaceDebut();
    const TypeSemaineEtPlace fin = AEcran.SemaineEtPlaceFin();
    auto table = FairePossede<TAffichageListeAbsenceEleve>(AListe.Lignes(), ATri, visibles);
    table->Initialiser(AListe.DomaineAffichage(), debut.Place, fin.Place, ATri, AListe.AffichageParCumul(),
                       AListe.IdentFamillePourCumul());
    // Unfolding changes which rows are visible, so it comes before the selection is set and before
    // any rank is read.
    if (table->AffichageParCumul())
        table->DeployerToutesLesRubriquesPourImpression();
    // The selection is carried over by absence and not by rank, since the print may sort
    // differently: an absence at rank 2 on screen may stand at rank 7 here.
    table->SetSelectionSelonAbsenceEleves(AEcran.ListeAbsencesSelectionnees());
    return FairePossede<TTableImpressionAbsencesProgramme>(std::move(table));
}

} // namespace orv
