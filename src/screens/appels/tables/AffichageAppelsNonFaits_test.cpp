// The calls not made over a small base: which occurrences are listed, how they are grouped and
// ordered, and what expanding and collapsing the groups changes.

#include "screens/appels/tables/AffichageAppelsNonFaits.h"

#include "runtime/testing/TraductionsEssai.h"
#include "screens/appels/testing/BaseAppelsEssai.h"
#include "timetable/visu/TriRessource.h"

namespace orv {
namespace {

// Supplies a table over the test base, and two helpers that flatten its visible rows into values
// that can be compared as a whole. Both read through GetElementDeRang, so listing the rows also
// computes their texts.
class AffichageAppelsNonFaits : public test::BaseAppelsEssai
{
protected:
    void SetUp() override
    {
        BaseAppelsEssai::SetUp();
        // The head lines by day contain the day's name, and the tests expect Monday and Tuesday
        // only. A failed load stops the test here, before it can fail on the texts.
        ASSERT_TRUE(Traductions.Charger({{"SupConstLundi", "lundi"}, {"SupConstMardi", "mardi"}}));
    }
    TAffichageAppelsNonFaits Table() { return TAffichageAppelsNonFaits({B, Parametres}); }

    test::TTraductionsEssai Traductions;

    // The visible rows as (group line, course, week, teacher).
    struct Ligne
    {
        bool Cumul;
        uint32_t Cours;
        uint32_t Semaine;
        QString Texte;
        friend bool operator==(const Ligne&, const Ligne&) = default;
        // Lets a failed comparison show readable rows; a head line stands in brackets, as in [0/3
        // Mardi 15/09/2026].
        friend void PrintTo(const Ligne& L, std::ostream* os)
        {
            *os << (L.Cumul ? "[" : "") << L.Cours << "/" << L.Semaine << " " << L.Texte.toStdString()
                << (L.Cumul ? "]" : "");
        }
    };
    static std::vector<Ligne> Lignes(TAffichageAppelsNonFaits& T)
    {
        std::vector<Ligne> r;
        for (int32_t i = 1; i <= T.NombreArticlesVisibles(); ++i) {
            TypeAffichageAppelsNonFaits l;
            EXPECT_TRUE(T.GetElementDeRang(i, l));
            // A head shows its group text and an occurrence its teacher. Trimming keeps spaces
            // around either text out of the comparison.
            r.push_back({l.EstLigneCumul, l.NumeroCours, l.Semaine, (l.EstLigneCumul ? l.StrCumul : l.Enseignant).trimmed()});
        }
        return r;
    }
    // The occurrence rows as (course, week), in display order.
    static std::vector<std::pair<uint32_t, uint32_t>> Seances(TAffichageAppelsNonFaits& T)
    {
        std::vector<std::pair<uint32_t, uint32_t>> r;
        for (const Ligne& l : Lignes(T))
            if (!l.Cumul)
                r.emplace_back(l.Cours, l.Semaine);
        return r;
    }
};

// Each course tests one reason to keep or drop an occurrence; the places differ so that the
// courses can be told apart.
TEST_F(AffichageAppelsNonFaits, SeancesRetenues)
{
    const uint32_t troisSemaines = Cours(Prof, Classe, E::Pose, 22, 2, Semaines(3, 5));
    // A call recorded in week 4 removes that week alone: weeks 3 and 5 of the same course must
    // stay listed.
    Appel(troisSemaines, 4);
    // Of a parent course and its children, the parent is not listed and the child with compulsory
    // attendance is; the child made with false is left out.
    const uint32_t pere = Cours(Prof, Classe, E::Pose, 40, 2, Semaines(3, 3), true, P::CoursPere);
    const uint32_t fils = Cours(Prof, Classe, E::Pose, 40, 2, Semaines(3, 3), true, P::CoursFils);
    const uint32_t filsLibre = Cours(Prof, Classe, E::Pose, 42, 2, Semaines(3, 3), false, P::CoursFils);
    F.Parente(pere, fils);
    F.Parente(pere, filsLibre);
    // A course made with 0 in place of the class is listed like the others.
    const uint32_t impose = Cours(Prof, 0, E::Impose, 60, 1, Semaines(3, 3));
    for (E etat : {E::APoser, E::NonPlacable, E::EnEchec})
        Cours(Prof, Classe, etat, 44, 2, Semaines(3, 5));
    // Two more to leave out: one whose attendance is not compulsory, and one whose weeks, 7 to 9,
    // lie outside the period.
    Cours(Prof, Classe, E::Pose, 46, 2, Semaines(3, 5), false);
    Cours(Prof, Classe, E::Pose, 46, 2, Semaines(7, 9));

    TAffichageAppelsNonFaits t = Table();
    t.Initialiser(Semaines(3, 5), 0, 119);
    auto s = Seances(t);
    // Sorted by course and week because only the selection matters here; the display order has its
    // own tests.
    std::sort(s.begin(), s.end());
    EXPECT_EQ(s, (std::vector<std::pair<uint32_t, uint32_t>>{
                     {troisSemaines, 3}, {troisSemaines, 5}, {fils, 3}, {impose, 3}}));
    EXPECT_EQ(t.NombreAppelsNonFaits(), 4);
}

TEST_F(AffichageAppelsNonFaits, BornesDeLaPeriode)
{
    // Monday places 2 and 3; the period starts on the Tuesday of week 3 and ends on the Monday
    // of week 5 at place 1.
    const uint32_t lundi = Cours(Prof, Classe, E::Pose, 2, 2, Semaines(3, 5));
    TAffichageAppelsNonFaits t = Table();
    // The start place may exceed the end place, since they belong to different weeks. In week 3
    // the course lies before place 20 and in week 5 it begins after place 1, so only week 4
    // remains.
    t.Initialiser(Semaines(3, 5), 20, 1);
    EXPECT_EQ(Seances(t), (std::vector<std::pair<uint32_t, uint32_t>>{{lundi, 4}}));
    // Touching the period is enough. In week 3 the course begins at place 2, before the start, but
    // still occupies place 3; in week 5 it begins on the last place, 2, and runs past it.
    t.Initialiser(Semaines(3, 5), 3, 2);
    EXPECT_EQ(Seances(t), (std::vector<std::pair<uint32_t, uint32_t>>{{lundi, 3}, {lundi, 4}, {lundi, 5}}));
}

TEST_F(AffichageAppelsNonFaits, RegroupementParEnseignantPuisParJour)
{
    const uint32_t abel = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Abel"));
    const uint32_t sansProf = Cours(0, Classe, E::Pose, 30, 2, Semaines(3, 3));
    const uint32_t abelMardi = Cours(abel, Classe, E::Pose, 20, 2, Semaines(3, 4));
    const uint32_t durandLundi = Cours(Prof, Classe, E::Pose, 0, 2, Semaines(4, 4));
    TAffichageAppelsNonFaits t = Table();
    t.Initialiser(Semaines(3, 4), 0, 119);
    const QString sans = TAffichageAppelsNonFaits::SansEnseignant();
    EXPECT_EQ(sans, QStringLiteral("Sans enseignant"));
    // The group without a teacher comes first although its text would sort after Durand. Heads by
    // teacher carry neither course nor week, hence the zeros.
    const std::vector<Ligne> parEnseignant = {
        {true, 0, 0, sans},
        {false, sansProf, 3, sans},
        {true, 0, 0, QStringLiteral("Abel")},
        {false, abelMardi, 3, QStringLiteral("Abel")},
        {false, abelMardi, 4, QStringLiteral("Abel")},
        {true, 0, 0, QStringLiteral("Durand")},
        {false, durandLundi, 4, QStringLiteral("Durand")},
    };
    EXPECT_EQ(Lignes(t), parEnseignant);

    // The setter only stores the choice, so the rows must be rebuilt before they follow the new
    // grouping.
    t.SetColonCumul(TypeColonCumulAppelsNonFaits::ccJour);
    t.Initialiser(Semaines(3, 4), 0, 119);
    const std::vector<Ligne> l = Lignes(t);
    // Four occurrences and three days make seven rows; stopping on another size protects the
    // indexed reads below.
    ASSERT_EQ(l.size(), 7u);
    // Within week 3, place 20 comes before place 30 even though the latter has no teacher; in week
    // 4, Monday's place 0 comes before Tuesday's place 20.
    EXPECT_EQ(Seances(t), (std::vector<std::pair<uint32_t, uint32_t>>{
                              {abelMardi, 3}, {sansProf, 3}, {durandLundi, 4}, {abelMardi, 4}}));
    EXPECT_TRUE(l[0].Cumul);
    EXPECT_EQ(l[0].Texte, QStringLiteral("Mardi 15/09/2026"));
    EXPECT_FALSE(l[1].Cumul);
    EXPECT_FALSE(l[2].Cumul) << "two courses of the same Tuesday under one group";
    EXPECT_EQ(l[3].Texte, QStringLiteral("Lundi 21/09/2026"));
    EXPECT_EQ(l[5].Texte, QStringLiteral("Mardi 22/09/2026"));

    // Back to the teachers: the same rows as the first time.
    t.SetColonCumul(TypeColonCumulAppelsNonFaits::ccEnseignant);
    t.Initialiser(Semaines(3, 4), 0, 119);
    EXPECT_EQ(Lignes(t), parEnseignant);
}

// The rows' order, in both groupings, is the one the comparison of the rows themselves gives
// (teacher texts compared without case, the rows without a teacher first, then the day, group
// lines before their rows), with teachers whose names differ by case only.
TEST_F(AffichageAppelsNonFaits, LOrdreEstCeluiDeLaComparaisonDesLignes)
{
    const QString sans = TAffichageAppelsNonFaits::SansEnseignant();
    // A second statement of the order, written on the rows and their texts instead of on the
    // sort's numeric keys, so the two can be checked against each other.
    const auto comparer = [&sans](TypeColonCumulAppelsNonFaits AColon, const TypeAffichageAppelsNonFaits& A,
                                  const TypeAffichageAppelsNonFaits& B) {
        const auto jour = [&] {
            if (A.Semaine != B.Semaine)
                return A.Semaine < B.Semaine ? -1 : 1;
            return A.Place == B.Place ? 0 : (A.Place < B.Place ? -1 : 1);
        };
        const auto cumul = [&] { return A.EstLigneCumul == B.EstLigneCumul ? 0 : (A.EstLigneCumul ? -1 : 1); };
        const auto enseignant = [&] {
            int r = 0;
            ComparerLibellesSansCasse(A.Enseignant, B.Enseignant, r);
            return r;
        };
        if (AColon == TypeColonCumulAppelsNonFaits::ccEnseignant) {
            if (A.Enseignant == B.Enseignant)
                return cumul() != 0 ? cumul() : jour();
            if (A.Enseignant == sans)
                return -1;
            if (B.Enseignant == sans)
                return 1;
            return enseignant() != 0 ? enseignant() : jour();
        }
        if (jour() != 0)
            return jour();
        return cumul() != 0 ? cumul() : enseignant();
    };
    const uint32_t durand = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("durand"));
    const uint32_t abel = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Abel"));
    const uint32_t zoe = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Zoé"));
    // Prof and abel come twice, which gives rows that tie on teacher, week and place. Seven
    // entries, three places and three weeks make 63 occurrences.
    for (const uint32_t prof : {Prof, durand, abel, zoe, 0u, Prof, abel})
        for (const uint32_t place : {40u, 0u, 20u})
            (void)Cours(prof, Classe, E::Pose, place + prof % 7, 2, Semaines(3, 5));
    for (const auto colon : {TypeColonCumulAppelsNonFaits::ccEnseignant, TypeColonCumulAppelsNonFaits::ccJour}) {
        TAffichageAppelsNonFaits t = Table();
        t.SetColonCumul(colon);
        t.Initialiser(Semaines(3, 5), 0, 119);
        // Keeps the loop below from passing on a list too short to prove anything.
        ASSERT_GT(t.NombreAppelsNonFaits(), 50);
        std::vector<TypeAffichageAppelsNonFaits> lignes;
        for (int32_t i = 1; i <= t.NombreArticlesVisibles(); ++i)
            lignes.push_back(*t.Ligne(i));
        // Comparing neighbours is enough to find a misplaced row; 0 is accepted because tied rows
        // may stand in either order.
        for (size_t i = 1; i < lignes.size(); ++i)
            EXPECT_LE(comparer(colon, lignes[i - 1], lignes[i]), 0)
                << int(colon) << " " << i << " " << lignes[i - 1].Enseignant.toStdString() << " / "
                << lignes[i].Enseignant.toStdString();
    }
}

TEST_F(AffichageAppelsNonFaits, PlierEtDeplier)
{
    const uint32_t c = Cours(Prof, Classe, E::Pose, 20, 2, Semaines(3, 5));
    Cours(0, Classe, E::Pose, 30, 2, Semaines(3, 3));
    TAffichageAppelsNonFaits t = Table();
    t.Initialiser(Semaines(3, 5), 0, 119);
    // Four occurrences under two heads: the group without a teacher takes ranks 1 and 2, Durand's
    // takes 3 to 6.
    ASSERT_EQ(t.NombreArticlesVisibles(), 6);
    // Rank 3 is the head of Durand's group; its three rows follow.
    ASSERT_TRUE(t.Ligne(3)->EstLigneCumul);
    std::vector<int32_t> rangs;
    t.GetRangArticlesPourRangCumul(3, rangs);
    EXPECT_EQ(rangs, (std::vector<int32_t>{4, 5, 6}));
    t.PloyerOuDeployerArticleDeRang(4); // not a head line: nothing
    EXPECT_EQ(t.NombreArticlesVisibles(), 6);
    t.PloyerOuDeployerArticleDeRang(3);
    // Both heads and the one row without a teacher remain visible, while the count of calls not
    // made still includes the three hidden rows.
    EXPECT_EQ(t.NombreArticlesVisibles(), 3);
    EXPECT_EQ(t.NombreAppelsNonFaits(), 4);
    t.GetRangArticlesPourRangCumul(3, rangs);
    EXPECT_EQ(rangs, std::vector<int32_t>{0});
    // Rank 2 is an occurrence, so the vector must come back with the value it was given.
    std::vector<int32_t> intact{7};
    t.GetRangArticlesPourRangCumul(2, intact);
    EXPECT_EQ(intact, std::vector<int32_t>{7});
    t.PloyerOuDeployerArticleDeRang(3);
    // Expanded again, the group finds its first row back at rank 4.
    EXPECT_EQ(t.NumeroDuRang(4), c);
    // Collapsing everything leaves the two heads, which can't be hidden.
    t.ChangerDeployementTous(false);
    EXPECT_EQ(t.NombreArticlesVisibles(), 2);
    t.ChangerDeployementTous(true);
    EXPECT_EQ(t.NombreArticlesVisibles(), 6);
    EXPECT_EQ(t.GetRangPourParseur(QStringLiteral("x")), -1);
}

TEST_F(AffichageAppelsNonFaits, TextesDesLignes)
{
    const uint32_t c = Cours(Prof, Classe, E::Pose, 22, 4, Semaines(3, 3));
    TAffichageAppelsNonFaits t = Table();
    t.Initialiser(Semaines(3, 3), 0, 119);
    ASSERT_EQ(t.NombreArticlesVisibles(), 2);
    // Ligne gives the row as stored, so nothing has been computed yet.
    EXPECT_FALSE(t.Ligne(2)->EstCalcule);
    TypeAffichageAppelsNonFaits l;
    ASSERT_TRUE(t.GetElementDeRang(2, l));
    EXPECT_TRUE(l.EstCalcule);
    EXPECT_EQ(l.NumeroCours, c);
    EXPECT_EQ(l.Promotion, QStringLiteral("6A"));
    EXPECT_FALSE(l.DateEtHeureStr.isEmpty());
    // The computed texts stay in the table's own row, not only in the copy handed out.
    EXPECT_TRUE(t.Ligne(2)->EstCalcule);
    TypeAffichageAppelsNonFaits intact;
    intact.Salle = QStringLiteral("x");
    // The list ends at rank 2; the marker in Salle shows that a refused rank leaves the caller's
    // row alone.
    EXPECT_FALSE(t.GetElementDeRang(3, intact));
    EXPECT_EQ(intact.Salle, QStringLiteral("x"));
}

// A period without weeks gives no occurrence, and therefore no head line either, even though the
// base holds a course.
TEST_F(AffichageAppelsNonFaits, SansSemaineRienNiCompte)
{
    Cours(Prof, Classe, E::Pose, 22, 4, Semaines(3, 3));
    TAffichageAppelsNonFaits t = Table();
    t.Initialiser(TypeDomaine{}, 0, 0);
    EXPECT_EQ(t.NombreArticlesVisibles(), 0);
    EXPECT_EQ(t.NombreAppelsNonFaits(), 0);
}

} // namespace
} // namespace orv
