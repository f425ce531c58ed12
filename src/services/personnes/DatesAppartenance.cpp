// The student service's changes of the dates of a period: entry and exit moved within the year,
// merged with a touching period of the same student in the same resource, refused when they
// would make two periods overlap; and the periods cleaned to a new year.

#include "services/personnes/ServiceEleveOV.h"

#include "data/base/ResultatsBase.h"
#include "services/base/OperationsService.h"
#include "services/personnes/PeriodesAppartenance.h"
#include "services/ressources/RefusService.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceEleve.h"

#include <algorithm>

namespace orv {

// Lets through a day of the year or an open bound, and refuses anything else. AModification only
// chooses which refusal is reported. Refuser doesn't return, which is why the second refusal needs
// no else.
void TServiceEleve::VerifierDansAnnee(TDateTime ADate, bool AModification) const
{
    // Zero is an open bound and not a day, so it is accepted before DansAnnee is asked.
    if (ADate == 0 || TPeriodesAppartenance(FBaseXiOV->ParametresTemps()).DansAnnee(ADate))
        return;
    if (AModification)
        Refuser<TResultatBaseModificationImpossible>();
    Refuser<TResultatBaseCreationImpossible>();
}

namespace {

// The other periods of the student in the period's resource.
std::vector<uint32_t> Autres(TXiRelationRessourceEleve& APeriodes, uint32_t APeriode,
                             const TypeRelationRessourceEleve& AArticle)
{
    // The period itself is left out: compared with its own stored dates, nearly every change would
    // look like an overlap.
    std::vector<uint32_t> autres;
    for (uint32_t n : APeriodes.NumerosArticlesDEleveEtRessourceNumero(AArticle.NumeroEleve, AArticle.NumeroRessource))
        if (n != APeriode)
            autres.push_back(n);
    return autres;
}

// Refuses a period that would share a day with one of the others (the merged ones aside).
void VerifierSansChevauchement(TXiRelationRessourceEleve& APeriodes, const std::vector<uint32_t>& AAutres,
                               const std::vector<uint32_t>& AFusionnees, const TypeRelationRessourceEleve& AArticle)
{
    for (uint32_t n : AAutres) {
        // The merged periods are still in the table at this point and lie inside the widened one.
        // Without this skip, every merge would be refused as an overlap.
        if (std::find(AFusionnees.begin(), AFusionnees.end(), n) != AFusionnees.end())
            continue;
        const TypeRelationRessourceEleve o = APeriodes.Get(n);
        if (TPeriodesAppartenance::Chevauchent(AArticle.DateEntree, AArticle.DateSortie, o.DateEntree, o.DateSortie))
            Refuser<TResultatBaseModificationImpossible>();
    }
}

} // namespace

// An entry date moves the period's start, an exit date its end; a period of the same resource that
// ends the day before the new start (or starts the day after the new end) merges into it.
void TServiceEleve::ChangerBorne(uint32_t APeriode, TDateTime ADate, bool AEntree)
{
    TXiRelationRessourceEleve* periodes = FBaseXiOV->XiRelationRessourceEleve();
    // A working copy: the table isn't touched until all checks have passed, so a refusal leaves it
    // as it was.
    TypeRelationRessourceEleve p = periodes->Get(APeriode);
    VerifierDansAnnee(ADate, true);
    const TDateTime opposee = AEntree ? p.DateSortie : p.DateEntree;
    // Compared only when both bounds are set. Equal dates pass and give a period of one day: on
    // {60, 90}, an entry at 90 is accepted and one at 95 refused.
    if (ADate != 0 && opposee != 0 && (AEntree ? ADate.Valeur() > opposee.Valeur() : ADate.Valeur() < opposee.Valeur()))
        Refuser<TResultatBaseModificationImpossible>();
    const std::vector<uint32_t> autres = Autres(*periodes, APeriode, p);
    std::vector<uint32_t> fusionnees;
    // Stays the requested date unless a neighbour touches it; then it becomes that neighbour's far
    // bound.
    TDateTime borne = ADate;
    for (uint32_t n : autres) {
        const TypeRelationRessourceEleve o = periodes->Get(n);
        // The neighbour's bound that faces the one being moved: its exit when an entry moves, its
        // entry when an exit moves.
        const TDateTime voisine = AEntree ? o.DateSortie : o.DateEntree;
        // An open bound has no day before or after it, so it can't touch anything. If it covers
        // another period, the overlap check below refuses it.
        if (ADate == 0 || voisine == 0)
            continue;
        // With {open, 30} and {60, 90}, moving the second entry to 31 matches the day after 30, so
        // the new entry is the first one's open bound and the result {open, 90}. Moving the first
        // exit to 59 matches the day before 60 and takes 90 as its exit, with the same result.
        const TDateTime jointe =
            AEntree ? TPeriodesAppartenance::Lendemain(voisine) : TPeriodesAppartenance::Veille(voisine);
        if (jointe == ADate) {
            borne = AEntree ? o.DateEntree : o.DateSortie;
            fusionnees.push_back(n);
        }
    }
    (AEntree ? p.DateEntree : p.DateSortie) = borne;
    // Runs on the final bounds, since a merge may have widened the period beyond the requested
    // date, and before the first removal.
    VerifierSansChevauchement(*periodes, autres, fusionnees, p);
    // The absorbed periods go first, so the table never holds the widened period beside one that
    // it covers. The period being changed keeps its article number.
    for (uint32_t n : fusionnees)
        RetirerPeriode(n, false);
    periodes->ModifierCS(APeriode, p);
    // Comes last, so that the links are worked out from the periods as they now stand.
    RecalculerLiens(APeriode);
}

void TServiceEleve::ModifierDateEntreeDansLaPromoEleve(uint32_t ANoRelationRessourceEleve, TDateTime ADate)
{
    // The transaction keeps the removal of merged periods, the new dates and the links together,
    // so that none is kept without the others.
    ExecuterDansTransaction(*this, true, [&] { ChangerBorne(ANoRelationRessourceEleve, ADate, true); });
}

IPtr<IResultat> TServiceEleve::ModifierDateEntreeDansTableauPromoEleve(const TTableauNumeros& ATableauRelRessourcesEleves,
                                                                       TDateTime ADate,
                                                                       TypeOptionOperationTableau AOption)
{
    // Checked before the loop, so a bad date refuses the whole call whatever AOption says, even
    // for an empty array.
    VerifierDansAnnee(ADate, true);
    // Each period goes through the single-period method, with its own overlap check and merge.
    // AOption governs refusals met from here on.
    return ExecuterOperationTableau(*this, FBaseXiOV->XiRelationRessourceEleve(), ATableauRelRessourcesEleves,
                                    TypeGenreOperationTableau::Modification, AOption,
                                    [&](uint32_t p) { ModifierDateEntreeDansLaPromoEleve(p, ADate); });
}

void TServiceEleve::ModifierDateSortieDansLaPromoEleve(uint32_t ANoRelationRessourceEleve, TDateTime ADate)
{
    // The same path as for an entry, with false selecting the exit.
    ExecuterDansTransaction(*this, true, [&] { ChangerBorne(ANoRelationRessourceEleve, ADate, false); });
}

IPtr<IResultat> TServiceEleve::ModifierDateSortieDansTableauPromoEleve(const TTableauNumeros& ATableauRelRessourcesEleves,
                                                                       TDateTime ADate,
                                                                       TypeOptionOperationTableau AOption)
{
    // As for entries, one bad date refuses the whole array at once.
    VerifierDansAnnee(ADate, true);
    return ExecuterOperationTableau(*this, FBaseXiOV->XiRelationRessourceEleve(), ATableauRelRessourcesEleves,
                                    TypeGenreOperationTableau::Modification, AOption,
                                    [&](uint32_t p) { ModifierDateSortieDansLaPromoEleve(p, ADate); });
}

void TServiceEleve::SupprimerPromotionsAffecteesHorsDate(TDateTime ADateDebut, TDateTime ADateFin)
{
    // One transaction covers the whole table, so periods are not left half adapted to the new year
    // if a step fails.
    ExecuterDansTransaction(*this, true, [&] {
        TXiRelationRessourceEleve* periodes = FBaseXiOV->XiRelationRessourceEleve();
        for (uint32_t n : periodes->NumerosArticles()) {
            // The list of numbers was read before the loop, which itself removes periods, so each
            // number is checked before it is read.
            if (!periodes->Existe(n))
                continue;
            TypeRelationRessourceEleve p = periodes->Get(n);
            // Strictly before: a period whose exit is the first day itself still shares that day
            // with the new year and is kept. An open exit never counts as past.
            if (p.DateSortie != 0 && p.DateSortie.Valeur() < ADateDebut.Valeur()) {
                RetirerPeriode(n, true);
                continue;
            }
            bool change = false;
            // An entry before the first day becomes open. Both bounds can change in one pass: for
            // a year from 20 to 100, {5, 200} becomes open at both ends.
            if (p.DateEntree != 0 && p.DateEntree.Valeur() < ADateDebut.Valeur()) {
                p.DateEntree = 0;
                change = true;
            }
            if (p.DateSortie != 0 && p.DateSortie.Valeur() > ADateFin.Valeur()) {
                p.DateSortie = 0;
                change = true;
            }
            // One write covers both bounds, and a period already within the year isn't written at
            // all.
            if (change)
                periodes->ModifierCS(n, p);
        }
    });
}

} // namespace orv
