/*
 * Computes presence days and occupied places from the relations that tie resources to courses. The
 * three presence queries build the same accumulator through JoursDePresence and differ in the
 * figure they read from it. The occupied-places query walks the same relation index itself, cuts
 * each course to the requested span of the day and sums over the resources. Both paths keep a
 * course only if CoursPlaceCompte accepts it, and test the weeks of the relation, not those of the
 * course.
 */
#include "timetable/requetes/RequetesRessourcesCours.h"

#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/requetes/RequetesClasses.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/internal/JoursDePresence.h"
#include "timetable/requetes/internal/LectureArticles.h"
#include "timetable/requetes/internal/Semaines.h"

#include <algorithm>

namespace orv {

using detail::LireArticle;

namespace {

// The course when it counts: it exists, is no parent and is placed.
const TypeCours* CoursPlaceCompte(TXiCours* ATable, uint32_t ANumero)
{
    const TypeCours* cours = LireArticle(ATable, ANumero);
    // A parent is refused whatever its state, so one marked Pose still gives null; a missing
    // course ends here too, which lets callers test a single pointer.
    if (!cours || cours->ParenteCours == TypeParenteCours::CoursPere ||
        (cours->Etat != TypeEtatCours::Impose && cours->Etat != TypeEtatCours::Pose))
        return nullptr;
    return cours;
}

} // namespace

TRequetesRessourcesCours::TRequetesRessourcesCours(TXiRessource* AXiRessource, TXiCours* AXiCours,
                                                   TXiRelationCours* AXiRelationCours, TRequetesCours* ARequetesCours,
                                                   TRequetesRessources* ARequetesRessources,
                                                   TRequetesClasses* ARequetesClasses,
                                                   TParametresTemps* AParametresTemps)
    : FXiRessource(AXiRessource),
      FXiRelationCours(AXiRelationCours),
      FXiCours(AXiCours),
      FRequetesCours(ARequetesCours),
      FRequetesRessources(ARequetesRessources),
      FRequetesClasses(ARequetesClasses),
      FParametresTemps(AParametresTemps)
{
}

namespace {

// The days of presence of a resource, or of a part and its class, within the weeks.
detail::TJoursDePresence JoursDePresence(TXiRessource* AXiRessource, TXiRelationCours* AXiRelationCours,
                                         TXiCours* AXiCours, const TRequetesClasses& ARequetesClasses,
                                         const TParametresTemps& AParametresTemps, uint32_t ANumero,
                                         const TypeDomaine& ADomaine)
{
    std::vector<uint32_t> ressources{ANumero};
    const TypeRessource* r = LireArticle(AXiRessource, ANumero);
    // The widening goes one way: a part also takes its class's courses, while a class does not
    // take those of its parts.
    if (r && (r->Genre == TypeGenreRessource::TD || r->Genre == TypeGenreRessource::Option)) {
        // A course of the whole class is a course of its parts.
        const uint32_t classe = ARequetesClasses.NumeroMere(ANumero);
        // A mother of 0 means there is no class to add, and the comparison with ANumero keeps one
        // resource from being scanned twice.
        if (classe != 0 && classe != ANumero)
            ressources.push_back(classe);
        std::sort(ressources.begin(), ressources.end());
    }
    detail::TJoursDePresence jours(AParametresTemps);
    for (uint32_t ressource : ressources)
        for (uint32_t n : AXiRelationCours->NumerosArticlesDeRessourceNumero(ressource)) {
            const TypeRelationCours* relation = LireArticle(AXiRelationCours, n);
            if (!relation)
                continue;
            // The weeks added are those common to the request and the relation: weeks 1-52 asked
            // with a relation on weeks 3-4 give weeks 3-4, even if the course itself runs over
            // weeks 1-10.
            if (const TypeCours* cours = CoursPlaceCompte(AXiCours, relation->NumeroCours))
                jours.Ajouter(cours->Place, ADomaine & relation->DomaineRelation);
        }
    return jours;
}

} // namespace

uint32_t TRequetesRessourcesCours::NombreJoursDePresenceRessourceDansDomaine(uint32_t ANumero,
                                                                             TypeDomaine ADomaine) const
{
    return JoursDePresence(FXiRessource, FXiRelationCours, FXiCours, *FRequetesClasses, *FParametresTemps, ANumero,
                           ADomaine)
        .Nombre();
}

std::array<TypeDomaine, 7> TRequetesRessourcesCours::JoursDePresenceRessourceParJour(uint32_t ANumero,
                                                                                   TypeDomaine ADomaine) const
{
    return JoursDePresence(FXiRessource, FXiRelationCours, FXiCours, *FRequetesClasses, *FParametresTemps, ANumero,
                           ADomaine)
        .ParJour();
}

TypeDomaine TRequetesRessourcesCours::SemainesDePresenceRessourceDansDomaine(uint32_t ANumero,
                                                                             TypeDomaine ADomaine) const
{
    return JoursDePresence(FXiRessource, FXiRelationCours, FXiCours, *FRequetesClasses, *FParametresTemps, ANumero,
                           ADomaine)
        .Semaines();
}

uint32_t TRequetesRessourcesCours::DureeCoursPlacesDeRessourceDansDomaineEtHoraires(const EnsembleCardinal& ANumeros,
                                                                                    TypeDomaine ADomaine,
                                                                                    uint32_t AHDebut,
                                                                                    uint32_t AHFin) const
{
    // Called first because FPlacesParJour is the divisor of the modulo further down.
    FParametresTemps->VerifierGrille();
    const uint32_t placesParJour = FParametresTemps->FPlacesParJour;
    const TypeListeGenreRessource salles{TypeGenreRessource::Salle};
    uint32_t total = 0;
    for (uint32_t ressource : ANumeros) {
        const TypeRessource* r = LireArticle(FXiRessource, ressource);
        const bool estUneSalle = r && r->Genre == TypeGenreRessource::Salle;
        for (uint32_t n : FXiRelationCours->NumerosArticlesDeRessourceNumero(ressource)) {
            const TypeRelationCours* relation = LireArticle(FXiRelationCours, n);
            // The weeks only decide whether the relation counts; the total is not multiplied by
            // the number of weeks in common.
            if (!relation || !detail::SeRencontrent(relation->DomaineRelation, ADomaine))
                continue;
            const TypeCours* cours = CoursPlaceCompte(FXiCours, relation->NumeroCours);
            if (!cours)
                continue;
            uint32_t poids = 1;
            if (estUneSalle) {
                // The list keeps duplicates, so a room present twice in a course of 2 places
                // weighs 2 and adds 4 for each of its relations.
                const std::vector<uint32_t> sallesDuCours =
                    FRequetesCours->ListeRessourcesAvecDoublonDeCoursNumero(relation->NumeroCours, ADomaine, salles);
                poids = uint32_t(std::count(sallesDuCours.begin(), sallesDuCours.end(), ressource));
            }
            // Place runs over the whole week: with 20 places a day, place 24 is place 4 of its
            // day.
            const uint32_t placeDansJour = cours->Place % placesParJour;
            const uint32_t debut = std::max(placeDansJour, AHDebut);
            if (debut > AHFin)
                continue;
            // AHFin is included, so the exclusive end is AHFin + 1. A course at place 2 lasting
            // 10, asked from 4 to 7, runs from 4 to min(12, 8), that is 4 places.
            const uint32_t fin = std::min(placeDansJour + cours->Duree, AHFin + 1);
            // A course over before AHDebut has fin below debut (place 0, duration 2, asked from 5:
            // 2 against 5); the unsigned subtraction would then wrap to a huge number.
            if (fin >= debut)
                total += poids * (fin - debut);
        }
    }
    return total;
}

} // namespace orv
