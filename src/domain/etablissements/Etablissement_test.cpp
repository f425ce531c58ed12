// The kinds of establishment and the establishments: unique labels and national numbers, the
// empty kind and the main establishment protected once known, the defaults of a new
// establishment, and the texts of ranks and origins.

#include "data/xi/ExceptionsXi.h"
#include "domain/etablissements/Etablissement.h"
#include "domain/etablissements/GenreEtablissement.h"
#include "domain/etablissements/Module.h"
#include "domain/testing/ReferentielEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// Gives each test fresh, linked tables of kinds and establishments, with the empty kind already
// stored and no main establishment set.
class Etablissements : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitialiserModule_domain_etablissements();
        // Both tables receive their numbering before anything is created, because SetUp itself
        // goes on to create an article.
        test::NumeroterIdents(FGenres);
        test::NumeroterIdents(FEtablissements);
        FEtablissements.InitialiserReferencement();
        TypeGenreEtablissement vide;
        // The empty kind is a real article with default fields. Its number must be recorded before
        // the helper Etablissement is called, since InitialiserArticle copies it into each new
        // record.
        FGenres.FNumeroArticleVide = FGenres.CreerCS(vide);
    }

    uint32_t Genre(const char* ALibelle)
    {
        TypeGenreEtablissement g;
        g.Libelle = TypeChaineCourte<25>(QString::fromUtf8(ALibelle));
        return FGenres.CreerCS(g);
    }
    // The number and rank are set after InitialiserArticle, which would otherwise put the rank
    // back to 0. The kind stays the empty one.
    uint32_t Etablissement(const char* ARNE, uint32_t ARang = 0)
    {
        TypeEtablissement e;
        FEtablissements.InitialiserArticle(e);
        e.NumeroRNE = QString::fromUtf8(ARNE);
        e.RangEtablissement = ARang;
        return FEtablissements.CreerCS(e);
    }

    // Declared before FEtablissements, which keeps a pointer to it: members are built in this
    // order and destroyed in reverse, so the pointer never outlives the kinds.
    TXiGenreEtablissement FGenres;
    TXiEtablissement FEtablissements{&FGenres};
};

TEST_F(Etablissements, GenresALibelleUnique)
{
    const uint32_t lycee = Genre("Lycée");
    EXPECT_THROW(Genre("Lycée"), Exception);
    EXPECT_EQ(FGenres.NumeroArticleDeLibelle(TypeChaineCourte<25>(QStringLiteral("Lycée"))), lycee);
    // An empty label finds the empty kind because that article was stored with a default label,
    // while an unknown label gives 0.
    EXPECT_EQ(FGenres.NumeroArticleDeLibelle(TypeChaineCourte<25>()), FGenres.FNumeroArticleVide);
    EXPECT_EQ(FGenres.NumeroArticleDeLibelle(TypeChaineCourte<25>(QStringLiteral("Collège"))), 0u);

    // The empty kind stays; the others may change and go; after Vider all may, until it is set.
    EXPECT_FALSE(FGenres.EstModifiable(FGenres.FNumeroArticleVide));
    EXPECT_FALSE(FGenres.EstSupprimable(FGenres.FNumeroArticleVide));
    EXPECT_TRUE(FGenres.EstModifiable(lycee));
    EXPECT_TRUE(FGenres.EstSupprimable(lycee));
    // The number is copied first because Vider resets the field; the last check needs the old
    // value to show that its protection has gone.
    const uint32_t vide = FGenres.FNumeroArticleVide;
    FGenres.Vider();
    EXPECT_EQ(FGenres.FNumeroArticleVide, 0u);
    EXPECT_TRUE(FGenres.EstSupprimable(vide));
}

TEST_F(Etablissements, ValeursInitiales)
{
    // The record starts with values that differ from the defaults, so the test fails if
    // InitialiserArticle leaves one of these fields untouched.
    TypeEtablissement e;
    e.Sensible = true;
    e.RangEtablissement = 1;
    e.OrigineConstruction = TypeOrigineConstruction::OC_AUTRE;
    FEtablissements.InitialiserArticle(e);
    EXPECT_EQ(e.RangEtablissement, 0u);
    EXPECT_EQ(e.Nom, QStringLiteral("SARVEX VELMONE"));
    EXPECT_EQ(e.Nom, TXiEtablissement::NomEtablissementParDefaut());
    EXPECT_EQ(e.NumeroGenreEtablissement, FGenres.FNumeroArticleVide);
    EXPECT_FALSE(e.Sensible);
    EXPECT_EQ(e.OrigineConstruction, TypeOrigineConstruction::OC_NouvelleBase);
}

TEST_F(Etablissements, NumeroRNEUniqueMemeVide)
{
    const uint32_t principal = Etablissement("0750001A");
    // One empty number is accepted and takes the single place an empty value has in the unique
    // index. It is then found like any other.
    const uint32_t sansRNE = Etablissement("", 1);
    EXPECT_THROW(Etablissement("0750001A", 1), Exception);
    EXPECT_THROW(Etablissement("", 1), Exception) << "a second empty national number is refused too";
    // Four creations were attempted and two refused, so a count of 2 shows that a refused one
    // leaves no article behind.
    EXPECT_EQ(FEtablissements.NombreArticles(), 2u);
    EXPECT_EQ(FEtablissements.NumeroArticleDeRNENumero(QStringLiteral("0750001A")), principal);
    EXPECT_EQ(FEtablissements.NumeroArticleDeRNENumero(QString()), sansRNE);
    EXPECT_EQ(FEtablissements.NumeroArticleDeRNENumero(QStringLiteral("0999999Z")), 0u);
}

TEST_F(Etablissements, GenreObligatoireEtRecherchesParGenre)
{
    const uint32_t lycee = Genre("Lycée");
    // Both establishments start with the empty kind, and only b is then moved to lycee. Finding a
    // alone under the empty kind shows that the change also removed b from its former place in the
    // index.
    const uint32_t a = Etablissement("A");
    const uint32_t b = Etablissement("B", 1);
    TypeEtablissement e = FEtablissements.Get(b);
    e.NumeroGenreEtablissement = lycee;
    FEtablissements.ModifierCS(b, e);
    EXPECT_EQ(FEtablissements.NumerosArticlesDeGenreEtablissementNumero(lycee), std::vector<uint32_t>({b}));
    EXPECT_EQ(FEtablissements.NumerosArticlesDeGenreEtablissementNumero(FGenres.FNumeroArticleVide),
              std::vector<uint32_t>({a}));
    // b still refers to this kind, so deleting it would leave a reference to nothing.
    EXPECT_THROW(FGenres.DetruireCS(lycee), EExceptionReferencementArticleSurSuppression);

    // Two different refusals: 0 is no reference at all, and 999 is a number that no kind has.
    for (uint32_t genre : {0u, 999u}) {
        e.NumeroGenreEtablissement = genre;
        EXPECT_THROW(FEtablissements.ModifierCS(b, e), EExceptionReferencementInvalide) << genre;
    }
    // Without the empty kind, a new establishment cannot be written.
    FGenres.FNumeroArticleVide = 0;
    // InitialiserArticle now copies 0 into the kind, and the refusal comes when the record is
    // written.
    EXPECT_THROW(Etablissement("C"), EExceptionReferencementInvalide);
}

TEST_F(Etablissements, PrincipalNonSupprimable)
{
    const uint32_t principal = Etablissement("A");
    const uint32_t secondaire = Etablissement("B", 1);
    // Set by hand here, because creating an establishment of rank 0 does not by itself record it
    // as the main one.
    FEtablissements.FNumeroEtablissementPrincipal = principal;
    EXPECT_FALSE(FEtablissements.EstSupprimable(principal));
    // Protection covers deletion only: the main establishment can still be edited.
    EXPECT_TRUE(FEtablissements.EstModifiable(principal));
    EXPECT_TRUE(FEtablissements.EstSupprimable(secondaire));

    FEtablissements.Vider();
    EXPECT_EQ(FEtablissements.FNumeroEtablissementPrincipal, 0u);
    EXPECT_TRUE(FEtablissements.EstSupprimable(principal)) << "every one is deletable until the main one is set";
}

TEST(TextesEtablissement, Rangs)
{
    // Rank 2 is the first without a text, and 0xFFFFFFFF is the largest a 32-bit rank can hold;
    // both give an empty text.
    const std::pair<uint32_t, const char*> rangs[] = {{0, "Principal"}, {1, "Secondaire"}, {2, ""}, {0xFFFFFFFF, ""}};
    for (const auto& [rang, texte] : rangs)
        EXPECT_EQ(StrRangEtablissement(rang), QString::fromUtf8(texte)) << rang;
}

} // namespace
} // namespace orv
