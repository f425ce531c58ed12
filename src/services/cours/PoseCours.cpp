// Placing a course where the user drops it, and swapping the places of two placed courses. A
// drop asks the solver to evaluate the place first: weeks on which the course cannot go there
// refuse the drop, unless the user forces it on blue (then only blocking and public-holiday
// weeks refuse it) or on red (no evaluation; the solver takes the blocking courses off). The
// solver then places the course, splitting it when only some of its weeks move.

#include "services/cours/CompactageCours.h"
#include "services/cours/EvaluationPlacement.h"
#include "services/cours/ImplServiceCours.h"
#include "services/cours/OperationCours.h"
#include "services/cours/OutilsCours.h"
#include "services/cours/SuiviOperationsCours.h"
#include "services/cours/VerrouCompactage.h"

#include "business/effectifs/CoursSemaines.h"
#include "business/relations/Protections.h"
#include "business/services/ResultatsServices.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "services/base/DroitsParGenre.h"
#include "solver/placement/EnvironnementSolveur.h"
#include "solver/placement/PlacementCours.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

bool EtatPlace(TypeEtatCours AEtat)
{
    return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

} // namespace

void TServiceCours::DefinirEvaluationPlacement(IPtr<IEvaluationPlacement> AEvaluation)
{
    FEvaluation = std::move(AEvaluation);
}

IEvaluationPlacement& TServiceCours::EvaluationPlacement()
{
    if (!FEvaluation)
        FEvaluation = DonnerEvaluationPlacementParDefaut(*BaseXiOV());
    return *FEvaluation;
}

void TServiceCours::ModifierPlaceSurDomaine(uint32_t ANumeroCours, uint32_t& ANumeroCoursDest,
                                            uint32_t& ANumeroCoursHorsPlacement, uint32_t APlace, TypeEtatCours AEtat,
                                            const TypeDomaine& ADomaine, bool AForcerSurBleu, bool AForcerSurRouge,
                                            bool APlacementSurJourFerie, TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif,
                                            const TypeDomaine& ADomaineTraitement, bool ASupprimerCoursHorsFraction)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiCours* cours = base.XiCours();
    ANumeroCoursDest = ANumeroCours;
    ANumeroCoursHorsPlacement = 0;
    uint32_t dest = ANumeroCours;
    uint32_t hors = 0;
    ExecuterOperationCours(*this, TypeOperationUtilisateur::TO_CoursPlacement, ANumeroCours, nullptr, [&] {
        VerifierModifiable(cours, ANumeroCours);
        VerifierDroit(Droits(), &TypeDroitsFonctionnels::ModificationDeCours);
        if (CoursProtegePourUtilisateurConnecte(base, ANumeroCours))
            DeclencherDroitsInsuffisants();
        const bool forcerSurBleu = AForcerSurBleu || AForcerSurRouge;
        TypeEtatCours etat = AEtat;
        // A locked course stays locked when it moves.
        if (cours->Get(ANumeroCours).Etat == TypeEtatCours::Impose && EtatPlace(etat))
            etat = TypeEtatCours::Impose;
        if (EtatPlace(etat) && !AForcerSurRouge) {
            const TypeSemainesPlace s = EvaluationPlacement().EvaluerPlace(ANumeroCours, APlace, DomainePlein,
                                                                            AEtatsouLeVerrouillageEstActif,
                                                                            APlacementSurJourFerie);
            const TypeDomaine refusees = forcerSurBleu ? Union(s.Bloquantes, s.Feriees) : s.Impossibles;
            if (!(ADomaine & refusees).EstVide())
                Refuser<TResultatBaseAnnulationTraitementAvecErreur>();
        }
        PlacementInteractif() = 1;
        TypeResultatPose r;
        (void)PoserCours(base, ANumeroCours, etat, APlace, ADomaine, {TypeOptionPose::cExtraireCours},
                         FlagsEtatsVerrouillage(AEtatsouLeVerrouillageEstActif), ADomaineTraitement, AForcerSurRouge,
                         r);
        dest = r.NumCoursPose;
        hors = r.NumCoursHorsFraction;
        if (ASupprimerCoursHorsFraction && hors != 0 && cours->Existe(hors)) {
            (void)SupprimerTableau({hors}, ADomaineTraitement, true, AEtatsouLeVerrouillageEstActif,
                                   TypeOptionOperationTableau::OOT_AnnulerSiErreur);
            hors = 0;
            dest = cours->Existe(ANumeroCours) ? ANumeroCours : 0;
        }
        if (dest != 0 && cours->Existe(dest))
            TCours::MarquerRessourcesDuCours(base, dest, TypeDemandeMarquage{}, false);
        if (Suivi())
            Suivi()->SignalerOperationCours(TypeOperationUtilisateur::TO_CoursPlacement, true, dest);
    });
    ANumeroCoursDest = dest;
    ANumeroCoursHorsPlacement = hors;
}

void TServiceCours::Permuter(uint32_t ANumeroCours, uint32_t ANumeroCours2, const TypeDomaine& ADomaine,
                             TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif, uint32_t& ANumeroCoursPermuter1,
                             uint32_t& ANumeroCoursPermuter2)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiCours* cours = base.XiCours();
    const uint32_t nonPlace = base.ParametresTemps()->NONPLACE();
    // A swap is recorded as a change of access rights, as the sheets and the history name it;
    // TO_CoursPermutation has no label of its own and would show as an unknown operation.
    const IPtr<INotifieurDebutFinOperationCours> operation =
        NommerOperationCours(*this, TypeOperationUtilisateur::TO_CoursDroitsAcces);
    // A swap moves two courses: it needs the right to modify courses, and neither may be
    // protected against the connected user (a drop refuses such a course too).
    VerifierDroit(Droits(), &TypeDroitsFonctionnels::ModificationDeCours);
    if (CoursProtegePourUtilisateurConnecte(base, ANumeroCours) || CoursProtegePourUtilisateurConnecte(base, ANumeroCours2))
        DeclencherDroitsInsuffisants();
    const TypeCours a = cours->Get(ANumeroCours);
    const TypeCours b = cours->Get(ANumeroCours2);
    const TypeDomaine semaines = Moins(ADomaine, base.ParametresTemps()->DomaineVerrouillage()) & a.DomaineCours & b.DomaineCours;
    for (const TypeCours* k : {&a, &b})
        if (k->Place == nonPlace || !EtatPlace(k->Etat) || (k->DomaineCours & semaines).EstVide())
            Refuser<TResultatBaseContexteIncorrect>();
    const uint8_t drapeaux = FlagsEtatsVerrouillage(AEtatsouLeVerrouillageEstActif);
    ExecuterDansTransaction(*this, true, [&] {
        uint32_t a2 = 0;
        uint32_t b2 = 0;
        {
            // No family is merged back before both courses have their new places.
            TVerrouCompactage verrou;
            TypeResultatPose r;
            a2 = PoserCours(base, ANumeroCours, TypeEtatCours::APoser, nonPlace, semaines, {}, drapeaux, semaines,
                            false, r);
            b2 = PoserCours(base, ANumeroCours2, TypeEtatCours::APoser, nonPlace, semaines, {}, drapeaux, semaines,
                            false, r);
            a2 = PoserCours(base, a2, a.Etat, b.Place, semaines, {}, drapeaux, semaines, false, r);
            b2 = PoserCours(base, b2, b.Etat, a.Place, semaines, {}, drapeaux, semaines, false, r);
        }
        ANumeroCoursPermuter1 = CompacterCours(*this, a2);
        ANumeroCoursPermuter2 = CompacterCours(*this, b2);
        if (Suivi()) {
            Suivi()->SignalerOperationCours(TypeOperationUtilisateur::TO_CoursDroitsAcces, true, ANumeroCours);
            Suivi()->SignalerOperationCours(TypeOperationUtilisateur::TO_CoursDroitsAcces, true, ANumeroCours2);
        }
    });
}

} // namespace orv
