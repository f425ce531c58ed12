// Administrators and the protections of courses, course templates and resources.

#include "domain/cours/Administre.h"
#include "domain/cours/ModeleCours.h"
#include "domain/cours/ProtectionCours.h"
#include "domain/cours/ProtectionModeleCours.h"
#include "domain/cours/ProtectionRessource.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/testing/CoursEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

using Numeros = std::vector<uint32_t>;

// Group 5 and user 5 share a number but are two administrators; these two helpers make the kind
// visible in the tests.
constexpr TypeAdministre Groupe(uint32_t ANumero)
{
    return TypeAdministre{TypeGenreAdministre::Grp, ANumero};
}
constexpr TypeAdministre Utilisateur(uint32_t ANumero)
{
    return TypeAdministre{TypeGenreAdministre::User, ANumero};
}

// Googletest builds a new fixture for each test, so articles created in one test are not seen by
// the next.
class Protections : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tables under test are handed over before the first CreerCS. FModeles comes ahead of
        // FProtectionsModeles, which refers to it.
        T.Preparer({&FModeles, &FProtectionsCours, &FProtectionsModeles, &FProtectionsRessources});
        // Ten user copies and ten group copies, numbered 1 to 10.
        for (uint32_t i = 1; i <= 10; ++i) {
            // Copies are created in ascending order, so the tests can use 1 to 10 directly as copy
            // numbers, and 11 as one that does not exist.
            TypeCopieUtilisateur u{0, i, QStringLiteral("U%1").arg(i), 0};
            T.R.Copies->CreerCS(u);
            TypeCopieGroupeUtilisateur g{0, i, QStringLiteral("G%1").arg(i)};
            T.CopiesGroupes.CreerCS(g);
        }
    }

    // Returns the number of the new article. A refusal leaves as an exception, which the callers
    // catch with EXPECT_THROW.
    uint32_t ProtegerCours(uint32_t ACours, const TypeAdministre& AAdministre)
    {
        TypeProtectionCours p{0, ACours, AAdministre};
        return FProtectionsCours.CreerCS(p);
    }

    // T must stay the first member: the tables below take pointers into it when they are built,
    // and they are destroyed before it.
    TTablesCoursEssai T;
    TXiModeleCours FModeles{T.R.Copies.get(), &T.Ponderations, &T.R.Sites, T.Types.get()};
    TXiProtectionCours FProtectionsCours{&T.CopiesGroupes, T.R.Copies.get(), T.Cours.get()};
    TXiProtectionModeleCours FProtectionsModeles{&T.CopiesGroupes, T.R.Copies.get(), &FModeles};
    TXiProtectionRessource FProtectionsRessources{&T.CopiesGroupes, T.R.Copies.get(), T.R.Ressources.get()};
};

} // namespace

TEST(Administres, ComparaisonGroupesPuisUtilisateurs)
{
    // Attendu is the exact result, -1, 0 or 1, not just its sign.
    struct Cas { TypeAdministre A; TypeAdministre B; int32_t Attendu; };
    // The kind decides before the number: group 10 comes before user 2. Within a kind the order is
    // numeric, so user 2 comes before user 10. Read as signed, 0xFFFFFFFF would be -1 and would
    // sort before 1.
    const Cas cas[] = {
        {Groupe(10), Utilisateur(2), -1},
        {Utilisateur(2), Groupe(10), 1},
        {Utilisateur(2), Utilisateur(10), -1},
        {Utilisateur(10), Utilisateur(2), 1},
        {Utilisateur(7), Utilisateur(7), 0},
        {Groupe(0xFFFFFFFF), Groupe(1), 1}, // numbers compare unsigned
    };
    // The direct function, the comparator working on pointers and the difference test must agree
    // on each pair, in both directions.
    for (const Cas& c : cas) {
        EXPECT_EQ(ComparerAdministre(c.A, c.B), c.Attendu);
        EXPECT_EQ(TComparerAdministre::GetComparateur()(&c.A, &c.B), c.Attendu);
        // 42 is no possible result, so the check below also shows that the output is written when
        // the two administrators are equal.
        int32_t resultat = 42;
        EXPECT_EQ(AdministresDifferents(c.A, c.B, resultat), c.Attendu != 0);
        EXPECT_EQ(resultat, c.Attendu);
    }
    EXPECT_EQ(EnTexte(TypeGenreAdministre::Grp), QStringLiteral("Groupe utilisateur"));
    EXPECT_EQ(EnTexte(TypeGenreAdministre::User), QStringLiteral("Utilisateur"));
    // A value outside the enumeration gives an empty text instead of failing.
    EXPECT_EQ(EnTexte(TypeGenreAdministre(2)), QString());
}

TEST_F(Protections, AdministrateursDUnCours)
{
    const uint32_t cours = T.UnCours();
    const uint32_t autre = T.UnCours();
    // Created as user 3, group 8, user 1, so that article order differs from both the kind order
    // and the order of the user numbers.
    const uint32_t u3 = ProtegerCours(cours, Utilisateur(3));
    const uint32_t g8 = ProtegerCours(cours, Groupe(8));
    const uint32_t u1 = ProtegerCours(cours, Utilisateur(1));
    const uint32_t autreU3 = ProtegerCours(autre, Utilisateur(3));
    // User 3 already administers this course; the same user was accepted on the other course just
    // above, as the key includes the course.
    EXPECT_THROW(ProtegerCours(cours, Utilisateur(3)), Exception) << "the same administrator twice";
    const uint32_t g5 = ProtegerCours(autre, Groupe(5));
    EXPECT_NE(ProtegerCours(autre, Utilisateur(5)), 0u) << "user 5 and group 5 are two administrators";

    // Groups first, then the users in the order of their articles.
    EXPECT_EQ(FProtectionsCours.NumerosArticlesDeCoursNumero(cours), (Numeros{g8, u3, u1}));
    // u3 stays ahead of u1: within a kind the order follows the articles, not the user numbers.
    EXPECT_EQ(FProtectionsCours.NumerosArticlesDeCoursEtGenreAdministre(cours, TypeGenreAdministre::User),
              (Numeros{u3, u1}));
    // These two return the numbers of the copies, 3 and 1, where the lookups above return article
    // numbers.
    EXPECT_EQ(FProtectionsCours.NumerosCopiesUtilisateurDeCours(cours), (Numeros{3, 1}));
    EXPECT_EQ(FProtectionsCours.NumerosCopiesGroupeUtilisateurDeCours(cours), Numeros{8});
    EXPECT_EQ(FProtectionsCours.NumeroArticleDeCoursGenreEtNomAdministre(cours, Groupe(8)), g8);
    // User 8 exists, but it is group 8 that administers the course, so the answer is 0.
    EXPECT_EQ(FProtectionsCours.NumeroArticleDeCoursGenreEtNomAdministre(cours, Utilisateur(8)), 0u);
    EXPECT_EQ(FProtectionsCours.NumerosArticlesDAdministreAdministreNumeroEtGenre(3, TypeGenreAdministre::User),
              (Numeros{u3, autreU3}));
    // Same answer as the lookup by number and kind, here with the administrator passed as one
    // value.
    EXPECT_EQ(FProtectionsCours.NumerosArticlesDeAdministre(Utilisateur(3)), (Numeros{u3, autreU3}));
    EXPECT_EQ(FProtectionsCours.NumerosArticlesDeAdministre(Groupe(5)), Numeros{g5});
}

TEST_F(Protections, AdministrateurInconnuRefuse)
{
    const uint32_t cours = T.UnCours();
    struct Cas { const char* Nom; TypeAdministre Administre; };
    // 0 does not stand for "no administrator": it is refused like 11, the first number past the
    // ten copies.
    for (const Cas& c : {Cas{"user 0", Utilisateur(0)}, Cas{"group 0", Groupe(0)}, Cas{"no user 11", Utilisateur(11)},
                         Cas{"no group 11", Groupe(11)}})
        EXPECT_THROW(ProtegerCours(cours, c.Administre), EExceptionReferencementInvalide) << c.Nom;
    // User 1 is valid here, so the refusal comes from the course number.
    EXPECT_THROW(ProtegerCours(99, Utilisateur(1)), EExceptionReferencementInvalide);

    // A copy that administers something cannot go.
    ProtegerCours(cours, Groupe(4));
    // The protection just created refers to group 4, and that reference blocks the deletion.
    EXPECT_THROW(T.CopiesGroupes.DetruireCS(4), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Protections, ListeDUnModele)
{
    TypeModeleCours m;
    // Fills in the default references a template needs before it can be created.
    FModeles.InitialiserArticle(m);
    m.Nom = QStringLiteral("Protégé");
    const uint32_t modele = FModeles.CreerCS(m);
    // The record is reused with another name, because template names are unique.
    m.Nom = QStringLiteral("Libre");
    const uint32_t libre = FModeles.CreerCS(m);

    // Asked while the protection table is still empty: the answer is false, not an error.
    EXPECT_FALSE(FProtectionsModeles.LeModeleALAdministreNumeroEtGenre(libre, 2, TypeGenreAdministre::User));
    TypeProtectionModeleCours p{0, modele, Utilisateur(2)};
    const uint32_t u2 = FProtectionsModeles.CreerCS(p);
    // Just the administrator changes: user 2 and group 2 can both be attached to the same
    // template.
    p.Administre = Groupe(2);
    const uint32_t g2 = FProtectionsModeles.CreerCS(p);
    // p is unchanged since the last creation, so this is a duplicate.
    EXPECT_THROW(FProtectionsModeles.CreerCS(p), Exception);

    EXPECT_TRUE(FProtectionsModeles.LeModeleALAdministreNumeroEtGenre(modele, 2, TypeGenreAdministre::User));
    EXPECT_TRUE(FProtectionsModeles.LeModeleALAdministreNumeroEtGenre(modele, 2, TypeGenreAdministre::Grp));
    EXPECT_FALSE(FProtectionsModeles.LeModeleALAdministreNumeroEtGenre(modele, 3, TypeGenreAdministre::User));
    // User first, in article order here, unlike the list of a course, which puts groups first.
    EXPECT_EQ(FProtectionsModeles.NumerosArticlesDeModeleCoursNumero(modele), (Numeros{u2, g2}));
    EXPECT_EQ(FProtectionsModeles.NumeroArticleDeModeleCoursGenreEtNomAdministre(modele, Groupe(2)), g2);
    EXPECT_EQ(FProtectionsModeles.NumerosArticlesDAdministreAdministreNumeroEtGenre(2, TypeGenreAdministre::Grp),
              Numeros{g2});
}

TEST_F(Protections, AdministrateursDUneRessource)
{
    const uint32_t salle = T.R.Ressource(TypeGenreRessource::Salle, QStringLiteral("B12"));
    const uint32_t prof = T.R.Ressource(TypeGenreRessource::Professeur, QStringLiteral("P"));
    TypeProtectionRessource p{0, TypeGenreRessource::Salle, salle, Utilisateur(6)};
    const uint32_t salleU6 = FProtectionsRessources.CreerCS(p);
    // Same resource, same user: refused by the unique index.
    EXPECT_THROW(FProtectionsRessources.CreerCS(p), Exception);
    // User 6 again, accepted because the resource is another one.
    p = TypeProtectionRessource{0, TypeGenreRessource::Professeur, prof, Utilisateur(6)};
    const uint32_t profU6 = FProtectionsRessources.CreerCS(p);
    p.Administre = Groupe(1);
    const uint32_t profG1 = FProtectionsRessources.CreerCS(p);

    EXPECT_EQ(FProtectionsRessources.NumeroArticleDeRessourceGenreEtNomAdministre(TypeGenreRessource::Salle, salle,
                                                                                  Utilisateur(6)),
              salleU6);
    // The room and the user match an article, but the kind does not, so the lookup gives 0.
    EXPECT_EQ(FProtectionsRessources.NumeroArticleDeRessourceGenreEtNomAdministre(TypeGenreRessource::Professeur,
                                                                                  salle, Utilisateur(6)),
              0u);
    // The search by resource number needs no kind.
    EXPECT_EQ(FProtectionsRessources.NumerosArticlesDeRessourceNumero(prof), (Numeros{profU6, profG1}));
    EXPECT_EQ(FProtectionsRessources.NumerosArticlesDeAdministre(Utilisateur(6)), (Numeros{salleU6, profU6}));
    EXPECT_EQ(FProtectionsRessources.NumerosArticlesDAdministreAdministreNumeroEtGenre(1, TypeGenreAdministre::Grp),
              Numeros{profG1});
    // Kind and administrator keep their valid values; the unknown resource alone causes the
    // refusal.
    p.NumeroRessource = 99;
    EXPECT_THROW(FProtectionsRessources.CreerCS(p), EExceptionReferencementInvalide);
}
