// The attendance list of the call sheet over a small base: which students, in which order, with
// which text, and which absences make a student absent during the course.

#include "screens/appels/tables/AffichageFeuilleAppel.h"

#include "domain/temps/SemaineEtPlace.h"
#include "screens/appels/testing/BaseAppelsEssai.h"
#include "timetable/parametres/RequetesParametresTemps.h"

namespace orv {
namespace {

// Week 3 runs from Monday 14 September 2026; Tuesday is places 20 to 39. The course takes
// places 22 to 25 of that Tuesday.
class AffichageFeuilleAppel : public test::BaseAppelsEssai
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the course is made from its Prof and Classe.
        BaseAppelsEssai::SetUp();
        CoursMardi = Cours(Prof, Classe, E::Pose, 22, 4, Semaines(3, 3));
    }
    // The first place of the day, as Initialiser expects: with 20 places a day, Monday takes 0 to
    // 19 and Tuesday starts at 20.
    TypeSemaineEtPlace Mardi() const
    {
        return B.FactoryTypeSemaineEtPlace()->GetSemaineEtPlace(TypeIntervalleDomaineHebdomadaire(3), 20);
    }
    // The empty predicate means that no student is hidden, whatever the filter setting.
    TAffichageFeuilleAppel Table() { return TAffichageFeuilleAppel({B, Parametres, {}}); }

    uint32_t CoursMardi = 0;
};

TEST_F(AffichageFeuilleAppel, SansCoursAucuneLigne)
{
    Eleve(QStringLiteral("Martin"), QStringLiteral("Paul"), EncodeDate(2010, 1, 1), Classe);
    TAffichageFeuilleAppel t = Table();
    t.Initialiser(CoursMardi, Mardi(), false);
    // One row must exist first, otherwise the empty list expected after course 0 would prove
    // nothing about the clearing.
    ASSERT_EQ(t.Count(), 1);
    t.Initialiser(0, Mardi(), false);
    EXPECT_EQ(t.Count(), 0);
    EXPECT_EQ(t.Ligne(1), nullptr);
    EXPECT_EQ(t.NumeroDuRang(1), 0u);
    EXPECT_TRUE(t.ElevesAbsentsCoursNonJustif().empty());
}

// (Two students equal on all three cannot exist: the students' index of those fields is unique.)
TEST_F(AffichageFeuilleAppel, OrdreNomPrenomPuisNaissance)
{
    // The later birth date is created first, so creation order alone would give the wrong result
    // for the two Paul Martin rows.
    const uint32_t tard = Eleve(QStringLiteral("Martin"), QStringLiteral("Paul"), EncodeDate(2010, 5, 1), Classe);
    const uint32_t tot1 = Eleve(QStringLiteral("Martin"), QStringLiteral("Paul"), EncodeDate(2009, 5, 1), Classe);
    // The lower-case initial checks that case is ignored: by character code "abel" would come
    // after "Martin", since capitals precede small letters. The first name "anne" does the same
    // against "Paul".
    const uint32_t zoe = Eleve(QStringLiteral("abel"), QStringLiteral("Zoé"), EncodeDate(2011, 1, 1), Classe);
    const uint32_t anne = Eleve(QStringLiteral("Martin"), QStringLiteral("anne"), EncodeDate(2012, 1, 1), Classe);
    // Enrolled in no class, so this student is not in the course and must be missing from the
    // expected order.
    Eleve(QStringLiteral("Hors"), QStringLiteral("Cours"), EncodeDate(2012, 1, 1), 0);
    TAffichageFeuilleAppel t = Table();
    t.Initialiser(CoursMardi, Mardi(), false);
    std::vector<uint32_t> ordre;
    for (int32_t r = 1; r <= t.Count(); ++r)
        ordre.push_back(t.NumeroDuRang(r));
    EXPECT_EQ(ordre, (std::vector<uint32_t>{zoe, anne, tot1, tard}));
}

TEST_F(AffichageFeuilleAppel, NomDesClassesSeulementDansLeCours)
{
    // A student of the course's class and of another class: only the course's class follows
    // his name; without the option, nothing does.
    const uint32_t autre = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6B"));
    const uint32_t deux = Eleve(QStringLiteral("Deux"), QStringLiteral("Ali"), EncodeDate(2010, 1, 1), Classe);
    // The second enrolment gives the student a group that the course does not have, which the
    // intersection in Initialiser must drop.
    F.Inscrire(deux, autre);
    TAffichageFeuilleAppel t = Table();
    t.Initialiser(CoursMardi, Mardi(), false);
    ASSERT_EQ(t.Count(), 1);
    EXPECT_FALSE(t.Ligne(1)->Etudiant.contains(QStringLiteral(" - ")));
    // The plain display name is kept as the reference, so the next check does not depend on how
    // the user's settings compose it.
    const QString nom = t.Ligne(1)->Etudiant;

    t.Initialiser(CoursMardi, Mardi(), true);
    ASSERT_EQ(t.Count(), 1);
    EXPECT_EQ(t.Ligne(1)->Etudiant, nom + QStringLiteral(" - 6A"));
    QString hint = QStringLiteral("avant");
    // Another column's name must leave the initial text alone, even though row 1 exists.
    t.GetHint(u"ColPlace", 1, hint);
    EXPECT_EQ(hint, QStringLiteral("avant"));
    t.GetHint(TAffichageFeuilleAppel::NomColonneEtudiant(), 1, hint);
    EXPECT_EQ(hint, t.Ligne(1)->Etudiant);
    // The list has one row, so rank 2 finds nothing and the hint keeps the text of row 1.
    t.GetHint(TAffichageFeuilleAppel::NomColonneEtudiant(), 2, hint);
    EXPECT_EQ(hint, t.Ligne(1)->Etudiant) << "no row: the hint is left as it was";
}

TEST_F(AffichageFeuilleAppel, AbsencesDuJourEtDuCours)
{
    // S1, P1 and S2, P2 are the week and place of the first and last places of the absence, both
    // included. DansLeJour says whether the row must hold it; Injustifie and Justifie say in which
    // set of absent students it must put the student.
    struct Cas
    {
        const char* Nom;
        uint32_t S1, P1, S2, P2;
        bool Reglee;
        bool DansLeJour, Injustifie, Justifie;
    };
    // The cases sit on the edges of the day (20 to 39) and of the course (22 to 25): 19 is outside
    // the day, 21 is in the day but before the course, 25 is its last place and 26 is already
    // after it. Two more cases cross a week boundary.
    const Cas cas[] = {
        {"depuis la veille jusqu'au cours", 3, 5, 3, 23, false, true, true, false},
        {"justifiée sur tout le cours", 3, 22, 3, 25, true, true, false, true},
        {"dernière place du cours", 3, 25, 3, 25, false, true, true, false},
        {"le matin avant le cours", 3, 20, 3, 21, false, true, false, false},
        {"après le cours", 3, 26, 3, 30, true, true, false, false},
        {"la veille seulement", 3, 0, 3, 19, false, false, false, false},
        {"la semaine suivante", 4, 20, 4, 39, false, false, false, false},
        {"depuis la semaine d'avant", 2, 0, 3, 22, true, true, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The students pile up in the same base from one case to the next, so each case looks for
        // its own row by student number instead of assuming a rank.
        const uint32_t e = Eleve(QString::fromUtf8(c.Nom), QStringLiteral("X"), EncodeDate(2010, 1, 1), Classe);
        Absence(e, c.S1, c.P1, c.S2, c.P2, c.Reglee);
        TAffichageFeuilleAppel t = Table();
        t.Initialiser(CoursMardi, Mardi(), false);
        int32_t rang = 0;
        for (int32_t r = 1; r <= t.Count(); ++r)
            if (t.NumeroDuRang(r) == e)
                rang = r;
        // Stops here when the student has no row, because the checks below use rang and rang - 1.
        ASSERT_NE(rang, 0);
        EXPECT_EQ(t.Ligne(rang)->ArrayIntervalsAbsence.size(), c.DansLeJour ? 1u : 0u);
        // EstAbsentSurCours counts rows from 0, whereas Ligne above counts from 1.
        EXPECT_EQ(t.EstAbsentSurCours(rang - 1, false), c.Injustifie);
        EXPECT_EQ(t.EstAbsentSurCours(rang - 1, true), c.Justifie);
        const std::vector<uint32_t> nonJustif = t.ElevesAbsentsCoursNonJustif();
        // Counting, rather than just searching, also checks that the student is listed no more
        // than once.
        EXPECT_EQ(std::count(nonJustif.begin(), nonJustif.end(), e), c.Injustifie ? 1 : 0);
        const std::vector<uint32_t> justif = t.ElevesAbsentsCoursJustif();
        EXPECT_EQ(std::count(justif.begin(), justif.end(), e), c.Justifie ? 1 : 0);
    }
}

TEST_F(AffichageFeuilleAppel, DeuxAbsencesDeGenresDifferentsDansLesDeuxEnsembles)
{
    const uint32_t e = Eleve(QStringLiteral("Double"), QStringLiteral("X"), EncodeDate(2010, 1, 1), Classe);
    // Both absences meet the course, places 22 to 25, but leave place 23 free between them; the
    // checks below use this gap.
    Absence(e, 3, 22, 3, 22, false);
    Absence(e, 3, 24, 3, 25, true);
    TAffichageFeuilleAppel t = Table();
    t.Initialiser(CoursMardi, Mardi(), false);
    EXPECT_EQ(t.ElevesAbsentsCoursNonJustif(), std::vector<uint32_t>{e});
    EXPECT_EQ(t.ElevesAbsentsCoursJustif(), std::vector<uint32_t>{e});
    // The first absence of the row meeting a place decides its colour.
    TypeIntervalSemaineEtPlace place;
    // Place 24 meets only the second absence, so the search must pass over the first one and
    // return the justified one.
    place.Du = place.Au = B.FactoryTypeSemaineEtPlace()->GetSemaineEtPlace(TypeIntervalleDomaineHebdomadaire(3), 24);
    TypeAffichageIntervalAbsence a;
    ASSERT_TRUE(t.TrouverPremiereAbsenceSurInterval(1, place, a));
    EXPECT_TRUE(a.Reglee);
    // Place 23 lies between the absence ending at 22 and the one starting at 24, so neither meets
    // it.
    place.Du = place.Au = B.FactoryTypeSemaineEtPlace()->GetSemaineEtPlace(TypeIntervalleDomaineHebdomadaire(3), 23);
    EXPECT_FALSE(t.TrouverPremiereAbsenceSurInterval(1, place, a));
}

TEST_F(AffichageFeuilleAppel, FiltrageDesEleves)
{
    const uint32_t vu = Eleve(QStringLiteral("Vu"), QStringLiteral("X"), EncodeDate(2010, 1, 1), Classe);
    Eleve(QStringLiteral("Cache"), QStringLiteral("X"), EncodeDate(2010, 1, 1), Classe);
    // The lambda captures vu by reference, which works because vu is declared before the table and
    // outlives it.
    TAffichageFeuilleAppel t({B, Parametres, [&](uint32_t AEleve) { return AEleve == vu; }});
    t.Initialiser(CoursMardi, Mardi(), false);
    EXPECT_EQ(t.Count(), 2) << "no filter without the user's data filter";
    // The table holds the parameters by reference, so it sees the new setting, but the rows change
    // only with the next Initialiser.
    Parametres.Filtrage = true;
    t.Initialiser(CoursMardi, Mardi(), false);
    ASSERT_EQ(t.Count(), 1);
    EXPECT_EQ(t.NumeroDuRang(1), vu);
}

} // namespace
} // namespace orv
