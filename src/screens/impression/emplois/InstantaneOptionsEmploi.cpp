/*
 * Adapts the options of a timetable print to one run's layout and target, and puts the recorded
 * ones back afterwards. Prendre comes first, AdapterOptionsLancement then writes into the same
 * live options, and Restaurer ends the sequence; a snapshot taken after the adaptation would keep
 * the run's values. The layout itself, GrilleAImprimer, is read by the adaptation and the
 * restoring but neither changed nor recorded.
 */
#include "screens/impression/emplois/InstantaneOptionsEmploi.h"

#include "printing/aides/RenduCoursOV.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/options/OptionsImprimable.h"
#include "printing/options/OptionsRapport.h"

namespace orv {

namespace {

using TGrille = TOptionsImprimableEmploi::TypeGrilleImprimer;

// Each flag counts in its own layout alone: with AQueDatesUtiles true and AQueSemainesUtiles
// false, the month grid gives true and the row per week gives false. Other layouts give false.
bool SeulementTranchesUtiles(const TOptionsImprimableEmploi& AOptions, bool AQueDatesUtiles, bool AQueSemainesUtiles)
{
    return (AQueDatesUtiles && AOptions.GrilleAImprimer == TGrille::impUneGrilleParMois) ||
           (AQueSemainesUtiles && AOptions.GrilleAImprimer == TGrille::impUneLigneParSemaine);
}

} // namespace

TInstantaneOptionsEmploi TInstantaneOptionsEmploi::Prendre(const TOptionsImprimableEmploi& AOptions,
                                                           const TEtatLancementEmploi& AEtat)
{
    TInstantaneOptionsEmploi i;
    i.NbGrillesMaxParPage = AOptions.NbGrillesMaxParPage;
    i.NbTranchesParGrille = AOptions.NbTranchesParGrille;
    i.GenererEmploisModifies = AOptions.GenererEmploisModifies;
    i.AutoriserSautPageAnticipe = AOptions.AutoriserSautPageAnticipe;
    i.AutoriserRepetitionGrilles = AOptions.AutoriserRepetitionGrilles;
    i.OptimiserNbGrillesParPage = AOptions.OptimiserNbGrillesParPage;
    i.OptimiserNbTranchesParPage = AOptions.OptimiserNbTranchesParPage;
    i.QueDatesUtiles = AEtat.QueDatesUtiles;
    i.QueSemainesUtiles = AEtat.QueSemainesUtiles;
    i.IgnorerGrillesVides = AOptions.IgnorerGrillesVides;
    i.DateSeanceActif = AOptions.RenduCoursOV().DateSeance.Actif;
    i.GestionRenvois = AOptions.GestionRenvois;
    i.EstRenvoisParBloc = AOptions.EstRenvoisParBloc;
    i.StyleDiplome = AOptions.RenduCoursOV().Diplome.Style;
    return i;
}

// The snapshot is not consumed, so it can be applied again.
void TInstantaneOptionsEmploi::Restaurer(TOptionsImprimableEmploi& AOptions, TEtatLancementEmploi& AEtat) const
{
    AOptions.NbGrillesMaxParPage = NbGrillesMaxParPage;
    AOptions.NbTranchesParGrille = NbTranchesParGrille;
    AOptions.GenererEmploisModifies = GenererEmploisModifies;
    AOptions.AutoriserSautPageAnticipe = AutoriserSautPageAnticipe;
    AOptions.AutoriserRepetitionGrilles = AutoriserRepetitionGrilles;
    AOptions.OptimiserNbGrillesParPage = OptimiserNbGrillesParPage;
    AOptions.OptimiserNbTranchesParPage = OptimiserNbTranchesParPage;
    AEtat.QueDatesUtiles = QueDatesUtiles;
    AEtat.QueSemainesUtiles = QueSemainesUtiles;
    AOptions.IgnorerGrillesVides = IgnorerGrillesVides;
    AOptions.RenduCoursOV().DateSeance.Actif = DateSeanceActif;
    AOptions.GestionRenvois = GestionRenvois;
    AOptions.EstRenvoisParBloc = EstRenvoisParBloc;
    AOptions.RenduCoursOV().Diplome.Style = StyleDiplome;
    // Computed again instead of recorded: the layout AOptions has at this moment decides which of
    // the two restored flags applies.
    AOptions.RenduGrille.SeulementTranchesUtiles = SeulementTranchesUtiles(AOptions, QueDatesUtiles, QueSemainesUtiles);
}

void AdapterOptionsLancement(TOptionsRapport& ARapport, TOptionsImprimableEmploi& AOptions,
                             const TEtatLancementEmploi& AEtat)
{
    TRenduCoursOV& rendu = AOptions.RenduCoursOV();
    const bool parLigne = AOptions.GrilleAImprimer == TGrille::impUneLigneParSemaine;
    const bool parMois = AOptions.GrilleAImprimer == TGrille::impUneGrilleParMois;
    if (AEtat.Salles)
        rendu.Diplome.Style = fsItalic;
    // Must be read before the branches below change both options: 2 grids with repetition give 2
    // here, and only then does the grid count drop to 1.
    ARapport.NbRepetitionsPourMassicotage =
        AOptions.AutoriserRepetitionGrilles && !parLigne ? AOptions.NbGrillesMaxParPage : 1;
    // The run can switch this off but never on; the same holds for the session date below.
    AOptions.GenererEmploisModifies = AOptions.GenererEmploisModifies && AEtat.PublicationHTML;
    rendu.InsertSessions = AEtat.AvecNumeroOrdreSessionCours;
    rendu.DateSeance.Actif = rendu.DateSeance.Actif && AOptions.GrilleAImprimer == TGrille::impUneGrillePourPeriode;
    // Cleared for every run, since only the row layout without slice optimisation sets it; a
    // minimum from an earlier run would otherwise stay.
    AOptions.NbMinTranchesFantomes = 0;
    if (parLigne) {
        AOptions.NbGrillesMaxParPage = 1;
        AOptions.AutoriserRepetitionGrilles = false;
        AOptions.AutoriserSautPageAnticipe = true;
        AOptions.OptimiserNbGrillesParPage = false;
        AOptions.IgnorerGrillesVides = false;
        if (!AOptions.OptimiserNbTranchesParPage)
            AOptions.NbMinTranchesFantomes = AOptions.NbTranchesParGrille;
        AOptions.RenduGrille.IgnorerLegendesHorairesSiGrilleVide = true;
        AOptions.RenduGrille.SeulementTranchesUtiles = AEtat.QueSemainesUtiles;
    } else {
        // Taken before the grid count may be cut to 1, which would make this test false. A single
        // grid has nothing to repeat, so 1 with repetition allowed turns the option off.
        const bool repetition = AOptions.AutoriserRepetitionGrilles && AOptions.NbGrillesMaxParPage > 1;
        // The sheet repeats its one grid for cutting: one grid is laid out a page.
        if (ARapport.NbRepetitionsPourMassicotage >= 2)
            AOptions.NbGrillesMaxParPage = 1;
        if (parMois)
            AOptions.IgnorerGrillesVides = false;
        AOptions.AutoriserRepetitionGrilles = repetition;
        if (repetition) {
            AOptions.AutoriserSautPageAnticipe = false;
            AOptions.OptimiserNbGrillesParPage = false;
        }
        AOptions.OptimiserNbTranchesParPage = false;
        AOptions.RenduGrille.IgnorerLegendesHorairesSiGrilleVide = false;
        AOptions.RenduGrille.SeulementTranchesUtiles =
            parMois ? AEtat.QueDatesUtiles : AOptions.RenduGrille.SeulementHorairesUtiles;
    }
    // Clears the one grouping bit and leaves the filter's other bits as they were.
    if (!AEtat.ClassesParSelection)
        AOptions.FiltreCours = TypeOptionsFiltreCours(AOptions.FiltreCours & ~BitEnsembleImp(impRegrouperRessourcesMemeClasse));
    // Comes after the layout branches on purpose: a repeated grid has just forbidden the early
    // page break, and one document per resource allows it again.
    if (AEtat.UnDocumentParRessource) {
        AOptions.AutoriserSautPageAnticipe = true;
        if (AOptions.GestionRenvois == TypeGestionRenvoisImp::impRenvoisCumulesALaFin)
            AOptions.GestionRenvois = TypeGestionRenvoisImp::impRenvoisApresPage;
    }
}

} // namespace orv
