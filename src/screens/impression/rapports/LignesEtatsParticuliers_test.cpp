// The lines of the special-states report over courses whose texts are given by hand: the teacher
// whose absence misses the course's weeks, the continuation mark, the comment at the end of every
// page of the list and a comment too tall for a page end, the page ends without comment, a group
// of lines longer than a page, the one-course-per-page layout and its titles.

#include "screens/impression/rapports/LignesEtatsParticuliers.h"

#include <gtest/gtest.h>

#include <map>

namespace orv {

namespace {

using G = TypeGenreAImprimer;
using M = TypeMarqueurEtat;
using E = TypeEtatAImprimer;

// Courses 1.. with their texts by kind and their weeks; a date text names its first and last week.
class TTextesEtatsEssai : public ITextesEtatsParticuliers
{
public:
    QStringList Textes(G AGenre, uint32_t ACours, bool) override
    {
        if (AGenre == G::Date)
            return TextesDates(ACours, Semaines[ACours], false);
        return Genres[ACours][AGenre];
    }
    TypeDomaine SemainesCours(uint32_t ACours) override { return Semaines[ACours]; }
    QStringList TextesDates(uint32_t, const TypeDomaine& ASemaines, bool) override
    {
        if (ASemaines.EstVide())
            return {};
        return {QStringLiteral("S%1-S%2").arg(ASemaines.PremiereSemaine()).arg(ASemaines.DerniereSemaine())};
    }

    std::map<uint32_t, std::map<G, QStringList>> Genres;
    std::map<uint32_t, TypeDomaine> Semaines;
};

TypeDomaine SemainesEssai(uint32_t ADebut, uint32_t AFin)
{
    return TypeDomaine(TypeDomaine::BitsIntervalle(ADebut, AFin));
}

class LignesEtatsParticuliers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Reglages.Periode = SemainesEssai(1, 52);
        for (uint32_t c = 1; c <= 20; ++c) {
            Textes.Semaines[c] = SemainesEssai(10, 20);
            Textes.Genres[c][G::Diplome] = {QStringLiteral("Prom%1").arg(c)};
            Textes.Genres[c][G::Matiere] = {QStringLiteral("Mat%1").arg(c)};
            Textes.Genres[c][G::Horaire] = {QStringLiteral("lundi  08h00-10h00")};
            Textes.Genres[c][G::Salle] = {QStringLiteral("Salle%1").arg(c)};
            Textes.Genres[c][G::TousLesProfesseurs] = {QStringLiteral("Prof%1").arg(c)};
        }
    }
    void Remplir(int32_t ALignesParPage)
    {
        RemplirLignesEtatsParticuliers(Table, Reglages, Cours, Enseignants, Textes, ALignesParPage);
    }
    // The lines of the page of that number (from 1).
    std::vector<TypeImpressionEtat> Page(int32_t ANumero, int32_t N) const
    {
        std::vector<TypeImpressionEtat> p;
        for (int32_t r = (ANumero - 1) * N + 1; r <= ANumero * N && r <= Table.Nombre(); ++r)
            p.push_back(Table.Ligne(r));
        return p;
    }

    TReglagesEtatParticulier Reglages;
    TTextesEtatsEssai Textes;
    std::vector<uint32_t> Cours;
    std::vector<TEnseignantAbsent> Enseignants;
    TTableEtatsParticuliers Table;
};

TEST_F(LignesEtatsParticuliers, AbsenceHorsDesSemainesDuCoursNeDonneRien)
{
    // Absent in weeks 30 to 40, the course in weeks 10 to 20: nothing, in either layout.
    Enseignants = {{QStringLiteral("Durand"), {1}, SemainesEssai(30, 40)}};
    for (const bool parPage : {false, true}) {
        Reglages.AvecUnCoursParPage = parPage;
        Reglages.AvecCommentaire = true;
        Remplir(20);
        EXPECT_EQ(Table.Nombre(), 0) << parPage;
    }
    // Absent in week 15 but the period stops before: nothing either.
    Enseignants.front().Absence = SemainesEssai(15, 15);
    Reglages.AvecUnCoursParPage = false;
    Reglages.Periode = SemainesEssai(1, 12);
    Remplir(20);
    EXPECT_EQ(Table.Nombre(), 0);
    // Within the period: the teacher's line with the absence's dates.
    Reglages.Periode = SemainesEssai(1, 52);
    Remplir(20);
    ASSERT_GT(Table.Nombre(), 0);
    EXPECT_EQ(Table.Ligne(1).NomProf, QStringLiteral("Durand"));
    EXPECT_EQ(Table.Ligne(1).Periode, QStringLiteral("S15-S15"));
    EXPECT_EQ(Table.Ligne(1).Matiere, QStringLiteral("Mat1"));
}

TEST_F(LignesEtatsParticuliers, ListeSansCommentairePagesFermeesEtSuite)
{
    constexpr int32_t N = 5;
    // Eight courses of one line each, then an empty line after each course.
    std::vector<uint32_t> cours{1, 2, 3, 4, 5, 6, 7, 8};
    Enseignants = {{QStringLiteral("Durand"), cours, SemainesEssai(12, 14)}};
    Remplir(N);
    ASSERT_GT(Table.Nombre(), N);
    // Every full page closes its column frames on its last line, and the last line closes too.
    for (int32_t r = N; r <= Table.Nombre(); r += N)
        EXPECT_TRUE(Table.Ligne(r).FinDePage) << r;
    EXPECT_TRUE(Table.Ligne(Table.Nombre()).FinDePage);
    // The teacher's name on the first line, then with the continuation mark on the first content
    // line of each following page that has one.
    EXPECT_EQ(Table.Ligne(1).NomProf, QStringLiteral("Durand"));
    int32_t suites = 0;
    for (int32_t r = 2; r <= Table.Nombre(); ++r) {
        const TypeImpressionEtat& l = Table.Ligne(r);
        if (l.NomProf.isEmpty())
            continue;
        EXPECT_EQ((r - 1) % N, 0) << r;
        EXPECT_EQ(l.NomProf, QStringLiteral("Durand (suite)"));
        ++suites;
    }
    EXPECT_GT(suites, 0);
}

TEST_F(LignesEtatsParticuliers, ListeAvecCommentaireEnBasDeChaquePage)
{
    constexpr int32_t N = 8;
    Reglages.Etat = E::ReservationSalle;
    Reglages.AvecCommentaire = true;
    Reglages.Commentaire = QStringLiteral("Salle fermée\r\nMerci");
    Cours = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    Remplir(N);
    ASSERT_EQ(Table.Nombre() % N, 0) << "the last page ends with its comment";
    const int32_t pages = Table.Nombre() / N;
    ASSERT_GE(pages, 2);
    for (int32_t p = 1; p <= pages; ++p) {
        SCOPED_TRACE(p);
        const auto page = Page(p, N);
        // An empty line, then the two comment lines, at the bottom of the page.
        EXPECT_EQ(page[N - 2].Marqueur, M::LigneCommentaire);
        EXPECT_EQ(page[N - 2].NomProf, QStringLiteral("Commentaire :"));
        EXPECT_EQ(page[N - 2].Contenu, QStringLiteral("Salle fermée"));
        EXPECT_EQ(page[N - 1].Contenu, QStringLiteral("Merci"));
        EXPECT_EQ(page[N - 3].Marqueur, M::Vide);
        EXPECT_TRUE(page[N - 4].FinDePage);
        for (int32_t i = 0; i < N - 2; ++i)
            EXPECT_NE(page[size_t(i)].Marqueur, M::LigneCommentaire) << i;
    }
    // Every course printed once, with its room.
    int32_t salles = 0;
    for (const auto& l : Table.Lignes())
        salles += l.Salle.startsWith(QStringLiteral("Salle")) ? 1 : 0;
    EXPECT_EQ(salles, 10);
}

TEST_F(LignesEtatsParticuliers, CommentaireTropHautCommenceSaPage)
{
    constexpr int32_t N = 4;
    Reglages.Etat = E::Autres;
    Reglages.AvecCommentaire = true;
    // Four lines and the empty one before: taller than a page.
    Reglages.Commentaire = QStringLiteral("un\ndeux\ntrois\nquatre");
    Cours = {1};
    Remplir(N);
    // The course's line and its empty line, the page filled; the comment on its own pages, whose
    // last one is filled to its end too.
    ASSERT_EQ(Table.Nombre() % N, 0);
    EXPECT_EQ(Table.Ligne(1).Salle, QStringLiteral("Salle1"));
    int32_t premiereCommentaire = 0;
    for (int32_t r = 1; r <= Table.Nombre(); ++r)
        if (Table.Ligne(r).Marqueur == M::LigneCommentaire && !premiereCommentaire)
            premiereCommentaire = r;
    ASSERT_GT(premiereCommentaire, 0);
    // Its empty line opens a new page.
    EXPECT_EQ((premiereCommentaire - 2) % N, 0);
    // The course's empty line closes the frames of its page.
    EXPECT_TRUE(Table.Ligne(2).FinDePage);
    EXPECT_FALSE(Table.Ligne(1).FinDePage);
}

TEST_F(LignesEtatsParticuliers, UnCoursParPageTitresEtGroupeTropLong)
{
    constexpr int32_t N = 6;
    Reglages.Etat = E::SeanceRattrapage;
    Reglages.AvecUnCoursParPage = true;
    Reglages.AvecType = true;
    Textes.Genres[1][G::TypeCours] = {QStringLiteral("TP")};
    // Eight teachers: a group longer than a page, not moved to the next one.
    QStringList huit;
    for (int i = 0; i < 8; ++i)
        huit.append(QStringLiteral("P%1").arg(i));
    Textes.Genres[2][G::TousLesProfesseurs] = huit;
    Cours = {1, 2};
    Remplir(N);
    // Course 1: public, subject, teachers, dates, time, room, type: each a title and a text.
    EXPECT_EQ(Table.Ligne(1).Titre, QStringLiteral("Promotion :"));
    EXPECT_EQ(Table.Ligne(1).Contenu, QStringLiteral("Prom1"));
    int32_t rangType = 0, rangP0 = 0, rangProm2 = 0;
    for (int32_t r = 1; r <= Table.Nombre(); ++r) {
        const TypeImpressionEtat& l = Table.Ligne(r);
        if (l.Titre == QStringLiteral("Type :") && rangType == 0)
            rangType = r;
        if (l.Contenu == QStringLiteral("P0"))
            rangP0 = r;
        if (l.Contenu == QStringLiteral("Prom2"))
            rangProm2 = r;
    }
    ASSERT_GT(rangType, 0);
    EXPECT_EQ(Table.Ligne(rangType).Contenu, QStringLiteral("TP"));
    // Course 2 starts a page of its own.
    ASSERT_GT(rangProm2, rangType);
    EXPECT_EQ((rangProm2 - 1) % N, 0);
    // Its eight teachers follow its subject at once, though they run over the page.
    ASSERT_GT(rangP0, rangProm2);
    EXPECT_EQ(Table.Ligne(rangP0).Titre, QStringLiteral("Enseignant :"));
    for (int i = 1; i < 8; ++i)
        EXPECT_EQ(Table.Ligne(rangP0 + i).Contenu, QStringLiteral("P%1").arg(i));
    EXPECT_EQ(Table.Ligne(rangP0 - 2).Contenu, QStringLiteral("Mat2"));
}

TEST_F(LignesEtatsParticuliers, ListeDeLAbsenceSurPlusieursLignesParCours)
{
    Reglages.AvecMemo = true;
    Textes.Genres[1][G::Diplome] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    Textes.Genres[1][G::Memo] = {QStringLiteral("apporter le cahier")};
    Enseignants = {{QStringLiteral("Durand"), {1}, SemainesEssai(12, 12) },
                   {QStringLiteral("Martin"), {1}, SemainesEssai(11, 11)}};
    Remplir(40);
    // Three lines a teacher (three promotions), the period and memo on the first, an empty line
    // after each course, the last line closing the page.
    ASSERT_EQ(Table.Nombre(), 40);
    EXPECT_EQ(Table.Ligne(1).Periode, QStringLiteral("S12-S12"));
    EXPECT_EQ(Table.Ligne(1).Memo, QStringLiteral("apporter le cahier"));
    EXPECT_EQ(Table.Ligne(3).Diplome, QStringLiteral("C"));
    EXPECT_TRUE(Table.Ligne(2).Periode.isEmpty());
    EXPECT_EQ(Table.Ligne(4).Marqueur, M::Vide);
    EXPECT_EQ(Table.Ligne(5).NomProf, QStringLiteral("Martin"));
    EXPECT_EQ(Table.Ligne(5).Periode, QStringLiteral("S11-S11"));
    EXPECT_TRUE(Table.Ligne(40).FinDePage);
}

} // namespace

} // namespace orv
