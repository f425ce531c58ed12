// The services and lessons of a teacher over a small base: one service for the courses of one
// subject, public and teachers, lessons by date, unplaced lessons without number, the
// numbering through the contents of the associated programme, the showing and hiding of a
// service's lessons, and the end of the walk for a course without a week to walk.

#include "screens/programmes/SupAffProgrammeService.h"

#include "domain/cours/Cours.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/programmes/testing/BaseProgrammesEssai.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace orv {
namespace {

// Runs the row table over a small base holding one teacher and one subject, to which each test
// adds its own courses. Cours creates a course and links it to the subject, the teacher and a
// public; Lignes turns the shown rows into short texts, so a single comparison checks order,
// numbers and contents together. Courses must be in the base before T.Remplir, which reads them at
// that moment.
class AffichageProgrammeService : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The place text of a placed lesson looks this word up, so it is loaded before any fill.
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("SupConstà1"), QStringLiteral("à")}}));
        Prof = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Leroy"));
        Maths = F.Matiere(QStringLiteral("Maths"));
    }

    // A course of the subject for the teacher and the public on the weeks.
    uint32_t Cours(TypeEtatCours AEtat, uint32_t APlace, const TypeDomaine& ASemaines, uint32_t APublic,
                   uint32_t AMatiere = 0)
    {
        // The teacher and the public get the same weeks as the course, so no week is skipped for
        // absence and every week walked gives a lesson.
        const uint32_t c = F.Cours(TypeParenteCours::CoursSimple, AEtat, APlace, 2, ASemaines);
        // Subject 0 stands for the fixture's Maths.
        F.DonnerMatiere(c, AMatiere ? AMatiere : Maths);
        F.RelationCours(c, Prof, ASemaines);
        F.RelationCours(c, APublic, ASemaines);
        return c;
    }

    // "S:programme" for a service row, "course/week #number content" for a lesson.
    QStringList Lignes() const
    {
        QStringList l;
        // Shown rows sort first, so stopping at NombreLignesAffichees() leaves out exactly the
        // hidden ones.
        for (int32_t r = 1; r <= T.NombreLignesAffichees(); ++r) {
            const TypeAffichageProgrammeService* L = T.Ligne(r);
            if (L->EstLigneService())
                l << QStringLiteral("S:%1 %2").arg(L->NomPublicAAffic, L->NomContenu);
            else
                l << QStringLiteral("%1/%2 #%3 %4").arg(L->NumeroCours).arg(L->NumeroSemaine).arg(L->NSeance).arg(L->NomContenu);
        }
        return l;
    }

    test::TBaseProgrammesEssai F;
    test::TTraductionsEssai Traductions;
    // Declared after F because it binds to F's base when constructed.
    TXiAffichageProgrammeService T{*F.Base};
    uint32_t Prof = 0, Maths = 0;
};

// A service row is only ever made by a lesson, so a teacher without courses has no row at all, not
// an empty service.
TEST_F(AffichageProgrammeService, SansCoursListeVide)
{
    T.Remplir(Prof, 4);
    EXPECT_EQ(T.NombreLignes(), 0);
    EXPECT_EQ(T.NombreLignesAffichees(), 0);
}

TEST_F(AffichageProgrammeService, DeuxCoursUnServiceParDate)
{
    // Tuesday and Monday of weeks 1 and 2: the lessons alternate by date.
    const uint32_t mardi = Cours(TypeEtatCours::Pose, 20, test::TBaseEssaiVide::Semaines(1, 2), F.Classe6A);
    // Created after the Tuesday course yet expected first in each week: the date decides, not the
    // order of creation.
    const uint32_t lundi = Cours(TypeEtatCours::Pose, 0, test::TBaseEssaiVide::Semaines(1, 2), F.Classe6A);
    T.Remplir(Prof, 4);
    EXPECT_EQ(Lignes(), (QStringList{QStringLiteral("S:6A "), QStringLiteral("%1/1 #1 ").arg(lundi),
                                     QStringLiteral("%1/1 #2 ").arg(mardi), QStringLiteral("%1/2 #3 ").arg(lundi),
                                     QStringLiteral("%1/2 #4 ").arg(mardi)}));
    EXPECT_EQ(T.Ligne(2)->NomProfesseur, QStringLiteral("Leroy"));
    EXPECT_FALSE(T.Ligne(2)->NomPlace.isEmpty());

    // Level 3: the lessons are there, hidden, and keep their service's numbers.
    T.Remplir(Prof, 3);
    EXPECT_EQ(T.NombreLignesAffichees(), 1);
    // One service row and four hidden lessons: hiding keeps the rows in the table.
    EXPECT_EQ(T.NombreLignes(), 5);
    T.BasculerSeancesDuService(1);
    EXPECT_EQ(T.NombreLignesAffichees(), 5);
    // The last lesson is number 4 although it was numbered while hidden; the toggle itself doesn't
    // number again.
    EXPECT_EQ(T.Ligne(5)->NSeance, 4);
    T.BasculerSeancesDuService(1);
    EXPECT_EQ(T.NombreLignesAffichees(), 1);
}

// The second course differs from the first by its public, the third by its subject. Level 3 hides
// the lessons, so the count of 3 is that of the service rows alone.
TEST_F(AffichageProgrammeService, PublicsEtMatieresDifferentsDonnentDesServices)
{
    const uint32_t francais = F.Matiere(QStringLiteral("Français"));
    Cours(TypeEtatCours::Pose, 0, test::TBaseEssaiVide::Semaines(1, 1), F.Classe6A);
    Cours(TypeEtatCours::Pose, 1, test::TBaseEssaiVide::Semaines(1, 1), F.Classe6B);
    Cours(TypeEtatCours::Pose, 2, test::TBaseEssaiVide::Semaines(1, 1), F.Classe6A, francais);
    T.Remplir(Prof, 3);
    EXPECT_EQ(T.NombreLignesAffichees(), 3);
}

// Contents of 2 and 1 lessons end at 2 and 3, so lessons 1 and 2 get Nombres, lesson 3 Fractions,
// and lesson 4, past the last end, a number but no content.
TEST_F(AffichageProgrammeService, ContenusDuProgrammeAssocie)
{
    const uint32_t p = F.Programme(Prof, QStringLiteral("Maths 6A"));
    F.Contenu(p, QStringLiteral("Nombres"), 2);
    F.Contenu(p, QStringLiteral("Fractions"), 1);
    // Made with the same public, teacher and subject as the course below, which is how the service
    // finds its programme.
    F.Associer(p, {F.Classe6A}, {Prof}, Maths);
    const uint32_t c = Cours(TypeEtatCours::Pose, 0, test::TBaseEssaiVide::Semaines(1, 4), F.Classe6A);
    T.Remplir(Prof, 4);
    EXPECT_EQ(Lignes(), (QStringList{QStringLiteral("S:6A Maths 6A"), QStringLiteral("%1/1 #1 Nombres").arg(c),
                                     QStringLiteral("%1/2 #2 Nombres").arg(c), QStringLiteral("%1/3 #3 Fractions").arg(c),
                                     QStringLiteral("%1/4 #4 ").arg(c)}));
    EXPECT_EQ(T.Ligne(1)->NumeroProgramme, p);
}

// The content of 5 lessons would cover both weeks if they counted; being unplaced, they keep
// number 0 and no content, while the service row still names the programme.
TEST_F(AffichageProgrammeService, CoursNonPlaceSansNumero)
{
    const uint32_t p = F.Programme(Prof, QStringLiteral("Maths 6A"));
    F.Contenu(p, QStringLiteral("Nombres"), 5);
    F.Associer(p, {F.Classe6A}, {Prof}, Maths);
    const uint32_t c = Cours(TypeEtatCours::APoser, 0, test::TBaseEssaiVide::SemainesDe({3, 5}), F.Classe6A);
    T.Remplir(Prof, 4);
    EXPECT_EQ(Lignes(), (QStringList{QStringLiteral("S:6A Maths 6A"), QStringLiteral("%1/3 #0 ").arg(c),
                                     QStringLiteral("%1/5 #0 ").arg(c)}));
    // An unplaced lesson has no day or hour to show; its place is the text of its week, here week
    // 3.
    EXPECT_TRUE(T.Ligne(2)->NomPlace.contains(QStringLiteral("3")));
}

TEST_F(AffichageProgrammeService, SuperposableRepasseSurSesSemaines)
{
    const uint32_t c = Cours(TypeEtatCours::APoser, 0, test::TBaseEssaiVide::SemainesDe({3, 5}), F.Classe6A);
    TypeCours cours = F.Base->XiCours()->Get(c);
    cours.Fractionnement = TypeGenreFractionnement::Superposable;
    cours.NombreSemaines = 5;
    // cours is a local copy, so the changes reach the base only through this call.
    F.Base->XiCours()->ModifierArticle(c, cours);
    T.Remplir(Prof, 4);
    // Ordinals 1 to 5 on weeks 3, 5, 3, 5, 3.
    ASSERT_EQ(T.NombreLignesAffichees(), 6);
    QStringList semaines;
    for (int32_t r = 2; r <= 6; ++r)
        semaines << QStringLiteral("%1:%2").arg(T.Ligne(r)->NumeroSemaine).arg(T.Ligne(r)->NbSeancesCrees);
    // The walk goes 3, 5, 3, 5, 3, but the rows are in date order, so the three of week 3 come
    // first. Only the ordinal tells them apart; without it in the key, each week would keep one
    // row.
    EXPECT_EQ(semaines, (QStringList{QStringLiteral("3:1"), QStringLiteral("3:3"), QStringLiteral("3:5"),
                                     QStringLiteral("5:2"), QStringLiteral("5:4")}));
}

// Four weeks to place and none to walk: the loop's counter would never advance, so the course has
// to be left out before the walk starts.
TEST_F(AffichageProgrammeService, SuperposableSansSemainePotentielleTermine)
{
    const uint32_t c = Cours(TypeEtatCours::APoser, 0, test::TBaseEssaiVide::SemainesDe({3}), F.Classe6A);
    TypeCours cours = F.Base->XiCours()->Get(c);
    cours.Fractionnement = TypeGenreFractionnement::Superposable;
    cours.NombreSemaines = 4;
    cours.DomainePotentiel = DomaineVide;
    F.Base->XiCours()->ModifierArticle(c, cours);
    Cours(TypeEtatCours::Pose, 0, test::TBaseEssaiVide::Semaines(1, 1), F.Classe6B);
    T.Remplir(Prof, 4);
    // The walk ends; the course gives no lesson, the other is numbered.
    EXPECT_EQ(T.NombreLignesAffichees(), 2);
    EXPECT_EQ(T.Ligne(2)->NSeance, 1);
}

TEST_F(AffichageProgrammeService, RangsDesSeancesDesCours)
{
    const uint32_t a = Cours(TypeEtatCours::Pose, 0, test::TBaseEssaiVide::Semaines(1, 2), F.Classe6A);
    Cours(TypeEtatCours::Pose, 1, test::TBaseEssaiVide::Semaines(1, 1), F.Classe6B);
    T.Remplir(Prof, 4);
    const std::vector<int32_t> rangs = T.RangsDesSeancesDesCours({a});
    // Two weeks give course a two lesson rows; service rows and the 6B lesson must not be among
    // the ranks.
    ASSERT_EQ(rangs.size(), 2u);
    for (const int32_t r : rangs)
        EXPECT_EQ(T.Ligne(r)->NumeroCours, a);
}

} // namespace
} // namespace orv
