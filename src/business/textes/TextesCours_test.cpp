/*
 * Checks the course texts, the memo line counts and the suspension of stamping on a small test
 * base. The fixture creates teachers, classes, a group and rooms, and each test on texts or memos
 * adds its own courses and compares the result with literal strings, counts or labels read from
 * the same base. Functions on the current course need the cursor placed first, which Place does
 * for the place text.
 */
#include "timetable/grille/MarquageModifications.h"
#include "business/testing/BaseEssaiRelations.h"
#include "business/textes/TextesCours.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/MemoCours.h"
#include "domain/ressources/Ressource.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"

#include <gtest/gtest.h>

namespace orv {

namespace {

using G = TypeGenreRessource;

class TextesCoursTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The suspension count lives outside the fixture's base, so it is reset before and after
        // each test; otherwise an unbalanced test would change the next one.
        ReinitialiserMarquageModifications();
        // The translations differ from their keys, so an expected text proves that the dictionary
        // was used. A failed load here keeps the test body from running.
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("SupConstNon_placé3"), QStringLiteral("cle-non-place")},
                                         {QStringLiteral("SupConstLundi"), QStringLiteral("lundi")}}));
    }
    void TearDown() override { ReinitialiserMarquageModifications(); }

    TBaseXiOV& b() { return *Base.Base; }
    uint32_t Cours(TypeEtatCours AEtat, uint32_t APlace, uint32_t ADuree, std::initializer_list<uint32_t> ARessources,
                   TypeParenteCours AParente = TypeParenteCours::CoursSimple)
    {
        // The course and all its relations share the same weeks, so a query within them finds
        // every resource listed.
        const uint32_t c = Base.Cours(AParente, AEtat, APlace, ADuree, Semaines);
        for (uint32_t r : ARessources)
            Base.RelationCours(c, r, Semaines);
        return c;
    }
    QString Place(uint32_t ACours, bool AAvecFin)
    {
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(b().XiCours()->_Courant()->Acceder(ACours));
        // Starts non-empty, so the cases that expect an empty text also prove that the function
        // clears it.
        QString t = QStringLiteral("non vidé");
        TCours::TextePlaceCoursCourant(b(), AAvecFin, t);
        return t;
    }

    test::TTraductionsEssai Traductions;
    // Must stay above the numbers below: members are initialised in declaration order, and the
    // resources are created through it.
    test::TBaseEssaiVide Base;
    TypeDomaine Semaines = test::TBaseEssaiVide::Semaines(1, 10);
    const TypeParametresAffichage Noms{TypeParametreAffichage::PAI_Nom};
    const TypeParametresAffichage NomsClasses{TypeParametreAffichage::PAI_Diplome, TypeParametreAffichage::PAI_NomDiplome};
    uint32_t Durand = Base.Ressource(G::Professeur, QStringLiteral("Durand"));
    uint32_t Martin = Base.Ressource(G::Professeur, QStringLiteral("Martin"));
    // 6B is created before 6A, so the expected "6A, 6B" can only come from sorting, not from
    // creation order.
    uint32_t C6B = Base.Ressource(G::Classe, QStringLiteral("6B"));
    uint32_t C6A = Base.Ressource(G::Classe, QStringLiteral("6A"));
    uint32_t Groupe = Base.Ressource(G::Groupe, QStringLiteral("Tous"));
    uint32_t S101 = Base.Salle(QStringLiteral("101"));
    uint32_t Labo = Base.Salle(QStringLiteral("Labo"));
};

TEST_F(TextesCoursTest, PlaceDuCours)
{
    // The third place of Monday, two places long.
    const uint32_t place = Cours(TypeEtatCours::Pose, 2, 2, {});
    const TParametresLibelleHeure* l = b().LibelleHeure();
    // The labels are taken from the base itself, which keeps the test independent of the hours set
    // in it.
    const QString debut = l->GetLibelleHeure(TypePositionPlage::H_Debut, 2);
    const QString fin = l->GetLibelleHeure(TypePositionPlage::H_Fin, 3);
    EXPECT_EQ(Place(place, false), QStringLiteral("lundi ") + debut);
    EXPECT_EQ(Place(place, true), QStringLiteral("lundi ") + debut + QStringLiteral(" - ") + fin);
    EXPECT_EQ(Place(Cours(TypeEtatCours::APoser, 0, 1, {}), true), QStringLiteral("cle-non-place"));
    EXPECT_EQ(Place(Cours(TypeEtatCours::EnEchec, 0, 1, {}), true), QStringLiteral("cle-non-place"));
    EXPECT_TRUE(Place(Cours(TypeEtatCours::NonPlacable, 0, 1, {}), true).isEmpty());
    // State and place would give a day here; the parent kind wins.
    EXPECT_TRUE(Place(Cours(TypeEtatCours::Pose, 2, 1, {}, TypeParenteCours::CoursPere), true).isEmpty());
}

TEST_F(TextesCoursTest, SallesEnseignantsEtPublic)
{
    // The resources are given out of order and the two Labo bookings are separated by 101, so the
    // results show both the ordering and the grouping into "Labo(2)".
    const uint32_t c = Cours(TypeEtatCours::Pose, 0, 1, {Martin, Durand, Labo, S101, Labo, C6B, C6A});
    QString t;
    TCours::TexteSallesCours(b(), c, Semaines, Noms, t, {});
    EXPECT_EQ(t, QStringLiteral("101, Labo(2)"));
    TCours::TexteEnseignantsCours(b(), c, Semaines, Noms, t);
    EXPECT_EQ(t, QStringLiteral("Durand, Martin"));
    TypeListeGenreRessource genres;
    TCours::TextePublicCours(b(), c, Semaines, NomsClasses, t, genres, Noms);
    EXPECT_EQ(t, QStringLiteral("6A, 6B"));
    EXPECT_TRUE(genres.Contient(G::Classe));
    EXPECT_FALSE(genres.Contient(G::Groupe));

    // A group hides the classes; one room with the comma asked first.
    const uint32_t g = Cours(TypeEtatCours::Pose, 4, 1, {Groupe, C6A, S101});
    TCours::TextePublicCours(b(), g, Semaines, NomsClasses, t, genres, Noms);
    EXPECT_EQ(t, QStringLiteral("[Tous]"));
    // Same course and a week it takes place in, but groups not asked for: the class hidden above
    // comes back.
    TCours::TextePublicCoursSemaine(b(), g, 3, false, t, NomsClasses, Noms);
    EXPECT_EQ(t, QStringLiteral("6A"));
    // The next call reads the current course, so the cursor is placed on it by hand.
    ASSERT_TRUE(b().XiCours()->_Courant()->Acceder(g));
    // Starts true so that the check below proves the function resets it.
    bool protegee = true;
    TCours::TexteSallesCoursCourant(b(), Semaines, Noms, {}, t, true, protegee);
    EXPECT_EQ(t, QStringLiteral(", 101"));
    EXPECT_FALSE(protegee);
    // Outside the weeks, nothing.
    TCours::TexteSallesCours(b(), g, test::TBaseEssaiVide::SemainesDe({30}), Noms, t, {});
    EXPECT_TRUE(t.isEmpty());
    TCours::TexteEnseignantsCours(b(), 9999, Semaines, Noms, t);
    EXPECT_TRUE(t.isEmpty());
}

TEST_F(TextesCoursTest, LignesDuMemo)
{
    struct Cas
    {
        QString Texte;
        uint32_t Lignes;
    };
    // Covers a final break that adds no line, CR LF as one break, two CR as two breaks, a text
    // without break and an empty text.
    const Cas cas[] = {
        {QStringLiteral("a\nb\n"), 2}, {QStringLiteral("a\r\nb"), 2}, {QStringLiteral("a\r\rb"), 3},
        {QStringLiteral("seule"), 1},  {QString(), 0},
    };
    for (const Cas& x : cas) {
        const uint32_t c = Cours(TypeEtatCours::Pose, 0, 1, {});
        TypeMemoCours m;
        b().XiMemoCOurs()->InitialiserArticle(m);
        m.Texte = x.Texte;
        // The memo is created first, because the course refers to it by the number that creation
        // returns; the changed copy of the course is then written back.
        TypeCours cours = b().XiCours()->Get(c);
        cours.NumeroMemo = b().XiMemoCOurs()->CreerCS(m);
        b().XiCours()->ModifierArticle(c, cours);
        EXPECT_EQ(TCours::NombreLignesMemoCours(b(), c), x.Lignes) << x.Texte.toStdString();
    }
    // A course without memo and a number without course both count 0.
    EXPECT_EQ(TCours::NombreLignesMemoCours(b(), Cours(TypeEtatCours::Pose, 0, 1, {})), 0u);
    EXPECT_EQ(TCours::NombreLignesMemoCours(b(), 9999), 0u);
}

TEST_F(TextesCoursTest, MarquageSuspenduParPaires)
{
    TCours::AutoriserMarquageModificationsCours(true); // at 0: stays at 0
    EXPECT_TRUE(MarquageModificationsAutorise());
    // The suspensions go 0, 1, 2 and back to 1, so stamping is still off after the first true;
    // only the second true brings it back.
    TCours::AutoriserMarquageModificationsCours(false);
    TCours::AutoriserMarquageModificationsCours(false);
    TCours::AutoriserMarquageModificationsCours(true);
    EXPECT_FALSE(MarquageModificationsAutorise());
    TCours::AutoriserMarquageModificationsCours(true);
    EXPECT_TRUE(MarquageModificationsAutorise());
}

} // namespace

} // namespace orv
