/*
 * Serves the placement operations from the open base: lessons are read straight from its lesson
 * table, the week's size and the lock domain from its time parameters, and changes go through the
 * ViaService wrappers. The user's settings are asked of Reglages() at the moment of each call and
 * not kept, so the deriving screen must supply that method, along with DomaineSeance(). Lesson
 * number 0 stands for no lesson, in questions as in answers.
 */
#include "screens/planning/grille/MondeTraitementGrilleBase.h"

#include "business/services/EnveloppesCours.h"
#include "domain/temps/ParametresTemps.h"
#include "editing/placement/DomainePlacement.h"
#include "timetable/base/BaseXiOV.h"

#include <utility>

namespace orv {

TMondeTraitementGrilleBase::TMondeTraitementGrilleBase(TBaseXiOV& AXiB, ISourceDomainePlacement& ASource)
    : FXiB(AXiB), FSource(ASource)
{
}

bool TMondeTraitementGrilleBase::LireCours(uint32_t ANumero, TypeCours& ACours) const
{
    return FXiB.XiCours()->TryGet(ANumero, ACours);
}

bool TMondeTraitementGrilleBase::CoursExiste(uint32_t ANumero) const
{
    TypeCours c;
    // Number 0 is answered without asking the table. The record read into c is dropped, as only
    // its presence matters.
    return ANumero != 0 && FXiB.XiCours()->TryGet(ANumero, c);
}

uint32_t TMondeTraitementGrilleBase::PlacesParSemaine() const
{
    return FXiB.ParametresTemps()->PlacesParSemaine();
}

TypeDomaine TMondeTraitementGrilleBase::DomaineVerrouillage() const
{
    return FXiB.ParametresTemps()->DomaineVerrouillage();
}

TypeParenteCours TMondeTraitementGrilleBase::Parente(uint32_t ANumeroCours) const
{
    TypeCours c;
    // A number the table does not hold is also reported as a simple course, so this answer does
    // not prove that the lesson exists; CoursExiste does.
    return FXiB.XiCours()->TryGet(ANumeroCours, c) ? c.ParenteCours : TypeParenteCours::CoursSimple;
}

TypeReponseDomainePlacement TMondeTraitementGrilleBase::DomainePlacement(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                                        uint32_t APlace, uint32_t ADuree,
                                                                        const TypeDomaine& AUneSemaine,
                                                                        const TypeDomaine& APeriodeActive, bool AImpose)
{
    TDomainePlacement domaine(FXiB, FSource);
    TypeReponseDomainePlacement r;
    // An imposed placement starts from a default-built search domain and leaves AUneSemaine aside.
    // The evaluation works on this record, and its DomaineDeRecherche is read back below.
    TypeInfosDeRecherche place{APlace, ADuree, AImpose ? TypeDomaine() : AUneSemaine};
    // The imposed form also does without APeriodeActive and the PlacementSurJourFerie setting:
    // ADomaine fills its last argument as well.
    const TypeCodeDomainePlacement code =
        AImpose ? domaine.GetDomainePlacementImposeCoursNumero(ANumeroCours, ADomaine, r.DepositionnementNecessaire,
                                                               place, ADomaine)
                : domaine.GetDomainePlacementCoursNumero(ANumeroCours, ADomaine, Reglages().PlacementSurJourFerie,
                                                         r.DepositionnementNecessaire, place, APeriodeActive);
    r.Code = uint32_t(code);
    r.Domaine = place.DomaineDeRecherche;
    return r;
}

TStatutOu<TypeCoursPlaces> TMondeTraitementGrilleBase::ModifierPlaceSurDomaine(uint32_t ANumeroCours, uint32_t APlace,
                                                                              bool ACreerResidus,
                                                                              const TypeDomaine& ADomaine, bool AImpose)
{
    const TypeReglagesTraitementGrille& r = Reglages();
    // Lessons left out of the placing make a residual course unless the planner declined them:
    // the service then deletes the part outside the placed weeks. The user's setting of
    // splitting fixed courses has no part in a placement at a chosen place (only the solver's
    // analysis of failures reads it), so the service has no parameter for it.
    TypeCoursPlaces places;
    // ACreerResidus is inverted on the way, because the service's last argument asks for deletion:
    // true here gives false there, and the part outside the placed weeks is kept.
    const TStatutOu<uint32_t> pose = ModifierPlaceSurDomaineAvecHorsPlacementViaService(
        FXiB, ANumeroCours, places.HorsPlacement, APlace, r.EtatPourCoursPoseManuellement, ADomaine, AImpose, AImpose,
        r.PlacementSurJourFerie, r.EtatsOuLeVerrouillageEstActif, DomaineSeance(), !ACreerResidus);
    // A refusal becomes 0 here, so the single test below catches both a refused call and a success
    // that names no lesson.
    places.Cours = pose.ValeurOu(0);
    // No course answered without a reason is a failure all the same: the reason then says none
    // was given.
    if (places.Cours == 0)
        return TStatutOu<TypeCoursPlaces>(pose.Statut());
    return places;
}

TStatutOu<uint32_t> TMondeTraitementGrilleBase::EtendreDomaine(uint32_t ANumeroCours, uint32_t APlace,
                                                              const TypeDomaine& APotentielAjoute,
                                                              const TypeDomaine& AAjoute, const TypeDomaine& AEnleve)
{
    TypeParamModifExistenceCours p;
    p.DPAAjouter = APotentielAjoute;
    p.DCAAjouter = AAjoute;
    p.DCAEnlever = AEnleve;
    p.EtatsOuLeVerrouillageEstActifEnMono = Reglages().EtatsOuLeVerrouillageEstActif;
    p.PlaceFutur = APlace;
    p.OnForcePlacementCours = true;
    p.DeplacementDomaineAEnleverVersDomaineAJouter = true;
    p.PeriodeAffichage = Reglages().DomaineAffichage;
    TTableauNumeros dest;
    // The service works on a list of lessons; a list of one is passed, and the first number of
    // dest is the answer.
    TStatut statut = ModifierDomainesTableauViaService(FXiB, {ANumeroCours}, p, dest);
    // The order of the tests matters: front() may not be called on an empty list.
    if (!statut || dest.empty() || dest.front() == 0)
        return TStatutOu<uint32_t>(std::move(statut));
    return dest.front();
}

TStatut TMondeTraitementGrilleBase::AppliquerModeleCours(uint32_t ANumeroCours, uint32_t AModele,
                                                         const TypeDomaine& ADomaine)
{
    return AppliquerModeleCoursViaService(FXiB, ANumeroCours, AModele, ADomaine, true, true);
}

TStatut TMondeTraitementGrilleBase::Permuter(uint32_t ACours1, uint32_t ACours2, const TypeDomaine& ADomaine,
                                             uint32_t& APremier, std::vector<uint32_t>& ACours)
{
    // The service writes into locals, so after a refusal APremier and ACours still hold what the
    // caller had put there.
    uint32_t c1 = 0, c2 = 0;
    TStatut s = PermuterViaService(FXiB, ACours1, ACours2, ADomaine, Reglages().EtatsOuLeVerrouillageEstActif, c1, c2);
    if (!s)
        return s;
    APremier = c1;
    // The former content of ACours is replaced, and its first entry is the same lesson as
    // APremier.
    ACours = {c1, c2};
    return s;
}

} // namespace orv
