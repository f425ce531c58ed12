/*
 * Collects lessons, as pairs of week and course, into a set supplied by the caller, and measures
 * how much of them an absence covers. The public methods differ in how they find courses: through
 * a student's stays, a resource's relations or a scan of the course table. They then hand each
 * course to AjouterSeancesDuCours, which applies the tests on state, weeks and places. Results
 * accumulate in the set, so several calls can fill the same one without repeating a lesson. The
 * hours of an absence reuse the student's path, then cut each lesson to the absence's interval.
 */
#include "timetable/requetes/RequetesSeance.h"

#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/eleves/AbsenceEleve.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/requetes/RequetesElevesCours.h"
#include "timetable/requetes/internal/LectureArticles.h"
#include "timetable/requetes/internal/Semaines.h"
#include "timetable/tables/RelationRessourceEleve.h"

namespace orv {

using detail::LireArticle;

// Stores the pointers and nothing more; the tables and queries behind them must outlive this
// object.
TRequetesSeance::TRequetesSeance(TXiCours* AXiCours, TXiRelationCours* AXiRelationCours,
                                 TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                                 TXiAbsenceEleve* AXiAbsenceEleve, TXiRessource* AXiRessource,
                                 TRequetesEleves* ARequetesEleves, TRequetesElevesCours* ARequetesElevesCours,
                                 TFactoryTypeSemaineEtPlace* AFactoryTypeSemaineEtPlace)
    : FXiCours(AXiCours),
      FXiRelationCours(AXiRelationCours),
      FXiRelationRessourceEleve(AXiRelationRessourceEleve),
      FXiAbsenceEleve(AXiAbsenceEleve),
      FFactoryTypeSemaineEtPlace(AFactoryTypeSemaineEtPlace),
      FRequetesEleves(ARequetesEleves),
      FRequetesElevesCours(ARequetesElevesCours),
      FXiRessource(AXiRessource)
{
}

// Both ends of the interval are places the course occupies: a course at place 18 with a duration
// of 4 runs from 18 to 21.
TypeIntervalSemaineEtPlace TRequetesSeance::IntervalleDuCours(uint32_t ASemaine, uint32_t APlace,
                                                              uint32_t ADuree) const
{
    TypeIntervalSemaineEtPlace intervalle = FFactoryTypeSemaineEtPlace->GetIntervalSemaineEtPlace(
        TypeIntervalleDomaineHebdomadaire(ASemaine), APlace, TypeIntervalleDomaineHebdomadaire(ASemaine), APlace);
    // The end already stands on the first place, so it moves by one less than the duration. The
    // test also keeps an unsigned duration of 0 from wrapping around; such a course keeps a single
    // place.
    if (ADuree > 1)
        intervalle.Au.Avancer(ADuree - 1);
    return intervalle;
}

// Adds the weeks in which the course meets the period. ADomaine gives the weeks, APlaceDebut
// bounds the first of them and APlaceFin the last. Zero for AEleve or ARessource lifts the
// matching condition, and zero for both is how the search for calls uses it.
void TRequetesSeance::AjouterSeancesDuCours(EnsembleSeances& AListeSeances, uint32_t ACours,
                                            const TypeDomaine& ADomaine, uint32_t APlaceDebut, uint32_t APlaceFin,
                                            uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre) const
{
    const TypeCours& cours = FXiCours->GetArticleEx(ACours)->Contenu;
    // A parent course brings no lessons of its own, and a course that is neither imposed nor
    // placed is left out before its place is read. The test on weeks spares the work below when
    // nothing can match.
    if (cours.ParenteCours == TypeParenteCours::CoursPere ||
        (cours.Etat != TypeEtatCours::Impose && cours.Etat != TypeEtatCours::Pose) ||
        !detail::SeRencontrent(cours.DomaineCours, ADomaine))
        return;
    // A student may attend the course through this resource in part of the weeks. Without a
    // student, ADomaine stands in and removes nothing from the intersection further down.
    const TypeDomaine presence =
        AEleve != 0 ? FRequetesElevesCours->GetDomainePresenceEtudiantDeRessourceDansCours(AEleve, ARessource, ACours)
                    : ADomaine;
    const uint32_t premiere = ADomaine.PremiereSemaine();
    const uint32_t derniere = ADomaine.DerniereSemaine();
    const uint32_t placesParSemaine = FFactoryTypeSemaineEtPlace->GetSemaineEtPlace().Contexte().PlacesParSemaine();
    // Examines one week. The same lesson can come up through several relations of the course, or
    // several stays of the student, so one already in the set is skipped before its intervals are
    // built.
    const auto examiner = [&](uint32_t ASemaine) {
        const TypeSeance seance{ASemaine, ACours};
        if (AListeSeances.Contient(seance))
            return;
        // The places cut the first and last weeks alone. For weeks 4 to 5 and places 10 to 20,
        // week 4 is examined from place 10 onwards and week 5 from place 0 to 20. With a single
        // week both bounds apply to it.
        const TypeIntervalSemaineEtPlace periode = FFactoryTypeSemaineEtPlace->GetIntervalSemaineEtPlace(
            TypeIntervalleDomaineHebdomadaire(ASemaine), ASemaine == premiere ? APlaceDebut : 0,
            TypeIntervalleDomaineHebdomadaire(ASemaine), ASemaine == derniere ? APlaceFin : placesParSemaine);
        // One shared place is enough: against places 10 to 20, a course on 18 to 21 is kept and
        // one on 21 to 24 is not.
        if (TypeIntervalSemaineEtPlace::Chevauche(IntervalleDuCours(ASemaine, cours.Place, cours.Duree), periode))
            AListeSeances.Ajouter(seance);
    };
    const TypeDomaine semainesDuCours = cours.DomaineCours & ADomaine;
    for (uint32_t n : FXiRelationCours->NumerosArticlesDeCoursNumero(ACours)) {
        const TypeRelationCours& relation = FXiRelationCours->GetArticleEx(n)->Contenu;
        // With ARessource at 0, relations of the genre are accepted whatever their resource.
        if ((ARessource != 0 && relation.NumeroRessource != ARessource) || relation.Genre != AGenre)
            continue;
        // A week is examined when the relation, the course, the period and the student's presence
        // have it in common.
        detail::PourChaqueSemaine(relation.DomaineRelation & semainesDuCours & presence, examiner);
    }
    // Without a resource the course's weeks count even where no relation of the genre covers them,
    // so a course with no teacher still yields its lessons.
    if (ARessource == 0)
        detail::PourChaqueSemaine(semainesDuCours, examiner);
}

// Goes from the student's stays to the resource of each stay, then to the courses of that
// resource.
void TRequetesSeance::AjouterSeancesSurPeriodePourEleve(EnsembleSeances& AListeSeances, uint32_t ANumeroEleve,
                                                        TypeDomaine ADomaine, uint32_t APlaceDebut,
                                                        uint32_t APlaceFin) const
{
    for (uint32_t n : FXiRelationRessourceEleve->NumerosArticlesDEleveNumero(ANumeroEleve)) {
        const TypeRelationRessourceEleve& sejour = FXiRelationRessourceEleve->GetArticleEx(n)->Contenu;
        // A coarse filter by whole weeks on the entry and exit dates. The exact weeks of
        // attendance are settled for each course by the presence domain in AjouterSeancesDuCours.
        if (!detail::SeRencontrent(
                FRequetesEleves->ConvertirDatesEntreeEtSortieEnDomaine(sejour.DateEntree, sejour.DateSortie), ADomaine))
            continue;
        for (uint32_t r : FXiRelationCours->NumerosArticlesDeRessourceNumero(sejour.NumeroRessource))
            AjouterSeancesDuCours(AListeSeances, FXiRelationCours->GetArticleEx(r)->Contenu.NumeroCours, ADomaine,
                                  APlaceDebut, APlaceFin, ANumeroEleve, sejour.NumeroRessource, sejour.GenreRessource);
    }
}

// Courses are found by the resource's number whatever the genre of the relation; the genre is
// checked when AjouterSeancesDuCours reads the course's relations.
void TRequetesSeance::AjouterSeancesSurPeriodePourRessource(EnsembleSeances& AListeSeances, uint32_t ANumeroRessource,
                                                            TypeDomaine ADomaine, uint32_t APlaceDebut,
                                                            uint32_t APlaceFin,
                                                            TypeGenreRessource ATypeGenreRessource) const
{
    for (uint32_t r : FXiRelationCours->NumerosArticlesDeRessourceNumero(ANumeroRessource))
        AjouterSeancesDuCours(AListeSeances, FXiRelationCours->GetArticleEx(r)->Contenu.NumeroCours, ADomaine,
                              APlaceDebut, APlaceFin, 0, ANumeroRessource, ATypeGenreRessource);
}

void TRequetesSeance::AjouterSeancesSurPeriodePourProfesseur(EnsembleSeances& AListeSeances,
                                                             uint32_t ANumeroProfesseur, TypeDomaine ADomaine,
                                                             uint32_t APlaceDebut, uint32_t APlaceFin) const
{
    AjouterSeancesSurPeriodePourRessource(AListeSeances, ANumeroProfesseur, ADomaine, APlaceDebut, APlaceFin,
                                          TypeGenreRessource::Professeur);
}

// Gathers the courses first, then expands them into lessons. Parent courses are dropped during the
// scan.
void TRequetesSeance::AjouterSeancesAppelNonFaitSurPeriode(EnsembleSeances& AListeSeances, TypeDomaine ADomaine,
                                                           uint32_t APlaceDebut, uint32_t APlaceFin) const
{
    std::vector<uint32_t> cours;
    for (auto it = FXiCours->Articles(); it.Avancer() && it.FArticle;)
        if (it.FArticle->Contenu.AppelOblig && it.FArticle->Contenu.ParenteCours != TypeParenteCours::CoursPere)
            cours.push_back(it.FSearch.FNumero);
    // The numbers come from the scan just above, so the comparison looks up articles of this same
    // table. Courses with equal Ident have no defined order between them.
    std::sort(cours.begin(), cours.end(), [&](uint32_t A, uint32_t B) {
        return FXiCours->GetArticle(A)->Contenu.Ident < FXiCours->GetArticle(B)->Contenu.Ident;
    });
    for (uint32_t c : cours)
        AjouterSeancesDuCours(AListeSeances, c, ADomaine, APlaceDebut, APlaceFin, 0, 0, TypeGenreRessource::Professeur);
}

TypeIntervalSemaineEtPlace TRequetesSeance::GetIntervalleAbsenceDeAbsence(uint32_t ANumeroAbsenceEleve) const
{
    const TypeAbsenceEleve* absence = LireArticle(FXiAbsenceEleve, ANumeroAbsenceEleve);
    if (!absence)
        return FFactoryTypeSemaineEtPlace->GetIntervalSemaineEtPlace();
    return FFactoryTypeSemaineEtPlace->GetIntervalSemaineEtPlace(
        TypeIntervalleDomaineHebdomadaire(absence->SemaineDebut), absence->PlaceDebut,
        TypeIntervalleDomaineHebdomadaire(absence->SemaineFin), absence->PlaceFin);
}

// Takes the student's lessons over the absence's weeks and places, then adds up the part of each
// that falls inside the absence.
TypeHeuresAbsences TRequetesSeance::GetHeuresAbsencesDeAbsence(uint32_t ANumeroAbsenceEleve) const
{
    // This read must come first: it throws for an unknown number, whereas
    // GetIntervalleAbsenceDeAbsence would quietly answer with the default interval.
    const TypeAbsenceEleve absence = FXiAbsenceEleve->Get(ANumeroAbsenceEleve);
    const TypeIntervalSemaineEtPlace intervalle = GetIntervalleAbsenceDeAbsence(ANumeroAbsenceEleve);
    TypeDomaine semaines;
    semaines.AjouterIntervalle(absence.SemaineDebut, absence.SemaineFin);
    EnsembleSeances seances;
    AjouterSeancesSurPeriodePourEleve(seances, absence.NumeroEleve, semaines, absence.PlaceDebut, absence.PlaceFin);
    TypeHeuresAbsences heures;
    for (const TypeSeance& seance : seances) {
        const TypeCours& cours = FXiCours->GetArticleEx(seance.NumeroCours)->Contenu;
        // A lesson enters the set as soon as it touches the absence, so it has to be cut to the
        // shared places before it is measured.
        const TypeIntervalSemaineEtPlace commun = FFactoryTypeSemaineEtPlace->GetIntersectionIntervals(
            IntervalleDuCours(seance.Semaine, cours.Place, cours.Duree), intervalle);
        // Measured from the start of the first shared place to the end of the last, so a single
        // place counts for its full length. With two places to the hour, a course on places 2 to 5
        // and an absence from place 4 share places 4 and 5, which gives 1/24 of a day.
        const double duree = commun.Au.EnDateHeure(TypePositionPlage::H_Fin).Valeur() -
                             commun.Du.EnDateHeure(TypePositionPlage::H_Debut).Valeur();
        heures.HCours += duree;
        // The compulsory hours are a share of HCours, not an addition to it.
        if (cours.AppelOblig)
            heures.HOblig += duree;
    }
    return heures;
}

} // namespace orv
