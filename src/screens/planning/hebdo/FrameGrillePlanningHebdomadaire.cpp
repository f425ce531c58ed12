/*
 * Makes the model and view of a weekly grid and swaps two marked course occurrences of the same
 * week. The constructor has the grid created, and the overridden factories decide which weekly
 * model, block actions and view go into it. The swap works on the blocks marked across the whole
 * set: it checks the pair, runs the placement operation on that single week, then rebuilds the
 * grids and restores a selection from the courses the operation returned.
 */
#include "screens/planning/hebdo/FrameGrillePlanningHebdomadaire.h"

#include "screens/planning/hebdo/InfoGrilleCoursEmploiHebdo.h"
#include "screens/planning/hebdo/SXGrilleCoursEmploiHebdo.h"

#include "screens/planning/cadres/FrameEnsembleGrille.h"
#include "screens/planning/grille/SupTraitementGrille.h"

#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/RangeurBlocsParCliques.h"
#include "controls/grillevue/MultiGrille.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/Dialogues.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/TxtOuDefaut.h"

namespace orv {

QString TitrePermutationImpossible()
{
    return TxtOuDefaut(u"SupFrameGrillePlanningHebdomadaire_RS_PERMUTIMPOSSIBLE", QStringLiteral("Permutation impossible"));
}

QString MessagePermutationSeancesMemeSemaine()
{
    return TxtOuDefaut(u"SupFrameGrillePlanningHebdomadaire_RS_PERMUTIMPOSSIBLE_SEANCEMEMESEMAINE",
                       QStringLiteral("Seules des séances ayant lieu la même semaine peuvent permuter."));
}

TFrameGrillePlanningHebdomadaire::TFrameGrillePlanningHebdomadaire(TFrameEnsembleGrille* AOwner,
                                                                   TypeGenreElementGrille AGenreElementGrille)
    : TFrameGrilleCustomPlanningHebdomadaire(AOwner, AGenreElementGrille)
{
    AjouterBoutonCoursNonPlaces();
    ActiverBoutonAide(QStringLiteral("MFichePlanningParSemaine"));
    // The factories below are overrides of this class, and virtual calls reach them only once the
    // base constructors have finished, so the grid is created here and not in a base.
    CreerGrille();
    FTitreFrame = Txt_(u"EcrAffPlanningPlanningHebdo");
}

TFrameGrillePlanningHebdomadaire::~TFrameGrillePlanningHebdomadaire() = default;

Possede<TInfoGrille> TFrameGrillePlanningHebdomadaire::CreerInfoGrille(TInfoCommuneGrilleCours* AInfoCommune)
{
    auto* hebdo = dynamic_cast<TInfoCommuneGrilleCoursHebdo*>(AInfoCommune);
    // The cast also gives null for a null argument, so both a missing and a non-weekly common
    // information end in this exception before any model is made.
    if (hebdo == nullptr)
        throw Exception(QStringLiteral("Le planning hebdomadaire demande des informations de grille hebdomadaires."));
    return FairePossede<TInfoGrilleCoursEmploiHebdoNormal>(hebdo);
}

void TFrameGrillePlanningHebdomadaire::CreerActionneur(TInfoGrille& AModele)
{
    FrameParente()->Contexte().InstallerActionneurParBloc(AModele);
}

// The model and options are moved into the view, so the caller's holders are given up. Each view
// gets its own block arranger. The release hands the view over to the frame passed as its first
// argument, and the returned pointer does not own it.
TSXGrilleCours* TFrameGrillePlanningHebdomadaire::CreerVueGrille(Possede<TInfoGrille> AModele,
                                                                 TSXMultiGrille* AMultiGrille, bool ATranchesVerticales,
                                                                 Possede<TOptionsGrille> AOptions)
{
    // Owned by the frame.
    return FairePossede<TSXGrilleCoursEmploiHebdo>(this, ATranchesVerticales, FairePossede<TRangeurBlocsParCliques>(),
                                                   std::move(AOptions), AMultiGrille, std::move(AModele))
        .release();
}

QString TFrameGrillePlanningHebdomadaire::GetMessageAucuneRessource() const
{
    switch (GenreElementGrille()) {
    case TypeGenreElementGrille::geg_Professeur: return Txt_(u"EcrAffPlanningHebdomadaireAucuneSelectionProf");
    case TypeGenreElementGrille::geg_Classe: return Txt_(u"EcrAffPlanningHebdomadaireAucuneSelectionClasse");
    case TypeGenreElementGrille::geg_Salle: return Txt_(u"EcrAffPlanningHebdomadaireAucuneSelectionSalle");
    default: return QStringLiteral(" ");
    }
}

void TFrameGrillePlanningHebdomadaire::PermuterDeuxSeancesClick()
{
    TFrameEnsembleGrille& ensemble = *FrameParente();
    // The three marks are counted together, so the pair may be one selected block and one marked
    // as swappable, or any other mix. A third marked block is enough for a refusal.
    const TypeInfosBlocs blocs = ensemble.InfoCommune()->GetBlocsMarques(
        {TypeMarqueBloc::cBlocSelectionne, TypeMarqueBloc::cBlocPermutable, TypeMarqueBloc::cBlocPermutableAvecPb});
    // The size is tested first because the later terms index both blocks. Courses 12 and 15 both
    // in week 6 pass; 12 in week 6 with 15 in week 7 fails, and so does course 12 taken twice.
    const bool deuxSeances = blocs.size() == 2 && blocs[0]->InfoCours != nullptr && blocs[1]->InfoCours != nullptr
                             && blocs[0]->InfoCours->NumeroRef != blocs[1]->InfoCours->NumeroRef
                             && blocs[0]->Tranche == blocs[1]->Tranche;
    if (!deuxSeances) {
        (void)DonnerDialoguesApplication().OzmMessage(MessagePermutationSeancesMemeSemaine(), TitrePermutationImpossible(),
                                                      TOzMMsgDlgType::MDTInformation, MDBOK);
        return;
    }
    // Without a world, or with a model that cannot turn a slice into weeks, the click ends
    // silently and nothing has changed.
    IMondeTraitementGrille* monde = ensemble.Contexte().Monde();
    const auto* domaine = Grille() != nullptr ? dynamic_cast<const IContexteGrilleDomaineStd*>(&Grille()->InfoGrille()) : nullptr;
    if (monde == nullptr || domaine == nullptr)
        return;
    // Both blocks have the same slice, so either gives the week. It is copied as a plain number
    // because it is needed again after the rebuild, where the old block pointers are no longer
    // relied on. The swap receives the weeks of this slice alone, so a course running over weeks 1
    // to 3 is swapped in week 2 only when its week 2 block is marked.
    const int32_t semaine = blocs[0]->Tranche;
    std::vector<uint32_t> resultat;
    uint32_t premier = 0;
    // The routine shows its own refusals and failures; a declined confirmation shows nothing.
    // In every such case the grids stay as they were.
    if (!PermuterDeuxCours(*monde, blocs[0]->InfoCours->NumeroRef, blocs[1]->InfoCours->NumeroRef,
                           domaine->GetDomaineTranche(semaine), resultat, premier, false))
        return;
    TSXMultiGrille& multi = *ensemble.MultiGrille();
    // Reached only after a successful swap. The rebuild comes before the selection is restored,
    // since the marks must go on blocks of the new grids.
    multi.Actualiser(TypeMajGrille::cMajComplete, nullptr, nullptr);
    multi.ViderExterne(false);
    // Each returned course is paired with the one swapped week: courses 12 and 15 in week 6 give
    // 12 to {6} and 15 to {6}, so their blocks in other weeks are not asked for. The numbers come
    // from the operation's result and not from the blocks first marked.
    TTranchesParCours selection;
    for (uint32_t c : resultat)
        selection.Tranches[c] = {semaine};
    multi.RestaurerSauvegardeBlocsMarques(&selection, TypeMarqueBloc::cBlocSelectionne);
}

} // namespace orv
