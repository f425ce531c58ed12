/*
 * Crosses the stays of students with the courses of their resources, to tell in which weeks a
 * student attends which course. SejoursEnSemaines first prepares the stays of a student in a
 * resource, then PresenceDansCours compares them with one course, down to the day in the weeks of
 * entry and exit. Lists of students start from the course, whereas counts of days, weeks and
 * minutes start from the student and share ParcourirCoursPlacesDeLEleve. Courses marked CoursPere
 * are left out throughout.
 */
#include "timetable/requetes/RequetesElevesCours.h"

#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/eleves/Eleve.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/requetes/internal/JoursDePresence.h"
#include "timetable/requetes/internal/LectureArticles.h"
#include "timetable/requetes/internal/Semaines.h"
#include "timetable/requetes/internal/Tri.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "values/temps/MethodesCalendrier.h"

namespace orv {

using detail::LireArticle;
using detail::SeRencontrent;
using detail::TrierSansDoublon;

namespace {

// Only courses in these two states have a Place that the presence and counting methods use.
bool CoursPlace(const TypeCours& ACours)
{
    return ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose;
}

} // namespace

// A stay prepared once so that it can be compared with many courses without converting its dates
// again. The week and day of a side have meaning only when its flag is set; they stay 0 otherwise.
struct TRequetesElevesCours::TypeSejourEnSemaines
{
    TypeDomaine Semaines;
    bool AvecEntree = false, AvecSortie = false;
    int32_t SemaineEntree = 0, JourEntree = 0, SemaineSortie = 0, JourSortie = 0;
};

TRequetesElevesCours::TRequetesElevesCours(TXiEleve* AXiEleve, TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                                           TXiRelationCours* AXiRelationCours, TXiCours* AXiCours,
                                           TRequetesCours* ARequetesCours, TRequetesEleves* ARequetesEleves,
                                           TRequetesRessources* ARequetesRessources,
                                           TParametresTemps* AParametresTemps)
    : FXiEleve(AXiEleve),
      FXiRelationRessourceEleve(AXiRelationRessourceEleve),
      FXiRelationCours(AXiRelationCours),
      FXiCours(AXiCours),
      FRequetesRessources(ARequetesRessources),
      FRequetesCours(ARequetesCours),
      FRequetesEleves(ARequetesEleves),
      FParametresTemps(AParametresTemps)
{
}

std::vector<TRequetesElevesCours::TypeSejourEnSemaines> TRequetesElevesCours::SejoursEnSemaines(uint32_t AEleve,
                                                                                               uint32_t ARessource) const
{
    std::vector<TypeSejourEnSemaines> sejours;
    const TDateTime premiere = FParametresTemps->PremiereDate();
    for (uint32_t n : FXiRelationRessourceEleve->NumerosArticlesDEleveEtRessourceNumero(AEleve, ARessource)) {
        // The week and day come from the real dates, not from dates cut to the year. A stay that
        // began before the year can therefore have an entry week below 1, which PresenceDansCours
        // checks before using it.
        const TypeRelationRessourceEleve& sejour = FXiRelationRessourceEleve->GetArticleEx(n)->Contenu;
        TypeSejourEnSemaines s;
        s.Semaines = FRequetesEleves->ConvertirDatesEntreeEtSortieEnDomaine(sejour.DateEntree, sejour.DateSortie);
        s.AvecEntree = sejour.DateEntree.Valeur() != 0;
        if (s.AvecEntree)
            TMethodesCalendrier::DateEnSemaineEtJour(sejour.DateEntree, premiere, s.SemaineEntree, s.JourEntree);
        s.AvecSortie = sejour.DateSortie.Valeur() != 0;
        if (s.AvecSortie)
            TMethodesCalendrier::DateEnSemaineEtJour(sejour.DateSortie, premiere, s.SemaineSortie, s.JourSortie);
        sejours.push_back(s);
    }
    return sejours;
}

// Gives the weeks of the course in which at least one stay lets the student attend. The weeks of
// the relation between course and resource are not applied here; callers that need them intersect
// the result themselves.
TypeDomaine TRequetesElevesCours::PresenceDansCours(const std::vector<TypeSejourEnSemaines>& ASejours,
                                                    const TypeCours& ACours) const
{
    const bool place = CoursPlace(ACours);
    // A course without a place is treated as falling on the last day, since jour - 1 is then 6.
    // The week of entry is kept, and the week of exit is lost when the student leaves on an
    // earlier day.
    int32_t jour = 7;
    if (place) {
        FParametresTemps->VerifierGrille();
        // With 10 places a day, place 23 lies on grid day 23 / 10 = 2, which is then converted to
        // the numbering of the open days.
        jour = FParametresTemps->JoursOuvres().IJourDansLaGrilleEnIJourOV(
            int32_t(ACours.Place / FParametresTemps->FPlacesParJour));
    }
    TypeDomaine presence;
    // Each stay is trimmed on its own before the union. A week lost by one stay can thus come back
    // through another, as when a student leaves and returns in the same week.
    for (const TypeSejourEnSemaines& s : ASejours) {
        TypeDomaine semaines = s.Semaines;
        // The course comes before the arrival in the week of arrival.
        if (place && s.AvecEntree && jour - 1 < s.JourEntree && s.SemaineEntree >= 1)
            semaines = detail::Difference(semaines, TypeDomaine(TypeDomaine::BitsIntervalle(uint32_t(s.SemaineEntree),
                                                                                             uint32_t(s.SemaineEntree))));
        // The student has left before the course in the week of departure.
        if (s.AvecSortie && s.JourSortie < jour - 1 && s.SemaineSortie >= 1)
            semaines = detail::Difference(semaines, TypeDomaine(TypeDomaine::BitsIntervalle(uint32_t(s.SemaineSortie),
                                                                                             uint32_t(s.SemaineSortie))));
        presence = detail::Union(presence, semaines & ACours.DomaineCours);
    }
    return presence;
}

TypeDomaine TRequetesElevesCours::GetDomainePresenceEtudiantDeRessourceDansCours(uint32_t ANumeroEleve,
                                                                                 uint32_t ANumeroRessource,
                                                                                 uint32_t ANumeroCours) const
{
    const TypeCours* cours = LireArticle(FXiCours, ANumeroCours);
    // A CoursPere, an unknown course and an unknown student all give no week, which callers cannot
    // tell from plain absence.
    if (!cours || cours->ParenteCours == TypeParenteCours::CoursPere || !LireArticle(FXiEleve, ANumeroEleve))
        return DomaineVide;
    return PresenceDansCours(SejoursEnSemaines(ANumeroEleve, ANumeroRessource), *cours);
}

TypeDomaine TRequetesElevesCours::GetDomainePresenceEtudiantDansCours(uint32_t ANumeroEleve,
                                                                      uint32_t ANumeroCours) const
{
    TypeDomaine presence;
    const TypeListeGenreRessource genres{TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
                                         TypeGenreRessource::TD, TypeGenreRessource::Option};
    // The resources are taken over the full domain, and each one's weeks are then limited by its
    // own relation.
    for (uint32_t r : FRequetesCours->ListeRessourcesDeCoursNumero(ANumeroCours, DomainePlein, genres)) {
        const std::vector<uint32_t> relations = FXiRelationCours->NumerosArticlesDeCoursEtRessource(ANumeroCours, r);
        // A resource counts only when exactly one relation ties it to the course; with none or
        // several, it adds no week.
        if (relations.size() != 1)
            continue;
        const TypeRelationCours* relation = LireArticle(FXiRelationCours, relations.front());
        if (relation)
            presence = detail::Union(presence, relation->DomaineRelation &
                                                   GetDomainePresenceEtudiantDeRessourceDansCours(ANumeroEleve, r,
                                                                                                  ANumeroCours));
    }
    return presence;
}

std::vector<uint32_t> TRequetesElevesCours::NumerosElevesDeCoursNumeroEtGenreRessource(
    uint32_t ANumeroCours, TypeDomaine ADomaineDeReference, TypeGenreRessource AGenreRessource) const
{
    std::vector<uint32_t> eleves;
    const TypeCours* cours = LireArticle(FXiCours, ANumeroCours);
    if (!cours || cours->ParenteCours == TypeParenteCours::CoursPere)
        return eleves;
    // Students are looked up under the resource's own number. A group is not replaced by its
    // components here, unlike in TRequetesEleves::ListeElevesDeRessourceNumero.
    for (uint32_t r : FRequetesCours->ListeRessourcesDeCoursNumero(ANumeroCours, ADomaineDeReference, {AGenreRessource}))
        for (uint32_t e : FXiRelationRessourceEleve->NumerosElevesDeRessourceNumero(r))
            if (LireArticle(FXiEleve, e) &&
                SeRencontrent(PresenceDansCours(SejoursEnSemaines(e, r), *cours), ADomaineDeReference))
                eleves.push_back(e);
    return TrierSansDoublon(std::move(eleves));
}

std::vector<uint32_t> TRequetesElevesCours::NumerosElevesDeCoursNumero(uint32_t ANumeroCours,
                                                                       TypeDomaine ADomaineDeReference) const
{
    std::vector<uint32_t> eleves;
    // A student may attend through both a class and one of its parts, so the three lists can
    // overlap and are merged without duplicates.
    for (TypeGenreRessource g : {TypeGenreRessource::Classe, TypeGenreRessource::TD, TypeGenreRessource::Option}) {
        const std::vector<uint32_t> e = NumerosElevesDeCoursNumeroEtGenreRessource(ANumeroCours, ADomaineDeReference, g);
        eleves.insert(eleves.end(), e.begin(), e.end());
    }
    return TrierSansDoublon(std::move(eleves));
}

// Calls AAction once for each relation between a placed course and a resource of the student. A
// course tied to two of these resources therefore comes twice, and the weeks passed may be empty,
// so an action must cope with both.
template <class F>
void TRequetesElevesCours::ParcourirCoursPlacesDeLEleve(uint32_t AEleve, F AAction) const
{
    if (!LireArticle(FXiEleve, AEleve))
        return;
    for (uint32_t r : FXiRelationRessourceEleve->NumerosRessourcesDEleveNumero(AEleve)) {
        // Prepared once for each resource and reused for all its courses.
        const std::vector<TypeSejourEnSemaines> sejours = SejoursEnSemaines(AEleve, r);
        for (uint32_t n : FXiRelationCours->NumerosArticlesDeRessourceNumero(r)) {
            const TypeRelationCours* relation = LireArticle(FXiRelationCours, n);
            if (!relation)
                continue;
            const TypeCours* cours = LireArticle(FXiCours, relation->NumeroCours);
            if (!cours || cours->ParenteCours == TypeParenteCours::CoursPere || !CoursPlace(*cours))
                continue;
            // Both limits apply: the student is there in these weeks, and the resource takes part
            // in the course in them.
            AAction(*cours, PresenceDansCours(sejours, *cours) & relation->DomaineRelation);
        }
    }
}

uint32_t TRequetesElevesCours::NombreJoursDePresenceEtudiantDansDomaine(uint32_t ANumero, TypeDomaine ADomaine) const
{
    detail::TJoursDePresence jours(*FParametresTemps);
    // The walk knows nothing of ADomaine, so each action intersects its weeks with it.
    ParcourirCoursPlacesDeLEleve(ANumero, [&](const TypeCours& ACours, const TypeDomaine& ASemaines) {
        jours.Ajouter(ACours.Place, ADomaine & ASemaines);
    });
    return jours.Nombre();
}

std::array<TypeDomaine, 7> TRequetesElevesCours::JoursDePresenceEleveParJour(uint32_t ANumero, TypeDomaine ADomaine) const
{
    detail::TJoursDePresence jours(*FParametresTemps);
    ParcourirCoursPlacesDeLEleve(ANumero, [&](const TypeCours& ACours, const TypeDomaine& ASemaines) {
        jours.Ajouter(ACours.Place, ADomaine & ASemaines);
    });
    return jours.ParJour();
}

TypeDomaine TRequetesElevesCours::DomaineDePresenceEleve(uint32_t ANumero, TypeDomaine ADomaine) const
{
    TypeDomaine presence;
    ParcourirCoursPlacesDeLEleve(ANumero, [&](const TypeCours&, const TypeDomaine& ASemaines) {
        // The union absorbs courses met more than once and weeks shared by several courses.
        presence = detail::Union(presence, ADomaine & ASemaines);
    });
    return presence;
}

// The result is in minutes, summed over the weeks attended within ADomaine.
int32_t TRequetesElevesCours::VolumeHoraireEleve(int32_t ANumeroEleve, TypeDomaine ADomaine) const
{
    // The number is signed here; the test keeps a negative one from becoming a large unsigned
    // number in the cast below.
    if (ANumeroEleve <= 0)
        return 0;
    FParametresTemps->VerifierGrille();
    const uint32_t placesParHeure = FParametresTemps->PlacesParHeure();
    if (placesParHeure == 0)
        return 0;
    int64_t minutes = 0;
    ParcourirCoursPlacesDeLEleve(uint32_t(ANumeroEleve), [&](const TypeCours& ACours, const TypeDomaine& ASemaines) {
        // Multiplying before dividing keeps the fractions of an hour: 6 places at 4 an hour give 6
        // * 60 / 4 = 90 minutes, hence 900 over 10 weeks. What remains of the division is dropped
        // for each course, before the weeks are counted.
        minutes += int64_t(ACours.Duree * 60 / placesParHeure) * (ADomaine & ASemaines).NombreSemaines();
    });
    return int32_t(minutes);
}

// Starts from the student's classes, parts and options only, whereas ParcourirCoursPlacesDeLEleve
// takes all the resources. With AAvecNonPlaces, unplaced courses are accepted as well, under the
// last day rule of PresenceDansCours.
std::vector<uint32_t> TRequetesElevesCours::NumerosCoursEleveSurDomaine(uint32_t ANumeroEleve, TypeDomaine ADomaine,
                                                                        bool AAvecNonPlaces) const
{
    std::vector<uint32_t> resultat;
    if (!LireArticle(FXiEleve, ANumeroEleve))
        return resultat;
    for (uint32_t r : FXiRelationRessourceEleve->NumerosArticlesClassesTdsEtOptionsDEleveNumero(ANumeroEleve)) {
        const std::vector<TypeSejourEnSemaines> sejours = SejoursEnSemaines(ANumeroEleve, r);
        for (uint32_t c : FRequetesCours->NumerosCoursDeRessourceNumero(r)) {
            const TypeCours* cours = LireArticle(FXiCours, c);
            if (!cours || cours->ParenteCours == TypeParenteCours::CoursPere || (!CoursPlace(*cours) && !AAvecNonPlaces))
                continue;
            if (!SeRencontrent(PresenceDansCours(sejours, *cours), ADomaine))
                continue;
            if (SeRencontrent(FXiRelationCours->GetDomaineDeCoursEtRessource(c, r) & cours->DomaineCours, ADomaine))
                resultat.push_back(c);
        }
    }
    // The same course can be reached through a class and through one of its parts, but is listed
    // once.
    return TrierSansDoublon(std::move(resultat));
}

} // namespace orv
