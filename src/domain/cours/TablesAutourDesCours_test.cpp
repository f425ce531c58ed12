// Course unavailabilities and wishes, course templates and calls.

#include "domain/cours/Appel.h"
#include "domain/cours/DisponibiliteCours.h"
#include "domain/cours/ModeleCours.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/testing/CoursEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

using Numeros = std::vector<uint32_t>;

// A new fixture is built for each test; T comes first among the members because the tables below
// take pointers into it.
class TablesAutourDesCours : public ::testing::Test
{
protected:
    void SetUp() override { T.Preparer({&FDispos, &FModeles, &FAppels}); }

    // The remaining fields are fixed, so entries differ by course and kind alone, and several
    // identical wishes can exist.
    uint32_t Dispo(uint32_t ACours, TypeGenreDisponibilite AGenre)
    {
        TypeDisponibiliteCours d{0, AGenre, ACours, 0, 3, DomainePlein};
        return FDispos.CreerCS(d);
    }
    // Returns the number of the new call; a refusal reaches the test as an exception.
    uint32_t Appel(uint32_t ACours, uint32_t ASemaine)
    {
        TypeAppel a{0, ACours, ASemaine};
        return FAppels.CreerCS(a);
    }

    TTablesCoursEssai T;
    TXiDisponibiliteCours FDispos{T.Cours.get()};
    TXiModeleCours FModeles{T.R.Copies.get(), &T.Ponderations, &T.R.Sites, T.Types.get()};
    TXiAppel FAppels{T.Cours.get()};
};

} // namespace

TEST_F(TablesAutourDesCours, IndisponibilitesEtVoeuxDUnCours)
{
    const uint32_t cours = T.UnCours();
    const uint32_t autre = T.UnCours();
    // A course without entries gives empty lists.
    EXPECT_TRUE(FDispos.NumerosArticlesDeCoursNumero(cours).empty());
    EXPECT_TRUE(FDispos.NumerosArticlesDeCoursNumeroEtDeGenre(cours, TypeGenreDisponibilite::GRVoeu).empty());

    const uint32_t indispo = Dispo(cours, TypeGenreDisponibilite::GRDisponibilite);
    const uint32_t voeu1 = Dispo(cours, TypeGenreDisponibilite::GRVoeu);
    const uint32_t voeu2 = Dispo(cours, TypeGenreDisponibilite::GRVoeu);
    Dispo(autre, TypeGenreDisponibilite::GRVoeu);
    // Wishes come before the unavailability although it was created first: the kind leads, then
    // the article order.
    EXPECT_EQ(FDispos.NumerosArticlesDeCoursNumero(cours), (Numeros{voeu1, voeu2, indispo}));
    EXPECT_EQ(FDispos.NumerosArticlesDeCoursNumeroEtDeGenre(cours, TypeGenreDisponibilite::GRDisponibilite),
              Numeros{indispo});
    // Neither 0 nor an unknown number is accepted as a course.
    for (uint32_t sansCours : {0u, 99u})
        EXPECT_THROW(Dispo(sansCours, TypeGenreDisponibilite::GRVoeu), EExceptionReferencementInvalide);
}

TEST_F(TablesAutourDesCours, NouveauModeleDuConnecte)
{
    // 12 is the user's own number; copie is the number of the article that holds the copy.
    TypeCopieUtilisateur alice{0, 12, QStringLiteral("Alice"), 0};
    const uint32_t copie = T.R.Copies->CreerCS(alice);
    // The connected user and the default site must be in place before InitialiserArticle, which
    // reads them to fill the template.
    T.R.Connecte->Numero = 12;
    TypeSite s;
    T.R.Sites.InitialiserArticle(s);
    s.Nom = TypeChaineCourte<30>(QStringLiteral("Campus"));
    s.EstParDefaut = true;
    const uint32_t campus = T.R.Sites.CreerCS(s);

    TypeModeleCours m;
    // Values to be wiped: the checks below expect 0, false and an empty memo.
    m.Effectif = 30;
    m.CoursMobile = true;
    m.Memo = QStringLiteral("x");
    FModeles.InitialiserArticle(m);
    // The owner is the number of the copy found for user 12, not 12 itself.
    EXPECT_EQ(m.ProprietaireModele, copie);
    EXPECT_EQ(m.NumeroTypologie, T.Types->FNumeroTypologieAucun);
    EXPECT_EQ(m.NumeroPonderation, T.Ponderations.FNumeroArticleDefaut);
    EXPECT_EQ(m.NumeroSite, campus) << "a template takes the default site";
    EXPECT_EQ(m.Effectif, 0u);
    EXPECT_TRUE(m.Memo.isEmpty());
    EXPECT_FALSE(m.CoursMobile);
    EXPECT_EQ(m.Fractionnement, TypeGenreFractionnement::NonFractionnable);
    EXPECT_EQ(m.ProtectionCours, TypeProtectionAcces::AccesLibre);
    EXPECT_FALSE(m.AccesLimiteUtilProfil);
    m.Nom = QStringLiteral("TP info");
    const uint32_t tp = FModeles.CreerCS(m);
    // The search by name ignores case: "tp INFO" finds "TP info".
    EXPECT_EQ(FModeles.NumeroArticleDeNom(QStringLiteral("tp INFO")), tp);
    EXPECT_EQ(FModeles.NumerosArticlesDeProprietaireModeleNumero(copie), Numeros{tp});
    EXPECT_EQ(FModeles.NumerosArticlesDeSiteNumero(campus), Numeros{tp});
    // The default references were stored with the template, so it is found through them too.
    EXPECT_EQ(FModeles.NumerosArticlesDePonderationNumero(m.NumeroPonderation), Numeros{tp});
    EXPECT_EQ(FModeles.NumerosArticlesDeTypologieNumero(m.NumeroTypologie), Numeros{tp});
}

TEST_F(TablesAutourDesCours, ReferencesEtNomsDesModeles)
{
    // Starts from a template that could be created as it is and applies AChangement last, so a
    // refusal comes from that change or from the name.
    auto modele = [&](const char* ANom, const std::function<void(TypeModeleCours&)>& AChangement) {
        TypeModeleCours m;
        FModeles.InitialiserArticle(m);
        m.Nom = QString::fromUtf8(ANom);
        AChangement(m);
        return FModeles.CreerCS(m);
    };
    // Owner and site may be 0.
    EXPECT_NE(modele("Sans propriétaire ni site",
                     [](TypeModeleCours& m) {
                         m.ProprietaireModele = 0;
                         m.NumeroSite = 0;
                     }),
              0u);
    // Weighting and type may not be 0, unlike the owner and the site.
    EXPECT_THROW(modele("Sans pondération", [](TypeModeleCours& m) { m.NumeroPonderation = 0; }),
                 EExceptionReferencementInvalide);
    EXPECT_THROW(modele("Sans type", [](TypeModeleCours& m) { m.NumeroTypologie = 0; }),
                 EExceptionReferencementInvalide);
    // Must succeed, so that the same name in capitals then meets an existing one.
    modele("Cours magistral", [](TypeModeleCours&) {});
    EXPECT_THROW(modele("COURS MAGISTRAL", [](TypeModeleCours&) {}), Exception) << "names unique, case ignored";
}

TEST_F(TablesAutourDesCours, AppelsParSemaine)
{
    const uint32_t cours = T.UnCours();
    const uint32_t sansAppel = T.UnCours();
    // Week 5 is entered before week 3; the list below comes back by week.
    const uint32_t s5 = Appel(cours, 5);
    const uint32_t s3 = Appel(cours, 3);
    EXPECT_EQ(FAppels.NumeroArticleDeCoursEtSemaine(cours, 3), s3);
    // 0 means no call that week.
    EXPECT_EQ(FAppels.NumeroArticleDeCoursEtSemaine(cours, 4), 0u);
    EXPECT_EQ(FAppels.NumerosArticlesDeCoursNumero(cours), (Numeros{s3, s5}));
    EXPECT_TRUE(FAppels.NumerosArticlesDeCoursNumero(sansAppel).empty());

    // The pair of course and week is unique, and week 5 is taken.
    EXPECT_THROW(Appel(cours, 5), Exception) << "one call a week";
    // Week 1 is free, so the missing course is what gets refused.
    EXPECT_THROW(Appel(0, 1), EExceptionReferencementInvalide);
    EXPECT_THROW(Appel(99, 1), EExceptionReferencementInvalide);
    // The two calls still refer to the course.
    EXPECT_THROW(T.Cours->DetruireCS(cours), EExceptionReferencementArticleSurSuppression)
        << "a course with calls stays";
}
