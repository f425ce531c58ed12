/*
 * Exercises the lesson queries, and the absence queries that work on weeks, against a base holding
 * one class, one teacher and one student. Tests place courses, link them to the class or the
 * teacher, and compare the resulting set with the expected pairs of week and course. Expected
 * lessons are listed by course number, then week, because that is the order of the set. The last
 * test follows an absence through to its hours.
 */
#include "timetable/requetes/RequetesSeance.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/eleves/Module.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/requetes/RequetesAbsenceEleve.h"
#include "timetable/testing/RequetesEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

using B = TBaseRequetesEssai;

std::vector<TypeSeance> EnTableau(const EnsembleSeances& ASeances)
{
    return ASeances.CopierVersTableau();
}

// GoogleTest builds a new fixture object for each test, so courses and absences created in one are
// not seen by the next.
class Seances : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitialiserModule_domain_eleves();
        Classe = b.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
        Prof = b.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Dupont"));
        Lea = b.Eleve(QStringLiteral("Martin"));
    }
    // Changes a stored course by reading a copy, altering it and writing it back under the same
    // number.
    void Modifier(uint32_t ACours, const std::function<void(TypeCours&)>& AChangement)
    {
        TypeCours c = b.C.Cours->Get(ACours);
        AChangement(c);
        b.C.Cours->ModifierCS(ACours, c);
    }

    B b;
    uint32_t Classe = 0, Prof = 0, Lea = 0;
};

} // namespace

TEST_F(Seances, AbsencesParIntervallesDeSemaines)
{
    // The arguments are the first week and place, then the last week and place: this absence runs
    // from week 5, place 0 to week 9, place 10.
    const uint32_t a = b.E.Absence(Lea, 5, 0, 9, 10);
    const uint32_t dansSix = b.E.Absence(Lea, 6, 0, 6, 5);
    const TRequetesAbsenceEleve& q = *b.RequetesAbsenceEleve;
    // {3, 4, 5, 9} is examined as 3-5, then 9-9: the absence of weeks 5 to 9 comes twice.
    EXPECT_EQ(q.ListeAbsencesSurDomaine(B::SemainesDe({3, 4, 5, 9})), (std::vector<uint32_t>{a, a}));
    EXPECT_EQ(q.ListeAbsencesEleveNumeroSurDomaine(Lea, B::SemainesDe({3, 4, 5, 9})), (std::vector<uint32_t>{a, a}));
    EXPECT_TRUE(q.AuMoinsUneAbsenceSurDomaine(B::SemainesDe({3, 9})));
    // These weeks lie on either side of both absences.
    EXPECT_FALSE(q.AuMoinsUneAbsenceSurDomaine(B::SemainesDe({1, 2, 11, 52})));
    // One period from week 3 to week 9: week 6 counts though absent from the set.
    EXPECT_EQ(q.ListeAbsencesSurDomaineEtPlace(B::SemainesDe({3, 9}), 0, 0), (std::vector<uint32_t>{a, dansSix}));
    // In week 6 the second absence ends at place 5, just before the period, while the first covers
    // the whole week.
    EXPECT_EQ(q.ListeAbsencesEleveNumeroSurDomaineEtPlaces(Lea, B::SemainesDe({6}), 6, 10),
              std::vector<uint32_t>{a});
    EXPECT_TRUE(q.ListeAbsencesSurDomaineEtPlace(DomaineVide, 0, 0).empty());
    // Two absences of the same student give her once, and the unknown number 999 is passed over.
    EXPECT_EQ(q.ListeElevesDeAbsencesEleve({dansSix, 999, a}), std::vector<uint32_t>{Lea});

    EXPECT_FALSE(q.AuMoinsUneAbsenceAvecModeleMedia({a, dansSix, 999}, TypeMediaMessage::MM_SMS));
    TypeAbsenceEleve modifiee = b.E.Absences->Get(dansSix);
    TypeSMSType modele;
    modifiee.NumeroSMSTypeResponsable = b.E.SMSTypes.CreerCS(modele);
    b.E.Absences->ModifierCS(dansSix, modifiee);
    // One absence with a matching model is enough, and the medium must match: the same model does
    // not answer for a letter.
    EXPECT_TRUE(q.AuMoinsUneAbsenceAvecModeleMedia({a, dansSix}, TypeMediaMessage::MM_SMS));
    EXPECT_FALSE(q.AuMoinsUneAbsenceAvecModeleMedia({a, dansSix}, TypeMediaMessage::MM_Lettre));
}

TEST_F(Seances, UneSeanceDoitRencontrerLesPlacesDeLaPeriode)
{
    // Occupies places 18 to 21 and so overlaps a period ending at place 20; the next course starts
    // at 21, one place too late.
    const uint32_t garde = b.CoursPlace(18, 4, B::Semaines(1, 10));
    const uint32_t ecarte = b.CoursPlace(21, 4, B::Semaines(1, 10));
    for (uint32_t c : {garde, ecarte})
        b.Lier(c, Prof, B::Semaines(1, 10));
    EnsembleSeances seances;
    b.RequetesSeance->AjouterSeancesSurPeriodePourProfesseur(seances, Prof, B::Semaines(4, 4), 10, 20);
    EXPECT_EQ(EnTableau(seances), (std::vector<TypeSeance>{{4, garde}}));
    // Over two weeks the places bound only the first week's start and the last week's end.
    b.RequetesSeance->AjouterSeancesSurPeriodePourRessource(seances, Prof, B::Semaines(4, 5), 10, 20,
                                                            TypeGenreRessource::Professeur);
    // The set still holds the lesson from the first call, which is not repeated. The second course
    // now counts in week 4, which is open to its end, but not in week 5, which stops at place 20.
    EXPECT_EQ(EnTableau(seances), (std::vector<TypeSeance>{{4, garde}, {5, garde}, {4, ecarte}}));
    // A resource of another genre brings nothing.
    EnsembleSeances aucune;
    b.RequetesSeance->AjouterSeancesSurPeriodePourRessource(aucune, Prof, B::Semaines(4, 5), 0, 119,
                                                            TypeGenreRessource::Salle);
    EXPECT_TRUE(aucune.EstVide());
}

TEST_F(Seances, SeancesDUnEleveArriveEnCoursDeSemaine)
{
    // The stay begins during week 3, after Monday's course and before Thursday's.
    b.Sejour(Lea, Classe, b.Date(3, 2));
    const uint32_t lundi = b.CoursPlace(Lundi + 4, 2, B::Semaines(1, 10));
    const uint32_t jeudi = b.CoursPlace(Jeudi + 4, 2, B::Semaines(1, 10));
    for (uint32_t c : {lundi, jeudi})
        b.Lier(c, Classe, B::Semaines(1, 10));
    EnsembleSeances seances;
    b.RequetesSeance->AjouterSeancesSurPeriodePourEleve(seances, Lea, B::Semaines(2, 4), 0, 119);
    // Week 2 precedes the stay and week 3 gives Thursday alone. Monday's course comes first
    // because it has the smaller number.
    EXPECT_EQ(EnTableau(seances), (std::vector<TypeSeance>{{4, lundi}, {3, jeudi}, {4, jeudi}}));
}

TEST_F(Seances, AppelsNonFaitsMemeSansProfesseur)
{
    // Three courses, one reason each: this one requires a call and has no teacher, the next has a
    // teacher but requires no call, and the last requires a call but is not placed.
    const uint32_t sansProf = b.CoursPlace(Mardi, 2, B::Semaines(1, 3));
    const uint32_t sansAppel = b.CoursPlace(Mardi, 2, B::Semaines(1, 3));
    const uint32_t nonPlace = b.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, B::Semaines(1, 3));
    for (uint32_t c : {sansProf, nonPlace})
        Modifier(c, [](TypeCours& ACours) { ACours.AppelOblig = true; });
    b.Lier(sansAppel, Prof, B::Semaines(1, 3));
    EnsembleSeances seances;
    b.RequetesSeance->AjouterSeancesAppelNonFaitSurPeriode(seances, B::Semaines(2, 3), 0, 119);
    EXPECT_EQ(EnTableau(seances), (std::vector<TypeSeance>{{2, sansProf}, {3, sansProf}}));
    // The set holds two lessons, so index 5 is out of range.
    EXPECT_THROW((void)seances[5], ERangeError);
}

TEST_F(Seances, HeuresDUneAbsence)
{
    b.Sejour(Lea, Classe);
    // Two hours (4 places) on Monday and on Tuesday, with a compulsory call; one hour on Wednesday
    // without.
    const uint32_t lundi = b.CoursPlace(Lundi + 2, 4, B::Semaines(1, 10));
    const uint32_t mardi = b.CoursPlace(Mardi + 6, 4, B::Semaines(1, 10));
    const uint32_t mercredi = b.CoursPlace(Mercredi, 2, B::Semaines(1, 10));
    for (uint32_t c : {lundi, mardi, mercredi}) {
        b.Lier(c, Classe, B::Semaines(1, 10));
        if (c != mercredi)
            Modifier(c, [](TypeCours& ACours) { ACours.AppelOblig = true; });
    }
    // Ends on Tuesday, so Wednesday's course stays out and the total equals the compulsory hours:
    // two courses of two hours.
    const uint32_t deuxJours = b.E.Absence(Lea, 2, Lundi, 2, Mardi + 19);
    // Hour labels are read as times through the translated separator and format.
    TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger(TraductionsJours()));
    TypeHeuresAbsences h = b.RequetesSeance->GetHeuresAbsencesDeAbsence(deuxJours);
    // The results are fractions of a day, hence the factor of 24.
    EXPECT_NEAR(h.HCours * 24, 4.0, 1e-6);
    EXPECT_NEAR(h.HOblig * 24, 4.0, 1e-6);
    // Half of Monday's course, then the whole of Wednesday's.
    const uint32_t partielle = b.E.Absence(Lea, 3, Lundi + 4, 3, Mercredi + 19);
    h = b.RequetesSeance->GetHeuresAbsencesDeAbsence(partielle);
    // Monday's course covers Lundi + 2 to Lundi + 5 and the absence starts at Lundi + 4, leaving
    // two places, or one hour. Tuesday adds two hours and Wednesday one.
    EXPECT_NEAR(h.HCours * 24, 1.0 + 2.0 + 1.0, 1e-6);
    EXPECT_NEAR(h.HOblig * 24, 1.0 + 2.0, 1e-6);
    EXPECT_THROW((void)b.RequetesSeance->GetHeuresAbsencesDeAbsence(999), EExceptionArticleInexistant);

    const TypeIntervalSemaineEtPlace i = b.RequetesSeance->GetIntervalleAbsenceDeAbsence(deuxJours);
    EXPECT_EQ(i.Du.Semaine, 2u);
    EXPECT_EQ(i.Au.Place, Mardi + 19);
    // Unlike the hours, the interval of an unknown absence does not throw.
    EXPECT_EQ(b.RequetesSeance->GetIntervalleAbsenceDeAbsence(999), b.Fabrique->GetIntervalSemaineEtPlace());
}
