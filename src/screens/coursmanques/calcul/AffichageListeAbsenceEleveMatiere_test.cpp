// A student's missed and planned time per subject over a small base (20 places a day, two an
// hour): the missed share of a lesson, the planned time of the period, the selected absences.

#include "screens/coursmanques/calcul/AffichageListeAbsenceEleveMatiere.h"

#include "domain/cours/Cours.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/appels/testing/BaseAppelsEssai.h"

namespace orv {
namespace {

using CAM = TypeColonneAbsenceEleveMatiere;

// Fixture with one student of Classe and two subjects. The base B, the teacher and the helpers
// that create lessons and absences come from BaseAppelsEssai, whose SetUp has to run first because
// Classe and F are used right after it.
class AffichageListeAbsenceEleveMatiere : public test::BaseAppelsEssai
{
protected:
    void SetUp() override
    {
        BaseAppelsEssai::SetUp();
        // The duration texts compared further down, such as " 3h00", contain this "h".
        ASSERT_TRUE(Traductions.Charger({{"SupConstH", "h"}}));
        Etudiant = Eleve(QStringLiteral("Martin"), QStringLiteral("Paul"), TDateTime(35000), Classe);
        Maths = F.Matiere(QStringLiteral("Maths"));
        Anglais = F.Matiere(QStringLiteral("Anglais"));
    }
    // Creates a posed lesson through the base fixture, then gives it its subject in a second step:
    // the record is read, its subject number changed and the record written back. AAppelOblig set
    // to false makes a lesson that counts as missed time but not as compulsory time.
    uint32_t CoursDe(uint32_t AMatiere, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines,
                     bool AAppelOblig = true)
    {
        const uint32_t c = Cours(Prof, Classe, E::Pose, APlace, ADuree, ASemaines, AAppelOblig);
        TypeCours cours = B.XiCours()->Get(c);
        cours.NumeroMatiere = AMatiere;
        B.XiCours()->ModifierCS(c, cours);
        return c;
    }
    // Builds a list sorted by subject for the period from place P1 of week S1 to place P2 of week
    // S2. The list keeps a reference to B, so it must not outlive the fixture.
    TAffichageListeAbsenceEleveMatiere Initialiser(uint32_t S1, uint32_t P1, uint32_t S2, uint32_t P2)
    {
        TAffichageListeAbsenceEleveMatiere t(B, CAM::ColAbsenceEleveMatiereMatiere);
        t.Initialiser(Etudiant, S1, P1, S2, P2, CAM::ColAbsenceEleveMatiereMatiere, {});
        return t;
    }
    // The subject's row among those shown; a row of subject 0 when none.
    static TypeAffichageListeAbsenceEleveMatiere Ligne(const TAffichageListeAbsenceEleveMatiere& T, uint32_t AMatiere)
    {
        for (uint32_t r = 1; r <= T.NombreArticlesVisibles(); ++r)
            if (T.GetElementDeRang(r).NumeroMatiere == AMatiere)
                return T.GetElementDeRang(r);
        // Subject number 0 stands for "not shown"; the check on histoire relies on it.
        return {};
    }

    test::TTraductionsEssai Traductions;
    uint32_t Etudiant = 0;
    uint32_t Maths = 0;
    uint32_t Anglais = 0;
};

// A Tuesday lesson at place 22 for four places; each case an absence and a period.
TEST_F(AffichageListeAbsenceEleveMatiere, TempsManqueEtPrevu)
{
    struct Cas
    {
        const char* Nom;
        uint32_t AbsS1, AbsP1, AbsS2, AbsP2;
        uint32_t S1, P1, S2, P2;
        uint32_t Manque, Prevu; // places
    };
    // The lesson fills places 22 to 25. An absence from 23 to 39 therefore misses 23, 24 and 25,
    // which is 3 places, and one from 20 to 22 misses only place 22. In the fourth case the period
    // cuts the missed time of week 3 to 3 places, while the planned time counts only week 4, hence
    // 4.
    const std::vector<Cas> cas{
        {"whole lesson, two weeks planned", 3, 0, 3, 119, 3, 0, 4, 119, 4, 8},
        {"from mid-lesson to the day's end", 3, 23, 3, 39, 3, 0, 4, 119, 3, 8},
        {"up to mid-lesson", 3, 20, 3, 22, 3, 0, 4, 119, 1, 8},
        {"period starts mid-lesson: first week not planned", 3, 0, 3, 119, 3, 23, 4, 119, 3, 4},
        {"period ends before the lesson: last week not planned", 3, 0, 4, 119, 3, 0, 4, 21, 4, 4},
        {"absence over two weeks", 3, 0, 4, 119, 3, 0, 4, 119, 8, 8},
    };
    // The lesson runs over ten weeks, so a planned time of 8 places shows that only the two weeks
    // of the period are counted.
    const uint32_t c = CoursDe(Maths, 22, 4, Semaines(1, 10));
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        const uint32_t a = Absence(Etudiant, k.AbsS1, k.AbsP1, k.AbsS2, k.AbsP2, false);
        const TAffichageListeAbsenceEleveMatiere t = Initialiser(k.S1, k.P1, k.S2, k.P2);
        ASSERT_EQ(t.NombreArticlesVisibles(), 1u);
        const TypeAffichageListeAbsenceEleveMatiere l = t.GetElementDeRang(1);
        EXPECT_EQ(l.NumeroMatiere, Maths);
        EXPECT_EQ(l.DureeAbsenceCoursPeriode, k.Manque);
        // The compulsory figures equal the plain ones because CoursDe makes lessons with
        // compulsory attendance by default.
        EXPECT_EQ(l.DureeAbsenceAppelObligPeriode, k.Manque);
        EXPECT_EQ(l.DureeCoursPrevuPeriode, k.Prevu);
        EXPECT_EQ(l.DureeCoursObligPrevuPeriode, k.Prevu);
        EXPECT_EQ(l.StrHCoursPeriode, t.DureeEnTexte(k.Manque));
        EXPECT_EQ(t.ListeAbsences(), std::vector<uint32_t>{a});
        // Deleted before the next case, so that ListeAbsences holds one number each time and
        // missed time does not build up from case to case.
        B.XiAbsenceEleve()->DetruireCS(a);
    }
    (void)c;
}

TEST_F(AffichageListeAbsenceEleveMatiere, AbsencesSelectionnees)
{
    CoursDe(Maths, 22, 4, Semaines(3, 4));
    CoursDe(Anglais, 40, 2, Semaines(3, 4), false);
    // Planned but never missed: no row.
    const uint32_t histoire = F.Matiere(QStringLiteral("Histoire"));
    CoursDe(histoire, 60, 2, Semaines(3, 4));
    // The three absences miss 4 places of Maths in week 3, 2 places of Anglais in week 3, and
    // places 22 and 23 of Maths in week 4.
    const uint32_t mardi = Absence(Etudiant, 3, 20, 3, 39, false);
    const uint32_t mercredi = Absence(Etudiant, 3, 40, 3, 59, true);
    const uint32_t mardi4 = Absence(Etudiant, 4, 20, 4, 23, false);
    TAffichageListeAbsenceEleveMatiere t = Initialiser(3, 0, 4, 119);
    ASSERT_EQ(t.NombreArticlesVisibles(), 2u);
    EXPECT_EQ(Ligne(t, histoire).NumeroMatiere, 0u);
    // Sorted by subject text.
    EXPECT_EQ(t.GetElementDeRang(1).NumeroMatiere, Anglais);

    // No absence selected.
    TypeAffichageListeAbsenceEleveMatiere maths = Ligne(t, Maths);
    EXPECT_EQ(maths.StrHCours, "    -");
    EXPECT_EQ(maths.StrHOblig, "    -");
    // 4 + 2 missed places at two an hour make 3 hours; the 2 × 4 planned places make 4 hours.
    EXPECT_EQ(maths.StrHCoursPeriode, " 3h00");
    EXPECT_EQ(maths.StrHPrevuePeriode, " 4h00");
    EXPECT_EQ(maths.TableauAbsenceDuree.size(), 2u);

    // Two absences on one subject add their shares.
    t.SetAbsencesActives({mardi, mardi4}, true);
    maths = Ligne(t, Maths);
    EXPECT_EQ(maths.DureeAbsenceCours, 6u);
    EXPECT_EQ(maths.StrHCours, " 3h00");
    EXPECT_EQ(Ligne(t, Anglais).StrHCours, "    -");

    // A free-attendance lesson: missed, never compulsory.
    t.SetAbsencesActives({mercredi}, true);
    const TypeAffichageListeAbsenceEleveMatiere anglais = Ligne(t, Anglais);
    EXPECT_EQ(anglais.StrHCours, " 1h00");
    EXPECT_EQ(anglais.StrHOblig, "    -");
    EXPECT_EQ(anglais.StrHPrevueObligPeriode, "    -");
    EXPECT_EQ(Ligne(t, Maths).DureeAbsenceCours, 0u);

    // Without show-all, only the subjects the selection touches.
    t.SetAbsencesActives({mercredi}, false);
    ASSERT_EQ(t.NombreArticlesVisibles(), 1u);
    EXPECT_EQ(t.GetElementDeRang(1).NumeroMatiere, Anglais);

    // Sorted by the period's missed time.
    t.SetAbsencesActives({}, true);
    t.SetColTri(CAM::ColAbsenceEleveMatiereAbsenceCoursPeriode);
    EXPECT_EQ(t.GetElementDeRang(1).NumeroMatiere, Anglais);
    EXPECT_EQ(t.GetElementDeRang(2).NumeroMatiere, Maths);
}

TEST_F(AffichageListeAbsenceEleveMatiere, SansAbsence)
{
    CoursDe(Maths, 22, 4, Semaines(3, 4));
    const TAffichageListeAbsenceEleveMatiere t = Initialiser(3, 0, 4, 119);
    EXPECT_EQ(t.NombreArticlesVisibles(), 0u);
    EXPECT_TRUE(t.ListeAbsences().empty());
    TypeAffichageListeAbsenceEleveMatiere l;
    // A marker value: if it is still there after the refused read, the caller's row was left
    // untouched.
    l.NumeroMatiere = 77;
    EXPECT_FALSE(t.GetElementDeRang(1, l));
    EXPECT_EQ(l.NumeroMatiere, 77u);
}

TEST(NomColonneAbsenceEleveMatiere, Noms)
{
    EXPECT_EQ(NomColonneAbsenceEleveMatiere(CAM::ColAbsenceEleveMatiereMatiere), "ColAbsenceEleveMatiereMatiere");
    EXPECT_EQ(NomColonneAbsenceEleveMatiere(CAM::ColAbsenceEleveMatiereCoursObligPrevuPeriode),
              "ColAbsenceEleveMatiereCoursObligPrevuPeriode");
}

} // namespace
} // namespace orv
