// The missed courses over a small base (Monday to Saturday, 20 places a day, two an hour, from
// week 1 = 31 August 2026): which lessons count, their missed part, the groups and totals, the
// level buttons and folding.

#include "screens/coursmanques/calcul/AffichageListeCoursManques.h"

#include "domain/cours/Cours.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/appels/testing/BaseAppelsEssai.h"

#include <tuple>

namespace orv {
namespace {

using CCM = TypeColonneCoursManques;

// Each test fills the base through the inherited helpers, then calls Initialiser on a table and
// reads rows back by rank. The order matters: lessons and absences must exist before Initialiser,
// since that call is what builds the rows.
class AffichageListeCoursManques : public test::BaseAppelsEssai
{
protected:
    // The empty third member is the visibility test, so no student is filtered out. The context
    // holds references to the fixture's base and settings, so a table must not outlive the test
    // that made it.
    TAffichageListeCoursManques Table() { return TAffichageListeCoursManques({B, Parametres, {}}); }

    // Weeks ADebut..AFin of the period, from the first place of the start day to the last of the
    // end day (week-days 0 = Monday).
    static constexpr uint32_t Jour(uint32_t AJour) { return AJour * 20; }
    // The end place is inclusive: FinJour(0) is 19, the last half hour of Monday, and FinJour(5)
    // is 119, the last place of the six-day week.
    static constexpr uint32_t FinJour(uint32_t AJour) { return AJour * 20 + 19; }

    // The detail rows shown, as (course, week, missed hours, compulsory hours), in display order.
    using Detail = std::tuple<uint32_t, uint32_t, QString, QString>;
    // Reads shown rows, so a folded lesson is missing from the result; callers pass a current
    // level of number of levels + 1 to get them all. The table is taken by non-const reference
    // because reading a row may complete it.
    static std::vector<Detail> Details(TAffichageListeCoursManques& T)
    {
        std::vector<Detail> r;
        // Ranks start at 1, hence the inclusive upper bound.
        for (uint32_t i = 1; i <= T.NombreArticlesVisibles(); ++i) {
            const TypeAffichageListeCoursManques l = T.GetElementDeRang(i, true);
            if (!TAffichageListeCoursManques::EstLigneDeCumul(l))
                r.emplace_back(l.NumeroCours, l.Seance.Semaine, l.StrHCours, l.StrHOblig);
        }
        return r;
    }
    // The rows shown as "level:text" for head lines and "-" for detail rows.
    static QStringList Forme(TAffichageListeCoursManques& T)
    {
        // Texts are trimmed below, so the expected lists need not carry the padding a group key
        // may have. The number before the colon is the enum value of the level, not its position
        // among the chosen levels.
        QStringList r;
        for (uint32_t i = 1; i <= T.NombreArticlesVisibles(); ++i) {
            const TypeAffichageListeCoursManques l = T.GetElementDeRang(i, true);
            if (TAffichageListeCoursManques::EstLigneDeCumul(l))
                r << QString::number(int(l.NiveauCumul)) + u':' +
                         TAffichageListeCoursManques::StrCumulDeTypeNiveau(l, l.NiveauCumul).trimmed();
            else
                r << QStringLiteral("-");
        }
        return r;
    }
    // First name, birth date and class are fixed, so two students made here differ by name alone
    // and tests needing separate groups must pass different names.
    uint32_t Inscrit(const QString& ANom)
    {
        return Eleve(ANom, QStringLiteral("Paul"), TDateTime(35000), Classe);
    }
};

// Which lessons of a course at Tuesday 11h00 (place 22, two hours) count for an absence.
TEST_F(AffichageListeCoursManques, LeconsComptees)
{
    // The period (weeks, start place, end place) and the absence (from week and place to week and
    // place, both ends included) vary independently; a lesson counts where the two overlap it.
    struct Cas
    {
        const char* Nom;
        TypeDomaine Periode;
        uint32_t PlaceDebut, PlaceFin;
        uint32_t AbsS1, AbsP1, AbsS2, AbsP2;
        std::vector<std::pair<uint32_t, QString>> Attendu; // (week, missed hours)
    };
    // Weeks are added singly so that week 4 stays out of the period although the absence of that
    // case runs straight through it.
    TypeDomaine troisEtCinq;
    troisEtCinq.Ajouter(3);
    troisEtCinq.Ajouter(5);
    const std::vector<Cas> cas{
        {"whole lesson", Semaines(3, 3), Jour(0), FinJour(5), 3, 0, 3, 119, {{3, "02h00"}}},
        {"absence ends mid-lesson", Semaines(3, 3), Jour(0), FinJour(5), 3, 20, 3, 23, {{3, "01h00"}}},
        {"absence starts mid-lesson", Semaines(3, 3), Jour(0), FinJour(5), 3, 25, 3, 39, {{3, "00h30"}}},
        {"first week before the start day", Semaines(3, 4), Jour(2), FinJour(5), 3, 0, 4, 119, {{4, "02h00"}}},
        {"last week after the end day", Semaines(3, 4), Jour(0), FinJour(0), 3, 0, 4, 119, {{3, "02h00"}}},
        {"a gap in the weeks", troisEtCinq, Jour(0), FinJour(5), 3, 0, 5, 119, {{3, "02h00"}, {5, "02h00"}}},
        {"absence on another day", Semaines(3, 3), Jour(0), FinJour(5), 3, 40, 3, 59, {}},
    };
    const uint32_t e = Inscrit(QStringLiteral("Martin"));
    // The lesson fills places 22 to 25. An absence up to 23 covers 22 and 23, thus one hour; one
    // starting at 25 covers a single place, thus half an hour. Weeks 1 to 10 exceed the periods
    // tried, so the planning of the course itself limits nothing.
    const uint32_t c = Cours(Prof, Classe, E::Pose, 22, 4, Semaines(1, 10));
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        const uint32_t a = Absence(e, k.AbsS1, k.AbsP1, k.AbsS2, k.AbsP2, false);
        TAffichageListeCoursManques t = Table();
        // Without levels, current level 1 already equals number of levels + 1, so the detail rows
        // are shown.
        t.Initialiser(k.Periode, k.PlaceDebut, k.PlaceFin, {}, 1);
        // The same text is expected twice because attendance at this course is compulsory: missed
        // and compulsory hours agree.
        std::vector<Detail> attendu;
        for (const auto& [semaine, heures] : k.Attendu)
            attendu.emplace_back(c, semaine, heures, heures);
        EXPECT_EQ(Details(t), attendu);
        for (uint32_t i = 1; i <= t.NombreArticlesVisibles(); ++i)
            EXPECT_EQ(t.NumeroDuRang(i), int32_t(a));
        // The student and course are shared by the cases, so the absence has to go before the next
        // one is added; otherwise its lessons would be listed too.
        B.XiAbsenceEleve()->DetruireCS(a);
    }
}

TEST_F(AffichageListeCoursManques, TotauxEtCoursLibres)
{
    const uint32_t e = Inscrit(QStringLiteral("Martin"));
    // A whole Monday (ten hours) over three weeks, attendance free: 30 hours missed.
    const uint32_t libre = Cours(Prof, Classe, E::Pose, 0, 20, Semaines(3, 5), false);
    Absence(e, 3, 0, 5, 119, true);
    TAffichageListeCoursManques t = Table();
    t.Initialiser(Semaines(3, 5), Jour(0), FinJour(5), {CCM::ColCoursManquesEtudiant}, 2);
    // One head line and three weekly lessons. The assertion stops the test here if rows are
    // missing, before they are read by rank.
    ASSERT_EQ(t.NombreArticlesVisibles(), 4u);
    const TypeAffichageListeCoursManques total = t.GetElementDeRang(1, true);
    ASSERT_TRUE(TAffichageListeCoursManques::EstLigneDeCumul(total));
    EXPECT_EQ(total.StrHCours, "30h00");
    // With no compulsory lesson the total still reads "00h00", whereas the detail rows below leave
    // the same column empty.
    EXPECT_EQ(total.StrHOblig, "00h00");
    // Durations are in days: 30 hours is 1.25, past one day, which is why the text must not wrap
    // to "06h00".
    EXPECT_DOUBLE_EQ(total.HHCours.Valeur(), 30.0 / 24);
    EXPECT_EQ(Details(t), (std::vector<Detail>{{libre, 3, "10h00", ""}, {libre, 4, "10h00", ""}, {libre, 5, "10h00", ""}}));
}

TEST_F(AffichageListeCoursManques, EnseignantsEtGroupes)
{
    const uint32_t e = Inscrit(QStringLiteral("Martin"));
    const uint32_t autre = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("DURAND"));
    const uint32_t abel = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Abel"));
    // Monday: Durand, DURAND, Durand again, Abel, none.
    const uint32_t c1 = Cours(Prof, Classe, E::Pose, 0, 2, Semaines(3, 3));
    const uint32_t c2 = Cours(autre, Classe, E::Pose, 2, 2, Semaines(3, 3));
    // Same teacher as the first lesson but separated from it in time by another one, and with free
    // attendance: grouping must bring the two together, and the group totals two hours missed, one
    // compulsory.
    const uint32_t c3 = Cours(Prof, Classe, E::Pose, 4, 2, Semaines(3, 3), false);
    const uint32_t c4 = Cours(abel, Classe, E::Pose, 6, 2, Semaines(3, 3));
    const uint32_t c5 = Cours(0, Classe, E::Pose, 8, 2, Semaines(3, 3));
    Absence(e, 3, 0, 3, 19, false);
    TAffichageListeCoursManques t = Table();
    t.Initialiser(Semaines(3, 3), Jour(0), FinJour(5), {CCM::ColCoursManquesEnseignant}, 2);
    // No teacher first; names differing in case sort together but are two groups, each whole.
    EXPECT_EQ(Forme(t), (QStringList{"4:Sans enseignant", "-", "4:Abel", "-", "4:DURAND", "-", "4:Durand", "-", "-"}));
    EXPECT_EQ(Details(t), (std::vector<Detail>{{c5, 3, "01h00", "01h00"},
                                               {c4, 3, "01h00", "01h00"},
                                               {c2, 3, "01h00", "01h00"},
                                               {c1, 3, "01h00", "01h00"},
                                               {c3, 3, "01h00", ""}}));
    const TypeAffichageListeCoursManques durand = t.GetElementDeRang(7, true);
    EXPECT_EQ(durand.StrHCours, "02h00");
    EXPECT_EQ(durand.StrHOblig, "01h00");
    // The head line at rank 7 is not part of its own result.
    EXPECT_EQ(t.GetRangArticlesPourRangCumul(7), (std::vector<uint32_t>{8, 9}));
    EXPECT_TRUE(t.GetRangArticlesPourRangCumul(8).empty());
    // Type-ahead on the teacher level: the first group not before the text.
    EXPECT_EQ(t.GetRangPourParseur(QStringLiteral("b")), 5);
    EXPECT_EQ(t.GetRangPourParseur(QStringLiteral("zz")), -1);
}

// The group key is the displayed text, so two students with the same name and first name merge
// even though their birth dates differ. Sorting by student rank keeps them adjacent, which a
// single group requires. Zola has no absence and gives no row.
TEST_F(AffichageListeCoursManques, HomonymesVoisinsUnSeulGroupe)
{
    const uint32_t e1 = Eleve(QStringLiteral("Martin"), QStringLiteral("Paul"), TDateTime(35000), Classe);
    const uint32_t e2 = Eleve(QStringLiteral("Martin"), QStringLiteral("Paul"), TDateTime(36000), Classe);
    Eleve(QStringLiteral("Zola"), QStringLiteral("Emile"), TDateTime(36000), Classe);
    Cours(Prof, Classe, E::Pose, 0, 2, Semaines(3, 3));
    Absence(e1, 3, 0, 3, 19, false);
    Absence(e2, 3, 0, 3, 19, false);
    TAffichageListeCoursManques t = Table();
    t.Initialiser(Semaines(3, 3), Jour(0), FinJour(5), {CCM::ColCoursManquesEtudiant}, 2);
    const QStringList forme = Forme(t);
    ASSERT_EQ(forme.size(), 3);
    EXPECT_TRUE(forme[0].startsWith(QStringLiteral("1:")));
    // One hour from each of the two students.
    EXPECT_EQ(t.GetElementDeRang(1, true).StrHCours, "02h00");
}

TEST_F(AffichageListeCoursManques, NiveauxEtDeploiement)
{
    const uint32_t martin = Inscrit(QStringLiteral("Martin"));
    const uint32_t zola = Inscrit(QStringLiteral("Zola"));
    const uint32_t maths = F.Matiere(QStringLiteral("Maths"));
    const uint32_t c1 = Cours(Prof, Classe, E::Pose, 0, 2, Semaines(3, 3));
    const uint32_t c2 = Cours(Prof, Classe, E::Pose, 2, 2, Semaines(3, 3));
    TypeCours cours = B.XiCours()->Get(c2);
    // The change is made on a local value and reaches the base through ModifierCS. It gives the
    // two lessons different subjects, hence two subject groups per student.
    cours.NumeroMatiere = maths;
    B.XiCours()->ModifierCS(c2, cours);
    Absence(martin, 3, 0, 3, 19, false);
    Absence(zola, 3, 0, 3, 19, false);
    const TColonnesCumulCoursManques niveaux{CCM::ColCoursManquesEtudiant, CCM::ColCoursManquesMatiere,
                                             CCM::ColCoursManquesEnseignant};
    // Per student: his head line, two subjects with one teacher each, two lessons.
    struct Cas
    {
        int32_t Niveau;
        QStringList Niveaux; // the levels of the rows shown ("-" a detail row)
    };
    // Per student 1 head line, 2 subjects, 2 teachers and 2 lessons, so the four cases show 2, 6,
    // 10 and 14 rows. Teacher appears as 4 though it is the third level chosen, because course
    // type was left out.
    const std::vector<Cas> cas{
        {1, {"1", "1"}},
        {2, {"1", "2", "2", "1", "2", "2"}},
        {3, {"1", "2", "4", "2", "4", "1", "2", "4", "2", "4"}},
        {4, {"1", "2", "4", "-", "2", "4", "-", "1", "2", "4", "-", "2", "4", "-"}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Niveau);
        TAffichageListeCoursManques t = Table();
        t.Initialiser(Semaines(3, 3), Jour(0), FinJour(5), niveaux, k.Niveau);
        QStringList forme;
        for (const QString& f : Forme(t))
            forme << f.section(u':', 0, 0);
        EXPECT_EQ(forme, k.Niveaux);
        // Hidden rows are counted as well, so the number stays 14 whatever the current level.
        EXPECT_EQ(t.NombreArticles(), 14u);
    }
    TAffichageListeCoursManques t = Table();
    t.Initialiser(Semaines(3, 3), Jour(0), FinJour(5), niveaux, 1);
    // Unfolding shows the direct children only; folding hides the whole group again.
    t.PloyerOuDeployerArticleDeRang(1);
    // Martin, his two subjects and Zola; the teachers below the subjects stay hidden until rank 2
    // is unfolded in turn.
    EXPECT_EQ(Forme(t).size(), 4);
    EXPECT_EQ(t.GetElementDeRang(2, true).NiveauCumul, CCM::ColCoursManquesMatiere);
    t.PloyerOuDeployerArticleDeRang(2);
    EXPECT_EQ(t.GetElementDeRang(3, true).NiveauCumul, CCM::ColCoursManquesEnseignant);
    EXPECT_EQ(Forme(t).size(), 5);
    t.PloyerOuDeployerArticleDeRang(1);
    // Folding the student also hides the teacher line unfolded under his subject, leaving the two
    // students.
    EXPECT_EQ(Forme(t).size(), 2);
    // A detail row folds nothing.
    t.Initialiser(Semaines(3, 3), Jour(0), FinJour(5), niveaux, 4);
    // Rank 4 is the first lesson, after the student, subject and teacher lines.
    t.PloyerOuDeployerArticleDeRang(4);
    EXPECT_EQ(t.NombreArticlesVisibles(), 14u);
    (void)c1;
}

TEST_F(AffichageListeCoursManques, SansNiveauNiAbsence)
{
    const uint32_t e = Inscrit(QStringLiteral("Martin"));
    // Tuesday is created before Monday so that the expected order can come from the dates and not
    // from the order of creation.
    const uint32_t mardi = Cours(Prof, Classe, E::Pose, 22, 2, Semaines(3, 3));
    const uint32_t lundi = Cours(Prof, Classe, E::Pose, 0, 2, Semaines(3, 3));
    TAffichageListeCoursManques t = Table();
    t.Initialiser(Semaines(3, 3), Jour(0), FinJour(5), {CCM::ColCoursManquesEtudiant}, 1);
    // Courses without an absence produce neither detail rows nor empty groups.
    EXPECT_EQ(t.NombreArticlesVisibles(), 0u);
    EXPECT_EQ(t.NombreArticles(), 0u);

    Absence(e, 3, 0, 3, 119, false);
    t.Initialiser(Semaines(3, 3), Jour(0), FinJour(5), {}, 1);
    // Every lesson, by date, no totals.
    EXPECT_EQ(Details(t), (std::vector<Detail>{{lundi, 3, "01h00", "01h00"}, {mardi, 3, "01h00", "01h00"}}));
    EXPECT_EQ(t.NombreArticles(), 2u);
    // The student's name does begin with "M", but without levels there is no group text to search.
    EXPECT_EQ(t.GetRangPourParseur(QStringLiteral("M")), -1);
    // Completion is requested because the teacher is no level here: its text and the date are
    // computed on such a first read.
    const TypeAffichageListeCoursManques l = t.GetElementDeRang(1, true);
    EXPECT_EQ(l.Enseignant.trimmed(), "Durand");
    EXPECT_FALSE(l.StrDate.isEmpty());
    EXPECT_TRUE(t.GetHint(QStringLiteral("ColCoursManqPromotion"), 1).contains(QStringLiteral("6A")));
    EXPECT_TRUE(t.GetHint(QStringLiteral("ColCoursManqDate"), 1).isEmpty());
    // Empty weeks: nothing.
    t.Initialiser(TypeDomaine(), Jour(0), FinJour(5), {}, 1);
    EXPECT_EQ(t.NombreArticles(), 0u);
}

TEST(ColonnesCumulCoursManques, DepuisReglage)
{
    using V = std::vector<uint8_t>;
    const TColonnesCumulCoursManques defaut{CCM::ColCoursManquesEtudiant, CCM::ColCoursManquesMatiere,
                                            CCM::ColCoursManquesType, CCM::ColCoursManquesEnseignant};
    EXPECT_EQ(ColonnesCumulDepuisReglage(V{}), defaut);
    // Values outside the known columns are dropped, and when nothing is left the default of four
    // levels applies, as for an empty setting.
    EXPECT_EQ(ColonnesCumulDepuisReglage(V{0, 6, 9}), defaut);
    // The repeated 5 is kept once and the order of the setting is preserved: promotion outermost,
    // then student.
    EXPECT_EQ(ColonnesCumulDepuisReglage(V{5, 5, 1}),
              (TColonnesCumulCoursManques{CCM::ColCoursManquesPromotion, CCM::ColCoursManquesEtudiant}));
    // Five distinct columns are cut to the maximum of four levels.
    EXPECT_EQ(ColonnesCumulDepuisReglage(V{5, 4, 3, 2, 1}).size(), 4u);
    EXPECT_EQ(ReglageDepuisColonnesCumul(ColonnesCumulDepuisReglage(V{3, 1})), (V{3, 1}));
}

} // namespace
} // namespace orv
