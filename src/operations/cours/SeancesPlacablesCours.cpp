/*
 * Turns the solver's count of placeable lessons into a display cell and keeps that cell in a
 * cache. CalculerSeancesPlacables looks in the cache first, and only on a miss runs the evaluator
 * and passes its outcome to CelluleSeancesPlacables, which works from its arguments alone. The
 * evaluator can be replaced by the caller; by default it wraps EvaluerPlacabilite.
 */
#include "operations/cours/SeancesPlacablesCours.h"

#include "solver/cours/EvaluerCours.h"

namespace orv {

TypeResultNbSeancesPlacables CelluleSeancesPlacables(const TypeEvaluationSeancesPlacables& AEvaluation,
                                                     const TypeCouleursSeancesPlacables& ACouleurs)
{
    TypeResultNbSeancesPlacables r;
    // The counts mean nothing for this verdict, so the cell is finished here, before any of them
    // is read.
    if (AEvaluation.Verdict == TypeVerdictSeancesPlacables::NonEvaluable) {
        r.OrdreAffichage = 5;
        r.NbSeancesPlacables = 0;
        r.Libelle = QStringLiteral("-");
        r.AvecCouleur = false;
        r.Couleur = 0xFFFFFF;
        r.Hint = QStringLiteral("Les caractéristiques du cours rendent son évaluation inutile.");
        return r;
    }
    const int32_t total = AEvaluation.Total;
    const int32_t nb = AEvaluation.NbSeances;
    const bool memePlace = AEvaluation.MemePlace == total;
    const QString compte = QString::number(total) + QLatin1Char('/') + QString::number(nb);
    const QString fractionnement = QStringLiteral("Le placement des séances nécessite le fractionnement du cours.");
    // A negative total is brought to 0 first, as the conversion to unsigned would turn it into a
    // huge number.
    r.NbSeancesPlacables = uint32_t(std::max(total, 0));
    r.AvecCouleur = true;
    r.Libelle = compte;
    // Tested before memePlace, because 0 placeable with 0 at the same place would also count as
    // equal.
    if (total <= 0) {
        r.OrdreAffichage = 1;
        r.Couleur = ACouleurs.Aucune;
    } else if (memePlace) {
        // At one place, 4/4 ranks 4 and 3/5 ranks 2; lessons that need splitting rank 3 even when
        // all of them fit, as in "4/4*".
        r.OrdreAffichage = total == nb ? 4 : 2;
        r.Couleur = total == nb ? ACouleurs.Toutes : ACouleurs.Partielle;
    } else {
        r.OrdreAffichage = 3;
        r.Libelle = compte + QLatin1Char('*');
        r.Couleur = ACouleurs.Partielle;
        r.Hint = fractionnement;
    }
    // Appended, since the splitting hint may already be there; the text's leading space separates
    // the two sentences.
    if (AEvaluation.Verdict == TypeVerdictSeancesPlacables::Partiel)
        r.Hint += QStringLiteral(" Il se peut qu'ORVANEL puisse placer un plus grand nombre de séances");
    return r;
}

TEvaluateurSeancesPlacables EvaluateurSeancesPlacablesSolveur(TBaseXiOV& ABase,
                                                              const IParametresOperationsCours& AParametres)
{
    // Both references are kept by the returned function, so the parameters must outlive it as well
    // as the base. The options are read at each call, not when the evaluator is made.
    return [&ABase, &AParametres](uint32_t ACours, const TypeDomaine& ADomaine) {
        TypeEvaluationSeancesPlacables e;
        const uint8_t options = AParametres.EtatsVerrouillage(true).Contient(TypeEtatCours::Impose)
                                    ? uint8_t(OptionEvaluationImposesComptes)
                                    : uint8_t(0);
        // The three counts are filled through the last arguments; the return value gives only the
        // verdict.
        const int32_t verdict =
            EvaluerPlacabilite(ABase, ACours, ADomaine, AParametres.PlacementSurJourFerie(), options,
                               e.MemePlace, e.Total, e.NbSeances);
        e.Verdict = verdict == 0   ? TypeVerdictSeancesPlacables::NonEvaluable
                    : verdict == 1 ? TypeVerdictSeancesPlacables::Partiel
                                   : TypeVerdictSeancesPlacables::Complet;
        return e;
    };
}

void CalculerSeancesPlacables(TContexteOperationsCours& AContexte, uint32_t ACours, const TypeDomaine& ADomaine,
                              TypeResultNbSeancesPlacables& AResultat, const TEvaluateurSeancesPlacables& AEvaluateur)
{
    // The cells are kept for the sheet's base; without a sheet nothing is kept.
    ICacheSeancesPlacables* cache = AContexte.Fiche ? AContexte.CacheSeancesPlacables : nullptr;
    TypeResultNbSeancesPlacables lu;
    // The cell is looked up by base and course, without the domain. "-" is a label too, so a
    // course that can't be evaluated is also answered from the cache.
    if (cache && cache->Lire(AContexte.Base(), ACours, lu) && !lu.Libelle.isEmpty()) {
        AResultat = lu;
        return;
    }
    const TEvaluateurSeancesPlacables evaluer =
        AEvaluateur ? AEvaluateur : EvaluateurSeancesPlacablesSolveur(AContexte.Base(), AContexte.Parametres);
    AResultat = CelluleSeancesPlacables(evaluer(ACours, ADomaine));
    if (cache)
        cache->Ecrire(AContexte.Base(), ACours, AResultat);
}

} // namespace orv
