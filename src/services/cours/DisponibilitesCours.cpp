// Wishes and availabilities of courses: intervals of places of the week over weeks, kept by the
// interval algebra of the service frame. The records of a family belong to its parent, so a
// change given on a child lands on its parent. A rectangle of days and daily places becomes one
// interval (one day, or whole days) or one interval per day.

#include "services/cours/ImplServiceCours.h"
#include "services/base/ResultatsBaseOV.h"
#include "services/cours/OperationCours.h"
#include "services/cours/OutilsCours.h"

#include "business/relations/Protections.h"
#include "business/services/ResultatsServices.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "services/base/DroitsParGenre.h"
#include "services/base/IntervallesPlaces.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"

namespace orv {

namespace {

using R = TypeResultatModificationDisponibilite;

// Adds one to the counter that matches the outcome of one course. It only ever increments, so the
// caller must zero the counters before the first course.
void Compter(R AResultat, uint32_t& ATotalement, uint32_t& APartiellement, uint32_t& AProteges)
{
    switch (AResultat) {
    case R::RMI_OK: ++ATotalement; break;
    case R::RMI_Partielle: ++APartiellement; break;
    case R::RMI_Protege: ++AProteges; break;
    // An error touches none of the three counters, so their sum can be lower than the number of
    // courses handled.
    case R::RMI_Erreur: break;
    }
}

} // namespace

// Adds or removes one rectangle for one course. AResultat is written by reference as the work
// advances, so it still tells the outcome when a refusal leaves by exception; the array form
// relies on this.
void TServiceCours::ChangerRectangleDisponibilite(uint32_t ANumeroCours, TypeGenreDisponibilite AGenre,
                                                  const TypeDomaine& ASemaines, const TypeRectanglePlaces& ARectangle,
                                                  bool AAjouter, TypeResultatModificationDisponibilite& AResultat)
{
    TBaseXiOV& base = *BaseXiOV();
    // Set before anything can throw: a missing right, a course without open weeks or a refused
    // interval then leaves the error value in place.
    AResultat = R::RMI_Erreur;
    ExecuterOperationCours(*this, TypeOperationUtilisateur::TO_CoursIndispoSaisie, ANumeroCours, nullptr, [&] {
        VerifierDroit(Droits(), &TypeDroitsFonctionnels::ModificationDeCours);
        // Protection is tested on the course given, before any move to its parent.
        if (CoursProtegePourUtilisateurConnecte(base, ANumeroCours)) {
            // Must come before the refusal, which leaves the lambda at once; set later, a
            // protected course would be reported as an error.
            AResultat = R::RMI_Protege;
            Refuser<TResultatBaseAnnulationTraitementAvecErreur>();
        }
        const TypeCours c = base.XiCours()->Get(ANumeroCours);
        // Refuses a course with no potential week left outside the locked ones. With potential
        // weeks 1 to 10, locking 1 to 10 refuses, while locking 1 to 9 leaves week 10 and passes.
        // ASemaines plays no part in this test.
        if ((Moins(c.DomainePotentiel, base.ParametresTemps()->DomaineVerrouillage()) & DomainePlein).EstVide())
            Refuser<TResultatBaseModificationHorsDomaine>();
        // Only a child is redirected; a parent or a simple course is its own target. The checks
        // above used the child's own weeks, not those of its parent.
        const uint32_t cible = c.ParenteCours == TypeParenteCours::CoursFils
            ? base.RequetesCours()->NumeroPere(ANumeroCours) : ANumeroCours;
        // A rectangle may need several passes, each with the same kind and weeks. An exception in
        // one of them skips the remaining intervals and the success value below.
        for (const TypeIntervallePlaces& i :
             IntervallesRectangle(ARectangle.PremierJour, ARectangle.DernierJour, ARectangle.PlaceJourDebut,
                                  ARectangle.PlaceJourFin, base.ParametresTemps()->PlacesParJour())) {
            if (AAjouter)
                AjouterIntervalleCours(cible, i, AGenre, ASemaines);
            else
                EnleverIntervalleCours(cible, i, AGenre, ASemaines);
        }
        // Reached only once every interval has gone through.
        AResultat = R::RMI_OK;
    });
}

// Runs the single-course form on each course of the array and counts the outcomes. If the run
// continues past failures, one changed course, one protected course and one without open weeks
// give counters of 1, 0 and 1.
IPtr<IResultat> TServiceCours::ChangerRectangleDisponibiliteTableau(
    const TTableauNumeros& ATableauCours, TypeGenreDisponibilite AGenre, const TypeDomaine& ASemaines,
    const TypeRectanglePlaces& ARectangle, bool AAjouter, uint32_t& ANbTotalementTraites,
    uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges, TypeOptionOperationTableau AOption)
{
    // The counters are outputs: whatever the caller left in them is dropped.
    ANbTotalementTraites = 0;
    ANbTraitesPartiellement = 0;
    ANbProteges = 0;
    TXiCours* cours = BaseXiOV()->XiCours();
    return ExecuterTableauCours(*this, TypeOperationUtilisateur::TO_CoursIndispoSaisie, cours, cours, ATableauCours,
                                nullptr, TypeGenreOperationTableau::Modification, AOption, [&](uint32_t n) {
                                    // Declared outside the try so that the handler can read it,
                                    // and new for each course so that no earlier outcome is
                                    // counted again.
                                    R resultat = R::RMI_Erreur;
                                    try {
                                        ChangerRectangleDisponibilite(n, AGenre, ASemaines, ARectangle, AAjouter, resultat);
                                    } catch (...) {
                                        // A protected course always ends in an exception, so this
                                        // is where it gets counted.
                                        Compter(resultat, ANbTotalementTraites, ANbTraitesPartiellement, ANbProteges);
                                        // Rethrown so that the array runner still sees the failure
                                        // of this course; the handler only counts.
                                        throw;
                                    }
                                    // Not reached after an exception, so a course is counted once.
                                    Compter(resultat, ANbTotalementTraites, ANbTraitesPartiellement, ANbProteges);
                                    // The number given is returned, even when the change landed on
                                    // the parent.
                                    return n;
                                });
}

void TServiceCours::AjouterUneDisponibilite(uint32_t ANumeroCours, TypeGenreDisponibilite AGenreDispo,
                                            const TypeDomaine& ADomaine, uint32_t APremierJour, uint32_t ADernierJour,
                                            uint32_t APlaceJourDebut, uint32_t APlaceJourFin,
                                            TypeResultatModificationDisponibilite& AResultat)
{
    // The four bounds share one type, so swapping two of them would still compile: days come
    // first, then daily places.
    ChangerRectangleDisponibilite(ANumeroCours, AGenreDispo, ADomaine,
                                  {APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin}, true, AResultat);
}

void TServiceCours::EnleverUneDisponibilite(uint32_t ANumeroCours, TypeGenreDisponibilite AGenreDispo,
                                            const TypeDomaine& ADomaine, uint32_t APremierJour, uint32_t ADernierJour,
                                            uint32_t APlaceJourDebut, uint32_t APlaceJourFin,
                                            TypeResultatModificationDisponibilite& AResultat)
{
    // Same path as adding, with the same checks; only the flag differs.
    ChangerRectangleDisponibilite(ANumeroCours, AGenreDispo, ADomaine,
                                  {APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin}, false, AResultat);
}

IPtr<IResultat> TServiceCours::AjouterUneDisponibiliteTableau(
    const TTableauNumeros& ATableauCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
    uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut, uint32_t APlaceJourFin,
    uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges,
    TypeOptionOperationTableau AOption)
{
    // The counters are passed straight through and are reset by the called method.
    return ChangerRectangleDisponibiliteTableau(ATableauCours, AGenreDispo, ADomaine,
                                                {APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin}, true,
                                                ANbTotalementTraites, ANbTraitesPartiellement, ANbProteges, AOption);
}

IPtr<IResultat> TServiceCours::EnleverUneDisponibiliteTableau(
    const TTableauNumeros& ATableauCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
    uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut, uint32_t APlaceJourFin,
    uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges,
    TypeOptionOperationTableau AOption)
{
    return ChangerRectangleDisponibiliteTableau(ATableauCours, AGenreDispo, ADomaine,
                                                {APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin}, false,
                                                ANbTotalementTraites, ANbTraitesPartiellement, ANbProteges, AOption);
}

// The three direct forms work on the very course given, with no check: the callers are the
// course's own routines. A refusal of the interval algebra reaches the caller.
void TServiceCours::AjouterDisponibilite(uint32_t ANumeroCours, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine,
                                         TypeGenreDisponibilite AGenre)
{
    // The bounds are places of the week, not a day with daily places, and a child given here is
    // not redirected to its parent.
    AjouterIntervalleCours(ANumeroCours, {ADebut, AFin}, AGenre, ADomaine);
}

void TServiceCours::EnleverDisponibilite(uint32_t ANumeroCours, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine,
                                         TypeGenreDisponibilite AGenre)
{
    // Unlike the other two direct forms, removal opens its own transaction scope around the
    // change.
    ExecuterDansTransaction(*this, true, [&] { EnleverIntervalleCours(ANumeroCours, {ADebut, AFin}, AGenre, ADomaine); });
}

void TServiceCours::SupprimerDisponibilitesDuGenre(uint32_t ANumeroCours, TypeGenreDisponibilite AGenre)
{
    // Takes neither interval nor weeks: the call is limited by the course and the kind alone.
    EffacerIntervallesCours(ANumeroCours, AGenre);
}

} // namespace orv
